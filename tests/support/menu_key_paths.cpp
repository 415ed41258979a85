/*
 * Tables of keystroke sequences and the state each should leave, for tests that replay them
 * against the main window and the tile selector. The keys namespace builds KeyStroke values from a
 * key code, modifier flags and the text the key types. MenuKeyPaths covers the menu bar and the
 * system menu, SelectorKeyPaths covers the tile selector dialog, and SystemMenuItems pairs the
 * system menu's commands with their texts. Each table is a function-local static, built on the
 * first call and returned by reference after that.
 */
#include "tests/support/menu_key_paths.h"

#include <cctype>

#include "resources/ids.h"

namespace keys {

// No modifier and no text: the key types no character.
KeyStroke Plain(WORD vk) { return KeyStroke{vk, 0, {}}; }

namespace {
// Virtual-key codes for letters and digits equal their upper-case ASCII, so 'v' gives 'V' (0x56)
// and '5' stays 0x35. The cast to unsigned char keeps toupper's argument in its defined range.
WORD CodeOf(char lower) { return static_cast<WORD>(std::toupper(static_cast<unsigned char>(lower))); }
}  // namespace

// Carries the lower-case letter as its text, the character an unshifted press would type.
KeyStroke Letter(char lower) { return KeyStroke{CodeOf(lower), 0, std::string(1, lower)}; }
// Same code and text as Letter, with the Alt flag added, for a mnemonic looked up on the menu bar.
KeyStroke AltLetter(char lower) { return KeyStroke{CodeOf(lower), Alt, std::string(1, lower)}; }
// The Alt key by itself, typing nothing.
KeyStroke AltAlone() { return KeyStroke{VK_MENU, Alt, {}}; }
KeyStroke AltSpace() { return KeyStroke{VK_SPACE, Alt, " "}; }
// The 1 is the shift flag, and the text is the tab character the key types.
KeyStroke ShiftTab() { return KeyStroke{VK_TAB, 1, "\t"}; }  // 1: InputShift
// A key code of 0 with the menu title in the text field stands for a click on that title rather
// than a key press.
KeyStroke ClickTitle(const char* title) { return KeyStroke{0, 0, title}; }

}  // namespace keys

namespace {

// The texts the menus show, with & before each mnemonic letter and, for Close, its accelerator
// after a tab. Rows name titles and items by these exact strings.
const char* const File = "ﾌｧｲﾙ(&F)";
const char* const View = "表示(&V)";
const char* const Speed = "加速(&A)";
const char* const Help = "ﾍﾙﾌﾟ(&H)";
const char* const Exit = "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)";
const char* const Selector = "タイルセレクタ(&S)";
const char* const Background = "背景色";
const char* const Black = "黒";
const char* const StepOne = "x1 (&1)";
const char* const About = "ﾊﾞｰｼﾞｮﾝ情報(&A) ...";
// The system menu's title is taken from SystemMenuTitle rather than spelled out here.
const char* const System = SystemMenuTitle;
const char* const Restore = "元のサイズに戻す(&R)";
const char* const Move = "移動(&M)";
const char* const Close = "閉じる(&C)\tAlt+F4";

}  // namespace

