// Start-up as a person sees it, closing, and the start-up failure paths.
#include "tests/support/shell_session.h"

#include "platform/platform.h"
#include "render/frame.h"
#include "resources/ids.h"
#include "shell/shell.h"

namespace {

constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Yellow = 0xFFFF00;

// The desktop activates the selector as it appears, last, so the keyboard
// is in the main window only because the program takes it back: the first
// key a person presses moves the view.
TEST_F(ShellSession, StartsWithTheIcosahedronTheSelectorFilledAndTheFocusInTheMainWindow) {
    HeadlessActivateWindowsAsShown(true);
    std::vector<std::uint32_t> startPicture;
    const int exitCode = Run({
        [&] {
            ASSERT_NE(Viewer(), nullptr);
            ASSERT_NE(Selector(), nullptr);
            EXPECT_EQ(CheckedBoxes(), std::vector<int>{1001});
            EXPECT_EQ(Field(PresetLabelField), "59-icosahedra");
            EXPECT_EQ(Field(LongitudeField), "0");
            EXPECT_EQ(Field(LatitudeField), "0");
            EXPECT_EQ(Field(DistanceField), "80");
            for (int f : {YawField, PitchField, RollField, ClipField}) EXPECT_EQ(Field(f), "") << f;
            EXPECT_EQ(HeadlessFocus(), Viewer());

            EXPECT_EQ(HeadlessFrameWidth(Viewer()), 512);
            EXPECT_EQ(HeadlessFrameHeight(Viewer()), 512);
            EXPECT_GE(HeadlessSwapCount(Viewer()), 1);
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 256, 200), White));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 256, 312), Yellow));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 0, 0), Grey25));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 511, 511), Grey25));
            EXPECT_TRUE(HeadlessMessageBoxes().empty());
            startPicture = SamplePicture(Viewer());
            Press(VK_LEFT);
        },
        [&] {
            EXPECT_EQ(CurrentView().longitude, 1);
            EXPECT_EQ(Field(LongitudeField), "1");
            EXPECT_NE(SamplePicture(Viewer()), startPicture);
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ShellSession, MenuBarShowsEveryCommandWithItsTextAndOnlyTheFirstStepMarked) {
    // clang-format off
    const struct { UINT command; const char* text; bool radio; bool checked; } items[] = {
        {105,   "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", false, false},
        {32771, "タイルセレクタ(&S)",   false, false},
        {32776, "黒",                   false, false},
        {32777, "25%灰",                false, false},
        {32778, "75%灰",                false, false},
        {32773, "x1 (&1)",              true,  true},
        {32774, "x2 (&2)",              true,  false},
        {32775, "x5 (&5)",              true,  false},
        {104,   "ﾊﾞｰｼﾞｮﾝ情報(&A) ...",  false, false},
    };
    // clang-format on
    // The bar as a person reads it, pop-ups opened: titles, items, separator.
    const std::vector<std::string> shown = {
        "ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",
        "表示(&V)", "タイルセレクタ(&S)", "", "背景色", "黒", "25%灰", "75%灰",
        "加速(&A)", "x1 (&1)", "x2 (&2)", "x5 (&5)",
        "ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A) ...",
    };
    const int exitCode = Run({
        [&] {
            EXPECT_EQ(HeadlessMenuBarTexts(Viewer()), shown);
            for (const auto& item : items) {
                SCOPED_TRACE(item.text);
                const MenuItemView view = HeadlessMenuItem(Viewer(), item.command);
                EXPECT_TRUE(view.exists);
                EXPECT_EQ(view.text, item.text);
                EXPECT_EQ(view.radioForm, item.radio);
                EXPECT_EQ(view.checked, item.checked);
            }
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

TEST_F(ShellSession, ResizingRepaintsTheWholePictureAtTheNewSize) {
    int swapsBefore = 0;
    const int exitCode = Run({
        [&] {
            swapsBefore = HeadlessSwapCount(Viewer());
            EXPECT_TRUE(HeadlessResizeClient(Viewer(), 800, 600));
        },
        [&] {
            EXPECT_GT(HeadlessSwapCount(Viewer()), swapsBefore);
            EXPECT_EQ(HeadlessFrameWidth(Viewer()), 800);
            EXPECT_EQ(HeadlessFrameHeight(Viewer()), 600);
            // The solid stays centred and upright: white above, yellow below.
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 400, 260), White));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 400, 360), Yellow));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 799, 599), Grey25));
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

