// The rules a person can observe, written out for the model. Where a rule
// depends on the window system (focus moves, modal loops), the model follows
// what a Win32 program on that system does.
#include "tests/hardening/session_model.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "geometry/selection.h"
#include "platform/headless/headless.h"
#include "resources/ids.h"

namespace {

constexpr int FirstFieldId = LongitudeField;

void SetField(SessionModel& m, int control, std::string text) {
    if (m.selectorOpen) m.fields[control - FirstFieldId] = std::move(text);
}

// The frame's refresh of the status fields.
void RefreshFields(SessionModel& m) {
    SetField(m, LongitudeField, std::to_string(m.longitude));
    SetField(m, LatitudeField, std::to_string(m.latitude));
    SetField(m, DistanceField, std::to_string(m.distance));
    if (m.lookAround != 0) {
        SetField(m, YawField, std::to_string(m.yaw));
        SetField(m, PitchField, std::to_string(m.pitch));
        SetField(m, RollField, m.roll == 0 ? std::string() : std::to_string(m.roll));
    }
    if (m.clip > 1) SetField(m, ClipField, std::to_string(m.clip));
}

void Refused(int& angle, int change) {
    const int candidate = angle + change;
    if (candidate >= -90 && candidate <= 90) angle = candidate;
}

void Wrapped(int& angle, int change) {
    angle += change;
    if (angle > 180) angle -= 360;
    if (angle <= -180) angle += 360;
}

void MoveDistance(SessionModel& m, int change) {
    m.distance = std::clamp<std::int64_t>(m.distance + change, INT_MIN, INT_MAX);
}

void BlankGaze(SessionModel& m) {
    for (int field : {YawField, PitchField, RollField}) SetField(m, field, "");
}

// One key-down of the main window's key table; false for any other key.
bool ApplyViewKey(SessionModel& m, WORD vk) {
    switch (vk) {
        case VK_PRIOR: MoveDistance(m, -m.step); break;
        case VK_NEXT: MoveDistance(m, m.step); break;
        case VK_HOME:
            m.latitude = m.longitude = 0;
            m.distance = 80;
            m.yaw = m.pitch = m.roll = 0;
            m.lookAround = 0;
            m.clip = 1;
            BlankGaze(m);
            SetField(m, ClipField, "");
            break;
        case VK_LEFT: Wrapped(m.longitude, m.step); break;
        case VK_UP: Refused(m.latitude, -m.step); break;
        case VK_RIGHT: Wrapped(m.longitude, -m.step); break;
        case VK_DOWN: Refused(m.latitude, m.step); break;
        case VK_DELETE: m.latitude = m.longitude = 0; break;
        case '6':
            m.clip = 1;
            SetField(m, ClipField, "");
            break;
        case '7':
            m.yaw = m.pitch = m.roll = 0;
            m.lookAround = 0;
            BlankGaze(m);
            break;
        case '8': m.pitch = m.roll = 0; break;
        case '9': m.roll = 0; break;
        case 'H':
            if (m.clip > 1) --m.clip;
            SetField(m, ClipField, std::to_string(m.clip));
            break;
        case 'Y':
            if (m.clip < 999) ++m.clip;
            SetField(m, ClipField, std::to_string(m.clip));
            break;
        case 'I': Refused(m.pitch, m.step); m.lookAround = 1; break;
        case 'K': Refused(m.pitch, -m.step); m.lookAround = 1; break;
        case 'J': Wrapped(m.yaw, -m.step); m.lookAround = 1; break;
        case 'L': Wrapped(m.yaw, m.step); m.lookAround = 1; break;
        case 'O': Wrapped(m.roll, m.step); m.lookAround = 1; break;
        case 'U': Wrapped(m.roll, -m.step); m.lookAround = 1; break;
        default: return false;
    }
    m.invalidated = true;
    return true;
}

bool FocusInSelector(const SessionModel& m) {
    return m.focus.kind == FocusKind::SelectorControl && m.selectorOpen && m.focus.selectorLife == m.selectorLife;
}

FocusModel SelectorFocus(const SessionModel& m, int control) {
    return FocusModel{FocusKind::SelectorControl, control, m.selectorLife};
}

// The main window is disabled while the modal About box runs, so it cannot
// take the focus then.
void FocusMainIfEnabled(SessionModel& m) {
    if (!m.aboutOpen) m.focus = FocusModel{};
}

void OpenSelector(SessionModel& m) {
    m.selectorOpen = true;
    ++m.selectorLife;
    std::copy(std::begin(m.tiles), std::end(m.tiles), std::begin(m.boxes));
    for (std::string& field : m.fields) field.clear();
    RefreshFields(m);
    // The new selector posts its request for the main window to take the
    // keyboard; that comes after the command put the focus on "OK". Under
    // the About box the main window is disabled and refuses it.
    m.focus = m.aboutOpen ? SelectorFocus(m, IDOK) : FocusModel{};
}

void CloseSelector(SessionModel& m) {
    const bool hadFocus = FocusInSelector(m);
    m.selectorOpen = false;
    if (hadFocus) m.focus = m.aboutOpen ? FocusModel{FocusKind::None} : FocusModel{};
}

void Confirm(SessionModel& m) {
    std::copy(std::begin(m.boxes), std::end(m.boxes), std::begin(m.tiles));
    m.invalidated = true;
    FocusMainIfEnabled(m);
}

void ChoosePresetRow(SessionModel& m, int row) {
    const Preset& preset = PresetTable[row];
    std::fill(std::begin(m.tiles), std::end(m.tiles), false);
    for (const char* letter = preset.letters; *letter != '\0'; ++letter) m.tiles[*letter - 'A'] = true;
    std::copy(std::begin(m.tiles), std::end(m.tiles), std::begin(m.boxes));
    m.label = std::string(preset.caption).substr(0, PresetLabelSize - 1);
    m.focus = SelectorFocus(m, IDOK);
}

// A button or box of the selector is pressed (clicked, or Space on it).
void PressSelectorControl(SessionModel& m, int control) {
    m.focus = SelectorFocus(m, control);
    if (control == IDOK) {
        Confirm(m);
    } else if (control >= FirstTileBox && control < FirstTileBox + TileCount) {
        m.boxes[control - FirstTileBox] = !m.boxes[control - FirstTileBox];
    } else if (control >= FirstPresetButton && control < FirstPresetButton + PresetCount) {
        ChoosePresetRow(m, control - FirstPresetButton);
    }
}

void OpenAbout(SessionModel& m) {
    m.aboutOpen = true;
    m.focusBeforeAbout = m.focus;
    m.focus = FocusModel{FocusKind::AboutOk};
}

void CloseAbout(SessionModel& m) {
    m.aboutOpen = false;
    const FocusModel before = m.focusBeforeAbout;
    const bool stillThere = before.kind == FocusKind::Main ||
                            (before.kind == FocusKind::SelectorControl && m.selectorOpen &&
                             before.selectorLife == m.selectorLife);
    m.focus = stillThere ? before : FocusModel{};
}

// The selector's controls in template order (below).
struct SelectorControlModel {
    int control;
    bool startsGroup;
};
std::vector<SelectorControlModel> SelectorTemplate();

// The selector's tab stops: "OK", the tile boxes, the preset buttons.
bool IsSelectorTabStop(int control) {
    return control == IDOK || (control >= FirstTileBox && control < FirstTileBox + TileCount) ||
           (control >= FirstPresetButton && control < FirstPresetButton + PresetCount);
}

// Tab goes to the next tab stop in template order, round the end; from a
// control that is none (a group box or a field the arrows reached), to the
// next after it.
void MoveAmongTabStops(SessionModel& m, bool backwards) {
    static const std::vector<SelectorControlModel> controls = SelectorTemplate();
    const int count = static_cast<int>(controls.size());
    if (count == 0) return;
    int current = -1;
    if (FocusInSelector(m)) {
        for (int i = 0; i < count; ++i)
            if (controls[static_cast<std::size_t>(i)].control == m.focus.control) current = i;
    }
    if (current < 0) current = backwards ? 0 : count - 1;
    for (int n = 1; n <= count; ++n) {
        const int i = ((current + (backwards ? -n : n)) % count + count) % count;
        const int control = controls[static_cast<std::size_t>(i)].control;
        if (IsSelectorTabStop(control)) {
            m.focus = SelectorFocus(m, control);
            return;
        }
    }
}

// The selector's controls in template order, the two group boxes (which
// share the id -1) under the model's own names, and whether each starts a
// group (WS_GROUP): OK and the tiles' group box start the template, but no
// group begins before them, so they belong to the last control's group, the
// clip field's; each tile box starts one of its own; the last box's group
// runs on over the presets' group box and all the presets, none of which
// starts a group; each view-number field starts one.
std::vector<SelectorControlModel> SelectorTemplate() {
    std::vector<SelectorControlModel> controls = {{IDOK, false}, {TilesGroupBoxInModel, false}};
    for (int tile = 0; tile < TileCount; ++tile) controls.push_back({FirstTileBox + tile, true});
    controls.push_back({PresetsGroupBoxInModel, false});
    for (int k = 0; k < PresetCount; ++k) controls.push_back({FirstPresetButton + k, false});
    for (int field = PresetLabelField; field <= ClipField; ++field) controls.push_back({field, true});
    return controls;
}

// The arrows move the focus within the focused control's group, round its
// ends, to every control of it: group boxes and fields too.
void MoveWithinGroup(SessionModel& m, bool backwards) {
    if (!FocusInSelector(m)) return;
    static const std::vector<SelectorControlModel> controls = SelectorTemplate();
    const int count = static_cast<int>(controls.size());
    if (count == 0) return;
    const auto at = [count](int i) { return static_cast<std::size_t>(((i % count) + count) % count); };
    int current = 0;
    for (int i = 0; i < count; ++i)
        if (controls[at(i)].control == m.focus.control) current = i;
    int first = current;
    while (!controls[at(first)].startsGroup) --first;
    int size = 1;
    while (size < count && !controls[at(first + size)].startsGroup) ++size;
    const int offset = current - first;
    const int next = first + (offset + (backwards ? size - 1 : 1)) % size;
    m.focus = SelectorFocus(m, controls[at(next)].control);
}

bool IsLetter(WORD vk) { return vk >= 'A' && vk <= 'Z'; }

// Alt with a key on the main window: the accelerators, Alt+F4, Alt+Space
// (the system menu), or the menu a letter is the mnemonic of; never the key
// table.
void AltKeyOnMain(SessionModel& m, WORD vk, const char* text) {
    if (std::strcmp(text, "?") == 0 || std::strcmp(text, "/") == 0) {
        OpenAbout(m);
        return;
    }
    if (vk == VK_F4) {
        m.ended = true;
        return;
    }
    if (vk == VK_SPACE) {
        EnterMenus(m, ' ');
        return;
    }
    if (IsLetter(vk) && text[0] != '\0') EnterMenus(m, static_cast<unsigned char>(text[0]));
}

// One key going down outside the menus, the press-th of a held key, to the
// window that had the focus when it was pressed.
void KeyDownOutsideMenus(SessionModel& m, const FocusModel& target, WORD vk, const char* text, unsigned modifiers,
                         int press) {
    const bool alt = (modifiers & AltKey) != 0;
    if (m.aboutOpen) {
        // The About box's loop gives its own keys the dialog keyboard; keys
        // for the selector's controls reach the controls, which ignore them.
        if (target.kind != FocusKind::AboutOk) return;
        if (alt) {
            if (vk == VK_F4) CloseAbout(m);
            return;
        }
        // Its Enter, Esc or Space closes it at the first press.
        if (press == 0 && (vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_SPACE)) CloseAbout(m);
        return;
    }
    if (target.kind == FocusKind::Main) {
        if (alt) {
            // Held, Alt with a letter goes on in the menus it opened.
            if (press == 0) AltKeyOnMain(m, vk, text);
            return;
        }
        ApplyViewKey(m, vk);
        return;
    }
    if (target.kind != FocusKind::SelectorControl) return;
    if (!m.selectorOpen || m.selectorLife != target.selectorLife) return;  // the control is gone
    if (alt) {
        if (vk == VK_F4 && press == 0) CloseSelector(m);
        return;
    }
    switch (vk) {
        case VK_TAB: MoveAmongTabStops(m, (modifiers & ShiftKey) != 0); break;
        case VK_UP:
        case VK_LEFT: MoveWithinGroup(m, true); break;
        case VK_DOWN:
        case VK_RIGHT: MoveWithinGroup(m, false); break;
        case VK_RETURN: Confirm(m); break;
        case VK_ESCAPE: CloseSelector(m); break;
        case VK_SPACE:
            // Auto-repeat does not press a button again.
            if (press == 0 && FocusInSelector(m)) PressSelectorControl(m, m.focus.control);
            break;
        default: break;
    }
}

}  // namespace

