#include "tests/hardening/random_actions.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "geometry/selection.h"
#include "platform/headless/headless.h"
#include "resources/ids.h"
#include "tests/hardening/session_checks.h"
#include "tests/support/viewer_run.h"

namespace {

// clang-format off
constexpr WORD ViewKeys[] = {
    VK_PRIOR, VK_NEXT, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE,
    '6', '7', '8', '9', 'H', 'I', 'J', 'K', 'L', 'O', 'U', 'Y',
};
// Keys a person may well press that the key table does not know.
constexpr WORD OtherKeys[] = {
    VK_END, VK_INSERT, VK_TAB, VK_SPACE, VK_RETURN, VK_ESCAPE, VK_BACK,
    '0', '1', '2', '3', '4', '5',
    'A', 'B', 'C', 'D', 'E', 'F', 'G', 'M', 'N', 'P', 'Q', 'R', 'S', 'T', 'V', 'W', 'X', 'Z',
};
// The menu commands other than the exit, which ends the run.
constexpr UINT Commands[] = {
    CommandAbout, CommandTileSelector, CommandTileSelector, CommandStep1, CommandStep2, CommandStep5,
    CommandBackBlack, CommandBackGrey25, CommandBackGrey75,
};
// Client sizes, the empty ones as when the window is minimised. Mostly
// small: every frame is read back from the driver, and the sizes change
// nothing the person is checked on but the aspect.
struct ClientSize {
    int width, height;
};
constexpr ClientSize Sizes[] = {
    {512, 512}, {400, 300}, {300, 400}, {256, 128}, {64, 64}, {1, 1},
    {512, 0}, {0, 512}, {0, 0}, {1024, 8},
};
// Wheel reports: notches, several at once, and the fine steps of
// high-resolution wheels.
constexpr int WheelDeltas[] = {120, -120, 240, -360, 600, 40, -40, 15, -15, 60, -60, 1};
// clang-format on

// Two draws are never two arguments of one call: each compiler picks its own
// order for a call's arguments, and a seed must name the same run whichever
// compiler built the test. The draws for one call are made one statement at
// a time, the last argument's first: the order the seeds were recorded with.
template <typename T, std::size_t N>
T Pick(std::mt19937_64& random, const T (&table)[N]) {
    return table[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

int Between(std::mt19937_64& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool Chance(std::mt19937_64& random, double p) { return std::bernoulli_distribution(p)(random); }

// The text a key types, as the keyboard gives it with these modifiers.
std::string TextOf(WORD vk, unsigned modifiers) {
    if (vk >= 'A' && vk <= 'Z') {
        if ((modifiers & ControlKey) != 0) return std::string(1, static_cast<char>(vk & 0x1F));
        return std::string(1, static_cast<char>((modifiers & ShiftKey) != 0 ? vk : vk - 'A' + 'a'));
    }
    if (vk >= '0' && vk <= '9' && (modifiers & (ShiftKey | ControlKey)) == 0) return std::string(1, char(vk));
    if (vk == VK_SPACE) return " ";
    if (vk == VK_RETURN) return "\r";
    if (vk == VK_TAB) return "\t";
    if (vk == VK_ESCAPE) return "\x1b";
    if (vk == VK_BACK) return "\b";
    return "";
}

Action KeyAction(WORD vk, unsigned modifiers, int repeats) {
    Action a;
    a.kind = ActionKind::Key;
    a.vk = vk;
    a.modifiers = modifiers;
    a.text = TextOf(vk, modifiers);
    a.repeats = repeats;
    return a;
}

int Repeats(std::mt19937_64& random, double p, int most) { return Chance(random, p) ? Between(random, 1, most) : 0; }

unsigned PlainModifiers(std::mt19937_64& random) {
    const int r = Between(random, 0, 99);
    return r < 80 ? NoModifier : r < 92 ? ShiftKey : ControlKey;
}

// A key with Alt: letters (the menu mnemonics among them), keys of the
// table, F-keys. Never "?" or "/": those open the About box; never F4, which
// closes the window it is typed in and is one of the ways a run ends.
Action AltKeyAction(std::mt19937_64& random) {
    const int r = Between(random, 0, 2);
    int fKey = Between(random, 0, 10);
    if (fKey >= VK_F4 - VK_F1) ++fKey;
    WORD vk = r == 0 ? static_cast<WORD>(Between(random, 'A', 'Z'))
                     : r == 1 ? Pick(random, ViewKeys) : static_cast<WORD>(VK_F1 + fKey);
    const int repeats = Repeats(random, 0.05, 5);
    const unsigned shift = Chance(random, 0.1) ? ShiftKey : 0u;
    return KeyAction(vk, AltKey | shift, repeats);
}

// A key of the table with its modifiers and repeats.
template <std::size_t N>
Action TableKeyAction(std::mt19937_64& random, const WORD (&keys)[N], double repeatChance, int mostRepeats) {
    const int repeats = Repeats(random, repeatChance, mostRepeats);
    const unsigned modifiers = PlainModifiers(random);
    return KeyAction(Pick(random, keys), modifiers, repeats);
}

// Any key but Alt ones, as a person hitting the keyboard would press.
Action AnyKeyAction(std::mt19937_64& random) {
    const int r = Between(random, 0, 99);
    if (r < 61) return TableKeyAction(random, ViewKeys, 0.15, 40);
    if (r < 62) {
        // A key held down for many seconds: the clip plane reaches its far end.
        const int repeats = Between(random, 200, 1200);
        return KeyAction(Pick(random, ViewKeys), NoModifier, repeats);
    }
    if (r < 72) return TableKeyAction(random, OtherKeys, 0.05, 10);
    if (r < 78) return KeyAction(static_cast<WORD>(VK_NUMPAD0 + Between(random, 0, 9)), NoModifier, 0);
    if (r < 84) {
        const unsigned modifiers = PlainModifiers(random);
        return KeyAction(static_cast<WORD>(VK_F1 + Between(random, 0, 11)), modifiers, 0);
    }
    // Whatever code a keyboard might send, the table's own included.
    if (r < 88) return KeyAction(static_cast<WORD>(Between(random, 0x01, 0xFE)), NoModifier, 0);
    return AltKeyAction(random);
}

Action AltQuestionMark(std::mt19937_64& random) {
    Action a = KeyAction(VK_OEM_2, AltKey, 0);
    if (Chance(random, 0.5)) {
        a.modifiers |= ShiftKey;
        a.text = "?";
    } else {
        a.text = "/";
    }
    return a;
}

// The keys a person walks the menus with: into menu mode (F10, Alt alone),
// into the system menu (Alt+Space), round the titles and items, into and
// out of submenus, mnemonics with and without Alt (the items' own among
// them, the system menu's too), Enter and Esc.
Action MenuKeyAction(std::mt19937_64& random) {
    constexpr WORD Walk[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_ESCAPE};
    constexpr WORD Mnemonics[] = {'F', 'V', 'A', 'H', 'S', 'X', '1', '2', '5', 'B', 'R', 'M', 'N', 'C'};
    const int r = Between(random, 0, 99);
    if (r < 10) return KeyAction(VK_F10, NoModifier, 0);
    if (r < 17) return KeyAction(VK_MENU, AltKey, Repeats(random, 0.2, 3));
    if (r < 20) return KeyAction(VK_SPACE, AltKey, Repeats(random, 0.2, 2));
    if (r < 70) {
        const int repeats = Repeats(random, 0.1, 4);
        return KeyAction(Pick(random, Walk), NoModifier, repeats);
    }
    if (r < 90) return KeyAction(Pick(random, Mnemonics), NoModifier, 0);
    return KeyAction(Pick(random, Mnemonics), AltKey, 0);
}

// The dialog keys, for a dialog that has the focus.
Action DialogKeyAction(std::mt19937_64& random) {
    const int r = Between(random, 0, 99);
    if (r < 35) {
        const int repeats = Repeats(random, 0.2, 100);
        return KeyAction(VK_TAB, Chance(random, 0.25) ? ShiftKey : NoModifier, repeats);
    }
    if (r < 55) return KeyAction(VK_SPACE, NoModifier, Repeats(random, 0.1, 5));
    if (r < 61) return KeyAction(VK_RETURN, NoModifier, Repeats(random, 0.1, 3));
    if (r < 65) return KeyAction(VK_ESCAPE, NoModifier, Repeats(random, 0.1, 3));
    return AnyKeyAction(random);
}

Action Simple(ActionKind kind) {
    Action a;
    a.kind = kind;
    return a;
}

Action MenuAction(std::mt19937_64& random) {
    Action a = Simple(ActionKind::MenuClick);
    a.command = Pick(random, Commands);
    return a;
}

Action SelectorClickAction(int control) {
    Action a = Simple(ActionKind::SelectorClick);
    a.control = control;
    return a;
}

Action ResizeAction(std::mt19937_64& random) {
    const ClientSize size = Pick(random, Sizes);
    Action a = Simple(ActionKind::Resize);
    a.width = size.width;
    a.height = size.height;
    return a;
}

// A drag from a point of the picture; now and then the hand leaves it far
// behind before the button comes up.
Action DragAction(std::mt19937_64& random, const SessionModel& m) {
    Action a = Simple(ActionKind::Drag);
    PointerAt at{Between(random, 0, std::max(m.width, 1) - 1), Between(random, 0, std::max(m.height, 1) - 1)};
    a.points.push_back(at);
    const int moves = Between(random, 1, 6);
    for (int i = 0; i < moves; ++i) {
        const int reach = Chance(random, 0.1) ? 2000 : 150;
        at.x += Between(random, -reach, reach);
        at.y += Between(random, -reach, reach);
        a.points.push_back(at);
    }
    a.moveBeforeRelease = Chance(random, 0.7);
    return a;
}

Action WheelAction(std::mt19937_64& random) {
    Action a = Simple(ActionKind::Wheel);
    const int reports = Between(random, 1, 4);
    for (int i = 0; i < reports; ++i) a.deltas.push_back(Pick(random, WheelDeltas));
    return a;
}

bool PerformDrag(const Action& a) {
    const HWND viewer = Viewer();
    const PointerAt first = a.points.front(), last = a.points.back();
    const bool down = HeadlessMouseDown(viewer, first.x, first.y);
    bool rest = true;
    if (a.moveBeforeRelease) {
        for (std::size_t i = 1; i < a.points.size(); ++i)
            rest = HeadlessMouseMove(viewer, a.points[i].x, a.points[i].y) && rest;
    }
    rest = HeadlessMouseUp(viewer, last.x, last.y) && rest;
    // Refused from the first report on, or taken to the last.
    return down && rest;
}

bool PerformWheel(const Action& a) {
    bool accepted = true;
    for (int delta : a.deltas) accepted = HeadlessMouseWheel(Viewer(), delta, 100, 100) && accepted;
    return accepted;
}

enum Choice {
    KeyBurst,
    MenuKeys,
    OneKey,
    AltAbout,
    Menu,
    PopupClose,
    TileBox,
    PresetButton,
    SelectorOk,
    SelectorCloseBox,
    MainClient,
    Resize,
    AboutOk,
    AboutCloseBox,
    MainCloseAttempt,
    MouseDrag,
    MouseWheel,
    End,
    ChoiceCount
};

// How often a person does what, for where the focus is.
std::discrete_distribution<int> Weights(const SessionModel& m, bool mayEnd) {
    double w[ChoiceCount] = {};
    w[Menu] = 8;
    w[PopupClose] = 1;
    w[TileBox] = 6;
    w[PresetButton] = 3;
    w[SelectorOk] = 3;
    w[SelectorCloseBox] = 2;
    w[MainClient] = 2;
    w[Resize] = 2;
    w[MouseDrag] = 4;
    w[MouseWheel] = 3;
    if (m.aboutOpen) {
        w[OneKey] = 30;
        w[AboutOk] = 5;
        w[AboutCloseBox] = 5;
        w[MainCloseAttempt] = 1;  // refused: the main window is disabled
    } else if (m.focus.kind == FocusKind::SelectorControl) {
        w[OneKey] = 50;
        w[MainClient] = 6;
        w[End] = mayEnd ? 0.02 : 0;
    } else {
        w[KeyBurst] = 60;
        // Rarer than the view keys: a walk through ﾌｧｲﾙ soon ends the run,
        // and each new run starts the program again.
        w[MenuKeys] = 3;
        w[AltAbout] = 1;
        w[End] = mayEnd ? 0.02 : 0;
    }
    return std::discrete_distribution<int>(std::begin(w), std::end(w));
}

}  // namespace

std::string Describe(const Action& a) {
    std::ostringstream text;
    switch (a.kind) {
        case ActionKind::Key:
            text << "key 0x" << std::hex << a.vk << std::dec;
            if (a.modifiers & ShiftKey) text << " +Shift";
            if (a.modifiers & ControlKey) text << " +Ctrl";
            if (a.modifiers & AltKey) text << " +Alt";
            if (a.repeats > 0) text << " x" << (a.repeats + 1);
            break;
        case ActionKind::MenuClick: text << "menu " << a.command; break;
        case ActionKind::PopupClose: text << "close menu pop-up"; break;
        case ActionKind::SelectorClick: text << "click selector " << a.control; break;
        case ActionKind::SelectorClose: text << "selector close box"; break;
        case ActionKind::AboutOkClick: text << "About OK"; break;
        case ActionKind::AboutClose: text << "About close box"; break;
        case ActionKind::MainClientClick: text << "click main window"; break;
        case ActionKind::MainClose: text << "main close box"; break;
        case ActionKind::Resize: text << "resize " << a.width << "x" << a.height; break;
        case ActionKind::Drag:
            text << "drag";
            for (const PointerAt& p : a.points) text << " (" << p.x << "," << p.y << ")";
            if (!a.moveBeforeRelease) text << " released unmoved";
            break;
        case ActionKind::Wheel:
            text << "wheel";
            for (int delta : a.deltas) text << ' ' << delta;
            break;
    }
    return text.str();
}

bool Expect(SessionModel& m, const Action& a) {
    switch (a.kind) {
        case ActionKind::Key: ExpectKey(m, a.vk, a.text.c_str(), a.modifiers, a.repeats); return true;
        case ActionKind::MenuClick: return ExpectMenuClick(m, a.command);
        case ActionKind::PopupClose: EndMenus(m); return true;
        case ActionKind::SelectorClick: return ExpectSelectorClick(m, a.control);
        case ActionKind::SelectorClose: return ExpectSelectorCloseBox(m);
        case ActionKind::AboutOkClick:
        case ActionKind::AboutClose: return ExpectAboutClose(m);
        case ActionKind::MainClientClick: return ExpectMainClientClick(m);
        case ActionKind::MainClose: return ExpectMainCloseBox(m);
        case ActionKind::Resize: ExpectResize(m, a.width, a.height); return true;
        case ActionKind::Drag:
            return ExpectDrag(m, a.points.front().x, a.points.front().y, a.points.back().x, a.points.back().y);
        case ActionKind::Wheel: {
            bool accepted = true;
            for (int delta : a.deltas) accepted = ExpectWheel(m, delta) && accepted;
            return accepted;
        }
    }
    return false;
}

bool Perform(const Action& a) {
    switch (a.kind) {
        case ActionKind::Key: HeadlessPressKey(a.vk, a.text.c_str(), a.modifiers, a.repeats); return true;
        case ActionKind::MenuClick: return HeadlessClickMenuItem(Viewer(), a.command);
        case ActionKind::PopupClose: HeadlessCloseMenuPopup(Viewer()); return true;
        case ActionKind::SelectorClick: return HeadlessClickDialogItem(Selector(), a.control);
        case ActionKind::SelectorClose: return HeadlessClickCloseBox(Selector());
        case ActionKind::AboutOkClick: return HeadlessClickDialogItem(AboutBox(), IDOK);
        case ActionKind::AboutClose: return HeadlessClickCloseBox(AboutBox());
        case ActionKind::MainClientClick: return HeadlessClickClient(Viewer());
        case ActionKind::MainClose: return HeadlessClickCloseBox(Viewer());
        case ActionKind::Resize: return HeadlessResizeClient(Viewer(), a.width, a.height);
        case ActionKind::Drag: return PerformDrag(a);
        case ActionKind::Wheel: return PerformWheel(a);
    }
    return false;
}

namespace {

// Whether the keys chose a system command the model does not follow: Move
// and Size hand the window to the window system's own modal move, which
// then takes the arrows and Enter; a minimised window has no client area
// and no keyboard focus, its keys come as system keys, and a maximised one
// takes the size the screen gives it. Close (the run ends) and the greyed
// Restore are followed.
bool ChoseBeyondTheModel(const SessionModel& m) {
    for (const MenuChoice& choice : m.chosenCommands)
        if (choice.system && choice.command != SC_CLOSE && choice.command != SC_RESTORE) return true;
    return false;
}

// Drops each key that would choose such a command, as the model, walking
// the keys one by one, sees it.
std::vector<Action> KeptWithinTheModel(std::vector<Action> actions, const SessionModel& m) {
    SessionModel walked = m;
    std::vector<Action> kept;
    for (Action& action : actions) {
        if (action.kind == ActionKind::Key) {
            SessionModel next = walked;
            Expect(next, action);
            if (ChoseBeyondTheModel(next)) continue;
            walked = std::move(next);
        } else {
            Expect(walked, action);
        }
        kept.push_back(std::move(action));
    }
    return kept;
}

std::vector<Action> DrawAnyStep(std::mt19937_64& random, const SessionModel& m, bool mayEnd);

}  // namespace

std::vector<Action> DrawStep(std::mt19937_64& random, const SessionModel& m, bool mayEnd) {
    return KeptWithinTheModel(DrawAnyStep(random, m, mayEnd), m);
}

namespace {

std::vector<Action> DrawAnyStep(std::mt19937_64& random, const SessionModel& m, bool mayEnd) {
    switch (Weights(m, mayEnd)(random)) {
        case KeyBurst: {
            std::vector<Action> burst(static_cast<std::size_t>(Between(random, 1, 16)));
            for (Action& a : burst) a = AnyKeyAction(random);
            return burst;
        }
        case MenuKeys: {
            std::vector<Action> burst(static_cast<std::size_t>(Between(random, 1, 8)));
            for (Action& a : burst) a = MenuKeyAction(random);
            return burst;
        }
        case OneKey: return {DialogKeyAction(random)};
        case AltAbout: return {AltQuestionMark(random)};
        case Menu: return {MenuAction(random)};
        case PopupClose: return {Simple(ActionKind::PopupClose)};
        case TileBox: return {SelectorClickAction(FirstTileBox + Between(random, 0, TileCount - 1))};
        case PresetButton: return {SelectorClickAction(FirstPresetButton + Between(random, 0, PresetCount - 1))};
        case SelectorOk: return {SelectorClickAction(IDOK)};
        case SelectorCloseBox: return {Simple(ActionKind::SelectorClose)};
        case MainClient: return {Simple(ActionKind::MainClientClick)};
        case Resize: return {ResizeAction(random)};
        case AboutOk: return {Simple(ActionKind::AboutOkClick)};
        case AboutCloseBox: return {Simple(ActionKind::AboutClose)};
        case MainCloseAttempt: return {Simple(ActionKind::MainClose)};
        case MouseDrag: return {DragAction(random, m)};
        case MouseWheel: return {WheelAction(random)};
        case End: return {DrawEnding(random, m)};
        default: return {};
    }
}

}  // namespace

Action DrawEnding(std::mt19937_64& random, const SessionModel& m) {
    if (m.aboutOpen) return Simple(Chance(random, 0.5) ? ActionKind::AboutOkClick : ActionKind::AboutClose);
    // Alt+F4 closes the main window when it has the keys and no menu takes them.
    const bool altF4Ends = m.focus.kind == FocusKind::Main && !MenuWalked(m);
    const int way = Between(random, 0, altF4Ends ? 2 : 1);
    if (way == 0) return Simple(ActionKind::MainClose);
    if (way == 2) return KeyAction(VK_F4, AltKey, 0);
    Action a = Simple(ActionKind::MenuClick);
    a.command = CommandExit;
    return a;
}
