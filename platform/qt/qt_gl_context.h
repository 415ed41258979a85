// OpenGL on a frame's client area: its pixel format, the contexts made for
// it, binding them and showing what was drawn.
#pragma once

#include "platform/backend.h"

struct QtWindow;

// Gives the client area the format (once); false for a window without one,
// a format already set, or an index the layer never handed out.
bool SetWindowPixelFormat(QtWindow& window, int format);
// A context for a window whose format is set; null on failure.
BackendContext* CreateWindowContext(const QtWindow& window);
// Binds a context to a window's client area; both null unbinds whatever is
// current. False when it cannot.
bool MakeWindowCurrent(QtWindow* window, BackendContext* context);
// Frees a context; no window swaps through it any more.
void DeleteWindowContext(BackendContext* context);
// Shows what was drawn into the back buffer; nothing while the window is
// not on the screen. False without a bound context.
bool SwapWindowBuffers(const QtWindow& window);
// The window is going: a context current on it is unbound.
void ReleaseWindowContext(const QtWindow& window);
