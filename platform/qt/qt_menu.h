// A frame's menu bar.
#pragma once

#include <span>

#include "platform/resource.h"

struct QtWindow;

// A one-line menu bar's height in this style and font (SM_CYMENU): the
// tallest of the bars the program's registered menus make, so that the
// glyphs they show (half-width katakana, kanji) count. Measured again only
// when the registered menus changed.
int MenuBarHeight();

// Fills the window's bar (window->menuBar, made already) from the flat list
// of the window description. Entries deeper than any open pop-up have no
// place and are left out.
void BuildMenuBar(QtWindow* window, std::span<const MenuEntry> entries);
// An item's text, radio form and check mark, as the core decided them.
void SetMenuEntryLook(QtWindow& window, int entryIndex, const char* text, bool radioForm,
                      bool checked);
// Drops down the bar's pop-up that holds the entry and highlights the entry.
void OpenMenuEntry(QtWindow& window, int entryIndex);
