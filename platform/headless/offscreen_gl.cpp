#include "platform/headless/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/core/pixel_format.h"

namespace headless {

namespace {

// The pixel formats offered, in order, each where this machine's EGL has a
// config for it: RGBA with 8 bits a colour, double-buffered.
// clang-format off
const PixelFormatOffer FormatRows[] = {
    // double colour alpha accum depth stencil aux
    {true,    24,    0,    0,    24,   8,      0},  // the deepest depth buffer Mesa's pbuffers give
    {true,    24,    0,    0,    16,   0,      0},  // a shallow one
};
// clang-format on

EGLConfig FindConfig(EGLDisplay display, int depthBits, int stencilBits) {
    // clang-format off
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                 EGL_BLUE_SIZE,    8,               EGL_DEPTH_SIZE,      depthBits,
                                 EGL_STENCIL_SIZE, stencilBits,     EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE || count < 1) return nullptr;
    return config;
}

EGLDisplay InitialisedDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE) return EGL_NO_DISPLAY;
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        eglTerminate(display);
        return EGL_NO_DISPLAY;
    }
    return display;
}

bool IsFormat(const OffscreenDisplay& display, int format) {
    return format >= 1 && static_cast<std::size_t>(format) <= display.configs.size();
}

EGLConfig ConfigOf(const OffscreenDisplay& display, int format) {
    return display.configs[static_cast<std::size_t>(format) - 1];
}

}  // namespace

bool OpenOffscreenDisplay(OffscreenDisplay& display) {
    display = OffscreenDisplay{};
    EGLDisplay opened = InitialisedDisplay();
    if (opened == EGL_NO_DISPLAY) return false;
    for (const PixelFormatOffer& row : FormatRows) {
        EGLConfig config = FindConfig(opened, row.depthBits, row.stencilBits);
        if (config == nullptr) continue;
        display.formats.push_back(row);
        display.configs.push_back(config);
    }
    if (display.formats.empty()) {
        eglTerminate(opened);
        display = OffscreenDisplay{};
        return false;
    }
    display.display = opened;
    return true;
}

void CloseOffscreenDisplay(OffscreenDisplay& display) {
    // The display stays initialised for the next open: terminating it
    // unloads Mesa's driver, and a new open would load it all over again.
    display = OffscreenDisplay{};
}

int ChooseOffscreenFormat(const OffscreenDisplay& display, const PIXELFORMATDESCRIPTOR& request) {
    return core::ClosestPixelFormat(request, display.formats);
}

// A pbuffer may not be empty: a minimised window keeps a 1 x 1 surface.
OffscreenHandle CreateOffscreenSurface(const OffscreenDisplay& display, int format, int width, int height) {
    if (!IsFormat(display, format)) return nullptr;
    const EGLint attributes[] = {EGL_WIDTH, std::max(1, width), EGL_HEIGHT, std::max(1, height), EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display.display, ConfigOf(display, format), attributes);
    return surface != EGL_NO_SURFACE ? surface : nullptr;
}

void DestroyOffscreenSurface(const OffscreenDisplay& display, OffscreenHandle surface) {
    if (surface != nullptr) eglDestroySurface(display.display, surface);
}

OffscreenHandle CreateOffscreenContext(const OffscreenDisplay& display, int format) {
    if (!IsFormat(display, format)) return nullptr;
    EGLContext context = eglCreateContext(display.display, ConfigOf(display, format), EGL_NO_CONTEXT, nullptr);
    return context != EGL_NO_CONTEXT ? context : nullptr;
}

void DestroyOffscreenContext(const OffscreenDisplay& display, OffscreenHandle context) {
    if (context != nullptr) eglDestroyContext(display.display, context);
}

bool MakeOffscreenCurrent(const OffscreenDisplay& display, OffscreenHandle surface, OffscreenHandle context) {
    return eglMakeCurrent(display.display, surface, surface, context) == EGL_TRUE;
}

void ReadOffscreenRows(int width, int height, std::vector<std::uint8_t>& rows) {
    const std::size_t stride = static_cast<std::size_t>(std::max(0, width)) * 3;
    const std::size_t lines = static_cast<std::size_t>(std::max(0, height));
    // Every swap of a window reads its picture back: the same buffer serves
    // again, so no fresh, zeroed allocation is made per frame.
    rows.resize(stride * lines);
    if (rows.empty()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // GL counts rows from the bottom; a person looks from the top. The rows
    // trade places through a small buffer by memcpy, which stays quick in the
    // tests' unoptimised sanitizer build too.
    std::uint8_t part[1024];
    for (std::size_t y = 0; y < lines / 2; ++y) {
        std::uint8_t* top = rows.data() + y * stride;
        std::uint8_t* bottom = rows.data() + (lines - 1 - y) * stride;
        for (std::size_t at = 0; at < stride; at += sizeof part) {
            const std::size_t size = std::min(sizeof part, stride - at);
            std::memcpy(part, top + at, size);
            std::memcpy(top + at, bottom + at, size);
            std::memcpy(bottom + at, part, size);
        }
    }
}

}  // namespace headless