// Each row gives a name and the keys to press. It then expects the title left highlighted in the
// bar ("" for none), the chain of open menus from outermost to innermost, the item highlighted in
// the innermost, the command chosen (0 for none) and the number of key-downs that reach the window
// itself. Some rows add the system commands sent and the placement the window should end in.
const std::vector<MenuKeyPath>& MenuKeyPaths() {
    using namespace keys;
    // These locals are copied into the table only on the first call; later calls skip the static
    // initializer, so they are rebuilt and unused.
    const KeyStroke Down = Plain(VK_DOWN), Up = Plain(VK_UP), Left = Plain(VK_LEFT), Right = Plain(VK_RIGHT);
    // The rows treat the bar as a ring of five titles: File, View, Speed, Help and the system
    // menu. So F10 followed by four Rights lands on the system menu, and a fifth comes back to
    // File. In AltV_Esc_Esc, the first Esc closes View but keeps its title highlighted, and the
    // second leaves the menus. The trailing Down then reaches the window, which gives a count of
    // 1.
    const KeyStroke Enter = Plain(VK_RETURN), Esc = Plain(VK_ESCAPE), F10 = Plain(VK_F10);
    // clang-format off
    static const std::vector<MenuKeyPath> paths = {
        // name                                      keys                                        title   open                  highlighted  command              key-downs
        {"AltV_OpensViewWithItsFirstItem",           {AltLetter('v')},                           View,   {View},               Selector,    0,                   0},
        {"AltV_Down_Enter_OpensTheSubmenu",          {AltLetter('v'), Down, Enter},              View,   {View, Background},   Black,       0,                   0},
        {"AltA_Down_Enter_ChoosesTimesTwo",          {AltLetter('a'), Down, Enter},              "",     {},                   "",          CommandStep2,        0},
        {"AltV_Right_MovesToTheNextMenu",            {AltLetter('v'), Right},                    Speed,  {Speed},              StepOne,     0,                   0},
        {"AltV_Left_MovesToThePreviousMenu",         {AltLetter('v'), Left},                     File,   {File},               Exit,        0,                   0},
        {"AltH_Right_OpensTheSystemMenu",            {AltLetter('h'), Right},                    System, {System},             Restore,     0,                   0},
        {"AltH_Right_Right_GoesRoundToTheFirstMenu", {AltLetter('h'), Right, Right},             File,   {File},               Exit,        0,                   0},
        {"AltF_Left_OpensTheSystemMenu",             {AltLetter('f'), Left},                     System, {System},             Restore,     0,                   0},
        {"AltV_Esc_LeavesTheTitleHighlighted",       {AltLetter('v'), Esc},                      View,   {},                   "",          0,                   0},
        {"AltV_Esc_Down_OpensItAgain",               {AltLetter('v'), Esc, Down},                View,   {View},               Selector,    0,                   0},
        {"AltV_Esc_Esc_LeavesTheMenus",              {AltLetter('v'), Esc, Esc, Down},           "",     {},                   "",          0,                   1},
        {"AltV_AltA_MovesToSpeedWithItsFirstItem",   {AltLetter('v'), AltLetter('a')},           Speed,  {Speed},              StepOne,     0,                   0},
        {"AltV_AltA_Enter_ChoosesTimesOne",          {AltLetter('v'), AltLetter('a'), Enter},    "",     {},                   "",          CommandStep1,        0},
        {"F10_HighlightsTheFirstTitle",              {F10},                                      File,   {},                   "",          0,                   0},
        {"F10_V_Enter_OpensTheTileSelector",         {F10, Letter('v'), Enter},                  "",     {},                   "",          CommandTileSelector, 0},
        {"F10_Right_Right_Left",                     {F10, Right, Right, Left},                  View,   {},                   "",          0,                   0},
        {"F10_Left_HighlightsTheSystemMenu",         {F10, Left},                                System, {},                   "",          0,                   0},
        {"F10_Left_Left_GoesRoundToTheLastTitle",    {F10, Left, Left},                          Help,   {},                   "",          0,                   0},
        {"F10_Left_Down_OpensTheSystemMenu",         {F10, Left, Down},                          System, {System},             Restore,     0,                   0},
        {"F10_Right4_HighlightsTheSystemMenu",       {F10, Right, Right, Right, Right},          System, {},                   "",          0,                   0},
        {"F10_Right5_GoesRoundToTheFirstTitle",      {F10, Right, Right, Right, Right, Right},   File,   {},                   "",          0,                   0},
        {"AltSpace_OpensTheSystemMenu",              {AltSpace()},                               System, {System},             Restore,     0,                   0},
        {"AltSpace_Down_HighlightsMove",             {AltSpace(), Down},                         System, {System},             Move,        0,                   0},
        {"AltSpace_Up_GoesRoundToClose",             {AltSpace(), Up},                           System, {System},             Close,       0,                   0},
        {"AltSpace_Esc_LeavesItsPlaceHighlighted",   {AltSpace(), Esc},                          System, {},                   "",          0,                   0},
        {"AltSpace_Esc_Left_MovesToTheLastTitle",    {AltSpace(), Esc, Left},                    Help,   {},                   "",          0,                   0},
        {"AltSpace_Esc_Esc_LeavesTheMenus",          {AltSpace(), Esc, Esc, Left},               "",     {},                   "",          0,                   1},
        {"AltSpace_Left_OpensTheLastMenu",           {AltSpace(), Left},                         Help,   {Help},               About,       0,                   0},
        {"AltSpace_Right_OpensTheFirstMenu",         {AltSpace(), Right},                        File,   {File},               Exit,        0,                   0},
        {"AltV_AltSpace_OpensTheSystemMenu",         {AltLetter('v'), AltSpace()},               System, {System},             Restore,     0,                   0},
        {"AltSpace_N_Minimizes",                     {AltSpace(), Letter('n')},                  "",     {},                   "",          0,                   0,
         {SC_MINIMIZE}, Placed::Minimized},
        {"AltSpace_N_AltSpace_R_Restores",           {AltSpace(), Letter('n'), AltSpace(), Letter('r')}, "", {},           "",          0,                   0,
         {SC_MINIMIZE, SC_RESTORE}, Placed::Normal},
        {"AltSpace_X_Maximizes",                     {AltSpace(), Letter('x')},                  "",     {},                   "",          0,                   0,
         {SC_MAXIMIZE}, Placed::Maximized},
        // A greyed item (Restore, the window being neither minimized nor
        // maximized) chooses nothing, by Enter or by its letter, and yet
        // ends the walk: the next key reaches the window.
        {"AltSpace_Enter_OnTheGreyedRestoreEndsIt",  {AltSpace(), Enter, Left},                  "",     {},                   "",          0,                   1},
        {"AltSpace_R_TheGreyedRestoreEndsIt",        {AltSpace(), Letter('r'), Left},            "",     {},                   "",          0,                   1},
        {"ClickV_Enter_LeavesTheMenus",              {ClickTitle(View), Enter},                  "",     {},                   "",          0,                   0},
        {"ClickV_Enter_Enter_ReachesTheWindow",      {ClickTitle(View), Enter, Enter},           "",     {},                   "",          0,                   1},
        {"F10_Down_OpensTheFirstMenu",               {F10, Down},                                File,   {File},               Exit,        0,                   0},
        {"F10_F10_LeavesTheMenus",                   {F10, F10, Left},                           "",     {},                   "",          0,                   1},
        {"F10_Esc_LeavesTheMenus",                   {F10, Esc, Left},                           "",     {},                   "",          0,                   1},
        {"AltAlone_HighlightsTheFirstTitle",         {AltAlone()},                               File,   {},                   "",          0,                   0},
        {"AltAlone_Twice_LeavesTheMenus",            {AltAlone(), AltAlone(), Right},            "",     {},                   "",          0,                   1},
        {"AltAlone_Enter_OpensTheFirstMenu",         {AltAlone(), Enter},                        File,   {File},               Exit,        0,                   0},
        {"AltV_Down_Right_OpensTheSubmenu",          {AltLetter('v'), Down, Right},              View,   {View, Background},   Black,       0,                   0},
        {"AltV_Down_Right_Left_ClosesTheSubmenu",    {AltLetter('v'), Down, Right, Left},        View,   {View},               Background,  0,                   0},
        {"AltV_Down_Right_Esc_ClosesOnlyTheSubmenu", {AltLetter('v'), Down, Right, Esc},         View,   {View},               Background,  0,                   0},
        {"AltV_Down_Right_Right_MovesToTheNextMenu", {AltLetter('v'), Down, Right, Right},       Speed,  {Speed},              StepOne,     0,                   0},
        {"AltV_Down_Down_GoesRoundPastTheSeparator", {AltLetter('v'), Down, Down},               View,   {View},               Selector,    0,                   0},
        {"AltV_Up_GoesRoundToTheLastItem",           {AltLetter('v'), Up},                       View,   {View},               Background,  0,                   0},
        {"AltA_Down_Down_Up_Enter_ChoosesTimesTwo",  {AltLetter('a'), Down, Down, Up, Enter},    "",     {},                   "",          CommandStep2,        0},
        {"AltA_5_ChoosesTimesFive",                  {AltLetter('a'), Letter('5')},              "",     {},                   "",          CommandStep5,        0},
        {"AltV_S_ChoosesTheTileSelector",            {AltLetter('v'), Letter('s')},              "",     {},                   "",          CommandTileSelector, 0},
        {"AltV_X_NamesNoItemHere",                   {AltLetter('v'), Letter('x')},              View,   {View},               Selector,    0,                   0},
        {"AltH_Enter_ChoosesTheAboutBox",            {AltLetter('h'), Enter},                    "",     {},                   "",          CommandAbout,        0},
        {"AltF_Enter_ChoosesExit",                   {AltLetter('f'), Enter},                    "",     {},                   "",          CommandExit,         0},
        {"ArrowsWithoutMenusReachTheWindow",         {Left, Down},                               "",     {},                   "",          0,                   2},
    };
    // clang-format on
    return paths;
}

