// The controls of the tile selector, in template order (which is also the
// order of the Tab key). The 23 tile boxes are laid out from the tile labels
// and the 60 preset buttons from the preset table, so their texts can never
// drift from them.
#include "geometry/selection.h"
#include <iterator>

#include "resources/ids.h"
#include "resources/resources.h"

namespace {

constexpr DWORD TileBoxStyle = ShownControl | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP;
constexpr DWORD FieldStyle = ShownControl | SS_CENTER | SS_CENTERIMAGE | WS_GROUP;

// The boxes are laid out from the tile labels: one row per tile number
// (y = 40 + 15 * number), "l" tiles at x 40, "r" tiles and tiles without a
// letter at x 15, all 10 high. Only their widths differ beyond that rule.
// clang-format off
constexpr short TileBoxWidth[TileCount] = {
    // 0   1   2r  2l  3   4r  4l  5r  5l  6r  6l  7   8   9r  9l  10r 10l 11r 11l 12  13r 13l 14
       20, 19, 22, 21, 19, 22, 22, 21, 21, 22, 22, 20, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22,
};
// clang-format on
constexpr short TileRowTopY = 40;
constexpr short TileRowPitchY = 15;
constexpr short RightHandX = 15;
constexpr short LeftHandX = 40;
constexpr short TileBoxHeight = 10;

// class        id                text             x  y    cx  cy  style
const DialogControlTemplate OkButton =
    {ButtonClass, IDOK,             "OK",            5,  270, 60, 15, ShownControl | BS_DEFPUSHBUTTON | WS_TABSTOP};
const DialogControlTemplate TilesGroup =
    {ButtonClass, -1,               "Tiles",         5,  30,  60, 235, ShownControl | BS_GROUPBOX};
const DialogControlTemplate PresetsGroup =
    {ButtonClass, -1,               "Icosahedra",    70, 5,   152, 316, ShownControl | BS_GROUPBOX};
const DialogControlTemplate StatusControls[] = {
    {StaticClass, PresetLabelField, StartPresetLabel, 5,  10,  60, 15, FieldStyle | SS_SUNKEN},
    {StaticClass, LongitudeField,   "0",             5,  290, 20, 10, FieldStyle},
    {StaticClass, LatitudeField,    "0",             25, 290, 20, 10, FieldStyle},
    {StaticClass, DistanceField,    "0",             45, 290, 20, 10, FieldStyle},
    {StaticClass, YawField,         "",              5,  300, 20, 10, FieldStyle},
    {StaticClass, PitchField,       "",              25, 300, 20, 10, FieldStyle},
    {StaticClass, RollField,        "",              5,  310, 20, 10, FieldStyle},
    {StaticClass, ClipField,        "",              45, 300, 20, 10, FieldStyle},
};

// Three columns of 20 buttons; the third column is a little wider.
constexpr int PresetRows = 20;
constexpr short PresetColumnX[3]     = {80, 125, 170};
constexpr short PresetColumnWidth[3] = {44, 44,  46};
// clang-format on
constexpr short PresetTopY = 15;
constexpr short PresetPitchY = 15;
constexpr short PresetHeight = 14;
constexpr DWORD PresetStyle = ShownControl | BS_PUSHBUTTON | WS_TABSTOP;

static_assert(PresetCount == 3 * PresetRows);
static_assert(TileSelectorControlCount ==
              1 + 1 + TileCount + 1 + PresetCount + int(std::size(StatusControls)));

DialogControlTemplate TileBox(int tile) {
    const char* label = TileLabels[tile];
    int number = 0;
    const char* c = label;
    for (; *c >= '0' && *c <= '9'; ++c) number = number * 10 + (*c - '0');
    const bool leftHand = *c == 'l';
    return {ButtonClass,
            FirstTileBox + tile,
            label,
            leftHand ? LeftHandX : RightHandX,
            static_cast<short>(TileRowTopY + TileRowPitchY * number),
            TileBoxWidth[tile],
            TileBoxHeight,
            TileBoxStyle};
}

// Runs during static initialisation; TileLabels and PresetTable are
// constant-initialised, so the labels and captions are already in place.
std::array<DialogControlTemplate, TileSelectorControlCount> LayOutTileSelector() noexcept {
    std::array<DialogControlTemplate, TileSelectorControlCount> controls{};
    int n = 0;
    controls[n++] = OkButton;
    controls[n++] = TilesGroup;
    for (int tile = 0; tile < TileCount; ++tile) controls[n++] = TileBox(tile);
    controls[n++] = PresetsGroup;
    for (int k = 0; k < PresetCount; ++k) {
        const int column = k / PresetRows;
        const int row = k % PresetRows;
        controls[n++] = {ButtonClass,
                         FirstPresetButton + k,
                         PresetTable[k].caption,
                         PresetColumnX[column],
                         static_cast<short>(PresetTopY + PresetPitchY * row),
                         PresetColumnWidth[column],
                         PresetHeight,
                         PresetStyle};
    }
    for (const DialogControlTemplate& field : StatusControls) controls[n++] = field;
    return controls;
}

}  // namespace

const std::array<DialogControlTemplate, TileSelectorControlCount> TileSelectorControls =
    LayOutTileSelector();
