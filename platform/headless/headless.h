// The headless backend: windows that live only in memory and an offscreen
// Mesa OpenGL context, driven by tests the way a person at the screen would
// drive the real thing. Every action goes through the same core paths as
// input from a real backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/win32.h"

// ---- Life ------------------------------------------------------------------
// Starts the layer on the headless backend (PlatformStart inside). Returns
// false when no offscreen GL is available.
bool HeadlessStart();
// PlatformStop, and forgets everything recorded.
void HeadlessStop();

// Whether the backend has told the core that no input will ever come again:
// the program waited and nobody at the screen had anything more to do (the
// wait then ends the loop as a quit request with exit code -1 would), so a
// test that forgot to close the program fails instead of hanging. Who sits at
// the screen is up to the tests (headless_hooks.h).
bool HeadlessRanOutOfInput();

// ---- Keyboard (to the focus window) ----------------------------------------
// The core's modifier bits, under the names the tests use.
enum KeyModifier : unsigned { NoModifier = 0, ShiftKey = InputShift, ControlKey = InputControl, AltKey = InputAlt };
// A key goes down with the text it produces (empty for keys that give none):
// WM_KEYDOWN, or WM_SYSKEYDOWN with Alt, is posted to the focus window;
// TranslateMessage makes WM_CHAR / WM_SYSCHAR from the text.
void HeadlessKeyDown(WORD vk, const char* text = "", unsigned modifiers = NoModifier);
void HeadlessKeyUp(WORD vk, unsigned modifiers = NoModifier);
// Down, then `repeats` auto-repeat downs, then up.
void HeadlessPressKey(WORD vk, const char* text = "", unsigned modifiers = NoModifier,
                      int repeats = 0);
// The key a character is typed with on a US keyboard layout and its
// modifiers, e.g. '?' -> VK_OEM_2 with Shift; used by HeadlessTypeChar.
void HeadlessTypeChar(char c, unsigned modifiers = NoModifier);

// ---- Mouse -----------------------------------------------------------------
// Clicks a push button or check box (an auto check box toggles itself first,
// then the dialog gets WM_COMMAND BN_CLICKED). Returns false for a control
// that cannot be clicked (hidden, disabled, owner disabled, dead).
bool HeadlessClick(HWND control);
bool HeadlessClickDialogItem(HWND dialog, int controlId);
// Clicks a menu item of a window's menu bar by command; WM_COMMAND is posted.
bool HeadlessClickMenuItem(HWND window, UINT command);
// Clicks a window's close box: WM_CLOSE for a window, WM_COMMAND IDCANCEL
// for a dialog.
bool HeadlessClickCloseBox(HWND window);
// Clicks into a window's client area (it takes the focus).
bool HeadlessClickClient(HWND window);
// The window manager activates a top-level window (its title bar clicked).
void HeadlessActivateWindow(HWND window);
// The left button down, the pointer moved, the button up, at (x, y) from
// the client origin of the window the pointer is over, or of the window that
// holds the mouse (outside its client area too, even negative). Down gives
// the window the keyboard focus first, as a click does. False when the
// window system refused the report (dead or disabled window; motion over
// another window while one holds the mouse).
bool HeadlessMouseDown(HWND window, int x, int y);
bool HeadlessMouseMove(HWND window, int x, int y);
bool HeadlessMouseUp(HWND window, int x, int y);
// The wheel turned by delta (120 a notch, positive away from the person)
// with the pointer at (x, y) over a window's client area.
bool HeadlessMouseWheel(HWND window, int delta, int x, int y);
// The person drags the frame until the client area is width x height
// (zero height as when minimised): WM_SIZE, and a repaint for CS_HREDRAW /
// CS_VREDRAW classes.
bool HeadlessResizeClient(HWND window, int width, int height);

