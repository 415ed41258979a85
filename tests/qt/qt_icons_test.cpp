// Icon images of a resource module as Qt images, bad rows included.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/qt/qt_conversions.h"

namespace {

// Only the first four of the sixteen entries are given, so the others are zero. Entry 0 is fully
// transparent, and entries 1 to 3 are opaque, one for each of the three colour channels.
const std::uint32_t Palette[16] = {0x00000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

// Each character of a row is a hexadecimal digit that indexes Palette, and row y becomes image
// line y. For example, "3210" in row 1 puts entry 3 (0xFF0000FF) at (0, 1).
TEST(QtIcons, EachDigitNamesItsPaletteColour) {
    const char* const rows[] = {"0123", "3210", "1111", "2222"};
    const QImage image = ImageFromIconImage(IconImage{4, Palette, rows});
    ASSERT_EQ(image.size(), QSize(4, 4));
    // Entry 0 has alpha 0, so only the alpha is compared for a transparent pixel, not its colour
    // channels.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(2, 0), 0xFF00FF00u);
    EXPECT_EQ(image.pixel(3, 0), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(3, 3), 0xFF00FF00u);
}

// With size 3, a cell that is not a hex digit, a row shorter than the size and a null row each
// give a transparent pixel. A null palette, a size of zero or a huge size give no image, but a
// null row array still gives one.
TEST(QtIcons, BadRowsGiveTransparentPixelsAndBadImagesNone) {
    const char* const rows[] = {"1x1", "1", nullptr};
    const QImage image = ImageFromIconImage(IconImage{3, Palette, rows});
    ASSERT_EQ(image.size(), QSize(3, 3));
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0) << "not a hexadecimal digit";
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "row too short";
    EXPECT_EQ(qAlpha(image.pixel(0, 2)), 0) << "row missing";

    EXPECT_TRUE(ImageFromIconImage(IconImage{3, nullptr, rows}).isNull());
    EXPECT_TRUE(ImageFromIconImage(IconImage{0, Palette, rows}).isNull());
    EXPECT_TRUE(ImageFromIconImage(IconImage{100000, Palette, rows}).isNull());
    EXPECT_FALSE(ImageFromIconImage(IconImage{2, Palette, nullptr}).isNull());
}

}  // namespace