// Each row gives a name and keys, the control expected to hold the focus afterwards, and the
// commands the dialog should have received. Box stands for a group box; the row then names which
// one by its caption. Paths that start with {Down} or {Up} begin on OK, and ShiftTab from OK
// reaches the last preset.
const std::vector<DialogKeyPath>& SelectorKeyPaths() {
    using namespace keys;
    const KeyStroke Down = Plain(VK_DOWN), Up = Plain(VK_UP), Left = Plain(VK_LEFT), Right = Plain(VK_RIGHT);
    // Unlike Plain keys, Space carries its " " text, which is what presses a button or clicks a
    // group box.
    const KeyStroke Tab = Plain(VK_TAB), Space = KeyStroke{VK_SPACE, 0, " "};
    // The template's groups: OK and the tiles' group box after it, which no
    // group begins before, belong to the last control's, the last view-number
    // field's; each tile box alone, but for the last, "14", whose group runs
    // on over the presets' group box and all 60 presets, as none of them
    // starts a group; each other view-number field alone. A group box or a
    // field in a group takes the focus from the arrows like any other
    // control (neither shows it), and Space on a group box clicks it.
    const int Presets = 60, Tiles = 23, Box = -1, BoxCommand = 0xFFFF;
    // Assumes the 60 preset buttons have consecutive ids starting at FirstPresetButton, so this is
    // FirstPresetButton + 59.
    const int LastPreset = FirstPresetButton + Presets - 1;  // "47l"
    // Assumes the 23 tile boxes have consecutive ids, so the last is FirstTileBox + 22.
    const int FirstTile = FirstTileBox, LastTile = FirstTileBox + Tiles - 1;
    // Both group boxes are reported as Box, so their captions tell the rows apart. Tracing the
    // rows, the last tile's group runs as a ring: last tile, Icosahedra box, first preset through
    // last preset. So ShiftTab, Down, Down goes from the last preset round to the last tile, then
    // on to the box. The ring round OK runs ClipField, OK, Tiles box, which is why Down, Down from
    // OK ends on ClipField.
    const char* const TilesBox = "Tiles";
    const char* const PresetsBox = "Icosahedra";
    // clang-format off
    static const std::vector<DialogKeyPath> paths = {
        // name                                        keys                                   focus               commands            caption
        {"ShiftTab_Up_GoesToThePresetBefore",          {ShiftTab(), Up},                      LastPreset - 1,     {}},
        {"ShiftTab_Up_Space_PressesIt",                {ShiftTab(), Up, Space},               LastPreset - 1,     {LastPreset - 1}},
        {"ShiftTab_Left_GoesToThePresetBefore",        {ShiftTab(), Left},                    LastPreset - 1,     {}},
        {"ShiftTab_Down_GoesRoundToTheGroupsFirst",    {ShiftTab(), Down},                    LastTile,           {}},
        {"ShiftTab_Right_GoesRoundToTheGroupsFirst",   {ShiftTab(), Right},                   LastTile,           {}},
        {"LastTile_Down_GoesToThePresetsGroupBox",     {ShiftTab(), Down, Down},              Box,                {},                 PresetsBox},
        {"GroupBox_Down_GoesToTheFirstPreset",         {ShiftTab(), Down, Down, Down},        FirstPresetButton,  {}},
        {"FirstPreset_Up_GoesToTheGroupBox",           {ShiftTab(), Down, Down, Down, Up},    Box,                {},                 PresetsBox},
        {"GroupBox_Up_GoesToTheLastTile",              {ShiftTab(), Down, Down, Up},          LastTile,           {}},
        {"GroupBox_Space_ClicksIt",                    {ShiftTab(), Down, Down, Space},       Box,                {BoxCommand},       PresetsBox},
        {"LastTile_Up_GoesRoundToTheLastPreset",       {ShiftTab(), Down, Up},                LastPreset,         {}},
        {"AFirstTileIsAGroupOfItsOwn",                 {Tab, Down, Right, Up, Left},          FirstTile,          {}},
        {"Ok_Down_GoesToTheTilesGroupBox",             {Down},                                Box,                {},                 TilesBox},
        {"Ok_Up_GoesToTheLastField",                   {Up},                                  ClipField,          {}},
        {"Ok_Down_Up_ComesBackToOk",                   {Down, Up},                            IDOK,               {}},
        {"TilesGroupBox_Down_GoesRoundToTheLastField", {Down, Down},                          ClipField,          {}},
        {"LastField_Down_GoesToOk",                    {Down, Down, Down},                    IDOK,               {}},
        {"Tab_Space_StillTogglesTheFirstTile",         {Tab, Down, Space},                    FirstTile,          {FirstTile}},
    };
    // clang-format on
    return paths;
}

// Listed in menu order, Restore first and Close last. This matches the menu paths where Down from
// the opened system menu highlights Move and Up goes round to Close.
const std::vector<SystemMenuItem>& SystemMenuItems() {
    // clang-format off
    static const std::vector<SystemMenuItem> items = {
        {SC_RESTORE,  Restore},
        {SC_MOVE,     Move},
        {SC_SIZE,     "サイズ変更(&S)"},
        {SC_MINIMIZE, "最小化(&N)"},
        {SC_MAXIMIZE, "最大化(&X)"},
        {SC_CLOSE,    Close},
    };
    // clang-format on
    return items;
}
