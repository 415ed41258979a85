// What each display call shows, kept as the screen would keep it: a window's
// caption and greying, its controls' texts and check marks, its menu items'
// looks, the keyboard focus and the open menu-bar pop-up. The core names a
// control or a menu entry by its index in the window's description; an index
// the window never had changes nothing.
#include "platform/headless/headless_internal.h"

namespace headless {

namespace {

std::string TextOrEmpty(const char* text) { return text != nullptr ? text : std::string(); }

Control* ControlAt(Window& dialog, int controlIndex) {
    if (controlIndex < 0 || static_cast<std::size_t>(controlIndex) >= dialog.controls.size()) return nullptr;
    return &dialog.controls[static_cast<std::size_t>(controlIndex)];
}

// No window shows the focus any more once the one that showed it went.
void DropFocusShownBy(HWND window) {
    State& state = *Headless();
    if (state.focusWindow != window) return;
    state.focusWindow = nullptr;
    state.focus = nullptr;
}

}  // namespace

std::unique_ptr<Window> RecordNewWindow(const WindowDescription& description, std::uint64_t creation) {
    auto window = std::make_unique<Window>();
    window->handle = description.handle;
    window->kind = description.kind;
    window->templateId = description.templateId;
    window->creation = creation;
    window->title = TextOrEmpty(description.title);
    window->enabled = (description.style & WS_DISABLED) == 0;
    window->width = description.clientWidth;
    window->height = description.clientHeight;
    for (const ControlDescription& control : description.controls)
        window->controls.push_back(Control{control.handle, control.id, (control.style & WS_VISIBLE) != 0,
                                           TextOrEmpty(control.text), control.checked});
    for (const MenuEntry& entry : description.menu)
        window->menu.push_back(MenuItem{entry.kind, entry.id, TextOrEmpty(entry.text), false, false});
    return window;
}

void RecordShown(Window& window, bool visible) {
    window.visible = visible;
    if (!visible) DropFocusShownBy(window.handle);
}

void RecordGone(const Window& window) {
    DropFocusShownBy(window.handle);
    RecordMenuIdle(window.handle);
}

void RecordControlText(Window& dialog, int controlIndex, const char* text) {
    if (Control* control = ControlAt(dialog, controlIndex)) control->text = TextOrEmpty(text);
}

void RecordControlChecked(Window& dialog, int controlIndex, bool checked) {
    if (Control* control = ControlAt(dialog, controlIndex)) control->checked = checked;
}

void RecordFocus(const Window& window, int controlIndex) {
    State& state = *Headless();
    if (controlIndex < 0) {
        state.focusWindow = window.handle;
        state.focus = window.handle;
        return;
    }
    if (static_cast<std::size_t>(controlIndex) >= window.controls.size()) return;
    state.focusWindow = window.handle;
    state.focus = window.controls[static_cast<std::size_t>(controlIndex)].handle;
}

void RecordMenuItemLook(Window& window, int entryIndex, const char* text, bool radioForm, bool checked) {
    if (entryIndex < 0 || static_cast<std::size_t>(entryIndex) >= window.menu.size()) return;
    MenuItem& item = window.menu[static_cast<std::size_t>(entryIndex)];
    item.text = TextOrEmpty(text);
    item.radioForm = radioForm;
    item.checked = checked;
}

void RecordMenuTracking(const Window& window, const MenuTrackingView& view) {
    State& state = *Headless();
    if (view.title < 0) {
        RecordMenuIdle(window.handle);
        return;
    }
    // One bar is walked at a time.
    state.menuWindow = window.handle;
    state.menuTitle = view.title;
    state.menuOpen.assign(view.open.begin(), view.open.end());
    state.menuHighlighted.assign(view.highlighted.begin(), view.highlighted.end());
}

void RecordMenuIdle(HWND window) {
    State& state = *Headless();
    if (window == nullptr || state.menuWindow != window) return;
    state.menuWindow = nullptr;
    state.menuTitle = -1;
    state.menuOpen.clear();
    state.menuHighlighted.clear();
}

const Control* FindControl(HWND dialog, int controlId) {
    const Window* window = FindWindow(dialog);
    if (window == nullptr) return nullptr;
    for (const Control& control : window->controls)
        if (control.id == controlId) return &control;
    return nullptr;
}

const Control* FindControlByHandle(HWND control) {
    const State* state = Headless();
    if (state == nullptr || control == nullptr) return nullptr;
    for (const auto& entry : state->windows)
        for (const Control& shown : entry.second->controls)
            if (shown.handle == control) return &shown;
    return nullptr;
}

}  // namespace headless
