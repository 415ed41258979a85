// Which tiles are shown, the labels the person knows them by, and the 60
// presets: the 59 stellations plus the left-handed form of number 47.
#pragma once

#include <array>

#include "tiles.h"

extern unsigned char TileFlags[TileCount];  // 1 = shown; at start tile 0 alone
extern const char* const TileLabels[TileCount];

inline constexpr int PresetLabelSize = 33;  // 32 characters and the terminating zero
// What the label says before any preset was chosen.
inline constexpr char StartPresetLabel[] = "59-icosahedra";
static_assert(sizeof StartPresetLabel <= PresetLabelSize);
extern char (&PresetLabel)[PresetLabelSize];  // at start StartPresetLabel

struct Preset {
    const char* caption;  // the text of its button (control FirstPresetButton + row)
    const char* letters;  // 'A' + tile index for each tile, ascending
};
inline constexpr int PresetCount = 60;
extern const Preset PresetTable[PresetCount];

// The tiles of one letter string as flags, the selection left alone;
// characters that name no tile are passed over.
std::array<unsigned char, TileCount> PresetFlags(const char* letters);
// Replaces the whole selection by the tiles of one letter string.
void ApplyPreset(const char* letters);
// Puts TileFlags and PresetLabel back to their values at program start (for
// running the program more than once in one process).
void ResetSelection();
