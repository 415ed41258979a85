// The US keyboard layout, for a backend that is handed characters rather
// than keys: which key types a character, and whether Shift is held for it.
// The program names keys by virtual-key code, so a character only reaches it
// through the key a person presses for it.
#pragma once

#include "platform/win32.h"

struct LayoutKey {
    WORD vk;
    bool shift;
};

// The key that types character on a US layout; false for a character no key
// of the layout types (anything outside printable ASCII, Tab, Enter,
// Backspace and Escape).
bool UsLayoutKeyOf(char character, LayoutKey* key);
