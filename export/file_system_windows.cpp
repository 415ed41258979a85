// Writing files all or nothing on Windows: a temporary sibling written and
// flushed (FlushFileBuffers); the previous file moved aside while the new
// one is moved into its place, each with a write-through move, which
// returns only once the move is on the disk. Paths are UTF-8 here and
// UTF-16 to the system, in their long form (\\?\), so that any name works
// whatever the machine's code page and however deep its folder lies.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "export/atomic_file.h"
#include "export/file_system.h"
#include "export/windows_text.h"

namespace {

constexpr std::size_t LongestName = 255;  // UTF-16 units in one name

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

std::string Failure(const std::string& path) {
    if (GetLastError() == ERROR_SHARING_VIOLATION) {
        return "cannot write '" + path + "': it is open in another program; close it there and try again";
    }
    return "cannot write '" + path + "': " + LastErrorText();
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

// The path as the system's calls take it without the 260-character limit:
// full, with \\?\ (or \\?\UNC\ for a share) before it.
std::wstring LongPath(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) return wide;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return wide;
    full.resize(length);
    if (full.rfind(L"\\\\?\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool IsThere(const std::string& path) { return GetFileAttributesW(LongPath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(LongPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Why Windows would not take `name` as it is given, or "".
std::string NameRefusal(const std::string& name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 32 || std::string("<>:\"|?*").find(c) != std::string::npos) {
            return "a file name on Windows cannot hold < > : \" | ? * or control characters";
        }
    }
    // The device names stand for devices whatever follows the first dot,
    // in any case, spaces before the dot ignored.
    std::string device = name.substr(0, name.find('.'));
    while (!device.empty() && device.back() == ' ') device.pop_back();
    std::string upper = device;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    const bool numbered = upper.size() == 4 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) &&
                          upper[3] >= '1' && upper[3] <= '9';
    const bool superscript =
        upper.size() == 5 && (upper.rfind("COM", 0) == 0 || upper.rfind("LPT", 0) == 0) &&
        (upper.substr(3) == "\xc2\xb9" || upper.substr(3) == "\xc2\xb2" || upper.substr(3) == "\xc2\xb3");
    if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL" || numbered || superscript) {
        return device + " is the name of a device on Windows; give another name";
    }
    if (WideFromUtf8(name).size() > LongestName) {
        return "the name is longer than the " + std::to_string(LongestName) + " characters a file name may have";
    }
    return "";
}

// ".NAME" + `ending` beside `path`, the name cut short where the whole would
// be longer than a name may be, so that any name the target may have has a
// sibling too.
std::string Sibling(const std::string& path, const std::string& ending) {
    std::wstring name = WideFromUtf8(NameOf(path));
    const std::size_t fixed = 1 + ending.size();
    if (name.size() + fixed > LongestName) {
        std::size_t keep = LongestName - fixed;
        if (keep > 0 && name[keep - 1] >= 0xD800 && name[keep - 1] <= 0xDBFF) --keep;  // not half a pair
        name.resize(keep);
    }
    std::string folder = FolderOf(path);
    if (folder == ".") folder.clear();
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\' && folder.back() != ':') folder += '\\';
    return folder + "." + Utf8FromWide(name.c_str()) + ending;
}

// A fresh, empty file beside `path`, made by this call alone; its name in
// `made`.
HANDLE MakeSibling(const std::string& path, const char* tag, DWORD flags, std::string& made) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char ending[24];
        std::snprintf(
            ending, sizeof ending, "%s.%06lx", tag,
            static_cast<unsigned long>((GetTickCount() * 2654435761u + GetCurrentProcessId() + attempt) & 0xFFFFFFu));
        made = Sibling(path, ending);
        const HANDLE file = CreateFileW(LongPath(made).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | flags, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace

bool CanWriteAt(const std::string& path, std::string& error) {
    const std::string refusal = NameRefusal(NameOf(path));
    if (!refusal.empty()) {
        error = "cannot write '" + path + "': " + refusal;
        return false;
    }
    if (IsFolder(path)) {
        error = "cannot write '" + path + "': it is a folder; give a file name";
        return false;
    }
    const DWORD attributes = GetFileAttributesW(LongPath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        error = "cannot write '" + path + "': the file is read-only";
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
    const HANDLE file = MakeSibling(path, "", FILE_FLAG_DELETE_ON_CLOSE, probe);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot write '" + path + "': the folder '" + folder + "' is not writable";
        return false;
    }
    CloseHandle(file);
    return true;
}

bool WriteTemporarySibling(const std::string& path, const std::string& bytes, std::string& temporary,
                           std::string& error) {
    const HANDLE file = MakeSibling(path, "", 0, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        error = Failure(path);
        return false;
    }
    std::size_t written = 0;
    bool ok = true;
    while (ok && written < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 20));
        DWORD done = 0;
        ok = WriteFile(file, bytes.data() + written, chunk, &done, nullptr) && done > 0;
        written += done;
    }
    // On the disk before it is moved over anything.
    ok = ok && FlushFileBuffers(file);
    if (!ok) error = Failure(path);
    if (!CloseHandle(file) && ok) {
        error = Failure(path);
        ok = false;
    }
    if (!ok) DeleteFileW(LongPath(temporary).c_str());
    return ok;
}

bool KeepPrevious(const std::string& path, std::string& kept, std::string& error) {
    kept.clear();
    if (!IsThere(path)) return true;
    // Moved aside rather than linked twice: a file another program holds
    // open cannot be moved, and is found here with nothing made yet, where
    // a second link could be made but not removed again.
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        char ending[24];
        std::snprintf(ending, sizeof ending, ".old.%06lx",
                      static_cast<unsigned long>((GetTickCount() * 2654435761u + GetCurrentProcessId() + attempt) &
                                                 0xFFFFFFu));
        const std::string candidate = Sibling(path, ending);
        if (MoveFileExW(LongPath(path).c_str(), LongPath(candidate).c_str(), MOVEFILE_WRITE_THROUGH)) {
            kept = candidate;
            return true;
        }
        if (GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS) continue;
        error = Failure(path);
        return false;
    }
    error = Failure(path);
    return false;
}

bool MoveOver(const std::string& from, const std::string& to, std::string& error) {
    if (!MoveFileExW(LongPath(from).c_str(), LongPath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = Failure(to);
        return false;
    }
    return true;
}

void RemoveIfThere(const std::string& path) {
    if (!path.empty()) DeleteFileW(LongPath(path).c_str());
}

// The write-through move is on the disk when it returns, the folder's
// record of it with it.
bool FlushFolderOf(const std::string&, std::string&) { return true; }
