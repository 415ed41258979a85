// Naming the selection on the command line: preset numbers as on the
// selector's buttons, tile labels as on its check boxes.
#include <cstring>

#include "export/request.h"
#include "geometry/selection.h"

namespace {

// "24: De1f1" -> "24", "34 e1f1r" -> "34", "47l: Ef1l" -> "47l".
std::string NumberOf(const char* caption) {
    std::string number;
    for (const char* c = caption; *c != '\0' && *c != ':' && *c != ' '; ++c) number += *c;
    return number;
}

// Exact, case-sensitive comparison against each label in turn, so "2R" or an empty label gives -1.
int TileOfLabel(const std::string& label) {
    for (int tile = 0; tile < TileCount; ++tile) {
        if (label == TileLabels[tile]) return tile;
    }
    return -1;
}

}  // namespace

// Compares only the number part of each caption, so "47l" finds the left-handed row and "47" finds
// row 47; the full caption, such as "24: De1f1", becomes the request's caption.
bool SelectPreset(const std::string& number, ExportRequest& request, std::string& error) {
    for (const Preset& preset : PresetTable) {
        if (NumberOf(preset.caption) != number) continue;
        request.flags = PresetFlags(preset.letters);
        request.caption = preset.caption;
        request.selected = true;
        return true;
    }
    error = "unknown preset '" + number + "': give 1 to 59 or 47l (see --list)";
    return false;
}

bool SelectTiles(const std::string& list, ExportRequest& request, std::string& error) {
    // The flags are cleared first, so only the listed tiles end up set; a repeated label just sets
    // its flag again.
    request.flags.fill(0);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // Each piece runs up to the next comma or to the end, so "3,,4" or a trailing comma yields
        // an empty label, which matches no tile and fails.
        const std::string label = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const int tile = TileOfLabel(label);
        if (tile < 0) {
            std::string accepted;
            for (int t = 0; t < TileCount; ++t) accepted += (t == 0 ? "" : " ") + std::string(TileLabels[t]);
            error = "unknown tile '";
            error += label;
            error += "' in --tiles: labels are ";
            error += accepted;
            error += ", comma-separated";
            return false;
        }
        request.flags[tile] = 1;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    request.caption = list;
    request.selected = true;
    return true;
}

// Handed labels come in pairs with the right-handed one first ("2r" at 2, "2l" at 3), so each flag
// moves one place; tiles with no hand keep theirs. Only "4r" (index 5) set gives only "4l" (index
// 6).
std::array<unsigned char, TileCount> OtherHand(const std::array<unsigned char, TileCount>& flags) {
    std::array<unsigned char, TileCount> swapped = flags;
    for (int tile = 0; tile < TileCount; ++tile) {
        const char hand = TileLabels[tile][std::strlen(TileLabels[tile]) - 1];
        if (hand == 'r') swapped[tile + 1] = flags[tile];
        if (hand == 'l') swapped[tile - 1] = flags[tile];
    }
    return swapped;
}
