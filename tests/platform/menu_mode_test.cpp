// Menu mode and open menus on the headless backend, as Win32 runs them: the
// keyboard paths of the shared table through the viewer's own menu bar, the
// mouse's part (a title clicked, a second click, the click that closes a
// menu and still lands), Alt+F4, and where the focus goes when a dialog is
// activated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_fixture.h"
#include "resources/ids.h"
#include "resources/resources.h"
#include "tests/support/menu_key_paths.h"

namespace {
// The id of the control that has the focus, for messages; -1 for another window.
int GetDlgCtrlIdOf(HWND focus, HWND dialog) {
    // Ids 0 to 1999 are tried with GetDlgItem. A null focus, a window outside the dialog, or a
    // control whose id is outside that range gives -1. It only feeds failure messages.
    for (int id = 0; id < 2000; ++id)
        if (focus != nullptr && GetDlgItem(dialog, id) == focus) return id;
    return -1;
}
}  // namespace

using namespace fixture;

namespace {

// The viewer's menu bar on a frame of its own that records what it gets.
const ResourceModule ViewerMenuModule = {{}, {&MorvatMenu, 1}, {}, {}, {}};

// What MenuFrameProc records. It is a global because a window procedure has nowhere else to put
// it. SetUp and each key path reset it.
struct Seen {
    int keyDowns = 0;
    std::vector<UINT> commands;
    std::vector<UINT> messages;
    std::vector<POINT> buttonDowns;
    std::vector<WPARAM> systemCommands;
};
Seen seen;

// Every message is appended before dispatch, so the order of the closing messages can be checked
// later on.
LRESULT MenuFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    seen.messages.push_back(message);
    switch (message) {
        // Key downs that reach the window are counted here. While menu mode holds the keys, this
        // count stays put.
        case WM_KEYDOWN: ++seen.keyDowns; return 0;
        case WM_COMMAND: seen.commands.push_back(LOWORD(wParam)); return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a WM_SYSCOMMAND code are masked off before comparing.
            // SC_KEYMENU is left out of the record because every Alt or F10 press raises it.
            // Everything still goes to DefWindowProcA, which runs menu mode and the placement
            // changes.
            if ((wParam & 0xFFF0) != SC_KEYMENU) seen.systemCommands.push_back(wParam & 0xFFF0);
            return DefWindowProcA(window, message, wParam, lParam);
        case WM_LBUTTONDOWN:
            // GET_X_LPARAM and GET_Y_LPARAM read the coordinates as signed values.
            seen.buttonDowns.push_back(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        // The frame's destruction posts WM_QUIT, so the closing tests see the loop wind down.
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    // Open popups are joined with " > " so that a mismatch in nested menus prints as one readable
    // chain. An empty list gives "".
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " > ") + text;
    return joined;
}

class MenuMode : public Platform {
protected:
    // The resource module holds only the viewer's menu, and the class names MainMenu from that
    // module, so the frame carries the viewer's menu bar. Handle runs last so each test starts
    // with the startup messages drained and the bar idle.
    void SetUp() override {
        Platform::SetUp();
        seen = Seen{};
        const HINSTANCE menus = RegisterResourceModule(&ViewerMenuModule);
        ASSERT_NE(menus, nullptr);
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(WNDCLASSEXA);
        windowClass.lpfnWndProc = MenuFrameProc;
        windowClass.hInstance = menus;
        windowClass.lpszMenuName = MAKEINTRESOURCEA(MainMenu);
        windowClass.lpszClassName = "MENUFRAME";
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
        frame = CreateWindowExA(0, "MENUFRAME", "morvat", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                                nullptr, nullptr, menus, nullptr);
        ASSERT_NE(frame, nullptr);
        ShowWindow(frame, SW_SHOWNORMAL);
        SetFocus(frame);
        Handle();
    }

    // Everything queued is handled; the loop ends when the person has
    // nothing more to do.
    void Handle() {
        // RunLoop takes the address of a dialog handle. A null handle means there is no modeless
        // dialog to route keys through.
        HWND noSelector = nullptr;
        RunLoop(&noSelector, nullptr);
    }

    void Press(const KeyStroke& key) {
        // A stroke with vk 0 stands for a mouse click on the menu title named by its text. Any
        // other stroke is a key press with its modifiers. Handle then runs, so each stroke acts on
        // the state the previous one left.
        if (key.vk == 0)
            EXPECT_TRUE(HeadlessClickMenuTitle(frame, key.text.c_str())) << key.text;
        else
            HeadlessPressKey(key.vk, key.text.c_str(), key.modifiers);
        Handle();
    }

