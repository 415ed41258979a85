// The mouse in the picture. A drag goes through the arrow keys' rules, so
// each case of the table is done twice from the same view: once as a drag,
// one pointer position per step (a frame between each, as a slow hand gives),
// once as the arrow keys it stands for; both must leave the same view and
// the same number fields. The wheel's table turns deltas into distances.
#include <iterator>

#include "resources/ids.h"
#include "tests/support/shell_session.h"

namespace {

struct Point {
    int x, y;
};
struct KeyRun {
    WORD key;
    int count;
};

constexpr int MostPoints = 6;
constexpr int MostKeyRuns = 3;

struct DragCase {
    const char* name;
    ViewNumbers before;
    int clientHeight;           // the picture's height during the drag
    Point path[MostPoints];     // the button goes down at the first, up at the last
    int points;
    ViewNumbers after;
    KeyRun keys[MostKeyRuns];   // the same change by the arrow keys at step 1; count 0 ends
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

using V = ViewNumbers;
constexpr V WithLatitude(int latitude) { return {80, 1, 1, latitude, 0, 0, 0, 0, 0}; }
constexpr V WithLongitude(int longitude) { return {80, 1, 1, 0, longitude, 0, 0, 0, 0}; }
constexpr V At(int latitude, int longitude) { return {80, 1, 1, latitude, longitude, 0, 0, 0, 0}; }

// clang-format off
constexpr DragCase DragCases[] = {
    // name                        before             height  path                                                  n  after              keys
    {"RightMovesEyeAsRight",       StartView,         512, {{100, 256}, {110, 256}, {130, 256}},                    3, WithLongitude(-30), {{VK_RIGHT, 30}}},
    {"DownMovesEyeAsDown",         StartView,         512, {{100, 200}, {100, 240}},                                2, WithLatitude(40),   {{VK_DOWN, 40}}},
    {"LeftAndUpTogether",          StartView,         512, {{300, 300}, {290, 292}, {280, 285}},                    3, At(-15, 20),        {{VK_LEFT, 20}, {VK_UP, 15}}},
    {"StopsAtTheNorthPole",        WithLatitude(80),  512, {{50, 100}, {50, 125}},                                  2, WithLatitude(90),   {{VK_DOWN, 25}}},
    {"StopsAtTheSouthPole",        WithLatitude(-85), 512, {{50, 300}, {50, 200}},                                  2, WithLatitude(-90),  {{VK_UP, 100}}},
    {"PastThePoleAndBack",         WithLatitude(85),  512, {{50, 100}, {50, 110}, {50, 107}},                       3, WithLatitude(87),   {{VK_DOWN, 10}, {VK_UP, 3}}},
    {"LongitudeWrapsPast180",      WithLongitude(175),512, {{200, 50}, {190, 50}},                                  2, WithLongitude(-175),{{VK_LEFT, 10}}},
    {"LongitudeWrapsTo180",        WithLongitude(-178),512,{{200, 50}, {202, 50}},                                  2, WithLongitude(180), {{VK_RIGHT, 2}}},
    {"OneDegreePerPixelWhatever",  {80, 5, 1, 0, 0, 0, 0, 0, 0}, 512, {{10, 10}, {17, 10}},                         2, {80, 5, 1, 0, -7, 0, 0, 0, 0}, {}},
    // A picture twice as high turns half a degree a pixel; the halves add up.
    {"SlowDragFractionsAddUp",     StartView,        1024, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}}, 6, WithLongitude(-2), {{VK_RIGHT, 2}}},
    // The pointer leaves the picture and the button comes up far outside it.
    {"LeavesAndReleasedOutside",   StartView,         512, {{500, 256}, {700, 256}, {900, 300}},                    3, At(44, -400 + 360), {{VK_RIGHT, 400}, {VK_DOWN, 44}}},
    {"ReleasedLeftOfThePicture",   StartView,         512, {{20, 20}, {-30, 20}, {-60, 10}},                        3, At(-10, 80),        {{VK_LEFT, 80}, {VK_UP, 10}}},
    // A click: down and up at one place changes nothing.
    {"ClickMovesNothing",          At(10, 20),        512, {{256, 256}, {256, 256}},                                2, At(10, 20),         {}},
};
// clang-format on

struct DragResult {
    ViewNumbers view{};
    std::string fields[3];  // longitude, latitude, distance
};

DragResult Observe() {
    return {CurrentView(), {Field(LongitudeField), Field(LatitudeField), Field(DistanceField)}};
}

