#include "tests/support/menu_key_paths.h"

#include <cctype>

#include "resources/ids.h"

namespace keys {

KeyStroke Plain(WORD vk) { return KeyStroke{vk, 0, {}}; }

namespace {
WORD CodeOf(char lower) { return static_cast<WORD>(std::toupper(static_cast<unsigned char>(lower))); }
}  // namespace

KeyStroke Letter(char lower) { return KeyStroke{CodeOf(lower), 0, std::string(1, lower)}; }
KeyStroke AltLetter(char lower) { return KeyStroke{CodeOf(lower), Alt, std::string(1, lower)}; }
KeyStroke AltAlone() { return KeyStroke{VK_MENU, Alt, {}}; }

}  // namespace keys

namespace {

const char* const File = "ﾌｧｲﾙ(&F)";
const char* const View = "表示(&V)";
const char* const Speed = "加速(&A)";
const char* const Help = "ﾍﾙﾌﾟ(&H)";
const char* const Exit = "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)";
const char* const Selector = "タイルセレクタ(&S)";
const char* const Background = "背景色";
const char* const Black = "黒";
const char* const StepOne = "x1 (&1)";

}  // namespace

const std::vector<MenuKeyPath>& MenuKeyPaths() {
    using namespace keys;
    const KeyStroke Down = Plain(VK_DOWN), Up = Plain(VK_UP), Left = Plain(VK_LEFT), Right = Plain(VK_RIGHT);
    const KeyStroke Enter = Plain(VK_RETURN), Esc = Plain(VK_ESCAPE), F10 = Plain(VK_F10);
    // clang-format off
    static const std::vector<MenuKeyPath> paths = {
        // name                                      keys                                        title   open                  highlighted  command              key-downs
        {"AltV_OpensViewWithItsFirstItem",           {AltLetter('v')},                           View,   {View},               Selector,    0,                   0},
        {"AltV_Down_Enter_OpensTheSubmenu",          {AltLetter('v'), Down, Enter},              View,   {View, Background},   Black,       0,                   0},
        {"AltA_Down_Enter_ChoosesTimesTwo",          {AltLetter('a'), Down, Enter},              "",     {},                   "",          CommandStep2,        0},
        {"AltV_Right_MovesToTheNextMenu",            {AltLetter('v'), Right},                    Speed,  {Speed},              StepOne,     0,                   0},
        {"AltV_Left_MovesToThePreviousMenu",         {AltLetter('v'), Left},                     File,   {File},               Exit,        0,                   0},
        {"AltH_Right_GoesRoundToTheFirstMenu",       {AltLetter('h'), Right},                    File,   {File},               Exit,        0,                   0},
        {"AltV_Esc_LeavesTheTitleHighlighted",       {AltLetter('v'), Esc},                      View,   {},                   "",          0,                   0},
        {"AltV_Esc_Down_OpensItAgain",               {AltLetter('v'), Esc, Down},                View,   {View},               Selector,    0,                   0},
        {"AltV_Esc_Esc_LeavesTheMenus",              {AltLetter('v'), Esc, Esc, Down},           "",     {},                   "",          0,                   1},
        {"AltV_AltA_MovesToSpeedWithItsFirstItem",   {AltLetter('v'), AltLetter('a')},           Speed,  {Speed},              StepOne,     0,                   0},
        {"AltV_AltA_Enter_ChoosesTimesOne",          {AltLetter('v'), AltLetter('a'), Enter},    "",     {},                   "",          CommandStep1,        0},
        {"F10_HighlightsTheFirstTitle",              {F10},                                      File,   {},                   "",          0,                   0},
        {"F10_V_Enter_OpensTheTileSelector",         {F10, Letter('v'), Enter},                  "",     {},                   "",          CommandTileSelector, 0},
        {"F10_Right_Right_Left",                     {F10, Right, Right, Left},                  View,   {},                   "",          0,                   0},
        {"F10_Left_GoesRoundToTheLastTitle",         {F10, Left},                                Help,   {},                   "",          0,                   0},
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
