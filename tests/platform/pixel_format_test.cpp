// The one rule by which a pixel format request is matched to the formats a
// backend offers, and the headless backend's formats going through it to
// the depth and stencil buffers OpenGL reports.
#include <GL/gl.h>

#include <iterator>

#include "platform/core/pixel_format.h"
#include "platform_fixture.h"
#include "tests/support/pixel_format_request.h"

namespace fixture {
namespace {

constexpr DWORD ForWindow = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
constexpr DWORD Double = ForWindow | PFD_DOUBLEBUFFER;

// A backend's list, made so that each step of the rule decides some case.
// clang-format off
const PixelFormatOffer Offered[] = {
    // double  colour alpha accum depth stencil aux
    {true,     24,    0,    0,    16,   0,      0},  // 1
    {true,     24,    0,    0,    24,   8,      0},  // 2
    {true,     24,    8,    0,    24,   0,      0},  // 3
    {true,     24,    0,    0,    32,   0,      0},  // 4
    {false,    24,    0,    0,    32,   0,      0},  // 5
    {true,     24,    0,    0,    24,   0,      0},  // 6
    {true,     24,    0,    0,    24,   0,      0},  // 7: the same as 6, offered later
};
// clang-format on

struct RuleCase {
    const char* name = nullptr;
    PixelFormatAsked asked;
    int chosen = 0;  // 1-based; 0 for none
};

// clang-format off
const RuleCase RuleCases[] = {
    // name                                             flags      type  col alp acc dep sten aux  chosen
    {"the viewer's request: exactly met",               {Double,    0,   24, 0,  0,  32, 0,   0},  4},
    {"17 depth bits: the smallest deeper, 24",          {Double,    0,   24, 0,  0,  17, 0,   0},  6},
    {"a tie goes to the earlier offered",               {Double,    0,   24, 0,  0,  24, 0,   0},  6},
    {"no depth asked: the least surplus",               {Double,    0,   24, 0,  0,  0,  0,   0},  1},
    {"deeper than any: the deepest",                    {Double,    0,   24, 0,  0,  48, 0,   0},  4},
    {"stencil bits are honoured",                       {Double,    0,   24, 0,  0,  16, 8,   0},  2},
    {"alpha bits are honoured",                         {Double,    0,   24, 8,  0,  16, 0,   0},  3},
    {"part of a stencil beats none",                    {Double,    0,   24, 0,  0,  24, 4,   0},  2},
    {"what none offers: the rest decides",              {Double,    0,   24, 0,  16, 24, 0,   2},  6},
    {"single buffering, though a surplus of depth",     {ForWindow, 0,   24, 0,  0,  16, 0,   0},  5},
    {"colour-index pixels: none",                       {Double,    1,   24, 0,  0,  32, 0,   0},  0},
    {"not for a window: none",                          {PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER, 0, 24, 0, 0, 32, 0, 0}, 0},
    {"not for OpenGL: none",                            {PFD_DRAW_TO_WINDOW | PFD_DOUBLEBUFFER, 0, 24, 0, 0, 32, 0, 0}, 0},
    {"a flag no format has (stereo): none",             {Double | 0x2, 0, 24, 0,  0,  32, 0,   0},  0},
};
// clang-format on

TEST(PixelFormatRule, EachRequestGetsTheClosestOfferedFormat) {
    for (const RuleCase& c : RuleCases)
        EXPECT_EQ(core::ClosestPixelFormat(PixelFormatRequest(c.asked), Offered), c.chosen) << c.name;
}

TEST(PixelFormatRule, NothingOfferedGivesNone) {
    EXPECT_EQ(core::ClosestPixelFormat(PixelFormatRequest({}), {}), 0);
    // Only a single-buffered format: a double-buffered request takes it.
    const PixelFormatOffer single[] = {{false, 24, 0, 0, 24, 0, 0}};
    EXPECT_EQ(core::ClosestPixelFormat(PixelFormatRequest({}), single), 1);
}

// The headless backend offers 24 depth bits with 8 of stencil, and 16 depth
// bits without; what OpenGL reports is what the rule chose.
struct BuffersCase {
    const char* name;
    BYTE depthBits;
    BYTE stencilBits;
    GLint depthGiven;
    GLint stencilGiven;
};

// clang-format off
const BuffersCase BuffersCases[] = {
    // name                                      depth stencil  depthGiven stencilGiven
    {"the viewer's 32: the deepest there is",    32,   0,       24,        8},
    {"17: the smallest deeper",                  17,   0,       24,        8},
    {"16: exactly",                              16,   0,       16,        0},
    {"16 with stencil: the one that has it",     16,   8,       24,        8},
};
// clang-format on

using HeadlessPixelFormat = Platform;

TEST_F(HeadlessPixelFormat, RequestsGetTheBuffersTheRuleChose) {
    for (const BuffersCase& c : BuffersCases) {
        HWND frame = CreateFrame(false);
        ASSERT_NE(frame, nullptr) << c.name;
        HDC dc = GetDC(frame);
        const PIXELFORMATDESCRIPTOR request =
            PixelFormatRequest({.depthBits = c.depthBits, .stencilBits = c.stencilBits});
        const int format = ChoosePixelFormat(dc, &request);
        ASSERT_GT(format, 0) << c.name;
        ASSERT_TRUE(SetPixelFormat(dc, format, &request)) << c.name;
        HGLRC context = wglCreateContext(dc);
        ASSERT_NE(context, nullptr) << c.name;
        ASSERT_TRUE(wglMakeCurrent(dc, context)) << c.name;
        GLint depth = -1;
        GLint stencil = -1;
        glGetIntegerv(GL_DEPTH_BITS, &depth);
        glGetIntegerv(GL_STENCIL_BITS, &stencil);
        EXPECT_EQ(depth, c.depthGiven) << c.name;
        EXPECT_EQ(stencil, c.stencilGiven) << c.name;
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
        DestroyWindow(frame);
    }
}

TEST_F(HeadlessPixelFormat, RequestsNoFormatCanServeGetNone) {
    HWND frame = CreateFrame(false);
    HDC dc = GetDC(frame);
    const PIXELFORMATDESCRIPTOR stereo = PixelFormatRequest({.flags = Double | 0x2, .depthBits = 24});
    const PIXELFORMATDESCRIPTOR notOpenGL = PixelFormatRequest({.flags = PFD_DRAW_TO_WINDOW, .depthBits = 24});
    EXPECT_EQ(ChoosePixelFormat(dc, &stereo), 0);
    EXPECT_EQ(ChoosePixelFormat(dc, &notOpenGL), 0);
}

}  // namespace
}  // namespace fixture
