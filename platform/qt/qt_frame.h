// A frame's widgets on the screen.
#pragma once

#include "platform/backend.h"

struct QtWindow;

// Makes a frame's record and widgets, hidden: the menu bar of the
// description and a GL client area of its client size under it.
QtWindow* CreateFrame(const WindowDescription& description);
