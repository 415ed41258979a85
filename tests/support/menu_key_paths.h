// Paths a keyboard person takes through the viewer's menu bar, and where each
// ends as Win32 ends it: what the bar shows (the highlighted title, the menus
// down, the highlighted item), the command chosen, and how many keys reached
// the window itself. One table, driven through each backend.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

struct KeyStroke {
    WORD vk;
    unsigned modifiers;  // InputShift, InputControl, InputAlt
    std::string text;    // what the key types; empty for none
};

struct MenuKeyPath {
    const char* name;
    std::vector<KeyStroke> keys;
    // What the bar shows at the end: all empty when it is idle.
    std::string title;
    std::vector<std::string> open;
    std::string highlighted;
    UINT command;         // the WM_COMMAND the window got; 0 for none
    int windowKeyDowns;   // WM_KEYDOWN messages the window procedure got
};

const std::vector<MenuKeyPath>& MenuKeyPaths();

// The keys by name, for the table and for tests of their own.
namespace keys {
inline constexpr unsigned Alt = 4;  // InputAlt
KeyStroke Plain(WORD vk);
KeyStroke Letter(char lower);                // a letter or digit typed alone
KeyStroke AltLetter(char lower);             // Alt with a letter or digit
KeyStroke AltAlone();                        // Alt pressed and released alone
}  // namespace keys
