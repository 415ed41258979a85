// What the test person sees: windows, texts, checks, focus, menu marks,
// message boxes and the pictures of the last buffer swaps, read from the
// backend's own records of what the core told the screen.
#include <algorithm>

#include "platform/headless/headless_internal.h"

// The map is ordered by handle, so windows are sorted by creation count to list them in the order
// they were made; hidden windows and dialogs are included, and controls never are.
std::vector<HWND> HeadlessTopLevelWindows() {
    std::vector<HWND> windows;
    const headless::State* state = headless::Headless();
    if (state == nullptr) return windows;
    std::vector<const headless::Window*> shown;
    shown.reserve(state->windows.size());
    for (const auto& entry : state->windows) shown.push_back(entry.second.get());
    std::sort(shown.begin(), shown.end(),
              [](const headless::Window* a, const headless::Window* b) { return a->creation < b->creation; });
    for (const headless::Window* window : shown) windows.push_back(window->handle);
    return windows;
}

// A window handle gives its caption, a control handle in any window gives its text, and any other
// handle gives an empty string.
std::string HeadlessWindowText(HWND window) {
    if (const headless::Window* found = headless::FindWindow(window)) return found->title;
    const headless::Control* control = headless::FindControlByHandle(window);
    return control != nullptr ? control->text : std::string();
}

// Returns the first window, in creation order, whose caption equals caption exactly; hidden
// windows count too.
HWND HeadlessFindTopLevel(const char* caption) {
    if (caption == nullptr) return nullptr;
    for (HWND window : HeadlessTopLevelWindows())
        if (HeadlessWindowText(window) == caption) return window;
    return nullptr;
}

// A control's visibility comes only from its template's WS_VISIBLE.
bool HeadlessIsVisible(HWND window) {
    if (const headless::Window* found = headless::FindWindow(window)) return found->visible;
    const headless::Control* control = headless::FindControlByHandle(window);
    return control != nullptr && control->visible;
}

// Only windows carry the enabled flag, so a control handle or an unknown handle reads as not
// enabled.
bool HeadlessIsEnabled(HWND window) {
    const headless::Window* found = headless::FindWindow(window);
    return found != nullptr && found->enabled;
}

std::string HeadlessDialogItemText(HWND dialog, int controlId) {
    const headless::Control* control = headless::FindControl(dialog, controlId);
    return control != nullptr ? control->text : std::string();
}

// Texts follow the core's control indices, empty ones included; an unknown dialog gives an empty
// list.
std::vector<std::string> HeadlessDialogTexts(HWND dialog) {
    std::vector<std::string> texts;
    if (const headless::Window* found = headless::FindWindow(dialog))
        for (const headless::Control& control : found->controls) texts.push_back(control.text);
    return texts;
}

bool HeadlessDialogItemChecked(HWND dialog, int controlId) {
    const headless::Control* control = headless::FindControl(dialog, controlId);
    return control != nullptr && control->checked;
}

// The handle is either a window, when no control has the focus, or a control inside it; null
// outside a start or when no window shows the focus.
HWND HeadlessFocus() {
    const headless::State* state = headless::Headless();
    return state != nullptr ? state->focus : nullptr;
}

// Only plain items match, never pop-up titles, and the first with that id wins; a miss returns a
// view whose first field is false.
MenuItemView HeadlessMenuItem(HWND window, UINT command) {
    if (const headless::Window* found = headless::FindWindow(window)) {
        for (const headless::MenuItem& item : found->menu)
            if (item.kind == MenuEntryKind::Item && item.id == command)
                return MenuItemView{true, item.text, item.radioForm, item.checked};
    }
    return MenuItemView{false, "", false, false};
}

// Lists every entry, pop-up titles included, in index order.
std::vector<std::string> HeadlessMenuBarTexts(HWND window) {
    std::vector<std::string> texts;
    if (const headless::Window* found = headless::FindWindow(window))
        for (const headless::MenuItem& item : found->menu) texts.push_back(item.text);
    return texts;
}

namespace {

// An index out of range, such as -1 for no title, reads as empty.
std::string EntryText(const headless::Window& window, int entry) {
    if (entry < 0 || static_cast<std::size_t>(entry) >= window.menu.size()) return std::string();
    return window.menu[static_cast<std::size_t>(entry)].text;
}

}  // namespace

