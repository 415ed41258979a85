// How long a line of text prints in the writers' font, DejaVu Sans, so that
// marks can be placed where they touch nothing: the advance widths of its
// characters, in the font's units of 2048 to the em, read once from
// /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf (its hmtx table, through
// its cmap). Kerning is left out: DejaVu Sans kerns no pair of digits, and
// its few kerned letter pairs only narrow a line.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "net/net_steps.h"

namespace {

constexpr double UnitsPerEm = 2048.0;

// clang-format off
// Printable ASCII, from the space (32) to the tilde (126).
constexpr std::uint16_t AsciiAdvances[] = {
     651,  821,  942, 1716, 1303, 1946, 1597,  563,  799,  799, 1024, 1716,  651,  739,  651,  690,  //  !"#$%&'()*+,-./
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303,  690,  690, 1716, 1716, 1716, 1087,  // 0123456789:;<=>?
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540,  604,  604, 1343, 1141, 1767, 1532, 1612,  // @ABCDEFGHIJKLMNO
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403,  799,  690,  799, 1716, 1024,  // PQRSTUVWXYZ[\]^_
    1024, 1255, 1300, 1126, 1300, 1260,  721, 1300, 1298,  569,  569, 1186,  569, 1995, 1298, 1253,  // `abcdefghijklmno
    1300, 1300,  842, 1067,  803, 1298, 1212, 1675, 1212, 1212, 1075, 1303,  690, 1303, 1716,        // pqrstuvwxyz{|}~
};
// clang-format on
constexpr std::uint16_t TimesAdvance = 1716;     // U+00D7, the count's ×
constexpr std::uint16_t MiddleDotAdvance = 651;  // U+00B7, between the caption and the kind
// Any other character is taken as a whole em, wider than any of these,
// so that a text is never placed in less room than it takes.
constexpr std::uint16_t OtherAdvance = 2048;

}  // namespace

double TextWidth(const std::string& text, double size) {
    double units = 0.0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte >= 32 && byte < 127) {
            units += AsciiAdvances[byte - 32];
            continue;
        }
        if (byte < 0x80) continue;  // a control character prints nothing
        // A character of two or more bytes in UTF-8: its lead byte and the
        // continuation bytes after it.
        std::uint32_t code = byte >= 0xF0 ? byte & 0x07U : byte >= 0xE0 ? byte & 0x0FU : byte & 0x1FU;
        while (k + 1 < text.size() && (static_cast<unsigned char>(text[k + 1]) & 0xC0U) == 0x80U)
            code = (code << 6U) | (static_cast<unsigned char>(text[++k]) & 0x3FU);
        units += code == 0xD7 ? TimesAdvance : code == 0xB7 ? MiddleDotAdvance : OtherAdvance;
    }
    return units * size / UnitsPerEm;
}

void UnderlineOf(const NetText& text, PagePoint& from, PagePoint& to) {
    const double half = TextWidth(text.text, text.size) / 2.0;
    const double radians = text.turn * std::numbers::pi / 180.0;
    // Along the text and down from its baseline, on the page (y down).
    const PagePoint along{std::cos(radians), std::sin(radians)};
    const PagePoint down{-along.y, along.x};
    const double below = UnderlineDepth * text.size;
    from = {text.at.x - along.x * half + down.x * below, text.at.y - along.y * half + down.y * below};
    to = {text.at.x + along.x * half + down.x * below, text.at.y + along.y * half + down.y * below};
}
