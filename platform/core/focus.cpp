// Keyboard focus and enabling: the focus is one window or control; a
// disabled window, or anything in a disabled top-level window, can't take it.
#include "platform/core/internal.h"

namespace core {

HWND MoveFocus(HWND target) {
    State& state = Core();
    HWND old = state.focus;
    if (old == target) return old;
    state.focus = target;
    if (FindWindowObject(old) != nullptr) SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(target), 0);
    Window* window = FindWindowObject(target);
    if (window != nullptr && state.focus == target) {
        Window* top = TopLevelOf(window);
        if (top != nullptr) top->lastFocus = target;
        if (top != nullptr)
            state.backend->SetFocus(top->backend, window->type == WindowType::Control ? window->controlIndex : -1);
        SendMessageA(target, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return old;
}

void EnableTopLevel(Window& window, bool enabled) {
    if (window.enabled == enabled) return;
    // A window disabled (a modal box over it) cancels its menus.
    if (!enabled && Core().menuTracking.window == window.handle) EndMenuTracking();
    window.enabled = enabled;
    Core().backend->EnableWindow(window.backend, enabled);
    SendMessageA(window.handle, WM_ENABLE, enabled ? TRUE : FALSE, 0);
}

}  // namespace core

HWND SetFocus(HWND target) {
    using namespace core;
    Window* window = FindWindowObject(target);
    if (window == nullptr || window->destroying || !AcceptsInput(window)) return nullptr;
    return MoveFocus(target);
}

HWND GetFocus() { return core::FindWindowObject(core::Core().focus) != nullptr ? core::Core().focus : nullptr; }

BOOL IsWindowEnabled(HWND handle) {
    core::Window* window = core::FindWindowObject(handle);
    return window != nullptr && window->enabled ? TRUE : FALSE;
}

namespace {

// Where the keyboard goes when a top-level window is activated: back to what
// had it last inside the window; else, in a dialog, its first tab stop; else
// the window itself.
HWND FocusOnActivation(core::Window& top) {
    using namespace core;
    Window* last = FindWindowObject(top.lastFocus);
    // A dialog's own focus is no control's: it counts as none.
    const bool dialogItself = last == &top && top.type == WindowType::Dialog;
    if (last != nullptr && !dialogItself && TopLevelOf(last) == &top && !last->destroying && AcceptsInput(last) &&
        (last->type != WindowType::Control || last->visible))
        return last->handle;
    if (top.type == WindowType::Dialog) {
        for (HWND handle : top.controls) {
            const Window* control = FindWindowObject(handle);
            if (control != nullptr && IsTabStop(*control)) return handle;
        }
    }
    return top.handle;
}

// The visible, enabled box that keeps a disabled window from input: a modal
// dialog it owns, the newest first.
core::Window* ModalBoxOf(const core::Window& owner) {
    using namespace core;
    for (auto it = Core().windows.rbegin(); it != Core().windows.rend(); ++it) {
        Window* candidate = it->second.get();
        if (candidate->type == WindowType::Dialog && candidate->owner == owner.handle && candidate->visible &&
            !candidate->destroying && AcceptsInput(candidate))
            return candidate;
    }
    return nullptr;
}

}  // namespace

void PlatformWindowActivated(HWND handle) {
    using namespace core;
    if (!Started()) return;
    Window* window = FindWindowObject(handle);
    if (window == nullptr || window->type == WindowType::Control || !window->visible || window->destroying) return;
    bool redirected = false;
    if (!AcceptsInput(window)) {
        window = ModalBoxOf(*window);
        if (window == nullptr) return;
        redirected = true;
    }
    // Menus close when their window is no longer the active one.
    if (Core().menuTracking.window != window->handle) EndMenuTracking();
    Window* focus = FindWindowObject(Core().focus);
    if (focus != nullptr && TopLevelOf(focus) == window) {
        // The keys go there already; but the desktop now shows the disabled
        // window as active, so the box is brought back to the front.
        if (redirected)
            Core().backend->SetFocus(window->backend, focus->type == WindowType::Control ? focus->controlIndex : -1);
        return;
    }
    SetFocus(FocusOnActivation(*window));
}
