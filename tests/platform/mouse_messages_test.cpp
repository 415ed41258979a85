// The mouse messages as a Win32 program reads them: MK_ bits and signed
// 16-bit positions, the wheel's signed delta, motion merged while the
// program has not taken it, and the window that holds the mouse.
#include "platform_fixture.h"

namespace fixture {
namespace {

using MouseMessages = Platform;

// Picks out the messages these tests compare. WM_USER is included so that a posted marker keeps
// its place among the mouse messages, while WM_CAPTURECHANGED, WM_CREATE and the rest are dropped.
bool IsMouseMessage(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE || message == WM_LBUTTONUP ||
           message == WM_MOUSEWHEEL || message == WM_USER;
}

// Keeps the recorded order and drops messages for any other window, so a test must clear Events
// after creating its windows if creation messages are not to count.
std::vector<Event> MouseEventsTo(HWND window) {
    std::vector<Event> events;
    for (const Event& event : Events) {
        if (event.window == window && IsMouseMessage(event.message)) events.push_back(event);
    }
    return events;
}

// x and y are compared as signed values, so a clamped position such as -32768 can be written as it
// is.
struct Expected {
    UINT message;
    WPARAM wParam;
    int x, y;
};

// ASSERT_EQ on the size returns before any indexing past the shorter vector. SCOPED_TRACE tags
// each failure with its index. GET_X_LPARAM and GET_Y_LPARAM sign-extend the low and high words,
// so a recorded -5 reads back as -5, not 65531.
void ExpectEvents(const std::vector<Event>& events, const std::vector<Expected>& expected) {
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].message, expected[i].message);
        EXPECT_EQ(events[i].wParam, expected[i].wParam);
        EXPECT_EQ(GET_X_LPARAM(events[i].lParam), expected[i].x);
        EXPECT_EQ(GET_Y_LPARAM(events[i].lParam), expected[i].y);
    }
}

// A press at (10,20) carries MK_LBUTTON. A move to (-5,40000) clamps y to 32767. A release at x
// -70000 clamps x to -32768, and its wParam is 0 because the button is up. With Shift held, each
// wheel message has MK_SHIFT in the low word and the delta in the high word: -60, and 3 * 120 =
// 360.
TEST_F(MouseMessages, CarryButtonsKeysAndSignedPositions) {
    HWND frame = CreateFrame();
    // With a null selector, RunLoop never calls IsDialogMessageA.
    HWND noSelector = nullptr;
    Events.clear();
    ASSERT_TRUE(HeadlessMouseDown(frame, 10, 20));
    // Far outside the window a position stops at the ends of 16 bits.
    ASSERT_TRUE(HeadlessMouseMove(frame, -5, 40000));
    ASSERT_TRUE(HeadlessMouseUp(frame, -70000, 3));
    // Shift is pressed here and not let go, so both wheel messages below carry MK_SHIFT.
    HeadlessKeyDown(VK_SHIFT, "", ShiftKey);
    ASSERT_TRUE(HeadlessMouseWheel(frame, -60, 700, 800));
    ASSERT_TRUE(HeadlessMouseWheel(frame, 3 * WHEEL_DELTA, 1, 2));
    // Events are recorded only when dispatched, so the messages are read after the loop has
    // drained the queue.
    EXPECT_EQ(RunLoop(&noSelector, nullptr), -1);
    const std::vector<Event> events = MouseEventsTo(frame);
    ExpectEvents(events, {
                             {WM_LBUTTONDOWN, MK_LBUTTON, 10, 20},
                             {WM_MOUSEMOVE, MK_LBUTTON, -5, 32767},
                             {WM_LBUTTONUP, 0, -32768, 3},
                             {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-60)), 700, 800},
                             {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, 360), 1, 2},
                         });
    // ExpectEvents' ASSERT returns only from the helper, so the size is checked again before
    // events[3] and events[4] are indexed.
    ASSERT_EQ(events.size(), 5u);
    // The high word is read as a signed short: -60, stored as WORD 65476, reads back as -60.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(events[3].wParam), -60);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(events[4].wParam), 360);
}

// A burst of motion is one message at the last position; anything queued
// in between keeps the motion on either side of it apart.
TEST_F(MouseMessages, MotionNotYetTakenIsMergedIntoOneMessage) {
    HWND frame = CreateFrame();
    HWND noSelector = nullptr;
    Events.clear();
    ASSERT_TRUE(HeadlessMouseDown(frame, 0, 0));
    // The last of the 100 moves is (100, 100 / 2), the single merged position expected.
    for (int x = 1; x <= 100; ++x) ASSERT_TRUE(HeadlessMouseMove(frame, x, x / 2));
    // The posted message sits behind the pending motion, so the moves after it cannot merge into
    // the burst before it.
    PostMessageA(frame, WM_USER, 0, 0);
    ASSERT_TRUE(HeadlessMouseMove(frame, 7, 8));
    ASSERT_TRUE(HeadlessMouseMove(frame, 9, 10));
    // The release ends the second burst. The move that follows stands alone and has no MK_LBUTTON.
    ASSERT_TRUE(HeadlessMouseUp(frame, 9, 10));
    ASSERT_TRUE(HeadlessMouseMove(frame, 11, 12));
    EXPECT_EQ(RunLoop(&noSelector, nullptr), -1);
    ExpectEvents(MouseEventsTo(frame), {
                                           {WM_LBUTTONDOWN, MK_LBUTTON, 0, 0},
                                           {WM_MOUSEMOVE, MK_LBUTTON, 100, 50},
                                           {WM_USER, 0, 0, 0},
                                           {WM_MOUSEMOVE, MK_LBUTTON, 9, 10},
                                           {WM_LBUTTONUP, 0, 9, 10},
                                           {WM_MOUSEMOVE, 0, 11, 12},
                                       });
}

