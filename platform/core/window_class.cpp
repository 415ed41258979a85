// Window classes: registration and look-up by name or atom.
#include "platform/core/internal.h"

namespace core {

namespace {
// Only ASCII letters fold: a class name is compared byte by byte otherwise,
// whatever the process's locale.
char FoldAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool SameClassName(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return false;
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (FoldAsciiLetter(*a) != FoldAsciiLetter(*b)) return false;
    return *a == *b;
}

const WindowClass* FindClass(LPCSTR name) {
    if (name == nullptr) return nullptr;
    for (const WindowClass& windowClass : Core().classes) {
        if (IS_INTRESOURCE(name) ? windowClass.atom == LOWORD(reinterpret_cast<std::uintptr_t>(name))
                                 : SameClassName(windowClass.name.c_str(), name))
            return &windowClass;
    }
    return nullptr;
}

}  // namespace core

ATOM RegisterClassExA(const WNDCLASSEXA* windowClass) {
    using namespace core;
    if (!Started() || windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXA)) return 0;
    LPCSTR name = windowClass->lpszClassName;
    if (name == nullptr || IS_INTRESOURCE(name) || name[0] == '\0' || windowClass->lpfnWndProc == nullptr)
        return 0;
    if (FindClass(name) != nullptr) return 0;
    WindowClass entry;
    entry.name = name;
    entry.atom = Core().nextAtom++;
    entry.style = windowClass->style;
    entry.proc = windowClass->lpfnWndProc;
    entry.instance = windowClass->hInstance;
    entry.icon = windowClass->hIcon;
    // A class menu named by text is not offered: resources are numbered.
    if (windowClass->lpszMenuName != nullptr && IS_INTRESOURCE(windowClass->lpszMenuName))
        entry.menuId = LOWORD(reinterpret_cast<std::uintptr_t>(windowClass->lpszMenuName));
    Core().classes.push_back(entry);
    return entry.atom;
}
