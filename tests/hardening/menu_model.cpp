// The menus as a keyboard person walks them: F10 or Alt alone highlights the
// first title; Left and Right go round the titles (opening the next menu
// when one is down); Down, Up or Enter open the highlighted title's menu
// with its first item highlighted; Up and Down go round a menu's items,
// skipping separators; Right opens a submenu, Left or Esc closes it; Esc
// closes a menu and leaves its title highlighted, a second Esc, F10 or Alt
// leaves the menus; Enter or an item's mnemonic chooses it; Alt with a
// title's mnemonic goes to that title's menu. No key reaches a window while
// the menus are walked.
//
// The window's system menu is a place of the bar of its own, left of the
// first title: Left from the first title and Right from the last reach it,
// and from it the bar goes on at the other end. Alt+Space drops it down from
// anywhere, its first item highlighted. It is walked as a title's menu, and
// its items reach the window as WM_SYSCOMMAND. A greyed item is highlighted
// and never chosen: Enter or its letter ends the menus instead.
#include <cctype>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/hardening/session_model.h"

namespace {

struct ModelMenu {
    const char* text = nullptr;  // null for a separator
    UINT command = 0;            // 0 for a menu that holds others
    const ModelMenu* items = nullptr;
    int count = 0;
    bool greyed = false;

    const ModelMenu& Item(int index) const { return items[index]; }
};

// The program's menu bar, as the person reads it.
constexpr ModelMenu BackgroundItems[] = {
    {"黒", CommandBackBlack}, {"25%灰", CommandBackGrey25}, {"75%灰", CommandBackGrey75}};
constexpr ModelMenu FileItems[] = {{"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", CommandExit}};
constexpr ModelMenu ViewItems[] = {
    {"タイルセレクタ(&S)", CommandTileSelector}, {nullptr, 0}, {"背景色", 0, BackgroundItems, 3}};
constexpr ModelMenu SpeedItems[] = {{"x1 (&1)", CommandStep1}, {"x2 (&2)", CommandStep2}, {"x5 (&5)", CommandStep5}};
constexpr ModelMenu HelpItems[] = {{"ﾊﾞｰｼﾞｮﾝ情報(&A) ...", CommandAbout}};
// The main window's system menu, as a Japanese system gives it to an
// overlapped window with a sizing frame and both boxes that is neither
// minimised nor maximised: Restore is greyed.
constexpr UINT SystemCommand(WPARAM code) { return static_cast<UINT>(code); }
constexpr ModelMenu SystemItems[] = {
    {"元のサイズに戻す(&R)", SystemCommand(SC_RESTORE), nullptr, 0, true},
    {"移動(&M)", SystemCommand(SC_MOVE)},
    {"サイズ変更(&S)", SystemCommand(SC_SIZE)},
    {"最小化(&N)", SystemCommand(SC_MINIMIZE)},
    {"最大化(&X)", SystemCommand(SC_MAXIMIZE)},
    {nullptr, 0},
    {"閉じる(&C)\tAlt+F4", SystemCommand(SC_CLOSE)}};
// The places of the bar in the order Left and Right go round them. The
// system menu's place has no text of its own; the window system's view
// names it HeadlessSystemMenuTitle, and it has no mnemonic.
constexpr int SystemPlace = 0;
constexpr int FirstTitle = 1;
constexpr ModelMenu Titles[] = {{HeadlessSystemMenuTitle, 0, SystemItems, 7},
                                {"ﾌｧｲﾙ(&F)", 0, FileItems, 1},
                                {"表示(&V)", 0, ViewItems, 3},
                                {"加速(&A)", 0, SpeedItems, 3},
                                {"ﾍﾙﾌﾟ(&H)", 0, HelpItems, 1}};
constexpr ModelMenu TheBar = {"", 0, Titles, 5};

const ModelMenu& Bar() { return TheBar; }

bool HoldsMenu(const ModelMenu& entry) { return entry.text != nullptr && entry.command == 0; }

// The menus down, outermost first: the titles' own and the submenus in them.
std::vector<const ModelMenu*> OpenMenus(const SessionModel& m) {
    std::vector<const ModelMenu*> menus;
    const ModelMenu* current = &Bar();
    for (int index : m.menu.open) {
        current = &current->Item(index);
        menus.push_back(current);
    }
    return menus;
}

// The item after (step 1) or before (step -1) `from`, round the menu and
// past separators; from -1 forward is the first, backward the last.
int Step(const ModelMenu& menu, int from, int step) {
    const int count = menu.count;
    int at = from >= 0 ? from : (step > 0 ? -1 : count);
    for (int n = 0; n < count; ++n) {
        at = ((at + step) % count + count) % count;
        if (menu.Item(at).text != nullptr) return at;
    }
    return -1;
}

unsigned Mnemonic(const char* text) {
    for (const char* c = text; c != nullptr && *c != '\0' && c[1] != '\0'; ++c)
        if (*c == '&') return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(c[1])));
    return 0;
}

int FindMnemonic(const ModelMenu& menu, unsigned character) {
    const unsigned wanted = static_cast<unsigned>(std::toupper(static_cast<int>(character)));
    for (int i = 0; i < menu.count; ++i)
        if (menu.Item(i).text != nullptr && Mnemonic(menu.Item(i).text) == wanted) return i;
    return -1;
}

