// Menu mode and open menus: how a person walks a menu bar with the keyboard
// (F10 or Alt alone, the arrows, Enter, Esc, mnemonic letters) and how the
// mouse's part (a title clicked, an item hovered, a click elsewhere) keeps
// the same record. While the bar is in menu mode or a menu is down, every
// key goes to the bar, never to a window procedure; the backend only shows
// the record (PlatformBackend::ShowMenuTracking) and reports the mouse.
#include <cctype>

#include "platform/core/internal.h"

namespace core {

namespace {

MenuTracking& Tracking() { return Core().menuTracking; }

const MenuItem& Entry(const Menu& menu, int index) { return menu.items[static_cast<std::size_t>(index)]; }

bool IsSelectable(const MenuItem& item) { return item.kind != MenuEntryKind::Separator; }

// The entries one pop-up holds (its children), in display order; for -1,
// the titles of the bar itself.
std::vector<int> ChildrenOf(const Menu& menu, int popup) {
    std::vector<int> children;
    const int count = static_cast<int>(menu.items.size());
    const int depth = popup < 0 ? 0 : Entry(menu, popup).depth + 1;
    for (int i = popup + 1; i < count; ++i) {
        const int entryDepth = Entry(menu, i).depth;
        if (entryDepth < depth) break;
        if (entryDepth == depth) children.push_back(i);
    }
    return children;
}

// The selectable entry `step` places after `from` among a pop-up's children,
// wrapping; from -1, stepping forward gives the first and back the last.
int Neighbour(const Menu& menu, int popup, int from, int step) {
    std::vector<int> children = ChildrenOf(menu, popup);
    const int count = static_cast<int>(children.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (children[static_cast<std::size_t>(i)] == from) at = i;
    if (at < 0) at = step > 0 ? -1 : count;
    for (int n = 1; n <= count; ++n) {
        const int i = ((at + step * n) % count + count) % count;
        const int candidate = children[static_cast<std::size_t>(i)];
        if (IsSelectable(Entry(menu, candidate))) return candidate;
    }
    return -1;
}

// The first of a pop-up's children whose mnemonic is the character; -1 for none.
int FindByMnemonic(const Menu& menu, int popup, unsigned character) {
    const unsigned wanted = static_cast<unsigned>(std::toupper(static_cast<int>(character)));
    for (int child : ChildrenOf(menu, popup))
        if (IsSelectable(Entry(menu, child)) && MenuMnemonic(Entry(menu, child).text) == wanted) return child;
    return -1;
}

// The bar's own menu, whatever place is walked; null for a window without one.
Menu* BarOf(Window* window) { return window != nullptr ? FindMenu(window->menu) : nullptr; }

// The menu the tracking's entries name: the bar's, or the system menu's
// while its place is the one walked.
Menu* TrackedMenu() {
    Window* window = FindWindowObject(Tracking().window);
    if (window == nullptr) return nullptr;
    return Tracking().system ? SystemMenuOf(*window) : BarOf(window);
}

void ShowSystemMenuIdle(Window& window) {
    Core().backend->ShowSystemMenu(window.backend, SystemMenuView{false, false, {}, -1});
}

void ShowTracking() {
    MenuTracking& tracking = Tracking();
    Window* window = FindWindowObject(tracking.window);
    if (window == nullptr) return;
    if (!tracking.system) {
        ShowSystemMenuIdle(*window);
        Core().backend->ShowMenuTracking(window->backend,
                                         MenuTrackingView{tracking.title, tracking.open, tracking.highlighted});
        return;
    }
    Core().backend->ShowMenuTracking(window->backend, MenuTrackingView{-1, {}, {}});
    Menu* menu = SystemMenuOf(*window);
    if (menu == nullptr) return;
    const std::vector<SystemMenuItemView> items = SystemMenuItemsForBackend(*menu);
    const bool open = !tracking.open.empty();
    // The backend counts the items from the first below the place.
    const int highlighted = open && tracking.highlighted.back() > 0 ? tracking.highlighted.back() - 1 : -1;
    Core().backend->ShowSystemMenu(window->backend, SystemMenuView{true, open, items, highlighted});
}

// Makes the system menu's place the one walked, its menu down from the
// keyboard when `open`; false for a window without a system menu.
bool GoToSystemMenu(Window& window, bool open) {
    Menu* menu = SystemMenuOf(window);
    if (menu == nullptr) return false;
    MenuTracking& tracking = Tracking();
    tracking.system = true;
    tracking.title = 0;
    tracking.open.clear();
    tracking.highlighted.clear();
    if (open) {
        tracking.open.push_back(0);
        tracking.highlighted.push_back(Neighbour(*menu, 0, -1, 1));
    }
    ShowTracking();
    return true;
}

// Opens the pop-up `popup` below what is open now, with its first item
// highlighted when the keyboard opened it and none when the mouse did.
void OpenBelow(const Menu& menu, int popup, bool byKeyboard) {
    MenuTracking& tracking = Tracking();
    if (!tracking.open.empty()) tracking.highlighted.back() = popup;
    tracking.open.push_back(popup);
    tracking.highlighted.push_back(byKeyboard ? Neighbour(menu, popup, -1, 1) : -1);
}

// Highlights a title and, for a pop-up, opens it from the keyboard.
void OpenTitle(const Menu& menu, int title) {
    MenuTracking& tracking = Tracking();
    tracking.title = title;
    tracking.open.clear();
    tracking.highlighted.clear();
    if (Entry(menu, title).kind == MenuEntryKind::Popup) OpenBelow(menu, title, true);
}

void Choose(HWND window, const MenuItem& item) {
    const bool system = Tracking().system;
    EndMenuTracking();
    if (system)
        Post(window, WM_SYSCOMMAND, item.id, 0);
    else
        Post(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item.id), 0), 0);
}

// Enter, or the mnemonic of an entry: an item is chosen, a pop-up opens.
// A greyed item chooses nothing, and yet ends the walk as a choice does:
// the menus go and menu mode with them.
void Activate(const Menu& menu, int entry) {
    const MenuItem& item = Entry(menu, entry);
    if (item.kind == MenuEntryKind::Popup) {
        if (Tracking().open.empty())
            OpenTitle(menu, entry);
        else
            OpenBelow(menu, entry, true);
        ShowTracking();
    } else if (item.kind == MenuEntryKind::Item && (item.state & MFS_DISABLED) != 0) {
        EndMenuTracking();
    } else if (item.kind == MenuEntryKind::Item) {
        Choose(Tracking().window, item);
    }
}

// A title named by its mnemonic, whatever is down: its menu drops from the
// keyboard, or a title that is an item is chosen.
void GoToTitle(const Menu& menu, int title) {
    MenuTracking& tracking = Tracking();
    tracking.title = title;
    tracking.open.clear();
    tracking.highlighted.clear();
    Activate(menu, title);
}

// Left or Right along the bar. The system menu is a place of its own
// before the first title: Right from the last title reaches it, Left from
// the first, and from it the bar goes on at either end.
void MoveToTitle(int step, bool open) {
    MenuTracking& tracking = Tracking();
    Window* window = FindWindowObject(tracking.window);
    if (window == nullptr) return;
    Menu* bar = BarOf(window);
    // A window without a bar, or without a title to go to: the system menu
    // is its only place, and the arrows stay there.
    if (bar == nullptr) return;
    std::vector<int> titles;
    for (int child : ChildrenOf(*bar, -1))
        if (IsSelectable(Entry(*bar, child))) titles.push_back(child);
    if (titles.empty()) return;
    if (tracking.system) {
        tracking.system = false;
        const int title = step > 0 ? titles.front() : titles.back();
        if (open) {
            OpenTitle(*bar, title);
        } else {
            tracking.title = title;
            tracking.open.clear();
            tracking.highlighted.clear();
        }
        ShowTracking();
        return;
    }
    const bool pastTheEnd = step > 0 ? tracking.title == titles.back() : tracking.title == titles.front();
    if (pastTheEnd && GoToSystemMenu(*window, open)) return;
    const int title = Neighbour(*bar, -1, tracking.title, step);
    if (title < 0) return;
    if (open) {
        OpenTitle(*bar, title);
    } else {
        tracking.title = title;
    }
    ShowTracking();
}

// The character a key types, for mnemonics: its text (a control character
// names nothing); with Alt, a keyboard that gives no text for the key still
// names the letter or digit of its code. 0 for none.
unsigned KeyCharacter(const MSG& msg, bool alt) {
    const KeyRecord* record = FindKeyRecord(msg.time);
    if (record != nullptr && !record->text.empty()) {
        const auto first = static_cast<unsigned char>(record->text[0]);
        return record->text.size() == 1 && std::isprint(first) != 0 ? first : 0;
    }
    const WPARAM code = msg.wParam;
    if (alt && ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))) return static_cast<unsigned>(code);
    return 0;
}

