// Top-level windows: creation in Win32 message order, showing, destruction
// (owned windows first), and the tear-down of everything at stop.
#include <algorithm>

#include "platform/core/internal.h"

namespace core {

namespace {
// The outer size a window gets when its creator leaves the choice to us.
constexpr int DefaultOuterWidth = 640;
// The width and height used when the creator passes CW_USEDEFAULT as the width.
constexpr int DefaultOuterHeight = 480;

// Only CreateWindowExA calls this, after its Started check, so the backend is present.
int Metric(int index) { return Core().backend->SystemMetric(index); }
}  // namespace

// Each pass rescans the map and takes the last eligible entry in map order. DestroyWindow erases
// records, takes owned windows with it and runs WM_DESTROY handlers that may change the map.
// Controls and windows already being destroyed are skipped, so the loop ends when no other
// top-level record remains.
void DestroyEverything() {
    State& state = Core();
    // Newest first, so that owned windows go before their owners.
    while (true) {
        HWND newest = nullptr;
        for (const auto& entry : state.windows)
            if (entry.second->type != WindowType::Control && !entry.second->destroying) newest = entry.second->handle;
        if (newest == nullptr) break;
        DestroyWindow(newest);
    }
    // No context is left current when the contexts are deleted. The core's record of the current
    // context is cleared even when the backend call is skipped.
    if (state.currentContext != nullptr) state.backend->MakeCurrent(nullptr, nullptr);
    state.currentContext = nullptr;
    for (auto& entry : state.contexts) state.backend->DeleteContext(entry.second.backend);
    state.contexts.clear();
}

}  // namespace core

// A parent must be a live window. A menu passed in must be known and not yet attached to a window.
HWND CreateWindowExA(DWORD, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE, void*) {
    using namespace core;
    if (!Started()) return nullptr;
    const WindowClass* windowClass = FindClass(className);
    if (windowClass == nullptr) return nullptr;
    if (parent != nullptr && FindWindowObject(parent) == nullptr) return nullptr;
    if (menu != nullptr && (FindMenu(menu) == nullptr || FindMenu(menu)->window != nullptr)) return nullptr;

    HMENU menuHandle = menu;
    // With no menu given, the class's numbered menu resource is built; a missing resource leaves
    // the window without a menu bar.
    if (menuHandle == nullptr && windowClass->menuId != 0) {
        const MenuResource* resource = FindMenuResource(windowClass->instance, windowClass->menuId);
        if (resource != nullptr) menuHandle = CreateMenuFromResource(*resource);
    }

    // As in Win32, CW_USEDEFAULT in the width picks both defaults and the height argument is
    // ignored: width CW_USEDEFAULT with height 300 gives 640 by 480.
    int outerWidth = width == CW_USEDEFAULT ? DefaultOuterWidth : width;
    int outerHeight = width == CW_USEDEFAULT ? DefaultOuterHeight : height;
    int frameX = (style & WS_THICKFRAME) ? Metric(SM_CXFRAME) : 0;
    int frameY = (style & WS_THICKFRAME) ? Metric(SM_CYFRAME) : 0;
    // WS_CAPTION is two bits, and a caption is counted only when both are set.
    int caption = ((style & WS_CAPTION) == WS_CAPTION) ? Metric(SM_CYCAPTION) : 0;
    int menuBar = menuHandle != nullptr ? Metric(SM_CYMENU) : 0;

    auto owned = std::make_unique<Window>();
    Window& window = *owned;
    window.handle = MakeHandle<HWND>(NewHandleValue());
    window.type = WindowType::Frame;
    window.owner = parent;
    window.proc = windowClass->proc;
    window.classStyle = windowClass->style;
    window.text = windowName != nullptr ? windowName : "";
    // WS_VISIBLE is held back so the window is shown only by the ShowWindow at the end, after
    // WM_CREATE and WM_SIZE.
    window.style = style & ~WS_VISIBLE;
    window.enabled = (style & WS_DISABLED) == 0;
    // The client area is the outer size less a frame on each side, the caption and the menu bar.
    // With frames of 4, a caption of 23 and a menu bar of 19, 640 by 480 gives 632 by 430. A size
    // smaller than the decorations gives 0.
    window.clientWidth = std::max(0, outerWidth - 2 * frameX);
    window.clientHeight = std::max(0, outerHeight - 2 * frameY - caption - menuBar);
    window.menu = menuHandle;
    HWND handle = window.handle;
    // The record enters the map, and the menu is tied to the window, before the backend window
    // exists, so lookups made during creation find them.
    Core().windows.emplace(HandleValue(handle), std::move(owned));
    if (Menu* menuRecord = FindMenu(menuHandle)) menuRecord->window = handle;

    std::vector<MenuEntry> entries;
    if (Menu* menuRecord = FindMenu(menuHandle)) entries = MenuEntriesForBackend(*menuRecord);
    Window* ownerWindow = FindWindowObject(parent);
    WindowDescription description{};
    description.handle = handle;
    description.kind = WindowKind::Frame;
    // The backend owner is the parent's top-level window, so a control given as parent is replaced
    // by its top-level window.
    description.owner = ownerWindow != nullptr ? TopLevelOf(ownerWindow)->backend : nullptr;
    description.title = window.text.c_str();
    description.style = style;
    // As with the width, x alone decides whether the backend chooses the position; y is then
    // ignored.
    description.defaultPosition = x == CW_USEDEFAULT;
    description.x = x == CW_USEDEFAULT ? 0 : x;
    description.y = x == CW_USEDEFAULT ? 0 : y;
    description.clientWidth = window.clientWidth;
    description.clientHeight = window.clientHeight;
    description.icon = FindIconResource(windowClass->icon);
    description.menu = entries;
    window.backend = Core().backend->CreateWindow(description);
    // On a backend failure the menu and the record are undone, and no message is sent.
    if (window.backend == nullptr) {
        DestroyMenuOf(window);
        Core().windows.erase(HandleValue(handle));
        return nullptr;
    }

    // The creator learns the handle only after WM_CREATE and WM_SIZE ran.
    if (SendMessageA(handle, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // Any send can destroy the window, so the record is looked up again after each one instead of
    // using window.
    Window* created = FindWindowObject(handle);
    if (created == nullptr) return nullptr;  // it destroyed itself while being created
    SendMessageA(handle, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(created->clientWidth), static_cast<WORD>(created->clientHeight)));
    if ((style & WS_VISIBLE) != 0 && FindWindowObject(handle) != nullptr) ShowWindow(handle, SW_SHOW);
    return FindWindowObject(handle) != nullptr ? handle : nullptr;
}

// Owned windows go first, by the same call. The depth is bounded by the
// ownership chain, and a window marked destroying is never entered twice.
// NOLINTNEXTLINE(misc-no-recursion)
BOOL DestroyWindow(HWND handle) {
    using namespace core;
    // Marking destroying first makes any nested call for this window, from an owned window or a
    // WM_DESTROY handler, return FALSE.
    Window* window = FindWindowObject(handle);
    if (window == nullptr || window->destroying || window->type == WindowType::Control) return FALSE;
    window->destroying = true;
    State& state = Core();

    // Handles are collected before any window is destroyed, because each recursive call erases its
    // own map entry.
    std::vector<HWND> owned;
    for (auto& entry : state.windows)
        if (entry.second->type != WindowType::Control && entry.second->owner == handle)
            owned.push_back(entry.second->handle);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) DestroyWindow(*it);

    // Only DestroyWindow removes records, and this one is guarded above.
    if (window->visible) {
        window->visible = false;
        state.backend->ShowWindow(window->backend, false);
    }
    SendMessageA(handle, WM_DESTROY, 0, 0);

    // Focus inside this window is cleared. It passes to the owner when the owner is alive, not
    // being destroyed and accepts input.
    Window* focus = FindWindowObject(state.focus);
    if (focus != nullptr && TopLevelOf(focus) == window) {
        state.focus = nullptr;
        Window* owner = FindWindowObject(window->owner);
        if (owner != nullptr && !owner->destroying && AcceptsInput(owner)) MoveFocus(owner->handle);
    }
    if (state.menuTracking.window == handle) EndMenuTracking();
    // Controls, device context and menu go before the backend window, and the record goes last;
    // window dangles after the erase.
    DestroyControls(*window);
    ForgetWindowDC(*window);
    DestroyMenuOf(*window);
    state.backend->DestroyWindow(window->backend);
    state.windows.erase(HandleValue(handle));
    return TRUE;
}