class DragTable : public ShellSession, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTable, MovesTheEyeAsTheArrowKeysDo) {
    const DragCase& c = GetParam();
    std::vector<Step> steps;
    steps.push_back([&] {
        if (c.clientHeight != 512) {
            EXPECT_TRUE(HeadlessResizeClient(Viewer(), 512, c.clientHeight));
        }
        SetView(c.before);
        InvalidateRect(Viewer(), nullptr, FALSE);
    });
    steps.push_back([&] { EXPECT_TRUE(HeadlessMouseDown(Viewer(), c.path[0].x, c.path[0].y)); });
    for (int i = 1; i + 1 < c.points; ++i)
        steps.push_back([&, i] { EXPECT_TRUE(HeadlessMouseMove(Viewer(), c.path[i].x, c.path[i].y)); });
    steps.push_back([&] {
        EXPECT_EQ(GetCapture(), Viewer()) << "the window holds the mouse while the button is down";
        EXPECT_TRUE(HeadlessMouseUp(Viewer(), c.path[c.points - 1].x, c.path[c.points - 1].y));
    });
    DragResult byDrag;
    steps.push_back([&] {
        byDrag = Observe();
        EXPECT_EQ(byDrag.view, c.after);
        EXPECT_EQ(GetCapture(), nullptr) << "the release ends the drag";
        EXPECT_EQ(HeadlessFocus(), Viewer());
        // Motion after the release moves nothing.
        EXPECT_TRUE(HeadlessMouseMove(Viewer(), 0, 0));
        EXPECT_TRUE(HeadlessMouseMove(Viewer(), 300, 400));
    });
    steps.push_back([&] {
        EXPECT_EQ(CurrentView(), c.after);
        if (c.keys[0].count == 0) return;
        SetView(c.before);
        for (const KeyRun& run : c.keys) {
            for (int i = 0; i < run.count; ++i) Press(run.key);
        }
    });
    steps.push_back([&] {
        if (c.keys[0].count == 0) return;
        const DragResult byKeys = Observe();
        EXPECT_EQ(byKeys.view, byDrag.view);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(byKeys.fields[i], byDrag.fields[i]) << i;
    });
    steps.push_back(CloseViewer);
    EXPECT_EQ(Run(steps), 0);
    EXPECT_EQ(byDrag.fields[0], std::to_string(c.after.longitude));
    EXPECT_EQ(byDrag.fields[1], std::to_string(c.after.latitude));
    EXPECT_EQ(byDrag.fields[2], std::to_string(c.after.distance));
}

INSTANTIATE_TEST_SUITE_P(Mouse, DragTable, ::testing::ValuesIn(DragCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WheelCase {
    const char* name;
    int step;
    int deltas[4];  // one wheel report each, each in a step of its own; 0 ends
    int distances[4];  // the distance after each report
};
void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
constexpr WheelCase WheelCases[] = {
    // name                       step  deltas                   distances after each
    {"NotchAwayIsNearer",         1,    {120},                   {79}},
    {"NotchTowardsIsFartherBy5",  5,    {-120},                  {85}},
    {"TwoNotchesAtOnceByStep2",   2,    {240},                   {76}},
    {"FineStepsMakeANotch",       1,    {40, 40, 40, 40},        {80, 80, 79, 79}},
    {"FineStepsBackCancel",       1,    {60, -60, -60, -60},     {80, 80, 80, 81}},
    {"HalfNotchesAddUp",          5,    {-180, -60, 90, 30},     {85, 90, 90, 85}},
};
// clang-format on

class WheelTable : public ShellSession, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTable, ChangesTheDistanceByTheStepPerNotch) {
    const WheelCase& c = GetParam();
    std::vector<Step> steps;
    steps.push_back([&] {
        ViewNumbers withStep = StartView;
        withStep.step = c.step;
        SetView(withStep);
    });
    int swapsBefore = 0;
    int distanceBefore = 80;
    for (int i = 0; i < 4 && c.deltas[i] != 0; ++i) {
        steps.push_back([&, i] {
            if (i > 0) {
                EXPECT_EQ(CurrentView().distance, c.distances[i - 1]) << "after report " << i - 1;
            }
            swapsBefore = HeadlessSwapCount(Viewer());
            distanceBefore = CurrentView().distance;
            EXPECT_TRUE(HeadlessMouseWheel(Viewer(), c.deltas[i], 100, 100));
        });
        steps.push_back([&, i] {
            EXPECT_EQ(CurrentView().distance, c.distances[i]) << "after report " << i;
            EXPECT_EQ(Field(DistanceField), std::to_string(c.distances[i]));
            // A frame only when the distance moved.
            EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBefore + (c.distances[i] != distanceBefore ? 1 : 0));
        });
    }
    steps.push_back([&] {
        ViewNumbers expected = StartView;
        expected.step = c.step;
        expected.distance = CurrentView().distance;
        EXPECT_EQ(CurrentView(), expected) << "the wheel moves the distance only";
    });
    steps.push_back(CloseViewer);
    EXPECT_EQ(Run(steps), 0);
}