// A screen at another scale: the program sizes its window by the screen's
// dots per inch, so the picture keeps its size to the eye, and every device
// pixel of the client area is drawn (the solid centred, the background in
// the far corner), not a corner of a larger viewport.
struct ScreenScale {
    int dotsPerInch;
    // cppcheck-suppress unusedStructMember ; read through GetParam()
    int clientSide;  // device pixels
};
void PrintTo(const ScreenScale& s, std::ostream* os) { *os << s.dotsPerInch << " dpi"; }

class ScaledScreen : public ShellSession, public ::testing::WithParamInterface<ScreenScale> {};

TEST_P(ScaledScreen, ClientAreaAndPictureGrowWithTheScale) {
    HeadlessSetDotsPerInch(GetParam().dotsPerInch);
    const int side = GetParam().clientSide;
    const int exitCode = Run({
        [&] {
            RECT client = {};
            ASSERT_TRUE(GetClientRect(Viewer(), &client));
            EXPECT_EQ(client.right - client.left, side);
            EXPECT_EQ(client.bottom - client.top, side);
            EXPECT_EQ(GetDpiForWindow(Viewer()), static_cast<UINT>(GetParam().dotsPerInch));
            ASSERT_EQ(HeadlessFrameWidth(Viewer()), side);
            ASSERT_EQ(HeadlessFrameHeight(Viewer()), side);
            const int centre = side / 2, step = side / 25;
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), centre, centre - step), White));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), centre, centre + step), Yellow));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), side - 1, side - 1), Grey25));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 0, 0), Grey25));
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(Startup, ScaledScreen,
                         ::testing::Values(ScreenScale{96, 512}, ScreenScale{144, 768},
                                           ScreenScale{192, 1024}));

// What the main window took at its creation is given back when it goes: the
// GL context deleted (the layer refuses to delete it a second time) and the
// device context released.
void ExpectContextsGivenBack() {
    ASSERT_NE(MainGLContext, nullptr);
    ASSERT_NE(MainDC, nullptr);
    EXPECT_FALSE(wglDeleteContext(MainGLContext)) << "the GL context was left alive";
    EXPECT_TRUE(PlatformDCReleased(MainDC)) << "the device context was not released";
}

// Closing, by the close box or by the menu, takes the selector with it, gives
// the contexts back and ends the program with exit code 0.
TEST_F(ShellSession, ClosingByCloseBoxEndsWithTheSelectorAndExitCodeZero) {
    const int exitCode = Run({CloseViewer});
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(Selector(), nullptr);
    ExpectContextsGivenBack();
}

TEST_F(ShellSession, ClosingByTheExitCommandEndsWithTheSelectorAndExitCodeZero) {
    const int exitCode = Run({[] { ClickMenu(CommandExit); }});
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Viewer(), nullptr);
    EXPECT_EQ(Selector(), nullptr);
    ExpectContextsGivenBack();
}

// No pixel format: one box, no owner, and the program ends on its own.
struct PixelFormatFault {
    const char* text;
    // cppcheck-suppress unusedStructMember ; called through GetParam()
    void (*inject)(bool);
};
void PrintTo(const PixelFormatFault& f, std::ostream* os) { *os << f.text; }

class PixelFormatFailure : public ShellSession,
                           public ::testing::WithParamInterface<PixelFormatFault> {};

TEST_P(PixelFormatFailure, ShowsItsBoxAndEndsWithExitCodeZero) {
    GetParam().inject(true);
    bool personActed = false;
    EXPECT_EQ(Run({[&] {
                  personActed = true;
                  CloseViewer();
              }}),
              0);
    EXPECT_FALSE(personActed) << "the program should end without the person closing it";
    ASSERT_EQ(HeadlessMessageBoxes().size(), 1u);
    const MessageBoxRecord& box = HeadlessMessageBoxes()[0];
    EXPECT_EQ(box.text, GetParam().text);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.type, MB_OK);
    EXPECT_EQ(box.owner, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Startup, PixelFormatFailure,
                         ::testing::Values(PixelFormatFault{"ChoosePixelFormat failed",
                                                            HeadlessFailChoosePixelFormat},
                                           PixelFormatFault{"SetPixelFormat failed",
                                                            HeadlessFailSetPixelFormat}));

// The selector missing at start-up ends the program at once, without a word
// and without a message loop.
TEST_F(ShellSession, SelectorNotCreatedAtStartEndsAtOnceWithoutAMessage) {
    HeadlessFailDialogCreation(TileSelectorDialog);
    bool personActed = false;
    EXPECT_EQ(Run({[&] { personActed = true; }}), 0);
    EXPECT_FALSE(personActed);
    EXPECT_TRUE(HeadlessMessageBoxes().empty());
    EXPECT_EQ(Selector(), nullptr);
}

}  // namespace
