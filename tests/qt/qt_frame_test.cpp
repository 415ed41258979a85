// The frame on the Qt backend: its client area under the menu bar, menu
// clicks, radio marks and the Alt mnemonic.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "platform/qt/qt_platform.h"
#include "tests/qt/qt_test_resources.h"
#include "tests/qt/qt_test_session.h"

namespace {

// SetUp starts Qt or skips and clears ReceivedMessages; each test opens its own frame through
// OpenFrame so it can pick the window procedure. TearDown destroys whatever frame_ still holds, so
// a test that destroys the frame itself sets frame_ to nullptr.
class QtFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        START_QT_OR_SKIP();
        ReceivedMessages().clear();
    }
    void TearDown() override {
        if (frame_ != nullptr) {
            DestroyWindow(frame_);
        }
    }

    // A null procedure leaves CreateTestFrame's default. Pumping until the GL client window is
    // exposed makes the later geometry, focus and key checks see a mapped window. A failed ASSERT
    // here returns only from this helper.
    void OpenFrame(WNDPROC procedure = nullptr) {
        frame_ = CreateTestFrame("frame test", 512, 512, procedure);
        ASSERT_NE(frame_, nullptr);
        ShowWindow(frame_, SW_SHOWNORMAL);
        UpdateWindow(frame_);
        ASSERT_TRUE(PumpUntil([this] { return GLWindowOf(frame_)->isExposed(); }));
        menuBar_ = TopWidgetOf(frame_)->findChild<QMenuBar*>();
        ASSERT_NE(menuBar_, nullptr);
    }

    // Returns the first action under the menu bar, at any depth, whose text matches exactly,
    // including the mnemonic marker; nullptr when none does.
    QAction* ActionTitled(const char* text) const {
        for (QAction* action : menuBar_->findChildren<QAction*>()) {
            if (action->text() == QString::fromUtf8(text)) {
                return action;
            }
        }
        return nullptr;
    }

    void MakeStepItemsRadio() { ASSERT_TRUE(GiveStepItemsRadioForm(frame_)); }

    void MarkStep(UINT chosen) { ASSERT_TRUE(MarkStepItem(frame_, chosen)); }

    HWND frame_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

TEST_F(QtFrameTest, ClientAreaIsTheSizeAskedForRightUnderTheMenuBar) {
    OpenFrame();
    RECT client{};
    ASSERT_TRUE(GetClientRect(frame_, &client));
    EXPECT_EQ(client.right - client.left, 512);
    EXPECT_EQ(client.bottom - client.top, 512);

    GLClientWindow* gl = GLWindowOf(frame_);
    EXPECT_EQ(gl->width(), 512);
    EXPECT_EQ(gl->height(), 512);
    EXPECT_TRUE(menuBar_->isVisible());
    // The bar's height must equal SM_CYMENU, which must be positive, so the core's menu metric
    // matches what is drawn.
    EXPECT_EQ(menuBar_->height(), GetSystemMetrics(SM_CYMENU));
    EXPECT_GT(GetSystemMetrics(SM_CYMENU), 0);
    // The GL area starts where the bar ends, in the frame's own coordinates.
    const QPoint glOrigin = gl->mapToGlobal(QPoint(0, 0)) - TopWidgetOf(frame_)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(glOrigin, QPoint(0, menuBar_->height()));
    // A size the core was told about, if any, is the same 512 x 512.
    for (const Received& r : ReceivedMessages()) {
        if (r.window == frame_ && r.message == WM_SIZE) {
            EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(r.lParam)), 512);
            EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(r.lParam)), 512);
        }
    }
}

