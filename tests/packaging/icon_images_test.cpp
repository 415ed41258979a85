// The desktop icons made from the viewer's icon group 107.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <regex>
#include <string>

#include "packaging/icon_images.h"
#include "platform/qt/qt_conversions.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace {

// This finds the group with the id IconLarge. If there is none, the test is marked failed, but a
// reference must still be returned, so the first group stands in.
const IconResource& LargeGroup() {
    for (const IconResource& group : MorvatIcons) {
        if (group.id == IconLarge) {
            return group;
        }
    }
    ADD_FAILURE() << "no icon group " << IconLarge;
    return MorvatIcons[0];
}

// The group's image with the given edge length, converted to ARGB32 so that both sides of each
// comparison share one format. It is a null image when the group has no image of that size.
QImage OwnImage(int size) {
    for (const IconImage& image : LargeGroup().images) {
        if (image.size == size) {
            return ImageFromIconImage(image).convertToFormat(QImage::Format_ARGB32);
        }
    }
    return {};
}

TEST(IconImages, SixteenAndThirtyTwoAreTheGroupsOwnImages) {
    for (const int size : {16, 32}) {
        const QImage own = OwnImage(size);
        ASSERT_FALSE(own.isNull()) << size;
        // For 16 and 32, DesktopIcon hands back the group's own image and does not scale it.
        EXPECT_EQ(DesktopIcon(LargeGroup(), size).convertToFormat(QImage::Format_ARGB32), own) << size;
    }
    // The 16 x 16 image is drawn on its own, not a reduction of the larger one.
    EXPECT_NE(ScaleNearest(OwnImage(32), 16), OwnImage(16));
}

// Every larger size is the 32 x 32 image with each target pixel taken from
// the source pixel under its centre: whole factors give square blocks, and
// 48 (factor 1.5) repeats every other source pixel.
TEST(IconImages, LargerSizesAreNearestNeighbourOfThirtyTwo) {
    const QImage source = OwnImage(32);
    for (const int size : {48, 64, 128, 256}) {
        const QImage icon = DesktopIcon(LargeGroup(), size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        int mismatches = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // The centre of target pixel x maps to source coordinate (x + 0.5) * 32 / size,
                // and truncation picks the pixel containing it. For 48, x = 0..5 give 0.33, 1.0,
                // 1.67, 2.33, 3.0 and 3.67, which are columns 0, 1, 1, 2, 3, 3.
                const double sx = (x + 0.5) * 32.0 / size;
                const double sy = (y + 0.5) * 32.0 / size;
                if (icon.pixel(x, y) != source.pixel(static_cast<int>(sx), static_cast<int>(sy))) {
                    ++mismatches;
                }
            }
        }
        // Mismatches are counted rather than asserted per pixel, so a bad size reports once
        // instead of up to 65536 times.
        EXPECT_EQ(mismatches, 0) << size;
    }
    const QImage icon48 = DesktopIcon(LargeGroup(), 48);
    const int sourceColumns[] = {0, 1, 1, 2, 3, 3};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(icon48.pixel(x, 20), source.pixel(sourceColumns[x], 13)) << x;
    }
}

TEST(IconImages, ScaleNearestRefusesNothingToScale) {
    // A null source and a zero target size both give a null image.
    EXPECT_TRUE(ScaleNearest(QImage(), 48).isNull());
    EXPECT_TRUE(ScaleNearest(OwnImage(32), 0).isNull());
}

// Paints the SVG's rectangles back into an image of its view box.
QImage PaintSvgRects(const std::string& svg, int size) {
    QImage painted(size, size, QImage::Format_ARGB32);
    // Starting fully transparent means that pixels the SVG leaves out come back as 0, matching
    // clear source pixels.
    painted.fill(Qt::transparent);
    const std::regex rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"( fill-opacity="([0-9.]+)")?/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const int x = std::stoi(m[1]);
        const int y = std::stoi(m[2]);
        const int width = std::stoi(m[3]);
        // Opacity is turned back into alpha by rounding. 0.502 * 255 = 128.01 gives 128 (0x80). A
        // rect without opacity is opaque.
        const int alpha = m[6].matched ? static_cast<int>(std::lround(std::stod(m[6]) * 255.0)) : 255;
        // Alpha goes in the top byte above the 24-bit colour, which is QRgb's ARGB layout.
        const QRgb colour = (static_cast<QRgb>(alpha) << 24) | std::stoul(m[4], nullptr, 16);
        // A rect of width n fills n pixels of its row, so runs written as one wide rect are
        // covered.
        for (int i = x; i < x + width; ++i) {
            painted.setPixel(i, y, colour);
        }
    }
    return painted;
}

TEST(IconImages, SvgHasTheSamePixels) {
    const QImage source = OwnImage(32);
    const std::string svg = SvgFromImage(source);
    EXPECT_NE(svg.find(R"(viewBox="0 0 32 32")"), std::string::npos);
    // Painting the rects back must give exactly the source, so every visible pixel, with its
    // alpha, round-trips.
    EXPECT_EQ(PaintSvgRects(svg, 32), source);
}

TEST(IconImages, SvgKeepsPartialTransparencyAndLeavesOutClearPixels) {
    QImage image(3, 1, QImage::Format_ARGB32);
    // The three pixels are half-transparent red (alpha 0x80), fully clear, and opaque green.
    image.setPixel(0, 0, 0x80FF0000);
    image.setPixel(1, 0, 0x00000000);
    image.setPixel(2, 0, 0xFF00FF00);
    const std::string svg = SvgFromImage(image);
    // 0x80 / 255 = 0.50196, written with three decimals as 0.502.
    EXPECT_NE(svg.find(R"(<rect x="0" y="0" width="1" height="1" fill="#ff0000" fill-opacity="0.502"/>)"),
              std::string::npos)
        << svg;
    // The clear pixel at x = 1 yields no rect at all.
    EXPECT_EQ(svg.find(R"(x="1")"), std::string::npos) << svg;
    // Green is written without fill-opacity and comes back with alpha 255.
    EXPECT_EQ(PaintSvgRects(svg, 3).pixel(2, 0), 0xFF00FF00U);
}

}  // namespace
