// Holds a file open as a program that works on it would, sharing it only for
// reading: Windows then lets no other program move, replace or delete it.
// Prints "holding" once the file is open, and lets it go when its standard
// input ends (or after a minute, so that it never outlives its test).
//
// Usage: morvat-file-holder FILE
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 2) {
        std::fputs("usage: morvat-file-holder FILE\n", stderr);
        return 2;
    }
    const HANDLE file =
        CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char byte = 0;
    DWORD read = 0;
    const ULONGLONG until = GetTickCount64() + 60000;
    // A pipe's end is seen by a read; a console or nothing by the time.
    while (GetTickCount64() < until) {
        if (GetFileType(input) == FILE_TYPE_PIPE) {
            if (!ReadFile(input, &byte, 1, &read, nullptr) || read == 0) break;
        } else {
            Sleep(100);
        }
    }
    CloseHandle(file);
    return 0;
}
