// The headless backend's own records: what each window shows (its caption,
// whether it is greyed, its controls' texts and check marks, its menu bar's
// items), which window and control show the keyboard focus, which menu-bar
// pop-up is down, the GL surfaces and the picture of each window's last
// buffer swap, and the hooks a test set. The records are filled only by
// the calls the core makes through the backend table, so what a test reads
// as the person's view is what the core told the screen, never the core's
// own state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_hooks.h"
#include "platform/headless/offscreen_gl.h"

namespace headless {

// One dialog control as shown.
struct Control {
    HWND handle = nullptr;
    int id = -1;
    bool visible = false;  // from the template; the core never shows or hides a control
    std::string text;
    bool checked = false;
};

// One menu-bar entry as shown.
struct MenuItem {
    MenuEntryKind kind = MenuEntryKind::Item;
    UINT id = 0;
    std::string text;
    bool radioForm = false;
    bool checked = false;
};

struct Window {
    HWND handle = nullptr;
    WindowKind kind = WindowKind::Frame;
    UINT templateId = 0;
    std::uint64_t creation = 0;  // windows made before this one
    std::string title;
    bool enabled = true;
    std::vector<Control> controls;  // index as the core names them
    std::vector<MenuItem> menu;     // index as the core names them
    int width = 0;   // client size, which the GL surface follows
    int height = 0;
    int format = 0;  // pixel format, 0 until set
    OffscreenHandle surface = nullptr;
    bool visible = false;
    std::vector<std::uint8_t> picture;  // RGB, top row first
    int pictureWidth = 0;
    int pictureHeight = 0;
    int swapCount = 0;
    WindowPlacement placement = WindowPlacement::Normal;
    int interactiveMoves = 0;  // the window system's move or resize begun
    int interactiveSizes = 0;
};

// One item of a system menu as shown.
struct SystemMenuItem {
    UINT command = 0;
    std::string text;
    bool enabled = false;
};

struct Context {
    OffscreenHandle context = nullptr;
    int format = 0;
};

struct State {
    // The layer's pixel format n is the offscreen display's format n.
    OffscreenDisplay offscreen;
    std::map<HWND, std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<Context>> contexts;
    Window* currentWindow = nullptr;
    Context* currentContext = nullptr;
    HeadlessHooks hooks;
    bool ranOutOfInput = false;
    std::vector<MessageBoxRecord> messageBoxes;
    bool activateShownWindows = false;  // a desktop that activates each window as it appears
    std::set<WORD> keysDown;
    std::uint64_t windowsMade = 0;
    // The keyboard focus as shown: a window, or a control in it; null when
    // no window shows it.
    HWND focusWindow = nullptr;
    HWND focus = nullptr;
    // The one menu bar a person is walking, as shown: its highlighted title,
    // the pop-ups down and their highlighted entries (menu entry indices).
    HWND menuWindow = nullptr;
    int menuTitle = -1;
    std::vector<int> menuOpen;
    std::vector<int> menuHighlighted;
    // The system menu a person is walking, as shown: its window, whether its
    // pop-up is down, its items and the highlighted one.
    HWND systemMenuWindow = nullptr;
    bool systemMenuOpen = false;
    std::vector<SystemMenuItem> systemMenuItems;
    int systemMenuHighlighted = -1;
};

// Null before HeadlessStart and after HeadlessStop.
State* Headless();
Window* FindWindow(HWND handle);

// headless_records.cpp: what each display call shows.
std::unique_ptr<Window> RecordNewWindow(const WindowDescription& description, std::uint64_t creation);
void RecordShown(Window& window, bool visible);
void RecordGone(const Window& window);
void RecordControlText(Window& dialog, int controlIndex, const char* text);
void RecordControlChecked(Window& dialog, int controlIndex, bool checked);
void RecordFocus(const Window& window, int controlIndex);
void RecordMenuItemLook(Window& window, int entryIndex, const char* text, bool radioForm, bool checked);
void RecordMenuTracking(const Window& window, const MenuTrackingView& view);
void RecordMenuIdle(HWND window);
// A control of a dialog as shown, by its id or by its handle; null when none.
const Control* FindControl(HWND dialog, int controlId);
const Control* FindControlByHandle(HWND control);

// headless_gl.cpp
bool OpenDisplay(State& state);
void CloseDisplay(State& state);
// What the core chooses a pixel format from; none while the machine
// refuses to offer any.
std::span<const PixelFormatOffer> OfferedFormats();
bool SetFormat(Window& window, int format);
Context* CreateContext(Window& window);
bool MakeCurrent(Window* window, Context* context);
void DeleteContext(Context* context);
bool Swap(Window& window);
void ResizeSurface(Window& window, int width, int height);
void DestroySurface(Window& window);

}  // namespace headless