// Names the pop-up at the front of menuOpen, and only for the window walking the bar.
std::string HeadlessOpenMenuPopup(HWND window) {
    const headless::State* state = headless::Headless();
    if (state == nullptr || window == nullptr || state->menuWindow != window || state->menuOpen.empty())
        return std::string();
    const headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? EntryText(*found, state->menuOpen.front()) : std::string();
}

// A system-menu walk in this window takes precedence over its menu bar: the title is
// HeadlessSystemMenuTitle and, while the pop-up is down, the highlighted item's text if its index
// is in range. Otherwise the bar's title, each pop-up down in recorded order, and the last
// highlighted entry; other windows get an empty view.
MenuBarView HeadlessMenuBar(HWND window) {
    MenuBarView view;
    const headless::State* state = headless::Headless();
    const headless::Window* found = headless::FindWindow(window);
    if (state == nullptr || found == nullptr) return view;
    if (state->systemMenuWindow == window) {
        view.title = HeadlessSystemMenuTitle;
        if (state->systemMenuOpen) {
            view.open.emplace_back(HeadlessSystemMenuTitle);
            const int at = state->systemMenuHighlighted;
            if (at >= 0 && static_cast<std::size_t>(at) < state->systemMenuItems.size())
                view.highlighted = state->systemMenuItems[static_cast<std::size_t>(at)].text;
        }
        return view;
    }
    if (state->menuWindow != window) return view;
    view.title = EntryText(*found, state->menuTitle);
    for (int entry : state->menuOpen) view.open.push_back(EntryText(*found, entry));
    if (!state->menuHighlighted.empty()) view.highlighted = EntryText(*found, state->menuHighlighted.back());
    return view;
}

// Empty unless this window's system pop-up is down.
std::vector<SystemMenuItemShown> HeadlessSystemMenu(HWND window) {
    std::vector<SystemMenuItemShown> items;
    const headless::State* state = headless::Headless();
    if (state == nullptr || state->systemMenuWindow != window || !state->systemMenuOpen) return items;
    for (const headless::SystemMenuItem& item : state->systemMenuItems) items.push_back({item.text, item.enabled});
    return items;
}

// A click on a system menu that is closed, or held by another window, never reaches the core.
bool HeadlessClickSystemMenuItem(HWND window, UINT command) {
    const headless::State* state = headless::Headless();
    if (state == nullptr || state->systemMenuWindow != window || !state->systemMenuOpen) return false;
    return PlatformSystemMenuChosen(window, command);
}

// An unknown window reads as Normal.
WindowPlacement HeadlessPlacement(HWND window) {
    const headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? found->placement : WindowPlacement::Normal;
}

int HeadlessInteractiveMoves(HWND window) {
    const headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? found->interactiveMoves : 0;
}

int HeadlessInteractiveSizes(HWND window) {
    const headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? found->interactiveSizes : 0;
}

// Outside a start a static empty list is returned, so the reference stays valid. Inside a start
// the reference lasts only until HeadlessStop, and later message boxes are appended to it.
const std::vector<MessageBoxRecord>& HeadlessMessageBoxes() {
    static const std::vector<MessageBoxRecord> none;
    return headless::Headless() != nullptr ? headless::Headless()->messageBoxes : none;
}

// The picture packs 3 bytes per pixel, top row first; in a 4-wide picture, (2, 1) starts at (1 * 4
// + 2) * 3 = 18, and the result has red in bits 16 to 23. Out-of-range points, and any point
// before the first swap (width 0), return 0, the same as black.
std::uint32_t HeadlessPixel(HWND window, int x, int y) {
    headless::Window* found = headless::FindWindow(window);
    if (found == nullptr || x < 0 || y < 0 || x >= found->pictureWidth || y >= found->pictureHeight) return 0;
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(found->pictureWidth) +
                      static_cast<std::size_t>(x)) * 3;
    return (std::uint32_t{found->picture[at]} << 16) | (std::uint32_t{found->picture[at + 1]} << 8) |
           std::uint32_t{found->picture[at + 2]};
}

// 0 for an unknown window and before the first swap.
int HeadlessFrameWidth(HWND window) {
    headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? found->pictureWidth : 0;
}

int HeadlessFrameHeight(HWND window) {
    headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? found->pictureHeight : 0;
}

// 0 for an unknown window and before the first swap.
int HeadlessSwapCount(HWND window) {
    headless::Window* found = headless::FindWindow(window);
    return found != nullptr ? found->swapCount : 0;
}
