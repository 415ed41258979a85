// The offscreen OpenGL of everything that draws without a screen: Mesa's
// surfaceless EGL platform with the desktop OpenGL API and pbuffer surfaces.
// The headless backend gives each window's client area one; morvat-export
// draws its pictures in one without any window. Both choose from the one
// table of formats here, so an exported picture gets the very buffers of the
// viewer's frame on the headless backend and depth ties resolve alike.
//
// Only this room includes EGL: the handles are EGL's, passed on opaque, so a
// program that draws offscreen needs neither EGL's headers nor a window.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/win32.h"

namespace headless {

// An EGLDisplay, EGLConfig, EGLSurface or EGLContext; null for none.
using OffscreenHandle = void*;

struct OffscreenDisplay {
    OffscreenHandle display = nullptr;
    // The pixel formats this machine's EGL can make, in the order offered:
    // format n is entry n - 1 of both.
    std::vector<PixelFormatOffer> formats;
    std::vector<OffscreenHandle> configs;
};

// Opens the surfaceless display for desktop OpenGL and finds the formats it
// can make; false, with nothing open, when it has none.
bool OpenOffscreenDisplay(OffscreenDisplay& display);
// Unbinds whatever is current and forgets the display; surfaces and contexts
// are the caller's to destroy first.
void CloseOffscreenDisplay(OffscreenDisplay& display);
// The 1-based format the request gets, by the rule ChoosePixelFormat
// follows; 0 when none can serve it.
int ChooseOffscreenFormat(const OffscreenDisplay& display, const PIXELFORMATDESCRIPTOR& request);
// A pbuffer of a format and size (at least 1 x 1); null when EGL refuses.
OffscreenHandle CreateOffscreenSurface(const OffscreenDisplay& display, int format, int width, int height);
void DestroyOffscreenSurface(const OffscreenDisplay& display, OffscreenHandle surface);
// A context that can draw in surfaces of the format; null when EGL refuses.
OffscreenHandle CreateOffscreenContext(const OffscreenDisplay& display, int format);
void DestroyOffscreenContext(const OffscreenDisplay& display, OffscreenHandle context);
// Binds the context to draw in the surface; both null unbind.
bool MakeOffscreenCurrent(const OffscreenDisplay& display, OffscreenHandle surface, OffscreenHandle context);
// The width x height pixels of the current surface, RGB, the top row first,
// into rows (resized to fit, its storage reused).
void ReadOffscreenRows(int width, int height, std::vector<std::uint8_t>& rows);

}  // namespace headless
