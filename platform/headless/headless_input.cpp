// What the test person does: keys, clicks, closing and resizing, each
// reported through the same core input functions a real backend uses.
#include <cctype>

#include "platform/core/us_layout.h"
#include "platform/headless/headless_internal.h"

// Does nothing outside a start. A null text is sent as empty, and the key stays in keysDown until
// HeadlessKeyUp.
void HeadlessKeyDown(WORD vk, const char* text, unsigned modifiers) {
    headless::State* state = headless::Headless();
    if (state == nullptr) return;
    // A key that is already down goes down again as the keyboard repeats it.
    bool repeat = !state->keysDown.insert(vk).second;
    PlatformKey(vk, true, text != nullptr ? text : "", modifiers, repeat);
}

// A release never counts as a repeat and carries no text; releasing a key that was not down still
// reports the release.
void HeadlessKeyUp(WORD vk, unsigned modifiers) {
    headless::State* state = headless::Headless();
    if (state == nullptr) return;
    state->keysDown.erase(vk);
    PlatformKey(vk, false, "", modifiers, false);
}

// With repeats 2 the core sees one first press, two repeated presses and one release; zero or a
// negative count gives a single press and release.
void HeadlessPressKey(WORD vk, const char* text, unsigned modifiers, int repeats) {
    HeadlessKeyDown(vk, text, modifiers);
    for (int i = 0; i < repeats; ++i) HeadlessKeyDown(vk, text, modifiers);
    HeadlessKeyUp(vk, modifiers);
}

// A character the US layout has no key for is dropped without any key event. A shifted character
// adds ShiftKey, and a newline sends a carriage return as its text; with Control, 'c' (0x63)
// masked by 0x1F sends 0x03.
void HeadlessTypeChar(char c, unsigned modifiers) {
    LayoutKey key{};
    if (!UsLayoutKeyOf(c, &key)) return;
    if (key.shift) modifiers |= ShiftKey;
    char text[2] = {c, '\0'};
    if (c == '\n') text[0] = '\r';
    // With Control a letter types its control character.
    if ((modifiers & ControlKey) != 0 && std::isalpha(static_cast<unsigned char>(c)))
        text[0] = static_cast<char>(c & 0x1F);
    HeadlessPressKey(key.vk, text, modifiers);
}

// True only inside a start, and only when the core accepts the click.
bool HeadlessClick(HWND control) { return headless::Headless() != nullptr && PlatformControlClicked(control); }

// FindControl returns the first control with that id; an unknown dialog or id gives false without
// reaching the core.
bool HeadlessClickDialogItem(HWND dialog, int controlId) {
    // The person clicks the control they see with that id.
    const headless::Control* control = headless::FindControl(dialog, controlId);
    return control != nullptr && HeadlessClick(control->handle);
}

bool HeadlessClickMenuItem(HWND window, UINT command) {
    return headless::Headless() != nullptr && PlatformMenuItemChosen(window, command);
}

// Only a visible window's pop-up entry whose text matches exactly; plain items are skipped. It
// returns true once a title matches, whatever the core then does.
bool HeadlessClickMenuTitle(HWND window, const char* title) {
    const headless::State* state = headless::Headless();
    const headless::Window* own = headless::FindWindow(window);
    if (state == nullptr || own == nullptr || title == nullptr || !own->visible) return false;
    for (std::size_t i = 0; i < own->menu.size(); ++i) {
        const headless::MenuItem& item = own->menu[i];
        if (item.kind != MenuEntryKind::Popup || item.text != title) continue;
        const int entry = static_cast<int>(i);
        // A second click on the title of the pop-up that is down puts it away.
        if (state->menuWindow == window && !state->menuOpen.empty() && state->menuOpen.front() == entry)
            PlatformMenuClosed(window, entry);
        else
            PlatformMenuOpened(window, entry);
        return true;
    }
    return false;
}

// The system menu comes first: if this window holds it, only that menu closes. Otherwise, with no
// pop-up down, the highlighted title is closed instead.
void HeadlessCloseMenuPopup(HWND window) {
    const headless::State* state = headless::Headless();
    if (state != nullptr && state->systemMenuWindow == window) {
        PlatformSystemMenuClosed(window);
        return;
    }
    if (state == nullptr || state->menuWindow != window) return;
    PlatformMenuClosed(window, state->menuOpen.empty() ? state->menuTitle : state->menuOpen.front());
}

bool HeadlessClickCloseBox(HWND window) {
    return headless::Headless() != nullptr && PlatformCloseBoxPressed(window);
}

bool HeadlessClickClient(HWND window) { return headless::Headless() != nullptr && PlatformClientClicked(window); }

void HeadlessActivateWindow(HWND window) {
    if (headless::Headless() != nullptr) PlatformWindowActivated(window);
}

// Negative sizes and hidden or unknown windows are refused, while zero is allowed. The surface is
// resized before the core hears of it, so drawing done in response already has the new size.
bool HeadlessResizeClient(HWND window, int width, int height) {
    headless::Window* own = headless::FindWindow(window);
    if (own == nullptr || width < 0 || height < 0 || !own->visible) return false;
    headless::ResizeSurface(*own, width, height);
    PlatformClientResized(window, width, height);
    return true;
}
