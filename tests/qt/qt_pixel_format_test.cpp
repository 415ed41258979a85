// The pixel formats the Qt backend offers: each one describes the Qt format
// it is made as, and requests go through the layer's one rule to them.
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/core/pixel_format.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"
#include "tests/support/pixel_format_request.h"

namespace {

// The flags behind most requests in the table; the "not for a window" and "not for OpenGL" cases
// each drop one of the two.
constexpr DWORD Window = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;

// Offer i, counted from zero, is matched with the Qt format for index i + 1, because indices
// handed out start at 1.
TEST(QtPixelFormat, EachOfferDescribesTheQtFormatItIsMadeAs) {
    const std::span<const PixelFormatOffer> offers = QtBackend().PixelFormats();
    ASSERT_FALSE(offers.empty());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const PixelFormatOffer& offer = offers[i];
        QSurfaceFormat format;
        ASSERT_TRUE(SurfaceFormatForIndex(static_cast<int>(i) + 1, &format)) << i;
        EXPECT_EQ(format.swapBehavior() == QSurfaceFormat::DoubleBuffer, offer.doubleBuffer) << i;
        EXPECT_EQ(format.redBufferSize() + format.greenBufferSize() + format.blueBufferSize(), offer.colorBits) << i;
        // A negative alpha size from Qt is compared as zero alpha bits.
        EXPECT_EQ(std::max(0, format.alphaBufferSize()), offer.alphaBits) << i;
        EXPECT_EQ(format.depthBufferSize(), offer.depthBits) << i;
        EXPECT_EQ(format.stencilBufferSize(), offer.stencilBits) << i;
        EXPECT_EQ(offer.accumBits, 0) << i << ": Qt makes no accumulation buffer";
        EXPECT_EQ(offer.auxBuffers, 0) << i << ": Qt makes no auxiliary buffers";
        EXPECT_EQ(format.profile(), QSurfaceFormat::CompatibilityProfile) << i;
    }
}

// One request and what must come of it; doubleBuffer and depthGiven are checked only when found is
// true.
struct FormatCase {
    const char* name;
    DWORD flags;
    // 0 asks for RGBA pixels and 1 for colour-index pixels, which no offer matches.
    BYTE pixelType;
    BYTE depthBits;
    BYTE stencilBits;
    bool found;
    bool doubleBuffer;
    int depthGiven;
};

// clang-format off
const FormatCase FormatCases[] = {
    // name                             flags                        type  depth stencil found  double depthGiven
    {"the program's request",           Window | PFD_DOUBLEBUFFER,   0,    32,   0,      true,  true,  32},
    {"24-bit depth",                    Window | PFD_DOUBLEBUFFER,   0,    24,   0,      true,  true,  24},
    {"between 16 and 24: the deeper",   Window | PFD_DOUBLEBUFFER,   0,    20,   0,      true,  true,  24},
    {"17: the deeper, not the nearer",  Window | PFD_DOUBLEBUFFER,   0,    17,   0,      true,  true,  24},
    {"no depth asked: the shallowest",  Window | PFD_DOUBLEBUFFER,   0,    0,    0,      true,  true,  16},
    {"more than any: the deepest",      Window | PFD_DOUBLEBUFFER,   0,    255,  0,      true,  true,  32},
    {"stencil none has: depth decides", Window | PFD_DOUBLEBUFFER,   0,    24,   8,      true,  true,  24},
    {"single buffered",                 Window,                      0,    32,   0,      true,  false, 32},
    {"colour-index pixels",             Window | PFD_DOUBLEBUFFER,   1,    32,   0,      false, false, 0},
    {"not for a window",                PFD_SUPPORT_OPENGL,          0,    32,   0,      false, false, 0},
    {"not for OpenGL",                  PFD_DRAW_TO_WINDOW,          0,    32,   0,      false, false, 0},
};
// clang-format on

TEST(QtPixelFormat, RequestGetsTheClosestOfferedFormatOrNone) {
    for (const FormatCase& c : FormatCases) {
        const PIXELFORMATDESCRIPTOR request = PixelFormatRequest(
            {.flags = c.flags, .pixelType = c.pixelType, .depthBits = c.depthBits, .stencilBits = c.stencilBits});
        // The result is a 1-based index into the offers, and 0 when none fits; depth 17 gets 24
        // rather than 16, and depth 0 gets the shallowest, 16.
        const int index = core::ClosestPixelFormat(request, QtBackend().PixelFormats());
        if (!c.found) {
            EXPECT_EQ(index, 0) << c.name;
            continue;
        }
        // Asserted rather than expected, since the index is looked up next.
        ASSERT_GT(index, 0) << c.name;
        QSurfaceFormat format;
        ASSERT_TRUE(SurfaceFormatForIndex(index, &format)) << c.name;
        EXPECT_EQ(format.swapBehavior() == QSurfaceFormat::DoubleBuffer, c.doubleBuffer) << c.name;
        EXPECT_EQ(format.depthBufferSize(), c.depthGiven) << c.name;
        EXPECT_EQ(format.redBufferSize(), 8) << c.name;
        EXPECT_EQ(format.greenBufferSize(), 8) << c.name;
        EXPECT_EQ(format.blueBufferSize(), 8) << c.name;
        // Even the case asking for 8 stencil bits gets none, so stencil never narrows the choice
        // here.
        EXPECT_EQ(format.stencilBufferSize(), 0) << c.name;
        EXPECT_EQ(format.profile(), QSurfaceFormat::CompatibilityProfile) << c.name;
    }
}

TEST(QtPixelFormat, IndexNeverHandedOutIsRefused) {
    QSurfaceFormat format;
    // 0 and negatives are refused because indices start at 1; 7 and 1000 are taken as never handed
    // out.
    for (int index : {-1, 0, 7, 1000}) {
        EXPECT_FALSE(SurfaceFormatForIndex(index, &format)) << index;
    }
}

}  // namespace
