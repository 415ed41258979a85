// The keys of the main window, one row per case: the view before, the key,
// the view after, what the gaze and clip fields show after the frame that
// follows, and whether a frame follows at all.
#include "tests/support/shell_session.h"

#include <climits>

#include "render/view_state.h"
#include "resources/ids.h"

namespace {

// One row of the key table below: the test sets `before`, presses `key`, then compares the whole
// view with `after`. `name` becomes the case's test name and its printed form. `gazeAndClipFields`
// and `repaints` say what the screen must show after the key.
struct KeyCase {
    const char* name;
    WORD key;
    ViewNumbers before;
    ViewNumbers after;
    // Compared in this order with YawField, PitchField, RollField and ClipField; an empty string
    // means the field must be blank, as after a reset.
    const char* gazeAndClipFields[4];  // 1088, 1089, 1090, 1091
    // True: exactly one more swap, and the longitude, latitude and distance fields must match
    // `after`. False: the swap count must not move, and those three fields are not checked.
    bool repaints;
};
// Printed in place of the struct's bytes when a case fails, so the failure names its row.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// A view with the gaze turned and the clip plane pushed in, so that every
// field the frame writes shows something a reset must take away.
//                                   dist step clip lat lon yaw pitch roll look
constexpr ViewNumbers Turned       = {50,  1,   30,  10, 20, 5,  6,    7,   1};
// Same as Turned but with step 5, so HomeResetsAllButStep can show that the step survives Home
// while every other number returns to Start.
constexpr ViewNumbers TurnedStep5  = {50,  5,   30,  10, 20, 5,  6,    7,   1};
// A short alias so the table's columns stay narrow.
constexpr ViewNumbers Start        = StartView;

// The copy is the result: one member of it is changed through the pointer.
// cppcheck-suppress passedByValue
constexpr ViewNumbers With(ViewNumbers v, int ViewNumbers::*member, int value) {
    // The write goes to the by-value copy, so a shared base such as Start is never changed and can
    // feed many rows. For example, With(Start, &V::distance, 79) is Start with only the distance
    // set to 79.
    v.*member = value;
    return v;
}
// Shorthand for rows that need a larger step. PageDownFartherByStep starts at distance 80 with
// step 5, and one Page Down gives 85.
constexpr ViewNumbers WithStep(const ViewNumbers& v, int s) { return With(v, &ViewNumbers::step, s); }
using V = ViewNumbers;

// clang-format off
constexpr KeyCase KeyCases[] = {
    // name                          key          before                                                    after                                                                fields 1088..1091      repaints
    {"PageUpNearer",                 VK_PRIOR,    Start,                                                    With(Start, &V::distance, 79),                                      {"", "", "", ""},       true},
    {"PageDownFartherByStep",        VK_NEXT,     WithStep(Start, 5),                                       With(WithStep(Start, 5), &V::distance, 85),                         {"", "", "", ""},       true},
    {"PageUpStopsAtIntMin",          VK_PRIOR,    With(WithStep(Start, 5), &V::distance, INT_MIN + 2),      With(WithStep(Start, 5), &V::distance, INT_MIN),                    {"", "", "", ""},       true},
    {"PageDownStopsAtIntMax",        VK_NEXT,     With(WithStep(Start, 5), &V::distance, INT_MAX - 1),      With(WithStep(Start, 5), &V::distance, INT_MAX),                    {"", "", "", ""},       true},
    {"HomeResetsAllButStep",         VK_HOME,     TurnedStep5,                                              WithStep(Start, 5),                                                 {"", "", "", ""},       true},
    {"DeleteResetsPositionOnly",     VK_DELETE,   Turned,                                                   {50, 1, 30, 0, 0, 5, 6, 7, 1},                                      {"5", "6", "7", "30"},  true},
    {"SixResetsClipAndBlanksIt",     '6',         Turned,                                                   With(Turned, &V::clip, 1),                                          {"5", "6", "7", ""},    true},
    {"SevenResetsGazeAndBlanksIt",   '7',         Turned,                                                   {50, 1, 30, 10, 20, 0, 0, 0, 0},                                    {"", "", "", "30"},     true},
    {"EightKeepsYawAndLookAround",   '8',         Turned,                                                   {50, 1, 30, 10, 20, 5, 0, 0, 1},                                    {"5", "0", "", "30"},   true},
    {"NineResetsRollOnly",           '9',         Turned,                                                   With(Turned, &V::roll, 0),                                          {"5", "6", "", "30"},   true},
    {"LeftWrapsPast180",             VK_LEFT,     With(Start, &V::longitude, 180),                          With(Start, &V::longitude, -179),                                   {"", "", "", ""},       true},
    {"LeftWrapsByStep5",             VK_LEFT,     With(WithStep(Start, 5), &V::longitude, 178),             With(WithStep(Start, 5), &V::longitude, -177),                      {"", "", "", ""},       true},
    {"RightWrapsTo180",              VK_RIGHT,    With(Start, &V::longitude, -179),                         With(Start, &V::longitude, 180),                                    {"", "", "", ""},       true},
    {"UpDecreasesLatitude",          VK_UP,       With(WithStep(Start, 5), &V::latitude, 88),               With(WithStep(Start, 5), &V::latitude, 83),                         {"", "", "", ""},       true},
    {"DownRefusedPast90",            VK_DOWN,     With(WithStep(Start, 5), &V::latitude, 88),               With(WithStep(Start, 5), &V::latitude, 88),                         {"", "", "", ""},       true},
    {"UpRefusedPastMinus90",         VK_UP,       With(Start, &V::latitude, -90),                           With(Start, &V::latitude, -90),                                     {"", "", "", ""},       true},
    {"DownIncreasesByStep2",         VK_DOWN,     WithStep(Start, 2),                                       With(WithStep(Start, 2), &V::latitude, 2),                          {"", "", "", ""},       true},
    {"HLowersClip",                  'H',         With(Start, &V::clip, 5),                                 With(Start, &V::clip, 4),                                           {"", "", "", "4"},      true},
    {"HAtOneWritesOne",              'H',         Start,                                                    Start,                                                              {"", "", "", "1"},      true},
    {"YRaisesClipByOneWhateverStep", 'Y',         With(WithStep(Start, 5), &V::clip, 998),                  With(WithStep(Start, 5), &V::clip, 999),                            {"", "", "", "999"},    true},
    {"YAt999Writes999",              'Y',         With(Start, &V::clip, 999),                               With(Start, &V::clip, 999),                                         {"", "", "", "999"},    true},
    {"IRefusedAt90StillLooksAround", 'I',         With(Start, &V::pitch, 90),                               {80, 1, 1, 0, 0, 0, 90, 0, 1},                                      {"0", "90", "", ""},    true},
    {"IRaisesPitchByStep",           'I',         WithStep(Start, 2),                                       {80, 2, 1, 0, 0, 0, 2, 0, 1},                                       {"0", "2", "", ""},     true},
    {"KRefusedPastMinus90",          'K',         With(WithStep(Start, 2), &V::pitch, -89),                 {80, 2, 1, 0, 0, 0, -89, 0, 1},                                     {"0", "-89", "", ""},   true},
    {"JWrapsYawTo180",               'J',         With(WithStep(Start, 2), &V::yaw, -178),                  {80, 2, 1, 0, 0, 180, 0, 0, 1},                                     {"180", "0", "", ""},   true},
    {"LWrapsYawPast180",             'L',         With(Start, &V::yaw, 180),                                {80, 1, 1, 0, 0, -179, 0, 0, 1},                                    {"-179", "0", "", ""},  true},
    {"OWrapsRollPast180",            'O',         With(WithStep(Start, 5), &V::roll, 178),                  {80, 5, 1, 0, 0, 0, 0, -177, 1},                                    {"0", "0", "-177", ""}, true},
    {"UWrapsRollTo180",              'U',         With(WithStep(Start, 2), &V::roll, -178),                 {80, 2, 1, 0, 0, 0, 0, 180, 1},                                     {"0", "0", "180", ""},  true},
    // Keys outside the table change nothing and draw nothing.
    {"EndDoesNothing",               VK_END,      Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"InsertDoesNothing",            VK_INSERT,   Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"Keypad6DoesNothing",           0x66,        Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"Keypad7DoesNothing",           0x67,        Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"Keypad8DoesNothing",           0x68,        Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"Keypad9DoesNothing",           0x69,        Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"LetterOutsideTheTable",        'A',         Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
    {"CodeAboveTheTable",            'Z',         Turned,                                                   Turned,                                                             {"5", "6", "7", "30"},  false},
};
// clang-format on

class KeyTable : public ShellSession, public ::testing::WithParamInterface<KeyCase> {};

// The steps go to Run in order. The key is pressed one step after the view is set, and checked one
// step later, so the case's own frame and the key's frame are never confused.
TEST_P(KeyTable, ChangesTheViewAndFieldsAndRepaints) {
    const KeyCase& c = GetParam();
    // Captured by reference so the second step can record it and the third can read it.
    int swapsBeforeKey = 0;
    const int exitCode = Run({
        [&] {
            // Reach the case's view, and let one frame show it.
            SetView(c.before);
            // Asks for one repaint of the whole client, so the `before` view is drawn and its
            // fields written before the swap count is taken. Without it, that frame could land
            // after the count and pass for the key's frame.
            InvalidateRect(Viewer(), nullptr, FALSE);
        },
        [&] {
            // Taken after the first step's frame, so only frames caused by the key are counted.
            swapsBeforeKey = HeadlessSwapCount(Viewer());
            Press(c.key);
        },
        [&] {
            // The whole ViewNumbers is compared, so a key that changes any member it should leave
            // alone also fails.
            EXPECT_EQ(CurrentView(), c.after);
            // Same order as gazeAndClipFields, so index i pairs each field id with its expected
            // text.
            const int fields[4] = {YawField, PitchField, RollField, ClipField};
            // The streamed id tells which of the four fields differed.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(Field(fields[i]), c.gazeAndClipFields[i]) << fields[i];
            // For example, PageUpNearer: distance 80 becomes 79, there is one new swap, and
            // DistanceField reads "79".
            if (c.repaints) {
                EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBeforeKey + 1);
                EXPECT_EQ(Field(LongitudeField), std::to_string(c.after.longitude));
                EXPECT_EQ(Field(LatitudeField), std::to_string(c.after.latitude));
                EXPECT_EQ(Field(DistanceField), std::to_string(c.after.distance));
            } else {
                // Keys outside the table must not draw. The number fields are not checked here,
                // because no frame after the key wrote them.
                EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBeforeKey);
            }
            // Every key, handled or not, leaves the keyboard with the main window.
            EXPECT_EQ(HeadlessFocus(), Viewer());
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// Each instance takes its suffix from the row's name, so the names must be unique and made only of
// letters and digits, which all the rows are.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Auto-repeat applies one step per repeat, nothing stops the distance at the
// centre, and a burst of keys costs one frame.
TEST_F(ShellSession, PageUpEightyOneTimesPassesTheCentreInOneFrame) {
    int swapsBefore = 0;
    const int exitCode = Run({
        [&] {
            swapsBefore = HeadlessSwapCount(Viewer());
            // One press with a repeat count of 80 gives 81 steps of 1: 80 − 81 = −1. The distance
            // is not clamped at the centre.
            HeadlessPressKey(VK_PRIOR, "", NoModifier, 80);
        },
        [&] {
            EXPECT_EQ(CurrentView().distance, -1);
            EXPECT_EQ(Field(DistanceField), "-1");
            // All 81 steps share a single frame.
            EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBefore + 1);
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// A key pressed with Alt is a system key: it does not reach the key table.
TEST_F(ShellSession, KeysWithAltDoNotMoveTheView) {
    const int exitCode = Run({
        [] {
            // With Alt, 'Y' would otherwise raise the clip, and Home would reset; none of these
            // may reach the key table.
            for (WORD key : {VK_LEFT, VK_UP, VK_PRIOR, VK_HOME, WORD('Y')}) Press(key, AltKey);
        },
        [] {
            EXPECT_EQ(CurrentView(), StartView);
            // 'Y' without Alt would write the clip field, so it must still be blank.
            EXPECT_EQ(Field(ClipField), "");
            // Alt with these keys is not the About accelerator, which is Alt with '?' or '/'.
            EXPECT_EQ(AboutBox(), nullptr);
            // The same keys without Alt do move it.
            Press(VK_LEFT);
        },
        [] { EXPECT_EQ(CurrentView().longitude, 1); },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// "?" typed without Alt is neither a key of the table nor an accelerator.
TEST_F(ShellSession, QuestionMarkWithoutAltDoesNothing) {
    int swapsBefore = 0;
    const int exitCode = Run({
        [&] {
            swapsBefore = HeadlessSwapCount(Viewer());
            // Both characters are tried because Alt with either one opens the About box; without
            // Alt, neither may.
            HeadlessTypeChar('?');
            HeadlessTypeChar('/');
        },
        [&] {
            EXPECT_EQ(AboutBox(), nullptr);
            EXPECT_EQ(CurrentView(), StartView);
            // No frame either, so not even a redraw was triggered.
            EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBefore);
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// Home resets the view but not what the menu chose: the background keeps its
// grey and the step its size.
TEST_F(ShellSession, HomeLeavesTheBackgroundAndTheStepAsTheMenuSetThem) {
    // The colour that the Grey75 background command paints, as the commands test also expects.
    constexpr std::uint32_t Grey75 = 0xBFBFBF;
    const int exitCode = Run({
        [] {
            // The menu sets the background and a step of 5. The Left and 'Y' presses then give
            // Home a longitude and a clip to reset.
            ClickMenu(CommandBackGrey75);
            ClickMenu(CommandStep5);
            Press(VK_LEFT);
            Press('Y');
        },
        [] { Press(VK_HOME); },
        [] {
            // After Home, the view equals Start except for the step, which keeps the 5 the menu
            // chose.
            EXPECT_EQ(CurrentView(), WithStep(Start, 5));
            // The global background array is read directly; each of its channels must stay at
            // 0.75.
            for (float channel : background) EXPECT_EQ(channel, 0.75f);
            // Two opposite corners are sampled, so the whole clear colour is checked, not one
            // spot.
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 0, 0), Grey75));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 511, 511), Grey75));
            // From longitude 0, Left at step 5 must give 5, which proves the step survived.
            Press(VK_LEFT);
        },
        [] { EXPECT_EQ(CurrentView().longitude, 5); },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// Keys that write the gaze and clip fields, pressed while the selector is
// closed: the writes have nowhere to go, the view changes all the same, a
// frame shows it, and the reopened selector shows the view as it is now.
constexpr int MostKeys = 3;  // a key list ends at the first 0
// One case of the closed-selector test. `keysWhileOpen` builds state while the selector is open,
// `keysWhileClosed` is pressed after it is closed, and `fieldsOnReopen` lists the seven fields in
// id order: longitude, latitude, distance, yaw, pitch, roll, clip.
struct ClosedSelectorCase {
    const char* name;
    // Aggregate initialisation pads unused slots with 0, so `{}` is an empty list and the loops
    // skip the zeros.
    WORD keysWhileOpen[MostKeys];
    WORD keysWhileClosed[MostKeys];
    ViewNumbers after;
    const char* fieldsOnReopen[7];  // 1085 .. 1091
};
// Prints the case's name rather than its bytes when a case fails.
void PrintTo(const ClosedSelectorCase& c, std::ostream* os) { *os << c.name; }

class ClosedSelectorKeys : public ShellSession,
                           public ::testing::WithParamInterface<ClosedSelectorCase> {};

TEST_P(ClosedSelectorKeys, ChangeTheViewAndTheReopenedSelectorShowsIt) {
    const ClosedSelectorCase& c = GetParam();
    int swapsBeforeKeys = 0;
    const int exitCode = Run({
        [&] {
            // Zeros are padding, not keys, so they are skipped.
            for (WORD key : c.keysWhileOpen) {
                if (key != 0) Press(key);
            }
        },
        [] { EXPECT_TRUE(HeadlessClickCloseBox(Selector())); },
        [&] {
            // If the close box did not close the selector, the rest of the case means nothing, so
            // the step stops here.
            ASSERT_EQ(Selector(), nullptr);
            // Counted after the selector closed, so only frames caused by the keys pressed while
            // it is closed are seen.
            swapsBeforeKeys = HeadlessSwapCount(Viewer());
            for (WORD key : c.keysWhileClosed) {
                if (key != 0) Press(key);
            }
        },
        [&] {
            // For example, YRaisesTheClip presses 'Y' twice from clip 1, giving clip 3 with every
            // other number at its start value.
            EXPECT_EQ(CurrentView(), c.after);
            // A single frame for the whole list: the two 'Y' presses in YRaisesTheClip still cost
            // one swap.
            EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBeforeKeys + 1);
            EXPECT_EQ(Selector(), nullptr);
            // Reopening through the menu fills the new selector from the view as it stands, which
            // the next step reads.
            ClickMenu(CommandTileSelector);
        },
        [&] {
            ASSERT_NE(Selector(), nullptr);
            for (int i = 0; i < 7; ++i) {
                // The field ids are taken as consecutive from LongitudeField. HBackToOneBlanks
                // expects a blank clip at index 6: 'Y' made it 2, and 'H' took it back to 1.
                EXPECT_EQ(Field(LongitudeField + i), c.fieldsOnReopen[i]) << LongitudeField + i;
            }
        },
        CloseViewer,
    });
    // Zero means the session's run ended normally after CloseViewer.
    EXPECT_EQ(exitCode, 0);
}

// clang-format off
constexpr ClosedSelectorCase ClosedSelectorCases[] = {
    // name              while open       while closed           after: dist step clip lat lon yaw pitch roll look   fields 1085..1091 on reopen
    {"YRaisesTheClip",   {},              {'Y', 'Y'},            {80, 1, 3, 0,  0, 0, 0, 0,  0},                     {"0", "0",  "80", "",  "",  "",   "3"}},
    {"HBackToOneBlanks", {'Y'},           {'H'},                 {80, 1, 1, 0,  0, 0, 0, 0,  0},                     {"0", "0",  "80", "",  "",  "",   ""}},
    {"SixBlanksTheClip", {'Y', 'Y'},      {'6'},                 {80, 1, 1, 0,  0, 0, 0, 0,  0},                     {"0", "0",  "80", "",  "",  "",   ""}},
    {"SevenBlanksGaze",  {'L', 'I', 'Y'}, {'7'},                 {80, 1, 2, 0,  0, 0, 0, 0,  0},                     {"0", "0",  "80", "",  "",  "",   "2"}},
    {"HomeBlanksAll",    {'L', 'O', 'Y'}, {VK_PRIOR, VK_HOME},   {80, 1, 1, 0,  0, 0, 0, 0,  0},                     {"0", "0",  "80", "",  "",  "",   ""}},
    {"GazeAfterHome",    {'Y'},           {VK_HOME, 'U', VK_UP}, {80, 1, 1, -1, 0, 0, 0, -1, 1},                     {"0", "-1", "80", "0", "0", "-1", ""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, ClosedSelectorKeys, ::testing::ValuesIn(ClosedSelectorCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
