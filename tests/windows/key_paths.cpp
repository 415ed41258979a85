// The shared key-path tables played against the real Win32: the viewer's
// menu bar (from the program's own resources) on a frame of its own, and the
// tile selector's template as a dialog, each path from a fresh window. The
// keys and clicks go in through SendInput, as the person's own do, and the
// ends are read as they are shown: the highlighted title and items
// (MF_HILITE), the menus up (the pop-up menu windows on the screen), the
// focus, and what the window procedures got. One line per path, "ok NAME"
// or "FAIL NAME: ..."; exits 1 when any path ends otherwise than its row.
// With an argument, only the paths whose names hold it.
//
// Each key goes in only once the one before was taken from the queue and
// everything it caused was handled: a thread timer drives the paths, and
// its WM_TIMER comes only when nothing else is queued, in the program's own
// loop as in the menus' loop inside the default window procedure.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/support/menu_key_paths.h"

namespace {

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(size - 1));
    return bytes;
}

std::string ItemText(HMENU menu, int position) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return Utf8(text);
}

// An item of the system menu by the text the layer gives its command:
// Windows words them in its own language.
std::string SystemItemText(HMENU menu, int position) {
    const UINT command = GetMenuItemID(menu, position);
    for (const SystemMenuItem& item : SystemMenuItems())
        if (item.command == command) return item.text;
    return "(not a system command: " + ItemText(menu, position) + ")";
}

// Wine adds an item of its own at the end of every system menu, after a
// separator; Windows has none. They go, so that the menu is Windows' own.
void KeepOnlyTheSystemCommands(HWND frame) {
    const HMENU system = GetSystemMenu(frame, FALSE);
    for (int i = GetMenuItemCount(system) - 1; i >= 0; --i) {
        const UINT command = GetMenuItemID(system, i);
        bool known = false;
        for (const SystemMenuItem& item : SystemMenuItems()) known = known || item.command == command;
        if (known) break;
        DeleteMenu(system, static_cast<UINT>(i), MF_BYPOSITION);
    }
}

int HighlightedItem(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
        if ((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) != 0) return i;
    return -1;
}

// ---- What the windows got ----------------------------------------------------------

struct Seen {
    int keyDowns = 0;
    std::vector<UINT> commands;
    std::vector<WPARAM> systemCommands;
    std::vector<int> dialogCommands;
};
Seen seen;

void CALLBACK Step(HWND, UINT, UINT_PTR, DWORD);

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ENTERIDLE: Step(nullptr, 0, 0, 0); return 0;
        case WM_KEYDOWN: ++seen.keyDowns; return 0;
        case WM_COMMAND: seen.commands.push_back(LOWORD(wParam)); return 0;
        case WM_SYSCOMMAND: {
            const WPARAM command = wParam & 0xFFF0;
            if (command != SC_KEYMENU && command != SC_MOUSEMENU) seen.systemCommands.push_back(command);
            // A window closed by a path would leave the next paths without one.
            if (command == SC_CLOSE) return 0;
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK SelectorProc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) seen.dialogCommands.push_back(LOWORD(wParam));
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// ---- The person's input ----------------------------------------------------------

// Keyboard messages taken from the queue since the path began.
int keyMessagesTaken = 0;
LRESULT CALLBACK CountTakenKeys(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) ++keyMessagesTaken;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

INPUT KeyInput(WORD vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    switch (vk) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN: input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY; break;
        default: break;
    }
    return input;
}