    HWND frame = nullptr;
};

TEST_F(MenuMode, KeyPathsEndAsOnWin32) {
    // Each path from MenuKeyPaths lists strokes and the state they must end in: the selected
    // title, the chain of open popups, the highlighted item, the WM_COMMAND sent, the key downs
    // that reached the window, the system commands, and the window's placement.
    for (const MenuKeyPath& path : MenuKeyPaths()) {
        SCOPED_TRACE(path.name);
        seen = Seen{};
        for (const KeyStroke& key : path.keys) Press(key);
        const MenuBarView shown = HeadlessMenuBar(frame);
        EXPECT_EQ(shown.title, path.title);
        EXPECT_EQ(Joined(shown.open), Joined(path.open));
        EXPECT_EQ(shown.highlighted, path.highlighted);
        // A command of 0 in the table means no WM_COMMAND at all.
        EXPECT_EQ(seen.commands, path.command == 0 ? std::vector<UINT>{} : std::vector<UINT>{path.command});
        EXPECT_EQ(seen.keyDowns, path.windowKeyDowns);
        EXPECT_EQ(seen.systemCommands, path.systemCommands);
        const WindowPlacement placed = path.placed == Placed::Minimized   ? WindowPlacement::Minimized
                                       : path.placed == Placed::Maximized ? WindowPlacement::Maximized
                                                                          : WindowPlacement::Normal;
        EXPECT_EQ(HeadlessPlacement(frame), placed);
        // Leave the bar idle and the window in its place for the next path,
        // whatever this one left.
        HeadlessCloseMenuPopup(frame);
        ASSERT_EQ(HeadlessMenuBar(frame), MenuBarView{});
        // SC_RESTORE is sent straight to the frame, so the next path always starts from the normal
        // placement.
        if (placed != WindowPlacement::Normal) SendMessageA(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
        ASSERT_EQ(HeadlessPlacement(frame), WindowPlacement::Normal);
    }
}

TEST_F(MenuMode, TheSystemMenuOffersWhatTheWindowsPlacementAllows) {
    // Each pair is an item's text and whether it is enabled. The empty text is the separator.
    const std::vector<SystemMenuItemShown> normal = {
        {"元のサイズに戻す(&R)", false}, {"移動(&M)", true}, {"サイズ変更(&S)", true}, {"最小化(&N)", true},
        {"最大化(&X)", true}, {"", false}, {"閉じる(&C)\tAlt+F4", true}};
    const std::vector<SystemMenuItemShown> maximized = {
        {"元のサイズに戻す(&R)", true}, {"移動(&M)", false}, {"サイズ変更(&S)", false}, {"最小化(&N)", true},
        {"最大化(&X)", false}, {"", false}, {"閉じる(&C)\tAlt+F4", true}};
    const std::vector<SystemMenuItemShown> minimized = {
        {"元のサイズに戻す(&R)", true}, {"移動(&M)", true}, {"サイズ変更(&S)", false}, {"最小化(&N)", false},
        {"最大化(&X)", true}, {"", false}, {"閉じる(&C)\tAlt+F4", true}};
    const struct {
        WPARAM command;
        const std::vector<SystemMenuItemShown>* items;
    } cases[] = {{SC_RESTORE, &normal}, {SC_MAXIMIZE, &maximized}, {SC_MINIMIZE, &minimized}, {SC_RESTORE, &normal}};
    for (const auto& placement : cases) {
        SendMessageA(frame, WM_SYSCOMMAND, placement.command, 0);
        Press(keys::AltSpace());
        EXPECT_EQ(HeadlessSystemMenu(frame), *placement.items) << std::hex << placement.command;
        Press(keys::Plain(VK_ESCAPE));
        Press(keys::Plain(VK_ESCAPE));
    }
}

TEST_F(MenuMode, MoveAndSizeHandTheWindowToTheWindowSystem) {
    Press(keys::AltSpace());
    // The letter chooses the item by its mnemonic. Move and Size each start one interactive
    // operation, are recorded as SC_MOVE and SC_SIZE in that order, and end menu mode.
    Press(keys::Letter('m'));
    EXPECT_EQ(HeadlessInteractiveMoves(frame), 1);
    Press(keys::AltSpace());
    Press(keys::Letter('s'));
    EXPECT_EQ(HeadlessInteractiveSizes(frame), 1);
    EXPECT_EQ(seen.systemCommands, (std::vector<WPARAM>{SC_MOVE, SC_SIZE}));
    EXPECT_EQ(HeadlessMenuBar(frame), MenuBarView{});
}

TEST_F(MenuMode, TheSystemMenusCloseChosenWithTheMouseClosesTheWindow) {
    Press(keys::AltSpace());
    ASSERT_TRUE(HeadlessClickSystemMenuItem(frame, SC_CLOSE));
    // Choosing Close already took the menu down, so a second click finds no item.
    EXPECT_FALSE(HeadlessClickSystemMenuItem(frame, SC_CLOSE)) << "the menu went up with the choice";
    // The close the choice posted is only carried out once the queue is handled.
    Handle();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_EQ(seen.systemCommands, std::vector<WPARAM>{SC_CLOSE});
}

TEST_F(MenuMode, AMenuOpenedByAClickHasNothingHighlightedUntilAKey) {
    ASSERT_TRUE(HeadlessClickMenuTitle(frame, "表示(&V)"));
    // The click opens the popup with its own title in the chain and no item highlighted.
    EXPECT_EQ(HeadlessMenuBar(frame), (MenuBarView{"表示(&V)", {"表示(&V)"}, ""}));
    Press(keys::Plain(VK_DOWN));
    // Down highlights the first item, and Return at 645 sends that item's command. Neither key
    // becomes a key down for the window.
    EXPECT_EQ(HeadlessMenuBar(frame).highlighted, "タイルセレクタ(&S)");
    Press(keys::Plain(VK_RETURN));
    EXPECT_EQ(seen.commands, std::vector<UINT>{CommandTileSelector});
    EXPECT_EQ(seen.keyDowns, 0);
}

TEST_F(MenuMode, EscInAClickedMenuLeavesItsTitleForTheKeyboard) {
    ASSERT_TRUE(HeadlessClickMenuTitle(frame, "加速(&A)"));
    Press(keys::Plain(VK_ESCAPE));
    // Esc closes the popup but keeps its title selected, so Down reopens it with the first item
    // highlighted.
    EXPECT_EQ(HeadlessMenuBar(frame), (MenuBarView{"加速(&A)", {}, ""}));
    Press(keys::Plain(VK_DOWN));
    EXPECT_EQ(HeadlessMenuBar(frame), (MenuBarView{"加速(&A)", {"加速(&A)"}, "x1 (&1)"}));
    EXPECT_EQ(seen.keyDowns, 0) << "the Down opened the menu and went nowhere else";
}

TEST_F(MenuMode, ASecondClickOnTheTitlePutsTheMenuAway) {
    ASSERT_TRUE(HeadlessClickMenuTitle(frame, "表示(&V)"));
    ASSERT_TRUE(HeadlessClickMenuTitle(frame, "表示(&V)"));
    // The second click ends menu mode entirely, so the Down that follows reaches the window as an
    // ordinary key down.
    EXPECT_EQ(HeadlessMenuBar(frame), MenuBarView{});
    Press(keys::Plain(VK_DOWN));
    EXPECT_EQ(seen.keyDowns, 1);
}

TEST_F(MenuMode, TheClickThatClosesAMenuStillReachesTheWindow) {
    // Alt with the mnemonic letter opens the view menu without any click.
    Press(keys::AltLetter('v'));
    ASSERT_EQ(HeadlessOpenMenuPopup(frame), "表示(&V)");
    // The press inside the client area both closes the menu and is delivered as WM_LBUTTONDOWN
    // with the same coordinates.
    ASSERT_TRUE(HeadlessMouseDown(frame, 40, 30));
    ASSERT_TRUE(HeadlessMouseUp(frame, 40, 30));
    Handle();
    EXPECT_EQ(HeadlessMenuBar(frame), MenuBarView{});
    ASSERT_EQ(seen.buttonDowns.size(), 1u) << "the button went down in the window, as with no menu open";
    EXPECT_EQ(seen.buttonDowns[0].x, 40);
    EXPECT_EQ(seen.buttonDowns[0].y, 30);
    // With a menu still open, Left would move between titles. Here it is a plain key down.
    Press(keys::Plain(VK_LEFT));
    EXPECT_EQ(seen.keyDowns, 1) << "the menus are gone: keys reach the window again";
}

TEST_F(MenuMode, AltF4ClosesTheWindowThroughTheDefaultHandling) {
    // The text is empty because F4 types no character.
    HeadlessPressKey(VK_F4, "", AltKey);
    Handle();
    EXPECT_FALSE(IsWindow(frame));
    // The system command, then the close request, as the default procedure
    // turns one into the other.
    std::vector<UINT> closing;
    // Only the three closing messages are kept, since other messages come between them.
    for (UINT message : seen.messages)
        if (message == WM_SYSCOMMAND || message == WM_CLOSE || message == WM_DESTROY) closing.push_back(message);
    EXPECT_EQ(closing, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
}

TEST_F(MenuMode, NoKeyReachesAnotherWindowWhileTheMenusAreWalked) {
    HWND selector = CreateSelector(frame);
    ASSERT_NE(selector, nullptr);
    SetFocus(frame);
    // F10 enters menu mode with the first title selected.
    Press(keys::Plain(VK_F10));
    ASSERT_EQ(HeadlessMenuBar(frame).title, "ﾌｧｲﾙ(&F)");
    // A key posted to the dialog's control while the bar is walked is the bar's.
    SetFocus(GetDlgItem(selector, CheckA));
    Events.clear();
    HeadlessPressKey(VK_SPACE, " ", NoModifier);
    RunLoop(&selector, nullptr);
    EXPECT_EQ(CountOf(selector, WM_COMMAND), 0);
    EXPECT_EQ(HeadlessMenuBar(frame).title, "ﾌｧｲﾙ(&F)");
}

}  // namespace

// ---- A dialog activated: its focus ------------------------------------------------

namespace {

// This uses the plain Platform fixture, with no menu frame.
class DialogActivation : public Platform {};

TEST_F(DialogActivation, WithNoControlFocusedTheFirstTabStopTakesTheKeys) {
    HWND main = CreateFrame();
    HWND selector = CreateSelector(main);  // WM_INITDIALOG gives no control the focus
    ASSERT_NE(selector, nullptr);
    SetFocus(main);
    HeadlessActivateWindow(selector);  // a click on its title bar
    // The first tab stop, IDOK, takes the focus because no control had it.
    EXPECT_EQ(HeadlessFocus(), GetDlgItem(selector, IDOK));
    // Tab moves on from there: the first box, then the second.
    Events.clear();
    // Tab moves on to check box A, and Space checks it. Check box B is not touched.
    HeadlessPressKey(VK_TAB, "\t", NoModifier);
    HeadlessPressKey(VK_SPACE, " ", NoModifier);
    RunLoop(&selector, nullptr);
    EXPECT_EQ(HeadlessFocus(), GetDlgItem(selector, CheckA));
    EXPECT_TRUE(HeadlessDialogItemChecked(selector, CheckA));
    EXPECT_FALSE(HeadlessDialogItemChecked(selector, CheckB));
}

TEST_F(DialogActivation, SpaceAfterTheActivationPressesTheFirstTabStop) {
    HWND main = CreateFrame();
    HWND selector = CreateSelector(main);
    ASSERT_NE(selector, nullptr);
    SetFocus(main);
    HeadlessActivateWindow(selector);
    Events.clear();
    HeadlessPressKey(VK_SPACE, " ", NoModifier);
    RunLoop(&selector, nullptr);
    std::vector<WORD> commands;
    for (const Event& event : Events)
        if (event.window == selector && event.message == WM_COMMAND) commands.push_back(LOWORD(event.wParam));
    // Exactly one WM_COMMAND reaches the dialog: the one from the IDOK the activation focused.
    EXPECT_EQ(commands, std::vector<WORD>{IDOK});
}

TEST_F(DialogActivation, TheControlFocusedLastGetsTheKeysBack) {
    HWND main = CreateFrame();
    HWND selector = CreateSelector(main);
    ASSERT_NE(selector, nullptr);
    SetFocus(GetDlgItem(selector, CheckB));
    HeadlessActivateWindow(main);
    EXPECT_EQ(HeadlessFocus(), main);
    HeadlessActivateWindow(selector);
    // The focus in check box B is remembered across the deactivation and given back.
    EXPECT_EQ(HeadlessFocus(), GetDlgItem(selector, CheckB));
}

// The tile selector's own template, for its groups.
const ResourceModule SelectorModule = {{}, {}, {}, {&MorvatDialogs[1], 1}, {}};

// The commands SelectorProc receives. They are cleared before each path.
std::vector<int> Commands;
INT_PTR CALLBACK SelectorProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) Commands.push_back(LOWORD(wParam));
    // TRUE is returned only for WM_INITDIALOG. FALSE for everything else leaves the keys to the
    // default dialog handling.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

TEST_F(DialogActivation, ArrowsMoveWithinTheSelectorsGroups) {
    const HINSTANCE selectorModule = RegisterResourceModule(&SelectorModule);
    ASSERT_NE(selectorModule, nullptr);
    HWND main = CreateFrame();
    // Each path gets a fresh dialog with the focus on IDOK, and the dialog is destroyed
    // afterwards, so no focus or check state carries over. RunLoop runs after each key so the next
    // key sees the result.
    for (const DialogKeyPath& path : SelectorKeyPaths()) {
        SCOPED_TRACE(path.name);
        HWND selector =
            CreateDialogParamA(selectorModule, MAKEINTRESOURCEA(TileSelectorDialog), main, SelectorProc, 0);
        ASSERT_NE(selector, nullptr);
        SetFocus(GetDlgItem(selector, IDOK));
        Commands.clear();
        for (const KeyStroke& key : path.keys) {
            HeadlessPressKey(key.vk, key.text.c_str(), key.modifiers);
            RunLoop(&selector, nullptr);
        }
        // Paths name the focused control by id, or by its caption when focusCaption is set. In
        // that case the control only has to be a child of the dialog with that text.
        if (path.focusCaption == nullptr) {
            EXPECT_EQ(HeadlessFocus(), GetDlgItem(selector, path.focus)) << GetDlgCtrlIdOf(HeadlessFocus(), selector);
        } else {
            EXPECT_EQ(GetParent(HeadlessFocus()), selector);
            EXPECT_EQ(HeadlessWindowText(HeadlessFocus()), path.focusCaption)
                << GetDlgCtrlIdOf(HeadlessFocus(), selector);
        }
        EXPECT_EQ(Commands, path.commands);
        DestroyWindow(selector);
    }
}

TEST_F(DialogActivation, AltSpaceOpensTheDialogsSystemMenu) {
    HWND main = CreateFrame();
    HWND selector = CreateSelector(main);
    ASSERT_NE(selector, nullptr);
    SetFocus(GetDlgItem(selector, CheckA));
    HeadlessPressKey(VK_SPACE, " ", AltKey);
    RunLoop(&selector, nullptr);
    // The dialog's system menu offers only Move, a separator and Close. The bar view shows it as
    // "(system menu)" with Move highlighted.
    EXPECT_EQ(HeadlessSystemMenu(selector),
              (std::vector<SystemMenuItemShown>{{"移動(&M)", true}, {"", false}, {"閉じる(&C)\tAlt+F4", true}}));
    EXPECT_EQ(HeadlessMenuBar(selector), (MenuBarView{"(system menu)", {"(system menu)"}, "移動(&M)"}));
    // Down: past the separator to Close, which cancels the dialog.
    Events.clear();
    for (WORD vk : {VK_DOWN, VK_RETURN}) {
        // Return is sent with "\r" as its text. Down has no text.
        HeadlessPressKey(vk, vk == VK_RETURN ? "\r" : "", NoModifier);
        RunLoop(&selector, nullptr);
    }
    std::vector<WORD> commands;
    for (const Event& event : Events)
        if (event.window == selector && event.message == WM_COMMAND) commands.push_back(LOWORD(event.wParam));
    // Choosing Close sends a single IDCANCEL and leaves menu mode.
    EXPECT_EQ(commands, std::vector<WORD>{IDCANCEL});
    EXPECT_EQ(HeadlessMenuBar(selector), MenuBarView{});
}

TEST_F(DialogActivation, AltF4InADialogCancelsIt) {
    HWND main = CreateFrame();
    HWND selector = CreateSelector(main);
    ASSERT_NE(selector, nullptr);
    SetFocus(GetDlgItem(selector, CheckA));
    Events.clear();
    HeadlessPressKey(VK_F4, "", AltKey);
    RunLoop(&selector, nullptr);
    std::vector<WORD> commands;
    for (const Event& event : Events)
        if (event.window == selector && event.message == WM_COMMAND) commands.push_back(LOWORD(event.wParam));
    // Alt+F4 pressed while a control inside the dialog has the focus still reaches the dialog, as
    // one IDCANCEL.
    EXPECT_EQ(commands, std::vector<WORD>{IDCANCEL});
    EXPECT_TRUE(IsWindow(main)) << "only the dialog the key was typed in is asked to close";
}

}  // namespace
