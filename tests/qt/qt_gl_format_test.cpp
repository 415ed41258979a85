// Pixel formats through the layer on the Qt backend: a program's request is
// matched by the core's rule against the formats Qt offers, and the chosen
// one is what the frame's client area asks Qt for.
#include <gtest/gtest.h>

#include "platform/qt/qt_platform.h"
#include "tests/qt/qt_test_session.h"
#include "tests/support/pixel_format_request.h"

namespace {

constexpr DWORD DoubleBufferedWindow = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;

struct WindowFormatCase {
    const char* name;
    DWORD flags;
    BYTE depthBits;
    BYTE stencilBits;
    int depthAsked;  // of Qt, by the client area
    bool doubleBuffer;
};

// clang-format off
const WindowFormatCase WindowFormatCases[] = {
    // name                              flags                 depth stencil depthAsked double
    {"the viewer's request, as before",  DoubleBufferedWindow, 32,   0,      32,        true},
    {"17: the smallest deeper, 24",      DoubleBufferedWindow, 17,   0,      24,        true},
    {"single buffered 16",               PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL, 16, 0, 16, false},
};
// clang-format on

TEST(QtGLFormat, RequestsReachTheClientAreaThroughTheLayersRule) {
    START_QT_OR_SKIP();
    for (const WindowFormatCase& c : WindowFormatCases) {
        const HWND frame = CreateTestFrame("format test", 64, 64);
        ASSERT_NE(frame, nullptr) << c.name;
        const HDC dc = GetDC(frame);
        const PIXELFORMATDESCRIPTOR request =
            PixelFormatRequest({.flags = c.flags, .depthBits = c.depthBits, .stencilBits = c.stencilBits});
        const int format = ChoosePixelFormat(dc, &request);
        ASSERT_GT(format, 0) << c.name;
        ASSERT_TRUE(SetPixelFormat(dc, format, &request)) << c.name;
        const QSurfaceFormat asked = GLWindowOf(frame)->requestedFormat();
        EXPECT_EQ(asked.depthBufferSize(), c.depthAsked) << c.name;
        EXPECT_EQ(asked.swapBehavior() == QSurfaceFormat::DoubleBuffer, c.doubleBuffer) << c.name;
        ReleaseDC(frame, dc);
        DestroyWindow(frame);
    }
}

TEST(QtGLFormat, RequestNoOfferedFormatServesGetsNone) {
    START_QT_OR_SKIP();
    const HWND frame = CreateTestFrame("format test", 64, 64);
    ASSERT_NE(frame, nullptr);
    const HDC dc = GetDC(frame);
    PIXELFORMATDESCRIPTOR colourIndex = PixelFormatRequest({.flags = DoubleBufferedWindow, .depthBits = 24});
    colourIndex.iPixelType = 1;
    const PIXELFORMATDESCRIPTOR stereo = PixelFormatRequest({.flags = DoubleBufferedWindow | 0x2, .depthBits = 24});
    EXPECT_EQ(ChoosePixelFormat(dc, &colourIndex), 0);
    EXPECT_EQ(ChoosePixelFormat(dc, &stereo), 0) << "no format the Qt backend offers is stereo";
    DestroyWindow(frame);
}

}  // namespace