INPUT MouseInput(DWORD flags, POINT at) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = (at.x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = (at.y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

// The events of a key with its modifiers, or of a click on the bar's title of
// that text; the number of keyboard messages they make, or -1 when the
// title is not on the bar.
int Send(HWND frame, const KeyStroke& key) {
    std::vector<INPUT> inputs;
    if (key.vk == 0) {
        HMENU bar = GetMenu(frame);
        for (int i = 0; i < GetMenuItemCount(bar); ++i) {
            RECT title{};
            if (ItemText(bar, i) != key.text || !GetMenuItemRect(frame, bar, static_cast<UINT>(i), &title)) continue;
            const POINT centre{(title.left + title.right) / 2, (title.top + title.bottom) / 2};
            inputs = {MouseInput(MOUSEEVENTF_MOVE, centre), MouseInput(MOUSEEVENTF_LEFTDOWN, centre),
                      MouseInput(MOUSEEVENTF_LEFTUP, centre)};
        }
        if (inputs.empty()) return -1;
        // Two clicks on one title within the double-click time would be a
        // double click: the person's clicks of two paths are further apart.
        static DWORD lastClick = 0;
        const DWORD since = GetTickCount() - lastClick;
        if (lastClick != 0 && since <= GetDoubleClickTime()) Sleep(GetDoubleClickTime() + 1 - since);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        lastClick = GetTickCount();
        return 0;
    }
    std::vector<WORD> held;
    if ((key.modifiers & 1) != 0) held.push_back(VK_SHIFT);
    if ((key.modifiers & 2) != 0) held.push_back(VK_CONTROL);
    if ((key.modifiers & keys::Alt) != 0 && key.vk != VK_MENU) held.push_back(VK_MENU);
    for (WORD vk : held) inputs.push_back(KeyInput(vk, true));
    inputs.push_back(KeyInput(key.vk, true));
    inputs.push_back(KeyInput(key.vk, false));
    for (auto vk = held.rbegin(); vk != held.rend(); ++vk) inputs.push_back(KeyInput(*vk, false));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    return static_cast<int>(inputs.size());
}

// ---- What is shown ------------------------------------------------------------------

struct PopupFinder {
    std::vector<HMENU> menus;  // of the pop-up menu windows on the screen
};

BOOL CALLBACK CollectPopup(HWND window, LPARAM found) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (IsWindowVisible(window) && std::wstring(className) == L"#32768") {
        auto* finder = reinterpret_cast<PopupFinder*>(found);
        finder->menus.push_back(reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)));
    }
    return TRUE;
}

bool Has(const std::vector<HMENU>& menus, HMENU menu) {
    for (HMENU m : menus)
        if (m == menu) return true;
    return false;
}

struct Shown {
    std::string title;
    std::vector<std::string> open;
    std::string highlighted;
    int unplacedMenus = 0;  // menus up that are neither the bar's nor the system menu
};

Shown ReadBar(HWND frame) {
    Shown shown;
    PopupFinder popups;
    EnumThreadWindows(GetCurrentThreadId(), CollectPopup, reinterpret_cast<LPARAM>(&popups));
    int placed = 0;
    const HMENU system = GetSystemMenu(frame, FALSE);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetCurrentThreadId(), &thread);
    const HMENU bar = GetMenu(frame);
    const int title = HighlightedItem(bar);
    HMENU menu = nullptr;
    if (title >= 0) {
        shown.title = ItemText(bar, title);
        menu = GetSubMenu(bar, title);
        if (!Has(popups.menus, menu)) menu = nullptr;
    } else if ((thread.flags & GUI_INMENUMODE) != 0 || Has(popups.menus, system)) {
        // In menu mode one place is highlighted: with no title, the system
        // menu's, which Windows draws in the window's frame.
        shown.title = SystemMenuTitle;
        menu = Has(popups.menus, system) ? system : nullptr;
    }
    while (menu != nullptr) {
        ++placed;
        if (menu == system) shown.open.emplace_back(SystemMenuTitle);
        const int item = HighlightedItem(menu);
        HMENU below = item >= 0 ? GetSubMenu(menu, item) : nullptr;
        if (below != nullptr && Has(popups.menus, below)) {
            shown.open.push_back(ItemText(menu, item));
        } else {
            if (item >= 0) shown.highlighted = menu == system ? SystemItemText(menu, item) : ItemText(menu, item);
            below = nullptr;
        }
        menu = below;
    }
    // The bar's menus are named by their titles, the submenus by their items.
    if (title >= 0 && placed > 0) shown.open.insert(shown.open.begin(), shown.title);
    shown.unplacedMenus = static_cast<int>(popups.menus.size()) - placed;
    return shown;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " > ") + text;
    return joined;
}

template <typename T>
std::string Listed(const std::vector<T>& values) {
    std::string listed;
    for (T value : values) listed += (listed.empty() ? "" : " ") + std::to_string(static_cast<long long>(value));
    return "{" + listed + "}";
}

const char* PlacedName(Placed placed) {
    return placed == Placed::Minimized ? "minimized" : placed == Placed::Maximized ? "maximized" : "normal";
}

