// The menu bar's height (SM_CYMENU) on the Qt backend is measured on the bars
// of the menus the program registered. A process of its own: the tall menu
// registered here would change every later frame of a shared session.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <initializer_list>

#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "tests/qt/qt_test_resources.h"
#include "tests/qt/qt_test_session.h"

namespace {

// A bar entry of two lines, which no one-line probe would be as tall as.
// clang-format off
const MenuEntry TwoLineBar[] = {
    // depth kind                id  text
    {0, MenuEntryKind::Popup,    0,  "二行の\nﾒﾆｭｰ(&T)"},
    {1, MenuEntryKind::Item,     1,  "項目(&I)"},
};
// clang-format on
const MenuResource TwoLineMenus[] = {{1, TwoLineBar}};
const ResourceModule TwoLineModule = {{}, TwoLineMenus, {}, {}, {}};

int QtBarHeight(std::initializer_list<const char*> texts) {
    QMenuBar bar;
    for (const char* text : texts) {
        bar.addMenu(QString::fromUtf8(text));
    }
    return bar.sizeHint().height();
}

TEST(QtMenuBarHeight, FollowsTheBarsOfTheRegisteredMenus) {
    START_QT_OR_SKIP();
    // The session registered the test module: its bar is one line.
    const int oneLine = GetSystemMetrics(SM_CYMENU);
    EXPECT_EQ(oneLine, QtBarHeight({"ﾌｧｲﾙ(&F)", "表示(&V)", "加速(&A)"}));

    ASSERT_NE(RegisterResourceModule(&TwoLineModule), nullptr);
    const int tallest = GetSystemMetrics(SM_CYMENU);
    EXPECT_EQ(tallest, QtBarHeight({"二行の\nﾒﾆｭｰ(&T)"}));
    EXPECT_GT(tallest, oneLine) << "the registered two-line bar entry is measured";

    // A frame made now gets a bar of the new height, and its client area
    // still comes out as the program computed it from the metric.
    const HWND frame = CreateTestFrame("menu bar height", 320, 200);
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    const QMenuBar* bar = TopWidgetOf(frame)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->height(), tallest);
    RECT client{};
    ASSERT_TRUE(GetClientRect(frame, &client));
    EXPECT_EQ(client.bottom - client.top, 200);
    EXPECT_EQ(GLWindowOf(frame)->height(), 200);
    DestroyWindow(frame);
}

}  // namespace