SessionModel StartModel() {
    SessionModel m;
    m.tiles[0] = m.boxes[0] = true;
    m.label = "59-icosahedra";
    RefreshFields(m);
    return m;
}

void ExpectKey(SessionModel& m, WORD vk, const char* text, unsigned modifiers, int repeats) {
    const bool alt = (modifiers & AltKey) != 0;
    // Alt, or F10 without it, going down with no key after it: its release
    // alone enters menu mode, wherever it was typed (only the main window
    // has a menu bar).
    const bool menuKey = vk == VK_MENU || (vk == VK_F10 && !alt);
    bool lastDownReachedAWindow = false;
    // Keys go to the window that has the focus when they are pressed.
    const FocusModel target = m.focus;
    for (int press = 0; press <= repeats; ++press) {
        if (MenuWalked(m)) {
            MenuKeyDown(m, vk, text, alt, &m.chosenCommands);
            lastDownReachedAWindow = false;
            continue;
        }
        KeyDownOutsideMenus(m, target, vk, text, modifiers, press);
        lastDownReachedAWindow = true;
    }
    if (MenuWalked(m)) {
        MenuKeyUp(m, vk);
    } else if (menuKey && lastDownReachedAWindow && !m.aboutOpen && m.focus.kind == FocusKind::Main && !m.ended) {
        EnterMenus(m, 0);
    }
}