TEST_F(MouseMessages, TheButtonGivesTheKeyboardLikeAClick) {
    HWND frame = CreateFrame();
    HWND selector = CreateSelector(frame);
    // Focus is put on the dialog's OK button first, so the check after the press shows that the
    // press moved focus to the frame.
    SetFocus(GetDlgItem(selector, IDOK));
    ASSERT_EQ(GetFocus(), GetDlgItem(selector, IDOK));
    ASSERT_TRUE(HeadlessMouseDown(frame, 5, 5));
    EXPECT_EQ(GetFocus(), frame);
    EXPECT_FALSE(HeadlessMouseDown(GetDlgItem(selector, IDOK), 1, 1)) << "controls are clicked, not pressed";
}

TEST_F(MouseMessages, TheHolderGetsTheMouseUntilItLetsGo) {
    HWND frame = CreateFrame();
    HWND other = CreateFrame();
    Events.clear();
    // SetCapture returns the previous holder, which is null when nothing held the mouse.
    EXPECT_EQ(SetCapture(frame), nullptr);
    EXPECT_EQ(GetCapture(), frame);
    EXPECT_FALSE(HeadlessMouseMove(other, 5, 5)) << "motion over another window while one holds the mouse";
    EXPECT_FALSE(HeadlessMouseUp(other, 5, 5));
    // Both the x of 600 (past the 512-wide client area) and the negative y are accepted from the
    // holder.
    EXPECT_TRUE(HeadlessMouseMove(frame, 600, -40)) << "the holder gets motion outside its client area";

    // Handing the mouse over returns the old holder and sends WM_CAPTURECHANGED only to the window
    // that lost it.
    EXPECT_EQ(SetCapture(other), frame);
    ASSERT_EQ(CountOf(frame, WM_CAPTURECHANGED), 1);
    EXPECT_EQ(CountOf(other, WM_CAPTURECHANGED), 0);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(CountOf(other, WM_CAPTURECHANGED), 1);
    for (const Event& event : Events) {
        if (event.message != WM_CAPTURECHANGED) continue;
        // The window losing the mouse hears who took it: nobody after the release.
        EXPECT_EQ(event.lParam, event.window == frame ? reinterpret_cast<LPARAM>(other) : 0);
    }

    // The result is null because the release left no holder.
    EXPECT_EQ(SetCapture(frame), nullptr);
    ASSERT_TRUE(DestroyWindow(frame));
    EXPECT_EQ(GetCapture(), nullptr) << "a dead window holds nothing";
    EXPECT_TRUE(HeadlessMouseMove(other, 1, 1));
}

// A modal box disables its owner; the owner loses the mouse at the next
// report and takes no mouse input until the box is gone.
TEST_F(MouseMessages, ADisabledHolderLosesTheMouse) {
    HWND frame = CreateFrame();
    EndDialogOnCommand = false;
    ASSERT_EQ(SetCapture(frame), nullptr);
    // The script's steps run while DialogBoxParamA below has the box up and the frame disabled.
    HeadlessScript({[&] {
        // The first report to the disabled holder is refused and also takes the mouse from it,
        // with exactly one WM_CAPTURECHANGED.
        EXPECT_FALSE(HeadlessMouseMove(frame, 3, 3));
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CountOf(frame, WM_CAPTURECHANGED), 1);
        EXPECT_FALSE(HeadlessMouseDown(frame, 3, 3));
        EXPECT_FALSE(HeadlessMouseWheel(frame, WHEEL_DELTA, 3, 3));
        // The box is found by the caption in the AboutDialog template. The 1 passed here becomes
        // DialogBoxParamA's result.
        EXPECT_TRUE(EndDialog(HeadlessFindTopLevel("ﾊﾞｰｼﾞｮﾝ情報"), 1));
    }});
    EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCEA(AboutDialog), frame, RecordingDialogProc, 0), 1);
    EXPECT_TRUE(HeadlessMouseDown(frame, 3, 3)) << "enabled again";
}

TEST_F(MouseMessages, DeadAndMadeUpWindowsAreRefused) {
    HWND frame = CreateFrame();
    HWND dead = CreateFrame();
    ASSERT_TRUE(DestroyWindow(dead));
    // A handle value that no call here returned.
    HWND madeUp = reinterpret_cast<HWND>(std::uintptr_t{0x7777});
    for (HWND window : {dead, madeUp, static_cast<HWND>(nullptr)}) {
        // Nothing is held at any point in this loop, so SetCapture reports no previous holder each
        // time.
        EXPECT_EQ(SetCapture(window), nullptr);
        EXPECT_FALSE(HeadlessMouseDown(window, 1, 1));
        EXPECT_FALSE(HeadlessMouseMove(window, 1, 1));
        EXPECT_FALSE(HeadlessMouseUp(window, 1, 1));
        EXPECT_FALSE(HeadlessMouseWheel(window, WHEEL_DELTA, 1, 1));
    }
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(ReleaseCapture()) << "releasing when nothing holds the mouse is harmless";
    // The frame never held the mouse, so it was never told of a change.
    EXPECT_EQ(CountOf(frame, WM_CAPTURECHANGED), 0);
}

}  // namespace
}  // namespace fixture