TEST_F(QtFrameTest, ResizeReachesTheProgramAsWMSizeAndARepaint) {
    OpenFrame();
    ReceivedMessages().clear();
    QWidget* top = TopWidgetOf(frame_);
    // The menu bar's height is added so that the client area below it becomes exactly 600 x 400.
    top->resize(600, 400 + menuBar_->height());
    // A repaint after the size: an expose of the window as first shown may
    // still bring a paint of its own before the resize reaches the program.
    const auto paintedAfterSize = [this] {
        // A paint counts only once some WM_SIZE has been seen before it in the list.
        bool sized = false;
        for (const Received& r : ReceivedMessages()) {
            if (r.window == frame_ && r.message == WM_SIZE) {
                sized = true;
            } else if (sized && r.window == frame_ && r.message == WM_PAINT) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(PumpUntil(paintedAfterSize)) << CountReceived(frame_, WM_SIZE) << " WM_SIZE, "
                                             << CountReceived(frame_, WM_PAINT) << " WM_PAINT";
    // last is never null here: PumpUntil succeeded only after seeing a WM_SIZE for the frame, and
    // the latest one carries the final size.
    const Received* last = nullptr;
    for (const Received& r : ReceivedMessages()) {
        if (r.window == frame_ && r.message == WM_SIZE) {
            last = &r;
        }
    }
    // lParam holds the client width in its low word and the height in its high word: 600 and 400.
    EXPECT_EQ(last->wParam, SIZE_RESTORED);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(last->lParam)), 600);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(last->lParam)), 400);
    RECT client{};
    GetClientRect(frame_, &client);
    EXPECT_EQ(client.right, 600);
    EXPECT_EQ(client.bottom, 400);
}

TEST_F(QtFrameTest, WaitingWithNoWindowLeftEndsTheLoopInsteadOfHanging) {
    // No frame is open in this test, so GetMessageA must return FALSE with WM_QUIT instead of
    // blocking forever.
    MSG msg{};
    EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(QtFrameTest, MenuShowsTheResourceTextsInOrder) {
    OpenFrame();
    const QList<QAction*> bar = menuBar_->actions();
    // Three bar entries; the second popup holds an item, a separator and a submenu with a single
    // item.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QString::fromUtf8("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(bar[1]->text(), QString::fromUtf8("表示(&V)"));
    EXPECT_EQ(bar[2]->text(), QString::fromUtf8("加速(&A)"));
    const QList<QAction*> view = bar[1]->menu()->actions();
    ASSERT_EQ(view.size(), 3);
    EXPECT_EQ(view[0]->text(), QString::fromUtf8("タイルセレクタ(&S)"));
    EXPECT_TRUE(view[1]->isSeparator());
    ASSERT_NE(view[2]->menu(), nullptr);
    EXPECT_EQ(view[2]->text(), QString::fromUtf8("背景色"));
    ASSERT_EQ(view[2]->menu()->actions().size(), 1);
    EXPECT_EQ(view[2]->menu()->actions()[0]->text(), QString::fromUtf8("黒"));
}

TEST_F(QtFrameTest, ChosenMenuItemPostsItsCommandToTheWindow) {
    OpenFrame();
    const struct {
        const char* text;
        UINT command;
    } cases[] = {{"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", CommandExit}, {"黒", CommandBlack}, {"x2 (&2)", CommandStep2}};
    for (const auto& c : cases) {
        ReceivedMessages().clear();
        QAction* action = ActionTitled(c.text);
        ASSERT_NE(action, nullptr) << c.text;
        // trigger stands for the user's choice; the command is posted, so it counts only after
        // PumpQueued, and it must arrive exactly once.
        action->trigger();
        PumpQueued(frame_);
        EXPECT_EQ(CountReceived(frame_, WM_COMMAND, c.command), 1) << c.text;
    }
}

TEST_F(QtFrameTest, RadioMarksFollowSetMenuItemInfo) {
    OpenFrame();
    MakeStepItemsRadio();
    MarkStep(CommandStep1);
    QAction* step1 = ActionTitled("x1 (&1)");
    QAction* step2 = ActionTitled("x2 (&2)");
    QAction* step5 = ActionTitled("x5 (&5)");
    ASSERT_NE(step1, nullptr);
    ASSERT_NE(step2, nullptr);
    ASSERT_NE(step5, nullptr);
    for (QAction* action : {step1, step2, step5}) {
        // A checkable action in an exclusive group is drawn with a radio mark.
        EXPECT_TRUE(action->isCheckable());
        ASSERT_NE(action->actionGroup(), nullptr);
        EXPECT_TRUE(action->actionGroup()->isExclusive());
    }
    EXPECT_TRUE(step1->isChecked());
    EXPECT_FALSE(step2->isChecked());
    EXPECT_FALSE(step5->isChecked());

    MarkStep(CommandStep5);
    EXPECT_FALSE(step1->isChecked());
    EXPECT_FALSE(step2->isChecked());
    EXPECT_TRUE(step5->isChecked());

    // A click asks the program; the mark moves only when the program moves it.
    step2->trigger();
    PumpQueued(frame_);
    EXPECT_EQ(CountReceived(frame_, WM_COMMAND, CommandStep2), 1);
    EXPECT_FALSE(step2->isChecked());
    EXPECT_TRUE(step5->isChecked());
}

// Returns 0 for WM_SYSKEYDOWN and WM_SYSCHAR so DefWindowProcA never sees the mnemonic keys; all
// other messages go to it.
LRESULT SwallowSystemKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSKEYDOWN || message == WM_SYSCHAR) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(QtFrameTest, AltWithMnemonicOpensThePopupOnlyThroughTheDefaultProcedure) {
    const struct {
        const char* name;
        WNDPROC procedure;
        bool opens;
    } cases[] = {{"passed to DefWindowProcA", nullptr, true},
                 {"kept by the program", SwallowSystemKeys, false}};
    // Each case opens its own frame and destroys it at the end, setting frame_ to nullptr so
    // TearDown does not destroy it a second time.
    for (const auto& c : cases) {
        ReceivedMessages().clear();
        OpenFrame(c.procedure);
        SetFocus(frame_);
        QWidget* top = TopWidgetOf(frame_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(top)) << c.name;
        QMenu* fileMenu = menuBar_->actions()[FilePopupEntry]->menu();
        ASSERT_FALSE(fileMenu->isVisible()) << c.name;

        QTest::keyClick(top, Qt::Key_F, Qt::AltModifier);
        PumpQueued(frame_);
        // The program must see Alt+F as exactly one WM_SYSKEYDOWN for 'F' in both cases; only what
        // happens after it differs.
        EXPECT_EQ(CountReceived(frame_, WM_SYSKEYDOWN, 'F'), 1) << c.name;
        // A pop-up that opens is waited for. One that must not is looked at
        // once the program has had the click's last message, Alt's release:
        // the mnemonic's key and its character, either of which could open
        // it, were handled before that.
        if (c.opens)
            PumpUntil([fileMenu] { return fileMenu->isVisible(); });
        else
            ASSERT_TRUE(PumpUntil([this] { return CountReceived(frame_, WM_SYSKEYUP, VK_MENU) == 1; })) << c.name;
        EXPECT_EQ(fileMenu->isVisible(), c.opens) << c.name;
        // Hidden before the frame goes, so no pop-up is left open for the next case.
        fileMenu->hide();
        DestroyWindow(frame_);
        frame_ = nullptr;
    }
}