namespace {

// A menu command reaching the main window, however it was chosen. The
// About box disables the main window, which puts its menus away.
void CarryOutCommand(SessionModel& m, UINT command) {
    switch (command) {
        case CommandAbout:
            EndMenus(m);
            OpenAbout(m);
            break;
        case CommandExit: m.ended = true; break;
        case CommandTileSelector:
            if (m.selectorOpen) {
                m.focus = SelectorFocus(m, IDOK);
            } else {
                OpenSelector(m);
            }
            break;
        case CommandStep1: m.step = 1; break;
        case CommandStep2: m.step = 2; break;
        case CommandStep5: m.step = 5; break;
        case CommandBackBlack: m.grey = 0.0f; m.invalidated = true; break;
        case CommandBackGrey25: m.grey = 0.25f; m.invalidated = true; break;
        case CommandBackGrey75: m.grey = 0.75f; m.invalidated = true; break;
        default: break;
    }
}

// A system menu command reaching the main window, which leaves it to the
// default handling. The random person never chooses Move, Size, Minimize
// or Maximize (see random_actions.cpp); Restore is greyed on a window that
// is neither minimised nor maximised, and does nothing sent to one.
void CarryOutSystemCommand(SessionModel& m, UINT command) {
    if (command == SC_CLOSE) m.ended = true;
}

}  // namespace

