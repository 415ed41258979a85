// OpenGL on the headless backend: pixel formats, contexts, a frame drawn
// and read back by pixels, resizing, and context deletion.
#include <GL/gl.h>

#include "platform_fixture.h"
#include "tests/support/pixel_format_request.h"

namespace fixture {
namespace {

// Expected colours as HeadlessPixel gives them, red in bits 16 to 23 and blue in bits 0 to 7, with
// no alpha byte.
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t Red = 0xFF0000;

// The frame, DC, context and display list are shared by the helpers. MakeFrameWithContext must run
// first, because glGenLists and glNewList in CompileTriangle need a current context, and DrawFrame
// draws the list through the same DC.
class Gl : public Platform {
  protected:
    // A frame with a context current on it, made before the frame is shown.
    void MakeFrameWithContext() {
        frame = CreateFrame(false);
        ASSERT_NE(frame, nullptr);
        dc = GetDC(frame);
        // A 32-bit depth request. ChoosePixelFormat returns 0 when nothing fits, and 1 or more is
        // a usable format index.
        PIXELFORMATDESCRIPTOR request = PixelFormatRequest({.depthBits = 32});
        int format = ChoosePixelFormat(dc, &request);
        ASSERT_GT(format, 0);
        ASSERT_TRUE(SetPixelFormat(dc, format, &request));
        context = wglCreateContext(dc);
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(wglMakeCurrent(dc, context));
    }
    void DrawFrame() {
        // Blue with alpha 0 is the clear colour, so every pixel the triangle misses reads as Blue.
        glClearColor(0, 0, 1, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(list);
        SwapBuffers(dc);
    }
    // A red triangle over the upper half of the picture, the centre included.
    void CompileTriangle() {
        list = glGenLists(1);
        // GL_COMPILE only records the commands. Nothing is drawn until glCallList in DrawFrame.
        glNewList(list, GL_COMPILE);
        glColor3f(1, 0, 0);
        glBegin(GL_TRIANGLES);
        // With the default identity matrices these are device coordinates. The base sits at y =
        // -0.1, just below the middle, and the apex is at the top centre, so the centre point (0,
        // 0) lies inside.
        glVertex2f(-1.0f, -0.1f);
        glVertex2f(1.0f, -0.1f);
        glVertex2f(0.0f, 1.0f);
        glEnd();
        glEndList();
    }
    HWND frame = nullptr;
    HDC dc = nullptr;
    HGLRC context = nullptr;
    GLuint list = 0;
};

TEST_F(Gl, ListCompiledBeforeShowingDrawsAndIsReadBackTopRowFirst) {
    MakeFrameWithContext();
    CompileTriangle();
    ShowWindow(frame, SW_SHOW);
    UpdateWindow(frame);
    glViewport(0, 0, 512, 512);
    DrawFrame();
    EXPECT_EQ(HeadlessSwapCount(frame), 1);
    EXPECT_EQ(HeadlessFrameWidth(frame), 512);
    EXPECT_EQ(HeadlessFrameHeight(frame), 512);
    // Row 256 of 512, read top row first, is y = 1 - 2 * 256.5 / 512, about -0.002. That is above
    // the base at -0.1, so the pixel is red.
    EXPECT_EQ(HeadlessPixel(frame, 256, 256), Red) << "centre";
    // Row 40 is y = 0.84. The triangle's half-width there is (1 - 0.84) / 1.1, about 0.14, which
    // still covers x near 0. This row being red shows that row 0 is the top.
    EXPECT_EQ(HeadlessPixel(frame, 256, 40), Red) << "near the apex, at the top";
    // Row 480 is y = -0.88, below the base.
    EXPECT_EQ(HeadlessPixel(frame, 256, 480), Blue) << "bottom: clear colour";
    EXPECT_EQ(HeadlessPixel(frame, 0, 0), Blue) << "top-left corner";
    // Column 512 is one past the last column. An out-of-range read gives 0.
    EXPECT_EQ(HeadlessPixel(frame, 512, 0), 0u) << "outside the picture";
}

TEST_F(Gl, ResizeGivesSizeMessageRepaintAndASurfaceOfTheNewSize) {
    MakeFrameWithContext();
    CompileTriangle();
    ShowWindow(frame, SW_SHOW);
    UpdateWindow(frame);
    int paints = CountOf(frame, WM_PAINT);
    ASSERT_TRUE(HeadlessResizeClient(frame, 300, 200));
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back().message, WM_SIZE);
    // WM_SIZE carries the width in the low word and the height in the high word.
    EXPECT_EQ(Events.back().lParam, MAKELPARAM(300, 200));
    RECT client{};
    GetClientRect(frame, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    UpdateWindow(frame);
    EXPECT_EQ(CountOf(frame, WM_PAINT), paints + 1) << "CS_HREDRAW | CS_VREDRAW";
    // The new surface does not move the viewport, so it is set again to the new client size before
    // drawing.
    glViewport(0, 0, 300, 200);
    DrawFrame();
    EXPECT_EQ(HeadlessFrameWidth(frame), 300);
    EXPECT_EQ(HeadlessFrameHeight(frame), 200);
    // Row 100 of 200 is y = -0.005, inside. Row 190 is y = -0.905, below the base.
    EXPECT_EQ(HeadlessPixel(frame, 150, 100), Red) << "the list survives the new surface";
    EXPECT_EQ(HeadlessPixel(frame, 150, 190), Blue);

    // A client height of 0 is reported as a minimise.
    ASSERT_TRUE(HeadlessResizeClient(frame, 300, 0));
    EXPECT_EQ(Events.back().wParam, SIZE_MINIMIZED);
}

TEST_F(Gl, PixelFormatChoiceAndItsInjectedFailures) {
    HWND window = CreateFrame();
    HDC windowDC = GetDC(window);
    PIXELFORMATDESCRIPTOR deep = PixelFormatRequest({.depthBits = 32});
    PIXELFORMATDESCRIPTOR shallow = PixelFormatRequest({.depthBits = 16});
    PIXELFORMATDESCRIPTOR colourIndex = PixelFormatRequest({.depthBits = 16});
    // Pixel type 1 is the colour-index type, which no offered format has.
    colourIndex.iPixelType = 1;
    int deepFormat = ChoosePixelFormat(windowDC, &deep);
    EXPECT_GT(deepFormat, 0);
    EXPECT_GT(ChoosePixelFormat(windowDC, &shallow), 0);
    EXPECT_EQ(ChoosePixelFormat(windowDC, &colourIndex), 0) << "nothing fits a colour-index request";
    // Failures are injected per call kind and stay on until switched off, so each one is turned
    // off before the next step.
    HeadlessFailChoosePixelFormat(true);
    EXPECT_EQ(ChoosePixelFormat(windowDC, &deep), 0);
    HeadlessFailChoosePixelFormat(false);
    HeadlessFailSetPixelFormat(true);
    EXPECT_FALSE(SetPixelFormat(windowDC, deepFormat, &deep));
    // The failed SetPixelFormat left the window with no format, and wglCreateContext refuses such
    // a DC.
    EXPECT_EQ(wglCreateContext(windowDC), nullptr) << "no context without a format";
    HeadlessFailSetPixelFormat(false);
    EXPECT_TRUE(SetPixelFormat(windowDC, deepFormat, &deep));
    EXPECT_FALSE(SetPixelFormat(windowDC, deepFormat, &deep)) << "a window's format is set once";
}

TEST_F(Gl, DeletingTheCurrentContextIsSafe) {
    MakeFrameWithContext();
    ASSERT_TRUE(wglDeleteContext(context));
    // After the first delete the handle is gone, so a second delete fails, and so does making it
    // current.
    EXPECT_FALSE(wglDeleteContext(context));
    EXPECT_FALSE(wglMakeCurrent(dc, context));
    EXPECT_TRUE(SwapBuffers(dc)) << "swapping without a context reads nothing but does no harm";
    // ReleaseDC returns 1 only for the window that owns the DC.
    EXPECT_EQ(ReleaseDC(frame, dc), 1);
    // Destroying a window whose context is current unbinds it first.
    HGLRC second = wglCreateContext(dc);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, second));
    ASSERT_TRUE(DestroyWindow(frame));
    // After the window is destroyed its DC can no longer swap, yet the context made on it can
    // still be deleted.
    EXPECT_FALSE(SwapBuffers(dc));
    EXPECT_TRUE(wglDeleteContext(second));
}

// The record a program's clean-up is checked by: only the window that owns
// the device context gives it back.
TEST_F(Gl, ReleasingTheDeviceContextIsRecordedForItsOwnWindowOnly) {
    MakeFrameWithContext();
    HWND other = CreateFrame(false);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(PlatformDCReleased(dc));
    // A non-owner and a null DC both get 0 and leave the release unrecorded.
    EXPECT_EQ(ReleaseDC(other, dc), 0);
    EXPECT_EQ(ReleaseDC(frame, nullptr), 0);
    EXPECT_FALSE(PlatformDCReleased(dc)) << "released by a window that does not own it";
    EXPECT_EQ(ReleaseDC(frame, dc), 1);
    EXPECT_TRUE(PlatformDCReleased(dc));
    // A DC fetched for another window counts as unreleased until that window gives it back.
    EXPECT_FALSE(PlatformDCReleased(GetDC(other)));
}

}  // namespace
}  // namespace fixture
