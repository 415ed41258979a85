// Paths a keyboard person takes through the viewer's menu bar, and where each
// ends as Win32 ends it: what the bar shows (the highlighted title, the menus
// down, the highlighted item), the command chosen, and how many keys reached
// the window itself. One table, driven through each backend.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

// A key, or (vk 0) a click with the mouse on the bar's title named by text.
struct KeyStroke {
    WORD vk;
    unsigned modifiers;  // InputShift, InputControl, InputAlt
    std::string text;    // what the key types; empty for none
};

// How a window is placed at the end of a path.
enum class Placed { Normal, Minimized, Maximized };

struct MenuKeyPath {
    const char* name;
    std::vector<KeyStroke> keys;
    // What the bar shows at the end: all empty when it is idle.
    std::string title;
    std::vector<std::string> open;
    std::string highlighted;
    UINT command;         // the WM_COMMAND the window got; 0 for none
    int windowKeyDowns;   // WM_KEYDOWN messages the window procedure got
    // The system commands the window got (WM_SYSCOMMAND other than those
    // that begin menu mode: SC_KEYMENU, and on Windows SC_MOUSEMENU, which
    // a click on the bar sends; the low four bits cleared) and how it is
    // placed then.
    std::vector<WPARAM> systemCommands = {};
    Placed placed = Placed::Normal;
};

const std::vector<MenuKeyPath>& MenuKeyPaths();

// What each backend shows as the title and the open menu while a window's
// system menu is walked (it has no text of its own).
inline constexpr const char* SystemMenuTitle = "(system menu)";

// Paths through the tile selector's controls, from the focus on its OK
// button: the control that has the focus at the end, and the WM_COMMANDs
// the dialog got.
struct DialogKeyPath {
    const char* name;
    std::vector<KeyStroke> keys;
    int focus;                  // control id
    std::vector<int> commands;  // control ids
    // For a control that shares its id with others (the group boxes' -1),
    // its caption; null for the rest.
    const char* focusCaption = nullptr;
};

// The items of a window's system menu with their texts, as the layer shows
// them for every window (a window without the command has no item).
struct SystemMenuItem {
    WPARAM command;
    const char* text;
};
const std::vector<SystemMenuItem>& SystemMenuItems();

const std::vector<DialogKeyPath>& SelectorKeyPaths();

// The keys by name, for the table and for tests of their own.
namespace keys {
inline constexpr unsigned Alt = 4;  // InputAlt
KeyStroke Plain(WORD vk);
KeyStroke Letter(char lower);                // a letter or digit typed alone
KeyStroke AltLetter(char lower);             // Alt with a letter or digit
KeyStroke AltAlone();                        // Alt pressed and released alone
KeyStroke AltSpace();
KeyStroke ShiftTab();
KeyStroke ClickTitle(const char* title);     // the mouse on a title of the bar
}  // namespace keys
