// A top-level window's life on the screen: made, shown or hidden, greyed
// out, retitled, destroyed.
#pragma once

#include "platform/backend.h"

struct QtWindow;

// Makes a frame or a dialog, hidden, and keeps its record among the windows.
QtWindow* CreateLayerWindow(const WindowDescription& description);
// Takes the window off the screen and frees its record; its widgets are
// freed once no handler of theirs can be running.
void DestroyLayerWindow(QtWindow* window);
// Showing brings the window to the front and returns once it is on the
// screen; the core's focus, not the window manager, decides whether it
// becomes the active one.
void ShowLayerWindow(QtWindow& window, bool visible);
void EnableLayerWindow(QtWindow& window, bool enabled);
void SetLayerWindowTitle(QtWindow& window, const char* title);
