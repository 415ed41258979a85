// The sizes the core asks the backend for.
#pragma once

#include "platform/backend.h"

struct QtWindow;

// SM_CYMENU is the menu bar's height; every other metric is 0, as a Qt
// window's size leaves out the window manager's frame and caption.
int QtSystemMetric(int index);
// Base units of a template font, measured in the installed font standing in
// for it.
DialogBaseUnits QtDialogUnits(const char* fontName, int pointSize);
// 96 times the device pixels per unit of the window's screen.
int WindowDotsPerInch(const QtWindow& window);
