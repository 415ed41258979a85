/*
 * Produces desktop icon images from an icon group. DesktopIcon takes the group's image of the
 * requested size, or else scales its 32-pixel image by nearest neighbour. SvgFromImage turns a
 * pixel image into an SVG made of one-pixel-high rectangles, one for each run of equal colour in a
 * row. Both paths convert to ARGB32 first, so that every scanline can be read as an array of QRgb.
 */
#include "packaging/icon_images.h"

#include <cstdio>

#include "platform/qt/qt_conversions.h"

namespace {

constexpr int ScaledFrom = 32;

// The source pixel whose area holds the centre of target pixel `index`.
int SourceIndex(int index, int sourceSize, int targetSize) {
    // Worked example, source 32 and target 48: index 0 gives 32 / 96 = 0, and index 47 gives 95 *
    // 32 / 96 = 31. Because 2 * index + 1 < 2 * targetSize, the result always stays below
    // sourceSize.
    return (2 * index + 1) * sourceSize / (2 * targetSize);
}

std::string SvgColour(QRgb pixel) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(pixel), qGreen(pixel), qBlue(pixel));
    return text;
}

std::string SvgRect(int x, int y, int width, QRgb pixel) {
    std::string rect = "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                       "\" width=\"" + std::to_string(width) + "\" height=\"1\" fill=\"" +
                       SvgColour(pixel) + "\"";
    // Opaque pixels leave out fill-opacity, so the attribute appears only on partly transparent
    // runs; %.4g writes alpha 128 as 0.502.
    if (qAlpha(pixel) != 255) {
        char opacity[16];
        std::snprintf(opacity, sizeof opacity, "%.4g", qAlpha(pixel) / 255.0);
        rect += std::string(" fill-opacity=\"") + opacity + "\"";
    }
    return rect + "/>\n";
}

}  // namespace

QImage GroupImageOfSize(const IconResource& group, int size) {
    for (const IconImage& image : group.images) {
        if (image.size == size) {
            return ImageFromIconImage(image);
        }
    }
    return {};
}

QImage ScaleNearest(const QImage& source, int size) {
    if (source.isNull() || size < 1) {
        return {};
    }
    // The conversion fixes the pixel layout at 32 bits, so the reinterpret_casts below read whole
    // QRgb values whatever the source format was.
    const QImage from = source.convertToFormat(QImage::Format_ARGB32);
    QImage result(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        const auto* sourceLine =
            reinterpret_cast<const QRgb*>(from.constScanLine(SourceIndex(y, from.height(), size)));
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size; ++x) {
            line[x] = sourceLine[SourceIndex(x, from.width(), size)];
        }
    }
    return result;
}

QImage DesktopIcon(const IconResource& group, int size) {
    QImage own = GroupImageOfSize(group, size);
    if (!own.isNull()) {
        return own;
    }
    return ScaleNearest(GroupImageOfSize(group, ScaledFrom), size);
}

std::string SvgFromImage(const QImage& image) {
    const QImage from = image.convertToFormat(QImage::Format_ARGB32);
    const std::string width = std::to_string(from.width());
    const std::string height = std::to_string(from.height());
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < from.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        int x = 0;
        while (x < from.width()) {
            int end = x + 1;
            // The whole QRgb is compared, alpha included, so a change in colour or in opacity
            // starts a new rectangle.
            while (end < from.width() && line[end] == line[x]) {
                ++end;
            }
            // Fully transparent runs get no rectangle, but x still advances past them.
            if (qAlpha(line[x]) != 0) {
                svg += SvgRect(x, y, end - x, line[x]);
            }
            x = end;
        }
    }
    return svg + "</svg>\n";
}