// ---- What a person sees ----------------------------------------------------
// Read from what the core told the screen through the backend table, never
// from the core's own records.
// Top-level windows alive now, in creation order, and their captions.
std::vector<HWND> HeadlessTopLevelWindows();
std::string HeadlessWindowText(HWND window);
HWND HeadlessFindTopLevel(const char* caption);  // null when none
bool HeadlessIsVisible(HWND window);
// Whether a top-level window is shown enabled, not greyed out by a modal box.
bool HeadlessIsEnabled(HWND window);
// The text and check state of a dialog control.
std::string HeadlessDialogItemText(HWND dialog, int controlId);
bool HeadlessDialogItemChecked(HWND dialog, int controlId);
// Every control's text as a dialog shows it, in template order, so texts of
// controls without a number of their own (group boxes, labels) can be read.
std::vector<std::string> HeadlessDialogTexts(HWND dialog);
// The keyboard focus (a window or a control), null when none.
HWND HeadlessFocus();

struct MenuItemView {
    bool exists;
    std::string text;
    bool radioForm;  // MFT_RADIOCHECK
    bool checked;    // MFS_CHECKED
};
MenuItemView HeadlessMenuItem(HWND window, UINT command);
// The menu bar's entries as shown, in display order: pop-up titles and item
// texts, and an empty text for a separator.
std::vector<std::string> HeadlessMenuBarTexts(HWND window);
// The text of the menu-bar pop-up that is down on a window, e.g.
// "ﾌｧｲﾙ(&F)"; empty while none is.
std::string HeadlessOpenMenuPopup(HWND window);
// What the menu bar shows of a person walking it: the highlighted title,
// the texts of the pop-ups down (outermost first) and the highlighted entry
// of the innermost one; all empty while the bar is idle.
struct MenuBarView {
    std::string title;
    std::vector<std::string> open;
    std::string highlighted;
    friend bool operator==(const MenuBarView&, const MenuBarView&) = default;
};
// While a window's system menu is walked its place shows as the title
// HeadlessSystemMenuTitle, and its pop-up, when down, as an open menu of
// that name.
MenuBarView HeadlessMenuBar(HWND window);
inline constexpr const char* HeadlessSystemMenuTitle = "(system menu)";
// The items of the system menu shown down on a window (empty while none
// is): texts as shown ("" for a separator) and whether each is enabled.
struct SystemMenuItemShown {
    std::string text;
    bool enabled;
    friend bool operator==(const SystemMenuItemShown&, const SystemMenuItemShown&) = default;
};
std::vector<SystemMenuItemShown> HeadlessSystemMenu(HWND window);
// The person chooses an item of the system menu that is down with the
// mouse; false when none is down or the window system refused it.
bool HeadlessClickSystemMenuItem(HWND window, UINT command);
// How a top-level window is placed, as shown.
WindowPlacement HeadlessPlacement(HWND window);
// How many times the window system's interactive move, and resize, began.
int HeadlessInteractiveMoves(HWND window);
int HeadlessInteractiveSizes(HWND window);
// The person clicks a title of the bar, named by its text: its pop-up drops
// down, or goes up again when it was down.
bool HeadlessClickMenuTitle(HWND window, const char* title);
// The person clicks outside the menus where no window of the program is,
// closing the pop-up without a choice.
void HeadlessCloseMenuPopup(HWND window);

struct MessageBoxRecord {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};
// Every box shown since start (each was answered with IDOK).
const std::vector<MessageBoxRecord>& HeadlessMessageBoxes();

// The picture of the last SwapBuffers on a window's device context: pixel
// (x, y) from the top-left corner of the client area, as 0xRRGGBB.
std::uint32_t HeadlessPixel(HWND window, int x, int y);
int HeadlessFrameWidth(HWND window);
int HeadlessFrameHeight(HWND window);
// How many buffer swaps a window has had.
int HeadlessSwapCount(HWND window);

// ---- The desktop -------------------------------------------------------------
// From now on the desktop activates every top-level window the moment it is
// shown, as most window managers do, before the program handles anything
// else: a dialog that appears takes the focus unless the program takes it
// back. Off at start.
void HeadlessActivateWindowsAsShown(bool activate);
