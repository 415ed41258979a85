// The desktop icon at the sizes a desktop asks for, made from the viewer's
// own icon group so the menu shows the same picture as the window.
#pragma once

#include <QImage>
#include <string>

#include "platform/resource.h"

// Sizes of the hicolor theme we fill; 16 and 32 are the group's own images.
inline constexpr int DesktopIconSizes[] = {16, 32, 48, 64, 128, 256};

// The group's image of exactly `size` pixels, or a null image.
QImage GroupImageOfSize(const IconResource& group, int size);

// `source` scaled to `size` x `size` by nearest neighbour: each target pixel
// takes the source pixel under its centre, so no colour is made up and a
// whole-number factor turns each source pixel into a square block.
QImage ScaleNearest(const QImage& source, int size);

// The icon at `size`: the group's own image when it has that size, otherwise
// its 32 x 32 image scaled by nearest neighbour. Null when the group lacks it.
QImage DesktopIcon(const IconResource& group, int size);

// An SVG of the same pixels: one rectangle per run of equal colour in a row,
// transparent pixels left out, on a view box of the image's size.
std::string SvgFromImage(const QImage& image);
