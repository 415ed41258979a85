// A program's pixel format request as the tests make it: RGBA with 24 colour
// bits, double-buffered OpenGL in a window, unless a test asks otherwise in
// the few fields that tell formats apart.
#pragma once

#include "platform/win32.h"

struct PixelFormatAsked {
    DWORD flags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    BYTE pixelType = PFD_TYPE_RGBA;
    BYTE colorBits = 24;
    BYTE alphaBits = 0;
    BYTE accumBits = 0;
    BYTE depthBits = 0;
    BYTE stencilBits = 0;
    BYTE auxBuffers = 0;
};

// The descriptor a program hands ChoosePixelFormat and SetPixelFormat, every
// field it does not name zero.
PIXELFORMATDESCRIPTOR PixelFormatRequest(const PixelFormatAsked& asked);
