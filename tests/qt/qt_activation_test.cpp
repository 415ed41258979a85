// Which top-level window is active, as the X server sees it, follows the
// core's keyboard focus even when the program moves the focus twice before
// Qt has heard the answer to the first move.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstring>

#include "platform/qt/qt_platform.h"
#include "tests/qt/qt_test_resources.h"
#include "tests/qt/qt_test_session.h"

namespace {

INT_PTR QuietDialogProc(HWND /*dialog*/, UINT message, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The window the X server gives the keyboard to now; 0 when it cannot tell.
xcb_window_t ServerFocus() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return 0;
    }
    const XcbReply<xcb_get_input_focus_reply_t> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return reply != nullptr ? reply->focus : 0;
}

xcb_atom_t Atom(const char* name) {
    xcb_connection_t* connection = X11Connection();
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A 32-bit property of a window; false when the window has none of it.
bool ReadCardinal(xcb_window_t window, const char* name, xcb_atom_t type, std::uint32_t* value) {
    xcb_connection_t* connection = X11Connection();
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, Atom(name), type, 0, 1), nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
        return false;
    }
    std::memcpy(value, xcb_get_property_value(reply.get()), sizeof(*value));
    return true;
}

// The last user time a window tells the window manager: on the window itself,
// or on the window it names for it.
bool UserTime(xcb_window_t window, std::uint32_t* time) {
    std::uint32_t timeWindow = 0;
    if (ReadCardinal(window, "_NET_WM_USER_TIME_WINDOW", XCB_ATOM_WINDOW, &timeWindow)) {
        window = timeWindow;
    }
    return ReadCardinal(window, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, time);
}

xcb_window_t ServerWindowOf(HWND window) {
    QWidget* top = TopWidgetOf(window);
    return top != nullptr && top->windowHandle() != nullptr ? static_cast<xcb_window_t>(top->windowHandle()->winId())
                                                            : 0;
}

// The server, Qt and the core agree that `window` has the keyboard, and
// have for a while: every focus event the server sent has been handled.
bool SettledOn(HWND window, int stillMilliseconds, QElapsedTimer* agreeing) {
    QWidget* top = TopWidgetOf(window);
    const HWND focus = GetFocus();
    const bool agree = ServerFocus() == ServerWindowOf(window) && top != nullptr && top->isActiveWindow() &&
                       focus != nullptr && (focus == window || GetParent(focus) == window);
    if (!agree) {
        agreeing->invalidate();
        return false;
    }
    if (!agreeing->isValid()) {
        agreeing->start();
    }
    return agreeing->elapsed() >= stillMilliseconds;
}

class QtActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        START_QT_OR_SKIP();
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "the X server's focus is read through xcb";
        }
        frame_ = CreateTestFrame("activation test", 200, 200);
        ASSERT_NE(frame_, nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        UpdateWindow(frame_);
        dialog_ = CreateDialogParamA(TestInstance(), MAKEINTRESOURCEA(TestDialogId), frame_, QuietDialogProc, 0);
        ASSERT_NE(dialog_, nullptr);
        ShowWindow(dialog_, SW_SHOW);
        userTimeReadAtShow_ = UserTime(ServerWindowOf(dialog_), &userTimeAtShow_);
    }
    void TearDown() override {
        if (dialog_ != nullptr) {
            DestroyWindow(dialog_);
        }
        if (frame_ != nullptr) {
            DestroyWindow(frame_);
        }
    }

    bool WaitUntilSettledOn(HWND window) {
        QElapsedTimer agreeing;
        return PumpUntil([&] { return SettledOn(window, 300, &agreeing); }, dialog_);
    }

    HWND frame_ = nullptr;
    HWND dialog_ = nullptr;
    bool userTimeReadAtShow_ = false;
    std::uint32_t userTimeAtShow_ = 1;
};

TEST_F(QtActivationTest, TheLastFocusMoveDecidesTheActiveWindowEvenBeforeQtHeardOfTheFirst) {
    // Each case: where the focus is first, then two moves made back to back,
    // the way start-up moves it into the tile selector and back to the
    // picture before the window manager has answered.
    struct Case {
        const char* name;
        bool startInFrame;
        bool endInFrame;
    };
    const Case cases[] = {
        {"frame, dialog, frame", true, true},
        {"dialog, frame, dialog", false, false},
    };
    for (const Case& c : cases) {
        const HWND start = c.startInFrame ? frame_ : GetDlgItem(dialog_, IDOK);
        const HWND other = c.startInFrame ? GetDlgItem(dialog_, IDOK) : frame_;
        const HWND end = c.endInFrame ? frame_ : dialog_;
        SetFocus(start);
        ASSERT_TRUE(WaitUntilSettledOn(c.startInFrame ? frame_ : dialog_)) << c.name;

        SetFocus(other);  // asks the server for the other window
        QWidget* startTop = TopWidgetOf(c.startInFrame ? frame_ : dialog_);
        // Qt has not heard the answer yet: the first window still looks active.
        ASSERT_TRUE(startTop->isActiveWindow()) << c.name;
        SetFocus(start);

        EXPECT_TRUE(WaitUntilSettledOn(end)) << c.name << ": the server gives the keyboard to "
                                             << ServerFocus() << ", the window moved to last is "
                                             << ServerWindowOf(end);
    }
}

TEST_F(QtActivationTest, AShownDialogAsksTheWindowManagerNotToActivateItOnItsOwn) {
    // A window manager activates a newly mapped window unless its user time
    // is 0. The program's focus decides instead: at start-up the tile
    // selector is shown after the main window and must not take the
    // activation from it. A dialog's native window exists before it is
    // shown (it is placed first). The time is read as the window is mapped:
    // an activation asked for later sets the time of that request.
    EXPECT_TRUE(userTimeReadAtShow_) << "the dialog has no user time";
    EXPECT_EQ(userTimeAtShow_, 0U) << "first show";

    ShowWindow(dialog_, SW_HIDE);
    SetFocus(frame_);
    ASSERT_TRUE(WaitUntilSettledOn(frame_));
    ShowWindow(dialog_, SW_SHOW);
    std::uint32_t time = 1;
    ASSERT_TRUE(UserTime(ServerWindowOf(dialog_), &time));
    EXPECT_EQ(time, 0U) << "shown again";
}

TEST_F(QtActivationTest, PumpUntilEndsAtItsLimitWhenNothingHappens) {
    SetFocus(frame_);
    ASSERT_TRUE(WaitUntilSettledOn(frame_));
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(PumpUntil([] { return false; }, nullptr, 300));
    EXPECT_GE(waited.elapsed(), 300);
}

}  // namespace