// ---- The paths ----------------------------------------------------------------------

struct Run {
    HWND frame = nullptr;
    HWND dialog = nullptr;      // the selector, for its paths
    HWND firstFocus = nullptr;  // where the keys must go before the first
    const std::vector<KeyStroke>* keys = nullptr;
    std::size_t next = 0;
    int keyMessagesSent = 0;
    DWORD lastKeyAt = 0;  // GetTickCount when the path began or its last key went in
    bool done = false;
    std::string trouble;
    // Reads what the path left while it is still up: the menus go away
    // after it.
    std::function<void()> atEnd;
};
Run run;

constexpr UINT TickMs = 20;
// A path whose keys are not all taken this long after the last went in has
// lost them: it fails, rather than hanging the run.
constexpr DWORD GiveUpMs = 10000;

void CALLBACK Step(HWND, UINT, UINT_PTR, DWORD) {
    if (run.done) return;
    if (GetTickCount() - run.lastKeyAt > GiveUpMs) {
        run.trouble = "the keys were not all taken from the queue (" + std::to_string(keyMessagesTaken) + " of " +
                      std::to_string(run.keyMessagesSent) + ")";
        run.done = true;
        EndMenu();
        return;
    }
    // Input, posted or sent messages still to come: later. The menus' loop
    // says it is idle only once each time it runs dry, and what wakes it
    // then may not be a key (a repaint, the window system's own events):
    // a message of no meaning wakes it, so that this comes back.
    if (HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0 ||
        keyMessagesTaken < run.keyMessagesSent) {
        Sleep(1);
        PostMessageW(run.frame, WM_NULL, 0, 0);
        return;
    }
    if (run.next == 0 && (GetForegroundWindow() != run.frame || GetFocus() != run.firstFocus)) {
        SetForegroundWindow(run.frame);
        SetFocus(run.firstFocus);
        return;
    }
    if (run.next < run.keys->size()) {
        const int messages = Send(run.frame, (*run.keys)[run.next++]);
        if (messages < 0) run.trouble = "a title to click is not on the bar";
        run.keyMessagesSent += messages < 0 ? 0 : messages;
        run.lastKeyAt = GetTickCount();
        return;
    }
    run.atEnd();
    run.done = true;
    EndMenu();
}

