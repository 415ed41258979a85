// What Windows tools see of a running morvat, asked from another process as
// they ask it: the texts of the tile selector's fields and the caption of the
// active window. One line each, UTF-8:
//   field 1085 5
//   active morvat
// (Menus are not asked for: under Wine a menu lives in its own process, and
// GetMenuState from another one finds no item.) Exits 1 when the main window
// or the selector cannot be found.
//
// With --texts CAPTION, the texts of that window's controls instead, one
// line each (a message box's text and button); exits 1 when no window has
// that caption.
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

BOOL CALLBACK PrintControlText(HWND control, LPARAM) {
    wchar_t text[512] = {};
    SendMessageW(control, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    std::printf("text %s\n", Utf8(text).c_str());
    return TRUE;
}

int PrintTextsOf(const char* caption) {
    wchar_t wide[256] = {};
    MultiByteToWideChar(CP_UTF8, 0, caption, -1, wide, 256);
    HWND window = FindWindowW(nullptr, wide);
    if (window == nullptr) {
        std::fprintf(stderr, "window reader: no window \"%s\"\n", caption);
        return 1;
    }
    EnumChildWindows(window, PrintControlText, 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--texts") return PrintTextsOf(argv[2]);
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
