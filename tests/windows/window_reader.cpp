// What Windows tools see of a running morvat, asked from another process as
// they ask it: the texts of the tile selector's fields (or "selector gone"
// when it is closed) and the caption of the window Windows holds active,
// which under Wine may differ from the one the X window manager shows. One
// line each, UTF-8:
//   field 1085 5
//   active morvat
// (Menus are not asked for: under Wine a menu lives in its own process, and
// GetMenuState from another one finds no item.) Exits 1 when the main window
// cannot be found.
//
// With --texts CAPTION, the texts of that window's controls instead, one
// line each (a message box's text and button); exits 1 when no window has
// that caption. The caption is taken as the command line's UTF-16, so that
// a Japanese one survives any code page.
#include <windows.h>
#include <shellapi.h>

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

int PrintTextsOf(const wchar_t* caption) {
    HWND window = FindWindowW(nullptr, caption);
    if (window == nullptr) {
        std::fprintf(stderr, "window reader: no window \"%s\"\n", Utf8(caption).c_str());
        return 1;
    }
    EnumChildWindows(window, PrintControlText, 0);
    return 0;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv != nullptr && argc == 3 && std::wstring(argv[1]) == L"--texts") return PrintTextsOf(argv[2]);
    HWND main = FindWindowW(nullptr, L"morvat");
    if (main == nullptr) {
        std::fprintf(stderr, "window reader: the main window is not open\n");
        return 1;
    }
    HWND selector = FindWindowW(nullptr, L"morvat tile selector");
    if (selector == nullptr) std::printf("selector gone\n");
    for (int field = 1084; selector != nullptr && field <= 1091; ++field) {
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
