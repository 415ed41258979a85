// Which of the pixel formats a backend offers answers a program's request:
// one rule, whatever the backend.
#pragma once

#include <span>

#include "platform/backend.h"

namespace core {

// The 1-based index of the offered format closest to the request, 0 when
// none can serve it.
//
// None can serve a request for anything but RGBA pixels drawn in a window
// with OpenGL (iPixelType PFD_TYPE_RGBA, PFD_DRAW_TO_WINDOW and
// PFD_SUPPORT_OPENGL both set, no flag other than PFD_DOUBLEBUFFER): that is
// all any offered format is. Among the formats, by these steps in turn:
//  1. the buffering asked for: double when PFD_DOUBLEBUFFER is set, single
//     when not, the other kind only when no format has it;
//  2. the least shortfall: the bits the format lacks of the request, summed
//     over colour, alpha, accumulation, depth and stencil bits and auxiliary
//     buffers; a format that meets every count has none;
//  3. the least surplus: the bits it has beyond the request, summed alike;
//  4. the earlier offered.
// So a request gets the smallest format that has all it asks for, or, when
// none has, the one that comes nearest (the deepest depth buffer for a depth
// no format reaches).
int ClosestPixelFormat(const PIXELFORMATDESCRIPTOR& request, std::span<const PixelFormatOffer> offered);

}  // namespace core
