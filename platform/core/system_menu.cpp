// The system menu every top-level window with WS_SYSMENU has, and the
// default handling of its commands. The layer builds it from the window's
// style: an overlapped window gets the placement commands its frame allows,
// a dialog only Move and Close. The texts are those of the Japanese system
// the program's own menus are written for.
#include "platform/core/internal.h"

namespace core {

namespace {

struct SystemItem {
    UINT command;  // 0 for the separator
    const char* text;
};

constexpr SystemItem RestoreItem{static_cast<UINT>(SC_RESTORE), "元のサイズに戻す(&R)"};
constexpr SystemItem MoveItem{static_cast<UINT>(SC_MOVE), "移動(&M)"};
constexpr SystemItem SizeItem{static_cast<UINT>(SC_SIZE), "サイズ変更(&S)"};
constexpr SystemItem MinimizeItem{static_cast<UINT>(SC_MINIMIZE), "最小化(&N)"};
constexpr SystemItem MaximizeItem{static_cast<UINT>(SC_MAXIMIZE), "最大化(&X)"};
constexpr SystemItem Separator{0, ""};
constexpr SystemItem CloseItem{static_cast<UINT>(SC_CLOSE), "閉じる(&C)\tAlt+F4"};

bool Sizable(const Window& window) { return window.type == WindowType::Frame; }

// Whether a command applies to the window as it is now.
bool Applies(const Window& window, UINT command) {
    const bool minimized = window.placement == WindowPlacement::Minimized;
    const bool maximized = window.placement == WindowPlacement::Maximized;
    switch (command) {
        case SC_RESTORE: return minimized || maximized;
        case SC_MOVE: return !maximized;
        case SC_SIZE: return (window.style & WS_THICKFRAME) != 0 && !minimized && !maximized;
        case SC_MINIMIZE: return (window.style & WS_MINIMIZEBOX) != 0 && !minimized;
        case SC_MAXIMIZE: return (window.style & WS_MAXIMIZEBOX) != 0 && !maximized;
        default: return true;
    }
}

void SetPlacement(Window& window, WindowPlacement placement) {
    if (window.placement == placement) return;
    window.placement = placement;
    Core().backend->SetPlacement(window.backend, placement);
}

}  // namespace

Menu* SystemMenuOf(Window& window) {
    if (window.type == WindowType::Control || (window.style & WS_SYSMENU) == 0) return nullptr;
    Menu* menu = FindMenu(window.systemMenu);
    if (menu == nullptr) {
        std::vector<SystemItem> items;
        if (Sizable(window)) items = {RestoreItem, MoveItem, SizeItem, MinimizeItem, MaximizeItem, Separator, CloseItem};
        else items = {MoveItem, Separator, CloseItem};
        Menu made;
        made.window = window.handle;
        made.items.push_back(MenuItem{MenuEntryKind::Popup, 0, 0, ""});
        for (const SystemItem& item : items) {
            MenuItem entry{item.command == 0 ? MenuEntryKind::Separator : MenuEntryKind::Item, 1, item.command,
                           item.text};
            if (item.command == 0) entry.type = MFT_SEPARATOR;
            made.items.push_back(entry);
        }
        window.systemMenu = MakeHandle<HMENU>(NewHandleValue());
        menu = &Core().menus.emplace(HandleValue(window.systemMenu), std::move(made)).first->second;
    }
    for (MenuItem& item : menu->items)
        if (item.kind == MenuEntryKind::Item) item.state = Applies(window, item.id) ? 0 : MFS_DISABLED;
    return menu;
}

std::vector<SystemMenuItemView> SystemMenuItemsForBackend(const Menu& menu) {
    std::vector<SystemMenuItemView> items;
    for (std::size_t i = 1; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        items.push_back(SystemMenuItemView{item.kind == MenuEntryKind::Separator ? 0 : item.id, item.text.c_str(),
                                           item.kind == MenuEntryKind::Item && (item.state & MFS_DISABLED) == 0});
    }
    return items;
}

bool DefaultPlacementCommand(Window& window, WPARAM command) {
    // A command that does not apply now (a Restore sent to a normal window)
    // does nothing, as the disabled item it stands for.
    const auto applies = [&window](WPARAM code) { return Applies(window, static_cast<UINT>(code)); };
    switch (command) {
        case SC_MINIMIZE:
            if (applies(command)) SetPlacement(window, WindowPlacement::Minimized);
            return true;
        case SC_MAXIMIZE:
            if (applies(command)) SetPlacement(window, WindowPlacement::Maximized);
            return true;
        case SC_RESTORE:
            if (applies(command)) SetPlacement(window, WindowPlacement::Normal);
            return true;
        case SC_MOVE:
        case SC_SIZE:
            if (applies(command)) Core().backend->BeginInteractiveMove(window.backend, command == SC_SIZE);
            return true;
        default:
            return false;
    }
}

}  // namespace core

BOOL IsIconic(HWND handle) {
    core::Window* window = core::FindWindowObject(handle);
    return window != nullptr && window->placement == WindowPlacement::Minimized ? TRUE : FALSE;
}

BOOL IsZoomed(HWND handle) {
    core::Window* window = core::FindWindowObject(handle);
    return window != nullptr && window->placement == WindowPlacement::Maximized ? TRUE : FALSE;
}

void PlatformPlacementChanged(HWND handle, WindowPlacement placement) {
    core::Window* window = core::FindWindowObject(handle);
    if (window == nullptr || window->type == core::WindowType::Control) return;
    window->placement = placement;
}
