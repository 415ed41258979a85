// What a person at the viewer should see after each of their actions, worked
// out on its own from the rules of the keys, commands, tile selector and
// About box: the view numbers, the selector's boxes, label and number fields,
// where the keyboard focus is, which windows are open, which menu pop-up is
// open and how many frames have been drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "geometry/tiles.h"
#include "platform/headless/headless.h"
#include "platform/win32.h"

enum class FocusKind { None, Main, SelectorControl, AboutOk };

// The selector's two group boxes share the id -1: the model names them apart.
inline constexpr int TilesGroupBoxInModel = -2;
inline constexpr int PresetsGroupBoxInModel = -3;

struct FocusModel {
    FocusKind kind = FocusKind::Main;
    int control = 0;       // the selector control, for SelectorControl
    int selectorLife = 0;  // which opening of the selector that control belongs to
    friend bool operator==(const FocusModel&, const FocusModel&) = default;
};

// The menu bar as the keyboard walks it: the highlighted place (-1 while
// the bar is idle; the system menu's place counts as one, left of the first
// title), the menus down as item positions from the bar inwards, and in
// each the highlighted item (-1 for none).
struct MenuWalk {
    int title = -1;
    std::vector<int> open;
    std::vector<int> highlighted;
    bool altAlone = false;  // Alt went down in the menus with no key since
};

// An item chosen in the menus: a WM_COMMAND of the program's own menus, or
// a WM_SYSCOMMAND of the system menu.
struct MenuChoice {
    UINT command = 0;
    bool system = false;
    friend bool operator==(const MenuChoice&, const MenuChoice&) = default;
};

// Fields 1085..1091 in order.
inline constexpr int StatusFieldCount = 7;

struct SessionModel {
    // The view. The distance is kept wider than the program's own integer so
    // that a wrap past the 32-bit limits shows as a difference.
    std::int64_t distance = 80;
    int step = 1, clip = 1, latitude = 0, longitude = 0, yaw = 0, pitch = 0, roll = 0, lookAround = 0;
    float grey = 0.25f;

    // The selection: what is drawn, what the boxes show, the preset label.
    bool tiles[TileCount] = {};
    bool boxes[TileCount] = {};
    std::string label;

    bool selectorOpen = true;
    int selectorLife = 1;
    std::string fields[StatusFieldCount];

    bool aboutOpen = false;
    FocusModel focusBeforeAbout;
    FocusModel focus;
    MenuWalk menu;
    // Items the menus chose: their commands are posted behind every key the
    // person typed in the same go, and carried out after them.
    std::vector<MenuChoice> chosenCommands;

    int wheelRest = 0;  // fractions of a wheel notch not yet turned into a step

    int width = 512, height = 512;
    bool invalidated = false;
    int swaps = 1;  // the first frame is drawn while the window is shown
    bool ended = false;
};

// The state right after start-up, once the loop has given the focus to the
// main window.
SessionModel StartModel();

// Each Expect function changes the model as the person's action should
// change the program, and returns whether the window system should accept
// the action at all (a click on a disabled or closed window is refused).
void ExpectKey(SessionModel& m, WORD vk, const char* text, unsigned modifiers, int repeats);
bool ExpectMenuClick(SessionModel& m, UINT command);
bool ExpectSelectorClick(SessionModel& m, int control);
bool ExpectSelectorCloseBox(SessionModel& m);
bool ExpectAboutClose(SessionModel& m);  // its "OK" or its close box
bool ExpectMainClientClick(SessionModel& m);
bool ExpectMainCloseBox(SessionModel& m);
void ExpectResize(SessionModel& m, int width, int height);
// The left button goes down at one point of the picture and comes up at
// another after any motion: the eye moves as far as the two points are
// apart. The wheel turns by delta. Both in mouse_model.cpp.
bool ExpectDrag(SessionModel& m, int fromX, int fromY, int toX, int toY);
bool ExpectWheel(SessionModel& m, int delta);
// The test itself moved the distance (no person can reach the 32-bit limits
// by hand) and asked for a repaint.
void ExpectDistanceSet(SessionModel& m, int value);
// Once everything an action caused has been handled: the commands the menus
// posted, then the paint, if one is due.
void ExpectPaint(SessionModel& m);

// The menus, in menu_model.cpp. While they are walked every key is theirs.
bool MenuWalked(const SessionModel& m);
// What the menu bar shows, as the window system's view gives it.
MenuBarView MenuShown(const SessionModel& m);
// The main window's system menu key: 0 for menu mode (F10 or Alt alone),
// ' ' for Alt+Space (the system menu down), else a title's mnemonic.
void EnterMenus(SessionModel& m, unsigned character);
void EndMenus(SessionModel& m);
// A key going down and up while the menus are walked; an item the key
// chooses adds its command to *chosen, to be carried out after the key.
void MenuKeyDown(SessionModel& m, WORD vk, const char* text, bool alt, std::vector<MenuChoice>* chosen);
void MenuKeyUp(SessionModel& m, WORD vk);