// A pop-up closed without a choice (Esc) leaves the bar idle: the same
// mnemonic opens it again.
TEST_F(QtFrameTest, PopupClosedWithEscOpensAgainWithItsMnemonic) {
    OpenFrame();
    SetFocus(frame_);
    QWidget* top = TopWidgetOf(frame_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    QMenu* fileMenu = menuBar_->actions()[FilePopupEntry]->menu();
    // The second round only passes if Esc left the bar idle after the first.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(top, Qt::Key_F, Qt::AltModifier);
        PumpQueued(frame_);
        ASSERT_TRUE(PumpUntil([fileMenu] { return fileMenu->isVisible(); })) << "round " << round;
        QTest::keyClick(fileMenu, Qt::Key_Escape);
        ASSERT_TRUE(PumpUntil([fileMenu] { return !fileMenu->isVisible(); })) << "round " << round;
    }
}

TEST_F(QtFrameTest, CloseBoxAsksTheProgramAndTheWindowGoesWhenItSaysSo) {
    OpenFrame();
    TopWidgetOf(frame_)->close();
    PumpQueued(frame_);
    // The close box reaches the program only as WM_CLOSE; with the default procedure the window is
    // then destroyed, its Qt widget is gone, and frame_ is cleared so TearDown skips it.
    EXPECT_EQ(CountReceived(frame_, WM_CLOSE), 1);
    // DefWindowProcA destroyed it on WM_CLOSE.
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_EQ(TopWidgetOf(frame_), nullptr);
    frame_ = nullptr;
}

}  // namespace