void KeyDown(const Menu& menu, const MSG& msg) {
    MenuTracking& tracking = Tracking();
    const bool alt = msg.message == WM_SYSKEYDOWN && (msg.lParam & AltKeyBit) != 0;
    const bool barOnly = tracking.open.empty();
    const int innermost = barOnly ? -1 : tracking.open.back();
    const int highlighted = barOnly ? -1 : tracking.highlighted.back();
    switch (msg.wParam) {
        case VK_MENU:
            tracking.altAlone = true;
            return;
        case VK_F10:
            EndMenuTracking();
            return;
        case VK_ESCAPE:
            if (barOnly) {
                EndMenuTracking();
                return;
            }
            // The innermost menu closes; a title whose menu closed stays
            // highlighted in menu mode.
            tracking.open.pop_back();
            tracking.highlighted.pop_back();
            ShowTracking();
            return;
        case VK_LEFT:
            if (tracking.open.size() > 1) {
                tracking.open.pop_back();
                tracking.highlighted.pop_back();
                ShowTracking();
            } else {
                MoveToTitle(-1, !barOnly);
            }
            return;
        case VK_RIGHT:
            if (highlighted >= 0 && Entry(menu, highlighted).kind == MenuEntryKind::Popup) {
                OpenBelow(menu, highlighted, true);
                ShowTracking();
            } else {
                MoveToTitle(1, !barOnly);
            }
            return;
        case VK_UP:
        case VK_DOWN:
            if (barOnly) {
                if (Entry(menu, tracking.title).kind == MenuEntryKind::Popup) OpenTitle(menu, tracking.title);
                ShowTracking();
            } else {
                tracking.highlighted.back() = Neighbour(menu, innermost, highlighted, msg.wParam == VK_DOWN ? 1 : -1);
                ShowTracking();
            }
            return;
        case VK_RETURN:
            if (barOnly) {
                Activate(menu, tracking.title);
            } else if (highlighted >= 0) {
                Activate(menu, highlighted);
            } else {
                // A menu the mouse opened, nothing pointed at yet: Enter
                // puts the menus away.
                EndMenuTracking();
            }
            return;
        default:
            break;
    }
    Window* window = FindWindowObject(tracking.window);
    if (window == nullptr) return;
    // Alt+Space opens the system menu from wherever the menus are.
    if (alt && msg.wParam == VK_SPACE) {
        GoToSystemMenu(*window, true);
        return;
    }
    const unsigned character = KeyCharacter(msg, alt);
    if (character == 0) return;
    // With Alt a letter names a title of the bar, whatever is open; without,
    // an entry of the innermost open menu, or in menu mode a title.
    if (alt || barOnly) {
        Menu* bar = BarOf(window);
        const int found = bar != nullptr ? FindByMnemonic(*bar, -1, character) : -1;
        if (found < 0) return;
        tracking.system = false;
        GoToTitle(*bar, found);
        return;
    }
    const int found = FindByMnemonic(menu, innermost, character);
    if (found >= 0) Activate(menu, found);
}

}  // namespace

