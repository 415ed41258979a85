// Activation by the window manager: the keyboard focus follows the window the
// desktop shows as active, back to the control a dialog had last, and a
// window kept from input by a modal box hands the activation to the box.
#include "platform_fixture.h"

namespace fixture {
namespace {

using Activation = Platform;

TEST_F(Activation, FocusFollowsTheActivatedWindowBackToItsLastControl) {
    HWND frame = CreateFrame();
    HWND selector = CreateSelector(frame);
    ASSERT_NE(selector, nullptr);
    HWND checkB = GetDlgItem(selector, CheckB);
    ASSERT_NE(SetFocus(checkB), nullptr);
    ASSERT_NE(SetFocus(frame), nullptr);

    struct Case {
        const char* name;
        HWND activated;
        HWND focusAfter;
        int frameFocusMessages;  // WM_SETFOCUS and WM_KILLFOCUS the frame gets
    };
    const Case cases[] = {
        {"the dialog: its last control", selector, checkB, 1},
        {"the dialog again: nothing moves", selector, checkB, 0},
        {"the frame", frame, frame, 1},
        {"the frame again", frame, frame, 0},
        {"a dead handle", reinterpret_cast<HWND>(std::uintptr_t{0xDEAD}), frame, 0},
        {"a control is no top-level window", checkB, frame, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events.clear();
        HeadlessActivateWindow(c.activated);
        EXPECT_EQ(HeadlessFocus(), c.focusAfter);
        EXPECT_EQ(CountOf(frame, WM_SETFOCUS) + CountOf(frame, WM_KILLFOCUS), c.frameFocusMessages);
    }
    // Keys go where the focus went.
    HeadlessActivateWindow(selector);
    HeadlessPressKey(VK_TAB, "\t");
    HWND loopSelector = selector;
    RunLoop(&loopSelector, nullptr);
    EXPECT_EQ(HeadlessFocus(), GetDlgItem(selector, PresetButton)) << "Tab moved on from check box B";
    EXPECT_EQ(CountOf(frame, WM_KEYDOWN), 0);
}

TEST_F(Activation, AHiddenDialogIsNotActivated) {
    HWND frame = CreateFrame();
    HWND selector = CreateSelector(frame);
    ASSERT_NE(SetFocus(frame), nullptr);
    ShowWindow(selector, SW_HIDE);
    HeadlessActivateWindow(selector);
    EXPECT_EQ(HeadlessFocus(), frame);
}

TEST_F(Activation, AWindowDisabledByAModalBoxHandsActivationToTheBox) {
    HWND frame = CreateFrame();
    HWND selector = CreateSelector(frame);
    EndDialogOnCommand = true;
    InitDialogResult = TRUE;
    HWND box = nullptr;
    HWND okButton = nullptr;
    HWND focusAfterFrame = nullptr;
    HWND focusAfterSelector = nullptr;
    HWND focusAfterBox = nullptr;
    HeadlessScript({
        [&] {
            box = HeadlessFindTopLevel("ﾊﾞｰｼﾞｮﾝ情報");
            okButton = GetDlgItem(box, IDOK);
            // The selector is not kept from input by the box: it takes the keys.
            HeadlessActivateWindow(selector);
            focusAfterSelector = HeadlessFocus();
            // The frame is: its activation goes on to the box's OK button.
            HeadlessActivateWindow(frame);
            focusAfterFrame = HeadlessFocus();
            HeadlessActivateWindow(box);
            focusAfterBox = HeadlessFocus();
            HeadlessClickDialogItem(box, IDOK);
        },
    });
    ASSERT_NE(SetFocus(frame), nullptr);
    EXPECT_EQ(DialogBoxParamA(instance, MAKEINTRESOURCEA(AboutDialog), frame, RecordingDialogProc, 0), IDOK);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(focusAfterSelector == selector || GetParent(focusAfterSelector) == selector);
    ASSERT_NE(okButton, nullptr);
    EXPECT_EQ(focusAfterFrame, okButton);
    EXPECT_EQ(focusAfterBox, okButton);
    EXPECT_EQ(HeadlessFocus(), frame) << "the box gives the focus back when it closes";
}

}  // namespace
}  // namespace fixture
