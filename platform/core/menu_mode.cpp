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

Menu* TrackedMenu() {
    Window* window = FindWindowObject(Tracking().window);
    return window != nullptr ? FindMenu(window->menu) : nullptr;
}

void ShowTracking() {
    MenuTracking& tracking = Tracking();
    Window* window = FindWindowObject(tracking.window);
    if (window == nullptr) return;
    Core().backend->ShowMenuTracking(window->backend,
                                     MenuTrackingView{tracking.title, tracking.open, tracking.highlighted});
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
    EndMenuTracking();
    Post(window, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(item.id), 0), 0);
}

// Enter, or the mnemonic of an entry: an item is chosen, a pop-up opens.
void Activate(const Menu& menu, int entry) {
    const MenuItem& item = Entry(menu, entry);
    if (item.kind == MenuEntryKind::Popup) {
        if (Tracking().open.empty())
            OpenTitle(menu, entry);
        else
            OpenBelow(menu, entry, true);
        ShowTracking();
    } else if (item.kind == MenuEntryKind::Item && (item.state & MFS_DISABLED) == 0) {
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

void MoveToTitle(const Menu& menu, int step, bool open) {
    const int title = Neighbour(menu, -1, Tracking().title, step);
    if (title < 0) return;
    if (open) {
        OpenTitle(menu, title);
    } else {
        Tracking().title = title;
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
                MoveToTitle(menu, -1, !barOnly);
            }
            return;
        case VK_RIGHT:
            if (highlighted >= 0 && Entry(menu, highlighted).kind == MenuEntryKind::Popup) {
                OpenBelow(menu, highlighted, true);
                ShowTracking();
            } else {
                MoveToTitle(menu, 1, !barOnly);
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
            }
            return;
        default:
            break;
    }
    const unsigned character = KeyCharacter(msg, alt);
    if (character == 0) return;
    // With Alt a letter names a title of the bar, whatever is open; without,
    // an entry of the innermost open menu (or a title in menu mode).
    const int found = FindByMnemonic(menu, alt ? -1 : innermost, character);
    if (found < 0) return;
    if (alt || barOnly) {
        GoToTitle(menu, found);
    } else {
        Activate(menu, found);
    }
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
    tracking = MenuTracking{};
    if (window != nullptr)
        Core().backend->ShowMenuTracking(window->backend, MenuTrackingView{-1, {}, {}});
}

void EnterMenuMode(Window& window, unsigned character) {
    Menu* menu = FindMenu(window.menu);
    if (menu == nullptr || !AcceptsInput(&window) || !window.visible) return;
    int title = -1;
    if (character == 0) {
        title = Neighbour(*menu, -1, -1, 1);
    } else {
        title = FindByMnemonic(*menu, -1, character);
    }
    if (title < 0) return;
    if (MenuTrackingActive() && Tracking().window != window.handle) EndMenuTracking();
    Tracking().window = window.handle;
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
    if (tracking.window == handle) {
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
    if (menu == nullptr || tracking.window != handle || entryIndex < 0 ||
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
    if (handle == nullptr || tracking.window != handle) return;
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