// Returns the earlier visibility. Any command but SW_HIDE shows, and a command that changes
// nothing returns without a backend call.
BOOL ShowWindow(HWND handle, int showCommand) {
    using namespace core;
    Window* window = FindWindowObject(handle);
    if (window == nullptr || window->type == WindowType::Control || window->destroying) return FALSE;
    BOOL wasVisible = window->visible ? TRUE : FALSE;
    bool show = showCommand != SW_HIDE;
    if (show == window->visible) return wasVisible;
    window->visible = show;
    Core().backend->ShowWindow(window->backend, show);
    if (show) {
        MarkNeedsPaint(*window);
        // Showing a frame activates it, and activation brings the focus.
        if (window->type == WindowType::Frame && AcceptsInput(window)) SetFocus(handle);
    } else {
        // Hiding a window that holds the focus passes it to an owner that accepts input, or else
        // to no window.
        Window* focus = FindWindowObject(Core().focus);
        if (focus != nullptr && TopLevelOf(focus) == window) {
            Window* owner = FindWindowObject(window->owner);
            MoveFocus(owner != nullptr && AcceptsInput(owner) ? owner->handle : nullptr);
        }
    }
    return wasVisible;
}

// Controls count as windows here, though DestroyWindow and ShowWindow refuse them.
BOOL IsWindow(HWND handle) { return core::FindWindowObject(handle) != nullptr ? TRUE : FALSE; }

HWND GetParent(HWND handle) {
    core::Window* window = core::FindWindowObject(handle);
    return window != nullptr ? window->owner : nullptr;
}

// Returns 0 for every index before start.
int GetSystemMetrics(int index) { return core::Started() ? core::Core().backend->SystemMetric(index) : 0; }

UINT GetDpiForWindow(HWND handle) {
    // A control answers with its top-level window's DPI. A window without a backend gives 0, and a
    // backend value of zero or less falls back to USER_DEFAULT_SCREEN_DPI.
    core::Window* window = core::TopLevelOf(core::FindWindowObject(handle));
    if (window == nullptr || window->backend == nullptr) return 0;
    int dpi = core::Core().backend->DotsPerInch(window->backend);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT GetDpiForSystem() {
    // USER_DEFAULT_SCREEN_DPI is returned before start and whenever the backend reports no
    // positive value.
    if (!core::Started()) return USER_DEFAULT_SCREEN_DPI;
    int dpi = core::Core().backend->DotsPerInch(nullptr);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}
