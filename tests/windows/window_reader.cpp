// What Windows tools see of a running morvat, asked from another process as
// they ask it: the texts of the tile selector's fields and the caption of the
// active window. One line each, UTF-8:
//   field 1085 5
//   active morvat
// (Menus are not asked for: under Wine a menu lives in its own process, and
// GetMenuState from another one finds no item.)
// Exits 1 when the main window or the selector cannot be found.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.find('\0'));
    return bytes;
}

}  // namespace

int main() {
    HWND main = FindWindowW(nullptr, L"morvat");
    HWND selector = FindWindowW(nullptr, L"morvat tile selector");
    if (main == nullptr || selector == nullptr) {
        std::fprintf(stderr, "window reader: the main window or the tile selector is not open\n");
        return 1;
    }
    for (int field = 1084; field <= 1091; ++field) {
        wchar_t text[256] = {};
        // Sent, not read from memory: another process's controls answer
        // WM_GETTEXT themselves.
        SendDlgItemMessageW(selector, field, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
        std::printf("field %d %s\n", field, Utf8(text).c_str());
    }
    wchar_t caption[256] = {};
    GetWindowTextW(GetForegroundWindow(), caption, 256);
    std::printf("active %s\n", Utf8(caption).c_str());
    return 0;
}
