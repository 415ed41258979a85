// Files appear whole or not at all, on Windows: written beside the target
// under a temporary name, then moved over it (MoveFileExW, replacing). Paths
// are UTF-8 here and UTF-16 to the system, so any name works whatever the
// machine's code page.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "export/atomic_file.h"
#include "export/windows_text.h"

namespace {

// The system's own sentence for the last error, without its line end.
std::string LastErrorText() {
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 && text != nullptr ? Utf8FromWide(text) : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

std::size_t LastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// "C:\\a\\b.stl" -> "C:\\a", "C:\\b.stl" -> "C:\\", "b.stl" -> ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    if (slash == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
    const bool driveRoot = slash == 2 && path[1] == ':';
    return slash == 0 || driveRoot ? path.substr(0, slash + 1) : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = LastSeparator(path);
    if (slash == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
    return path.substr(slash + 1);
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A fresh, empty file beside `path`, made by this call alone; its name in
// `temporary`.
HANDLE MakeTemporary(const std::string& path, DWORD flags, std::string& temporary) {
    std::string folder = FolderOf(path);
    if (folder.back() != '/' && folder.back() != '\\') folder += '\\';
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06lx",
                      static_cast<unsigned long>((GetTickCount() * 2654435761u + GetCurrentProcessId() + attempt) &
                                                 0xFFFFFFu));
        temporary = folder + "." + NameOf(path) + suffix;
        const HANDLE file = CreateFileW(WideFromUtf8(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

bool Commit(const std::string& temporary, const std::string& path, std::string& error) {
    if (!MoveFileExW(WideFromUtf8(temporary).c_str(), WideFromUtf8(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = "cannot write '" + path + "': " + LastErrorText();
        DeleteFileW(WideFromUtf8(temporary).c_str());
        return false;
    }
    return true;
}

}  // namespace

bool CanWriteAt(const std::string& path, std::string& error) {
    if (IsFolder(path)) {
        error = "cannot write '" + path + "': it is a folder; give a file name";
        return false;
    }
    const std::string folder = FolderOf(path);
    if (!IsFolder(folder)) {
        error = "cannot write '" + path + "': there is no folder '" + folder + "'";
        return false;
    }
    // Windows tells a folder's write permission only by a try: a file that
    // goes by itself when it is closed.
    std::string probe;
    const HANDLE file = MakeTemporary(path, FILE_FLAG_DELETE_ON_CLOSE, probe);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot write '" + path + "': the folder '" + folder + "' is not writable";
        return false;
    }
    CloseHandle(file);
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    std::string temporary;
    const HANDLE file = MakeTemporary(path, 0, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot write '" + path + "': " + LastErrorText();
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD done = 0;
        if (!WriteFile(file, bytes.data() + written, chunk, &done, nullptr) || done == 0) {
            error = "cannot write '" + path + "': " + LastErrorText();
            CloseHandle(file);
            DeleteFileW(WideFromUtf8(temporary).c_str());
            return false;
        }
        written += done;
    }
    if (!CloseHandle(file)) {
        error = "cannot write '" + path + "': " + LastErrorText();
        DeleteFileW(WideFromUtf8(temporary).c_str());
        return false;
    }
    return Commit(temporary, path, error);
}