INSTANTIATE_TEST_SUITE_P(Mouse, WheelTable, ::testing::ValuesIn(WheelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// However many motions arrive before the program looks, they cost one frame.
TEST_F(ShellSession, ABurstOfMotionIsOneFrame) {
    int swapsBefore = 0;
    const int exitCode = Run({
        [&] {
            swapsBefore = HeadlessSwapCount(Viewer());
            HeadlessMouseDown(Viewer(), 100, 100);
            for (int x = 101; x <= 150; ++x) HeadlessMouseMove(Viewer(), x, 100 + (x - 100) / 5);
        },
        [&] {
            EXPECT_EQ(CurrentView(), At(10, -50));
            EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBefore + 1);
            HeadlessMouseUp(Viewer(), 150, 110);
        },
        [&] { EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBefore + 1) << "the release moved nothing more"; },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// A click in the picture while the selector has the keyboard only gives the
// keyboard to the main window: no view number, box, label or frame changes.
TEST_F(ShellSession, AClickOnlyTakesTheKeyboard) {
    int swapsBefore = 0;
    std::vector<int> boxesBefore;
    const int exitCode = Run({
        [] { ClickSelector(FirstTileBox + 4); },
        [&] {
            EXPECT_EQ(HeadlessFocus(), GetDlgItem(Selector(), FirstTileBox + 4));
            swapsBefore = HeadlessSwapCount(Viewer());
            boxesBefore = CheckedBoxes();
            EXPECT_TRUE(HeadlessMouseDown(Viewer(), 200, 200));
            EXPECT_TRUE(HeadlessMouseUp(Viewer(), 200, 200));
        },
        [&] {
            EXPECT_EQ(HeadlessFocus(), Viewer());
            EXPECT_EQ(CurrentView(), StartView);
            EXPECT_EQ(CheckedBoxes(), boxesBefore);
            EXPECT_EQ(Field(PresetLabelField), "59-icosahedra");
            EXPECT_EQ(HeadlessSwapCount(Viewer()), swapsBefore);
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// While the About box is open the picture takes no mouse; a drag that was
// under way when it opened is over, and stays over after it closed.
TEST_F(ShellSession, NothingMovesWhileTheAboutBoxIsOpen) {
    ViewNumbers beforeAbout{};
    const int exitCode = Run({
        [] {
            EXPECT_TRUE(HeadlessMouseDown(Viewer(), 100, 100));
            EXPECT_TRUE(HeadlessMouseMove(Viewer(), 110, 100));
        },
        [&] {
            EXPECT_EQ(CurrentView(), WithLongitude(-10));
            beforeAbout = CurrentView();
            HeadlessTypeChar('?', AltKey);
        },
        [&] {
            ASSERT_NE(AboutBox(), nullptr);
            EXPECT_EQ(GetCapture(), nullptr) << "the box took the mouse from the drag";
            EXPECT_FALSE(HeadlessMouseMove(Viewer(), 200, 200));
            EXPECT_FALSE(HeadlessMouseUp(Viewer(), 200, 200));
            EXPECT_FALSE(HeadlessMouseDown(Viewer(), 50, 50));
            EXPECT_FALSE(HeadlessMouseMove(Viewer(), 90, 90));
            EXPECT_FALSE(HeadlessMouseWheel(Viewer(), 120, 50, 50));
            EXPECT_FALSE(HeadlessMouseWheel(Viewer(), -360, 50, 50));
        },
        [&] {
            EXPECT_EQ(CurrentView(), beforeAbout);
            EXPECT_TRUE(HeadlessClickDialogItem(AboutBox(), IDOK));
        },
        [&] {
            EXPECT_EQ(AboutBox(), nullptr);
            // The button was let go while the box was open: motion now is no drag.
            EXPECT_TRUE(HeadlessMouseMove(Viewer(), 300, 300));
            EXPECT_TRUE(HeadlessMouseWheel(Viewer(), 40, 50, 50));
        },
        [&] { EXPECT_EQ(CurrentView(), beforeAbout) << "nothing carried over from the box"; },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// Home after drags and wheel turns gives back the start picture.
TEST_F(ShellSession, HomeBringsBackTheStartPictureAfterTheMouse) {
    std::vector<std::uint32_t> startPicture;
    const int exitCode = Run({
        [&] {
            startPicture = SamplePicture(Viewer());
            HeadlessMouseDown(Viewer(), 100, 300);
            HeadlessMouseMove(Viewer(), 160, 260);
            HeadlessMouseUp(Viewer(), 170, 250);
            HeadlessMouseWheel(Viewer(), -600, 10, 10);
        },
        [&] {
            EXPECT_EQ(CurrentView(), (ViewNumbers{85, 1, 1, -50, -70, 0, 0, 0, 0}));
            EXPECT_NE(SamplePicture(Viewer()), startPicture);
            Press(VK_HOME);
        },
        [&] {
            EXPECT_EQ(CurrentView(), StartView);
            EXPECT_EQ(SamplePicture(Viewer()), startPicture);
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

}  // namespace