bool ExpectMenuClick(SessionModel& m, UINT command) {
    if (m.aboutOpen) return false;
    EndMenus(m);
    CarryOutCommand(m, command);
    return true;
}

// A click outside the menus puts them away and still does what it does.
bool ExpectSelectorClick(SessionModel& m, int control) {
    if (!m.selectorOpen) return false;
    EndMenus(m);
    PressSelectorControl(m, control);
    return true;
}

bool ExpectSelectorCloseBox(SessionModel& m) {
    if (!m.selectorOpen) return false;
    EndMenus(m);
    CloseSelector(m);
    return true;
}

bool ExpectAboutClose(SessionModel& m) {
    if (!m.aboutOpen) return false;
    CloseAbout(m);
    return true;
}

bool ExpectMainClientClick(SessionModel& m) {
    if (m.aboutOpen) return false;
    EndMenus(m);
    m.focus = FocusModel{};
    return true;
}

bool ExpectMainCloseBox(SessionModel& m) {
    if (m.aboutOpen) return false;
    EndMenus(m);
    m.ended = true;
    return true;
}

void ExpectResize(SessionModel& m, int width, int height) {
    if (width != m.width || height != m.height) m.invalidated = true;
    m.width = width;
    m.height = height;
}

void ExpectDistanceSet(SessionModel& m, int value) {
    m.distance = value;
    m.invalidated = true;
}

void ExpectPaint(SessionModel& m) {
    const std::vector<MenuChoice> commands = std::move(m.chosenCommands);
    m.chosenCommands.clear();
    for (const auto& [command, system] : commands) {
        if (system) {
            if (!m.ended) CarryOutSystemCommand(m, command);
            continue;
        }
        // Handled by whatever loop runs then, the About box's too, which
        // dispatches them to the main window. (A second About box over the
        // first is beyond the model; the person's keys have not chosen one.)
        if (!m.ended && !(m.aboutOpen && command == CommandAbout)) CarryOutCommand(m, command);
    }
    if (!m.invalidated) return;
    m.invalidated = false;
    // With no client area there is nothing to draw into.
    if (m.width <= 0 || m.height <= 0) return;
    ++m.swaps;
    RefreshFields(m);
}