// Plays one path's keys through the program's loop, then leaves the state
// as the keys left it for the caller to read.
void Play(const std::vector<KeyStroke>& keys) {
    keyMessagesTaken = 0;
    run.keys = &keys;
    run.next = 0;
    run.keyMessagesSent = 0;
    run.lastKeyAt = GetTickCount();
    run.done = false;
    run.trouble.clear();
    const UINT_PTR timer = SetTimer(run.frame, 1, TickMs, Step);
    MSG msg;
    while (!run.done && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (run.dialog != nullptr && IsDialogMessageW(run.dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(run.frame, timer);
}

// Ends whatever menu the path left up and everything it queued.
void Settle() {
    EndMenu();
    MSG msg;
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
}

// Every path from the same frame, put back in its place: a window destroyed
// and made anew each time would cost Wine seconds each, waiting for a window
// manager that is not there to let it go.
bool PlayMenuPath(HWND frame, const MenuKeyPath& path) {
    if (IsIconic(frame) || IsZoomed(frame)) ShowWindow(frame, SW_RESTORE);
    Settle();
    seen = Seen{};
    run.frame = frame;
    run.dialog = nullptr;
    run.firstFocus = frame;
    Shown shown;
    Placed placed = Placed::Normal;
    run.atEnd = [&shown, &placed] {
        shown = ReadBar(run.frame);
        placed = IsIconic(run.frame) ? Placed::Minimized : IsZoomed(run.frame) ? Placed::Maximized : Placed::Normal;
    };
    Play(path.keys);
    std::string differences = run.trouble;
    const auto differ = [&differences](const std::string& what, const std::string& got, const std::string& want) {
        if (got != want)
            differences += (differences.empty() ? "" : "; ") + what + " \"" + got + "\" (not \"" + want + "\")";
    };
    differ("title", shown.title, path.title);
    differ("open", Joined(shown.open), Joined(path.open));
    differ("highlighted", shown.highlighted, path.highlighted);
    differ("commands", Listed(seen.commands),
           Listed(path.command == 0 ? std::vector<UINT>{} : std::vector<UINT>{path.command}));
    differ("key-downs", std::to_string(seen.keyDowns), std::to_string(path.windowKeyDowns));
    differ("system commands", Listed(seen.systemCommands), Listed(path.systemCommands));
    differ("placed", PlacedName(placed), PlacedName(path.placed));
    differ("other menus up", std::to_string(shown.unplacedMenus), "0");
    Settle();
    if (differences.empty()) {
        std::printf("ok %s\n", path.name);
        return true;
    }
    std::printf("FAIL %s: %s\n", path.name, differences.c_str());
    return false;
}

// The focused control as the table names it: its id, and for a control that
// shares its id, its caption.
std::string ControlName(HWND dialog, HWND control, bool withCaption) {
    if (control == nullptr || GetParent(control) != dialog) return "no control of the selector";
    std::string name = std::to_string(static_cast<short>(GetDlgCtrlID(control)));
    if (withCaption) {
        wchar_t caption[128] = {};
        GetWindowTextW(control, caption, 128);
        name += " \"" + Utf8(caption) + "\"";
    }
    return name;
}

// Every path from the same selector, the focus on OK.
bool PlaySelectorPath(HWND selector, const DialogKeyPath& path) {
    seen = Seen{};
    run.frame = selector;
    run.dialog = selector;
    run.firstFocus = GetDlgItem(selector, IDOK);
    const bool withCaption = path.focusCaption != nullptr;
    std::string focus;
    run.atEnd = [&focus, withCaption] { focus = ControlName(run.dialog, GetFocus(), withCaption); };
    Play(path.keys);
    std::string differences = run.trouble;
    const std::string wanted =
        std::to_string(path.focus) + (withCaption ? " \"" + std::string(path.focusCaption) + "\"" : "");
    if (focus != wanted)
        differences +=
            (differences.empty() ? "" : "; ") + std::string("the focus on ") + focus + " (not " + wanted + ")";
    if (seen.dialogCommands != path.commands)
        differences += (differences.empty() ? "" : "; ") + std::string("commands ") + Listed(seen.dialogCommands) +
                       " (not " + Listed(path.commands) + ")";
    Settle();
    if (differences.empty()) {
        std::printf("ok %s\n", path.name);
        return true;
    }
    std::printf("FAIL %s: %s\n", path.name, differences.c_str());
    return false;
}

// With an argument only the paths whose names hold it are played.
bool Chosen(const char* name, int argc, char** argv) { return argc < 2 || std::strstr(name, argv[1]) != nullptr; }

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = FrameProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCEW(MainMenu);
    windowClass.lpszClassName = L"MorvatKeyPaths";
    if (RegisterClassExW(&windowClass) == 0) {
        std::printf("FAIL: the frame's class was refused\n");
        return 1;
    }
    const HHOOK hook = SetWindowsHookExW(WH_KEYBOARD, CountTakenKeys, nullptr, GetCurrentThreadId());
    const HWND frame = CreateWindowExW(0, L"MorvatKeyPaths", L"morvat key paths", WS_OVERLAPPEDWINDOW, 100, 100, 400,
                                       300, nullptr, nullptr, instance, nullptr);
    KeepOnlyTheSystemCommands(frame);
    ShowWindow(frame, SW_SHOWNORMAL);
    int failures = 0;
    for (const MenuKeyPath& path : MenuKeyPaths())
        if (Chosen(path.name, argc, argv)) failures += PlayMenuPath(frame, path) ? 0 : 1;
    const HWND selector = CreateDialogParamW(instance, MAKEINTRESOURCEW(TileSelectorDialog), frame, SelectorProc, 0);
    if (selector == nullptr) {
        std::printf("FAIL: the tile selector's template made no dialog\n");
        return 1;
    }
    ShowWindow(selector, SW_SHOW);
    for (const DialogKeyPath& path : SelectorKeyPaths())
        if (Chosen(path.name, argc, argv)) failures += PlaySelectorPath(selector, path) ? 0 : 1;
    UnhookWindowsHookEx(hook);
    std::printf("%d paths ended otherwise than their rows\n", failures);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