unsigned MenuMnemonic(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    }
    return 0;
}

bool MenuTrackingActive() { return FindWindowObject(Tracking().window) != nullptr; }

void EndMenuTracking() {
    MenuTracking& tracking = Tracking();
    Window* window = FindWindowObject(tracking.window);
    const bool system = tracking.system;
    tracking = MenuTracking{};
    if (window == nullptr) return;
    if (system) ShowSystemMenuIdle(*window);
    Core().backend->ShowMenuTracking(window->backend, MenuTrackingView{-1, {}, {}});
}

void EnterMenuMode(Window& window, unsigned character) {
    if (!AcceptsInput(&window) || !window.visible) return;
    if (character == ' ') {
        if (SystemMenuOf(window) == nullptr) return;
        if (MenuTrackingActive() && Tracking().window != window.handle) EndMenuTracking();
        Tracking().window = window.handle;
        Tracking().altAlone = false;
        GoToSystemMenu(window, true);
        return;
    }
    Menu* menu = FindMenu(window.menu);
    if (menu == nullptr) return;
    int title = -1;
    if (character == 0) {
        title = Neighbour(*menu, -1, -1, 1);
    } else {
        title = FindByMnemonic(*menu, -1, character);
    }
    if (title < 0) return;
    if (MenuTrackingActive() && Tracking().window != window.handle) EndMenuTracking();
    Tracking().window = window.handle;
    Tracking().system = false;
    if (character == 0) {
        Tracking().title = title;
        Tracking().open.clear();
        Tracking().highlighted.clear();
        ShowTracking();
        return;
    }
    GoToTitle(*menu, title);
}

void TrackMenuKey(const MSG& msg) {
    Menu* menu = TrackedMenu();
    if (menu == nullptr) {
        EndMenuTracking();
        return;
    }
    MenuTracking& tracking = Tracking();
    switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (msg.wParam != VK_MENU) tracking.altAlone = false;
            KeyDown(*menu, msg);
            return;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // Alt pressed and released alone leaves the menus, as it entered them.
            if (msg.wParam == VK_MENU && tracking.altAlone) {
                EndMenuTracking();
                return;
            }
            return;
        default:
            return;  // characters are the bar's too, and have no meaning of their own here
    }
}

}  // namespace core

// ---- What a backend reports of the mouse in menus -----------------------------