// A title's menu dropped down from the keyboard: its first item highlighted.
void OpenTitle(SessionModel& m, int title) {
    m.menu.title = title;
    m.menu.open = {title};
    m.menu.highlighted = {Step(Bar().Item(title), -1, 1)};
}

// Enter on, or the mnemonic of, an item of the innermost menu.
void Activate(SessionModel& m, int item, std::vector<MenuChoice>* chosen) {
    const ModelMenu& menu = *OpenMenus(m).back();
    const ModelMenu& entry = menu.Item(item);
    if (HoldsMenu(entry)) {
        m.menu.highlighted.back() = item;
        m.menu.open.push_back(item);
        m.menu.highlighted.push_back(Step(entry, -1, 1));
        return;
    }
    if (entry.greyed) {
        EndMenus(m);
        return;
    }
    const bool system = m.menu.open.front() == SystemPlace;
    EndMenus(m);
    chosen->push_back(MenuChoice{entry.command, system});
}

// The character a key types, for mnemonics, as the key record gives it.
unsigned Character(WORD vk, const char* text, bool alt) {
    if (text != nullptr && text[0] != '\0' && text[1] == '\0')
        return std::isprint(static_cast<unsigned char>(text[0])) != 0 ? static_cast<unsigned char>(text[0]) : 0u;
    if (alt && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) return vk;
    return 0;
}

void MoveTitle(SessionModel& m, int step, bool open) {
    const int title = Step(Bar(), m.menu.title, step);
    if (open) {
        OpenTitle(m, title);
    } else {
        m.menu.title = title;
    }
}

}  // namespace

bool MenuWalked(const SessionModel& m) { return m.menu.title >= 0; }

MenuBarView MenuShown(const SessionModel& m) {
    MenuBarView view;
    if (!MenuWalked(m)) return view;
    view.title = Bar().Item(m.menu.title).text;
    std::vector<const ModelMenu*> menus = OpenMenus(m);
    for (const ModelMenu* menu : menus) view.open.emplace_back(menu->text);
    if (!menus.empty() && m.menu.highlighted.back() >= 0)
        view.highlighted = menus.back()->Item(m.menu.highlighted.back()).text;
    return view;
}

void EnterMenus(SessionModel& m, unsigned character) {
    if (character == 0) {
        m.menu = MenuWalk{};
        m.menu.title = FirstTitle;
        return;
    }
    if (character == ' ') {
        m.menu = MenuWalk{};
        OpenTitle(m, SystemPlace);
        return;
    }
    const int title = FindMnemonic(Bar(), character);
    if (title >= 0) OpenTitle(m, title);
}

void EndMenus(SessionModel& m) { m.menu = MenuWalk{}; }

void MenuKeyDown(SessionModel& m, WORD vk, const char* text, bool alt, std::vector<MenuChoice>* chosen) {
    MenuWalk& walk = m.menu;
    if (vk == VK_MENU) {
        walk.altAlone = true;
        return;
    }
    walk.altAlone = false;
    const bool barOnly = walk.open.empty();
    const std::vector<const ModelMenu*> menus = OpenMenus(m);
    const int highlighted = barOnly ? -1 : walk.highlighted.back();
    switch (vk) {
        case VK_F10: EndMenus(m); return;
        case VK_ESCAPE:
            if (barOnly) {
                EndMenus(m);
            } else {
                walk.open.pop_back();
                walk.highlighted.pop_back();
            }
            return;
        case VK_LEFT:
            if (walk.open.size() > 1) {
                walk.open.pop_back();
                walk.highlighted.pop_back();
            } else {
                MoveTitle(m, -1, !barOnly);
            }
            return;
        case VK_RIGHT:
            if (highlighted >= 0 && HoldsMenu(menus.back()->Item(highlighted))) {
                Activate(m, highlighted, chosen);
            } else {
                MoveTitle(m, 1, !barOnly);
            }
            return;
        case VK_UP:
        case VK_DOWN:
            if (barOnly) {
                OpenTitle(m, walk.title);
            } else {
                walk.highlighted.back() = Step(*menus.back(), highlighted, vk == VK_DOWN ? 1 : -1);
            }
            return;
        case VK_RETURN:
            if (barOnly) {
                OpenTitle(m, walk.title);
            } else if (highlighted >= 0) {
                Activate(m, highlighted, chosen);
            }
            return;
        default: break;
    }
    if (alt && vk == VK_SPACE) {
        OpenTitle(m, SystemPlace);
        return;
    }
    const unsigned character = Character(vk, text, alt);
    if (character == 0) return;
    if (alt || barOnly) {
        const int title = FindMnemonic(Bar(), character);
        if (title >= 0) OpenTitle(m, title);
        return;
    }
    const int item = FindMnemonic(*menus.back(), character);
    if (item >= 0) Activate(m, item, chosen);
}

void MenuKeyUp(SessionModel& m, WORD vk) {
    if (vk == VK_MENU && m.menu.altAlone) EndMenus(m);
}
