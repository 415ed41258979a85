/*
 * Holds the shared selection state: which tiles are shown, and the preset label. It also holds the
 * tile labels and the table of preset captions with their letter strings. PresetFlags turns a
 * preset's letters into a flag array. ApplyPreset copies that array into TileFlags, while
 * SelectPreset on the command line puts it into its own request instead. The label lives in a
 * buffer filled at compile time from StartPresetLabel. ResetSelection puts both the flags and the
 * label back to their start values.
 */
#include "geometry/selection.h"

#include <algorithm>
#include <cstring>

namespace {

// A char array takes a string only from a literal; the buffer sits in a
// record instead, which a constant expression can fill from the start text
// before the program runs.
struct LabelBuffer {
    char text[PresetLabelSize];
};

// Copies the start text into a zeroed buffer, so every byte after it stays 0, the terminator
// included; the static_assert in the header keeps the text within PresetLabelSize.
constexpr LabelBuffer StartLabelBuffer() noexcept {
    LabelBuffer buffer{};
    for (int i = 0; StartPresetLabel[i] != '\0'; ++i) buffer.text[i] = StartPresetLabel[i];
    return buffer;
}

// constinit requires constant initialization, so the buffer already holds the start text before
// any code runs, including other files' static initializers.
constinit LabelBuffer PresetLabelBuffer = StartLabelBuffer();

}  // namespace

// Brace initialization with one value sets tile 0 and zeroes the other flags.
unsigned char TileFlags[TileCount] = {1};  // tile 0 alone
// A reference to the buffer's array, so text written through PresetLabel lands in the buffer that
// ResetSelection restores.
char (&PresetLabel)[PresetLabelSize] = PresetLabelBuffer.text;

// clang-format off
const char* const TileLabels[TileCount] = {
    "0",  "1",   "2r",  "2l",  "3",   "4r",  "4l",  "5r",  "5l",  "6r",  "6l", "7",
    "8",  "9r",  "9l",  "10r", "10l", "11r", "11l", "12",  "13r", "13l", "14",
};
// clang-format on

// clang-format off
const Preset PresetTable[PresetCount] = {
    // caption (row k is button 1024 + k), letters
    {"1: A",               "A"},
    {"2: B",               "B"},
    {"3: C",               "CD"},
    {"4: D",               "EFG"},
    {"5: E",               "HIJKL"},
    {"6: F",               "MNOPQ"},
    {"7: G",               "RST"},
    {"8: H",               "UVW"},
    {"9: e1",              "EHI"},
    {"10: f1",             "HIJKNOPQ"},
    {"11: g1",             "PQT"},
    {"12: e1f1",           "EJKNOPQ"},
    {"13: e1f1g1",         "EJKNOT"},
    {"14: f1g1",           "HIJKNOT"},
    {"15: e2",             "FGJKL"},
    {"16: f2",             "LM"},
    {"17: g2",             "MNORS"},
    {"18: e2f2",           "FGJKM"},
    {"19: e2f2g2",         "FGJKNORS"},
    {"20: f2g2",           "LNORS"},
    {"21: De1",            "FGHI"},
    {"22: Ef1",            "LNOPQ"},
    {"23: Fg1",            "MNOT"},
    {"24: De1f1",          "FGJKNOPQ"},
    {"25: De1f1g1",        "FGJKNOT"},
    {"26: Ef1g1",          "LNOT"},
    {"27: De2",            "EJKL"},
    {"28: Ef2",            "HIJKM"},
    {"29: Fg2",            "PQRS"},
    {"30: De2f2",          "EJKM"},
    {"31: De2f2g2",        "EJKNORS"},
    {"32: Ef2g2",          "HIJKNORS"},
    {"33: f1r",            "IKNP"},
    {"34 e1f1r",           "EHKNP"},
    {"35: De1f1r",         "FGHKNP"},
    {"36: f1rg1",          "IKNQT"},
    {"37: e1f1rg1",        "EHKNQT"},
    {"38: De1f1rg1",       "FGHKNQT"},
    {"39: f1rg2",          "IKMOPRS"},
    {"40: e1f1rg2",        "EHKMOPRS"},
    {"41: De1f1rg2",       "FGHKMOPRS"},
    {"42: f1rf2g2",        "IKLOPRS"},
    {"43: e1f1rf2g2",      "EHKLOPRS"},
    {"44: De1f1rf2g2",     "FGHKLOPRS"},
    {"45: e2f1r",          "FGIJLNP"},
    {"46: De2f1r",         "EIJLNP"},
    {"47: Ef1r",           "HJLNP"},
    {"48: e2f1rg1",        "FGIJLNQT"},
    {"49: De2f1rg1",       "EIJLNQT"},
    {"50: Ef1rg1",         "HJLNQT"},
    {"51: e2f1rf2",        "FGIJMNP"},
    {"52: De2f1rf2",       "EIJMNP"},
    {"53: Ef1rf2",         "HJMNP"},
    {"54: e2f1rf2g1",      "FGIJMNQT"},
    {"55: De2f1rf2g1",     "EIJMNQT"},
    {"56: Ef1rf2g1",       "HJMNQT"},
    {"57: e2f1rf2g2",      "FGIJOPRS"},
    {"58: De2f1rf2g2",     "EIJOPRS"},
    {"59: Ef1rf2g2",       "HJOPRS"},
    {"47l: Ef1l",          "IKLOQ"},
};
// clang-format on

std::array<unsigned char, TileCount> PresetFlags(const char* letters) {
    std::array<unsigned char, TileCount> flags{};
    if (letters == nullptr) {
        return flags;
    }
    // Characters that name no tile are passed over instead of being written
    // outside the flags.
    for (const char* c = letters; *c != '\0'; ++c) {
        // Letter 'A' is tile 0, so "CD" sets tiles 2 and 3, labelled "2r" and "2l"; with 23 tiles
        // the usable letters run from 'A' to 'W'.
        const int tile = *c - 'A';
        if (tile >= 0 && tile < TileCount) {
            flags[tile] = 1;
        }
    }
    return flags;
}

void ApplyPreset(const char* letters) {
    const std::array<unsigned char, TileCount> flags = PresetFlags(letters);
    // All flags are copied, so every tile missing from the letters is cleared; PresetLabel is left
    // as it was.
    std::copy(flags.begin(), flags.end(), TileFlags);
}

void ResetSelection() {
    std::memset(TileFlags, 0, sizeof TileFlags);
    TileFlags[0] = 1;
    // Assigning a fresh buffer restores the start text and zeroes any longer label left behind by
    // an earlier run.
    PresetLabelBuffer = StartLabelBuffer();
}