void PlatformMenuOpened(HWND handle, int entryIndex) {
    using namespace core;
    Window* window = FindWindowObject(handle);
    Menu* menu = window != nullptr ? FindMenu(window->menu) : nullptr;
    if (menu == nullptr || !AcceptsInput(window) || entryIndex < 0 ||
        static_cast<std::size_t>(entryIndex) >= menu->items.size() ||
        Entry(*menu, entryIndex).kind != MenuEntryKind::Popup)
        return;
    MenuTracking& tracking = Tracking();
    if (tracking.window == handle && !tracking.system) {
        for (int open : tracking.open)
            if (open == entryIndex) return;  // shown already, perhaps at the core's own request
    } else if (MenuTrackingActive()) {
        EndMenuTracking();
    }
    // The pop-ups that hold this one, outermost first.
    std::vector<int> path{entryIndex};
    for (int i = entryIndex - 1; i >= 0 && Entry(*menu, path.front()).depth > 0; --i)
        if (Entry(*menu, i).depth + 1 == Entry(*menu, path.front()).depth) path.insert(path.begin(), i);
    // A pop-up opened inside the open chain keeps the menus around it.
    std::vector<int> open;
    std::vector<int> highlighted;
    for (std::size_t level = 0; level < path.size(); ++level) {
        open.push_back(path[level]);
        highlighted.push_back(level + 1 < path.size() ? path[level + 1] : -1);
    }
    tracking.window = handle;
    tracking.system = false;
    tracking.title = path.front();
    tracking.open = open;
    tracking.highlighted = highlighted;
    tracking.altAlone = false;
    ShowTracking();
}

void PlatformMenuHighlighted(HWND handle, int entryIndex) {
    using namespace core;
    MenuTracking& tracking = Tracking();
    Menu* menu = TrackedMenu();
    if (menu == nullptr || tracking.window != handle || tracking.system || entryIndex < 0 ||
        static_cast<std::size_t>(entryIndex) >= menu->items.size())
        return;
    for (std::size_t level = 0; level < tracking.open.size(); ++level) {
        for (int child : ChildrenOf(*menu, tracking.open[level])) {
            if (child != entryIndex) continue;
            if (tracking.highlighted[level] == entryIndex && level + 1 == tracking.open.size()) return;
            // Pointing into an outer menu closes the menus below it, except
            // the one the pointed entry itself holds open.
            const bool holdsNext = level + 1 < tracking.open.size() && tracking.open[level + 1] == entryIndex;
            const std::size_t keep = holdsNext ? level + 2 : level + 1;
            tracking.open.resize(keep);
            tracking.highlighted.resize(keep);
            tracking.highlighted[level] = entryIndex;
            ShowTracking();
            return;
        }
    }
}

void PlatformMenuClosed(HWND handle, int entryIndex) {
    using namespace core;
    MenuTracking& tracking = Tracking();
    if (handle == nullptr || tracking.window != handle || tracking.system) return;
    // A click elsewhere in menu mode, where only the title is highlighted.
    if (tracking.open.empty() && entryIndex == tracking.title) {
        EndMenuTracking();
        return;
    }
    for (std::size_t level = 0; level < tracking.open.size(); ++level) {
        if (tracking.open[level] != entryIndex) continue;
        if (level == 0) {
            // The bar's menu went away without a choice (a click elsewhere):
            // the bar is idle again.
            EndMenuTracking();
        } else {
            tracking.open.resize(level);
            tracking.highlighted.resize(level);
            ShowTracking();
        }
        return;
    }
}

// ---- What a backend reports of the mouse in the system menu -------------------

bool PlatformSystemMenuChosen(HWND handle, UINT command) {
    using namespace core;
    Window* window = FindWindowObject(handle);
    if (window == nullptr || !AcceptsInput(window)) return false;
    Menu* menu = SystemMenuOf(*window);
    if (menu == nullptr) return false;
    const int index = FindMenuCommand(*menu, command);
    if (index < 0 || (Entry(*menu, index).state & MFS_DISABLED) != 0) return false;
    EndMenuTracking();
    Post(handle, WM_SYSCOMMAND, command, 0);
    return true;
}

void PlatformSystemMenuHighlighted(HWND handle, int itemIndex) {
    using namespace core;
    MenuTracking& tracking = Tracking();
    Menu* menu = TrackedMenu();
    if (menu == nullptr || tracking.window != handle || !tracking.system || tracking.open.empty()) return;
    const int entry = itemIndex + 1;  // the place is entry 0
    if (itemIndex < 0 || static_cast<std::size_t>(entry) >= menu->items.size() || !IsSelectable(Entry(*menu, entry)))
        return;
    if (tracking.highlighted.back() == entry) return;
    tracking.highlighted.back() = entry;
    ShowTracking();
}

void PlatformSystemMenuClosed(HWND handle) {
    using namespace core;
    if (handle != nullptr && Tracking().window == handle && Tracking().system) EndMenuTracking();
}
