// morvat-export.exe: the same command on Windows. The command line is taken
// as the system keeps it, in UTF-16, and handed on as UTF-8, so that a file
// name in any script survives whatever the machine's code page; the console
// shows the UTF-8 the command prints. It draws no pictures (no offscreen
// OpenGL or cairo here): a call for one is refused before anything is
// written.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "export/exit_codes.h"
#include "export/run.h"
#include "export/windows_text.h"

int main() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return ExitBadInput;
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    SetConsoleOutputCP(CP_UTF8);
    return RunExport(count, argv.data(), PictureSupport{});
}
