#include "export/offscreen_view.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstddef>

#include "geometry/model.h"
#include "geometry/tiles.h"
#include "render/frame.h"
#include "render/scene.h"
#include "render/view_state.h"

namespace {

struct DepthStencil {
    int depthBits;
    int stencilBits;
};

// The buffers the headless backend offers, in its order: the viewer's
// picture request (32 depth bits) gets the first this machine has, and the
// picture must get the same depth buffer for depth ties to resolve as in the
// viewer's frames.
// clang-format off
const DepthStencil BufferRows[] = {
    // depth stencil
    {24,     8},
    {16,     0},
};
// clang-format on

EGLDisplay Display = EGL_NO_DISPLAY;
EGLSurface Surface = EGL_NO_SURFACE;
EGLContext Context = EGL_NO_CONTEXT;
int PictureWidth = 0;
int PictureHeight = 0;

EGLDisplay OpenDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(display, &major, &minor) != EGL_TRUE || eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) {
        return EGL_NO_DISPLAY;
    }
    return display;
}

EGLConfig FindConfig(EGLDisplay display) {
    for (const DepthStencil& row : BufferRows) {
        // clang-format off
        const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,    8,               EGL_DEPTH_SIZE,      row.depthBits,
                                     EGL_STENCIL_SIZE, row.stencilBits, EGL_NONE};
        // clang-format on
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (eglChooseConfig(display, attributes, &config, 1, &count) == EGL_TRUE && count > 0) return config;
    }
    return nullptr;
}

bool MakeContext(EGLConfig config, int width, int height) {
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    Surface = eglCreatePbufferSurface(Display, config, size);
    if (Surface == EGL_NO_SURFACE) return false;
    Context = eglCreateContext(Display, config, EGL_NO_CONTEXT, nullptr);
    return Context != EGL_NO_CONTEXT && eglMakeCurrent(Display, Surface, Surface, Context) == EGL_TRUE;
}

// The picture as the viewer's window shows it: rows from the top.
Picture ReadPicture() {
    Picture picture;
    picture.width = PictureWidth;
    picture.height = PictureHeight;
    const std::size_t width = static_cast<std::size_t>(PictureWidth);
    const std::size_t height = static_cast<std::size_t>(PictureHeight);
    std::vector<unsigned char> rows(width * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, PictureWidth, PictureHeight, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    picture.pixels.reserve(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* row = rows.data() + (height - 1 - y) * width * 3;  // GL counts rows from the bottom
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char* rgb = row + x * 3;
            picture.pixels.push_back((std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2]);
        }
    }
    return picture;
}

}  // namespace

bool OpenOffscreenView(int width, int height, std::string& error) {
    Display = OpenDisplay();
    EGLConfig config = Display != EGL_NO_DISPLAY ? FindConfig(Display) : nullptr;
    if (config == nullptr) {
        error = "no offscreen OpenGL on this machine (Mesa's EGL surfaceless platform is needed)";
        CloseOffscreenView();
        return false;
    }
    if (!MakeContext(config, width, height)) {
        error = "could not set up offscreen OpenGL for a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture";
        CloseOffscreenView();
        return false;
    }
    PictureWidth = width;
    PictureHeight = height;
    InitModelConstants();
    InitViewConstants();
    BuildGeometry();
    InitFrameState();
    glViewport(0, 0, width, height);
    return true;
}

Picture RenderOffscreen(const std::array<unsigned char, TileCount>& flags, const ExportView& view) {
    BuildSceneList(flags);
    DrawFrame({.sceneList = SceneList,
               .aspect = PictureAspect(PictureWidth, PictureHeight),
               .distance = view.distance,
               .clip = view.clip,
               .latitude = view.latitude,
               .longitude = view.longitude,
               .yaw = view.yaw,
               .pitch = view.pitch,
               .roll = view.roll,
               .background = {view.grey, view.grey, view.grey}});
    return ReadPicture();
}

void CloseOffscreenView() {
    if (Display != EGL_NO_DISPLAY) {
        eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (Context != EGL_NO_CONTEXT) eglDestroyContext(Display, Context);
        if (Surface != EGL_NO_SURFACE) eglDestroySurface(Display, Surface);
    }
    // The display stays initialised, as the headless backend leaves it:
    // terminating it unloads Mesa's driver for nothing at the end of a run.
    Display = EGL_NO_DISPLAY;
    Surface = EGL_NO_SURFACE;
    Context = EGL_NO_CONTEXT;
    PictureWidth = 0;
    PictureHeight = 0;
}
