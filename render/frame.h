// One-time GL set-up, the resize rule, and the drawing of one frame.
#pragma once

#include "platform/win32.h"

// The frame's targets, set by the shell: the main window's device context
// (the buffer swap) and the tile selector (its status fields; null while the
// selector is closed).
extern HDC MainDC;
extern HWND TileSelector;

// The pixel format the main window's picture asks for: RGBA, double
// buffered, 24 colour and 32 depth bits, no accumulation or stencil.
PIXELFORMATDESCRIPTOR PictureFormatRequest();
void InitGL(int width, int height);
// The main window's rule on every size change: viewport and aspect from the
// client size.
void ApplyResizeRule(int width, int height);
void RenderFrame();
// An extent in the program's units as device pixels at a window's dots per
// inch (GetDpiForWindow); 0 dpi (no window) leaves it as it is.
int DeviceExtent(int extent, UINT dotsPerInch);
