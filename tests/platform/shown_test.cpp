// What the screen shows follows every change the program makes: captions and
// control texts, the greying of a window under a modal box, the keyboard
// focus of windows that are hidden or gone, a menu pop-up put away by a
// choice. The headless view is the backend's record of what the core told
// the screen, so a change the core keeps to itself shows here as a stale
// picture.
#include "platform_fixture.h"

namespace fixture {
namespace {

using ShownOnScreen = Platform;

TEST_F(ShownOnScreen, TextsSetByTheProgramAreShownWhereTheyWereSet) {
    HWND frame = CreateFrame();
    HWND selector = CreateSelector(frame);
    ASSERT_NE(selector, nullptr);
    struct Case {
        const char* name;
        HWND target;
        const char* text;
    };
    const Case cases[] = {
        {"frame caption", frame, "morvat 2"},
        {"frame caption in half-width katakana", frame, "ﾊﾞｰｼﾞｮﾝ情報"},
        {"dialog caption", selector, "タイル"},
        {"dialog caption emptied", selector, ""},
        {"static field", GetDlgItem(selector, StatusField), "24: De1f1"},
        {"push button", GetDlgItem(selector, PresetButton), "2: B"},
        {"check box", GetDlgItem(selector, CheckA), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.target, nullptr);
        ASSERT_TRUE(SendMessageA(c.target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text)));
        EXPECT_EQ(HeadlessWindowText(c.target), c.text);
    }
    EXPECT_EQ(HeadlessFindTopLevel("ﾊﾞｰｼﾞｮﾝ情報"), frame);
    EXPECT_EQ(HeadlessFindTopLevel("morvat"), nullptr) << "the first caption is gone";
    EXPECT_EQ(HeadlessFindTopLevel("morvat tile selector"), nullptr);
    EXPECT_EQ(HeadlessDialogItemText(selector, StatusField), "24: De1f1");
    EXPECT_EQ(HeadlessDialogItemText(selector, PresetButton), "2: B");
    EXPECT_EQ(HeadlessDialogItemText(selector, CheckA), "");
}

TEST_F(ShownOnScreen, AModalBoxGreysItsOwnerOnlyWhileItIsUp) {
    HWND frame = CreateFrame();
    EndDialogOnCommand = true;
    EXPECT_TRUE(HeadlessIsEnabled(frame));
    bool ownerShownEnabled = true;
    bool boxShownEnabled = false;
    HeadlessScript({
        [&] {
            HWND box = HeadlessFindTopLevel("ﾊﾞｰｼﾞｮﾝ情報");
            ownerShownEnabled = HeadlessIsEnabled(frame);
            boxShownEnabled = HeadlessIsEnabled(box);
            HeadlessClickDialogItem(box, IDOK);
        },
    });
    EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCEA(AboutDialog), frame, RecordingDialogProc, 0), IDOK);
    EXPECT_FALSE(ownerShownEnabled);
    EXPECT_TRUE(boxShownEnabled);
    EXPECT_TRUE(HeadlessIsEnabled(frame));
    EXPECT_FALSE(HeadlessRanOutOfInput());
}

TEST_F(ShownOnScreen, AWindowHiddenOrGoneShowsNoFocus) {
    HWND frame = CreateFrame();
    ASSERT_EQ(HeadlessFocus(), frame);
    ShowWindow(frame, SW_HIDE);
    EXPECT_EQ(HeadlessFocus(), nullptr);
    ShowWindow(frame, SW_SHOW);
    EXPECT_EQ(HeadlessFocus(), frame);

    HWND selector = CreateSelector(frame);
    HWND box = GetDlgItem(selector, CheckB);
    ASSERT_NE(box, nullptr);
    SetFocus(box);
    EXPECT_EQ(HeadlessFocus(), box);
    DestroyWindow(selector);
    EXPECT_EQ(HeadlessFocus(), frame) << "back to the owner";
    DestroyWindow(frame);
    EXPECT_EQ(HeadlessFocus(), nullptr);
}

TEST_F(ShownOnScreen, ChoosingAnItemPutsItsPopupAway) {
    HWND frame = CreateFrame();
    HWND noSelector = nullptr;
    HeadlessTypeChar('v', AltKey);
    RunLoop(&noSelector, nullptr);
    ASSERT_EQ(HeadlessOpenMenuPopup(frame), "表示(&V)");
    ASSERT_TRUE(HeadlessClickMenuItem(frame, BlackCommand));
    EXPECT_EQ(HeadlessOpenMenuPopup(frame), "");
    HeadlessTypeChar('v', AltKey);
    RunLoop(&noSelector, nullptr);
    EXPECT_EQ(HeadlessOpenMenuPopup(frame), "表示(&V)") << "the same letter opens it again";
}

}  // namespace
}  // namespace fixture
