// Menu bars made from menu resources and their items' states.
#include "platform/core/internal.h"

namespace core {

namespace {

// The entry index of an item named by position: the position-th entry at
// the menu bar's own level.
int FindMenuPosition(const Menu& menu, UINT position) {
    // Only entries at the bar's own level (depth 0) are counted, so items inside pop-ups are
    // skipped. For example, entries at depths 0, 1, 1, 0 put position 1 at index 3. A position
    // past the last title gives -1.
    UINT seen = 0;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (menu.items[i].depth != 0) continue;
        if (seen == position) return static_cast<int>(i);
        ++seen;
    }
    return -1;
}

}  // namespace

// Each resource entry is copied into a new menu stored under a fresh handle. A null text becomes
// an empty string, and separators get MFT_SEPARATOR. The menu's window is left null here.
HMENU CreateMenuFromResource(const MenuResource& resource) {
    Menu menu;
    for (const MenuEntry& entry : resource.entries) {
        MenuItem item{entry.kind, entry.depth, entry.id, entry.text != nullptr ? entry.text : ""};
        if (entry.kind == MenuEntryKind::Separator) item.type = MFT_SEPARATOR;
        menu.items.push_back(item);
    }
    HMENU handle = MakeHandle<HMENU>(NewHandleValue());
    Core().menus.emplace(HandleValue(handle), std::move(menu));
    return handle;
}

// The text pointers point into the menu's own strings. They stay valid only while those items are
// neither changed nor erased.
std::vector<MenuEntry> MenuEntriesForBackend(const Menu& menu) {
    std::vector<MenuEntry> entries;
    entries.reserve(menu.items.size());
    for (const MenuItem& item : menu.items)
        entries.push_back(MenuEntry{item.depth, item.kind, item.id,
                                    item.kind == MenuEntryKind::Separator ? nullptr : item.text.c_str()});
    return entries;
}

Menu* FindMenu(HMENU handle) {
    if (handle == nullptr) return nullptr;
    auto found = Core().menus.find(HandleValue(handle));
    return found == Core().menus.end() ? nullptr : &found->second;
}

// Both the bar and the system menu are erased from the table and the fields cleared, so FindMenu
// on either old handle gives null afterwards.
void DestroyMenuOf(Window& window) {
    if (window.menu != nullptr) Core().menus.erase(HandleValue(window.menu));
    if (window.systemMenu != nullptr) Core().menus.erase(HandleValue(window.systemMenu));
    window.menu = nullptr;
    window.systemMenu = nullptr;
}

// Only entries of kind Item match, so a pop-up or separator with the same id is skipped. The first
// match in entry order wins.
int FindMenuCommand(const Menu& menu, UINT command) {
    for (std::size_t i = 0; i < menu.items.size(); ++i)
        if (menu.items[i].kind == MenuEntryKind::Item && menu.items[i].id == command) return static_cast<int>(i);
    return -1;
}

}  // namespace core

HMENU GetMenu(HWND handle) {
    core::Window* window = core::FindWindowObject(handle);
    return window != nullptr ? window->menu : nullptr;
}

BOOL SetMenuItemInfoA(HMENU handle, UINT item, BOOL byPosition, const MENUITEMINFOA* info) {
    using namespace core;
    Menu* menu = FindMenu(handle);
    if (menu == nullptr || info == nullptr || info->cbSize != sizeof(MENUITEMINFOA)) return FALSE;
    // By position, only the titles at the bar's level count; by command, only items do.
    int index = byPosition ? FindMenuPosition(*menu, item) : FindMenuCommand(*menu, item);
    if (index < 0) return FALSE;
    MenuItem& entry = menu->items[static_cast<std::size_t>(index)];
    if ((info->fMask & MIIM_TYPE) != 0) {
        entry.type = info->fType;
        // A null text leaves the item's text as it was.
        if ((info->fType & MFT_SEPARATOR) == 0 && info->dwTypeData != nullptr) entry.text = info->dwTypeData;
    }
    if ((info->fMask & MIIM_STATE) != 0) entry.state = info->fState;
    // The backend is told only while the menu's window is alive; otherwise only the core's record
    // changes.
    Window* window = FindWindowObject(menu->window);
    if (window != nullptr)
        Core().backend->SetMenuItemLook(window->backend, index, entry.text.c_str(), (entry.type & MFT_RADIOCHECK) != 0,
                                        (entry.state & MFS_CHECKED) != 0);
    return TRUE;
}
