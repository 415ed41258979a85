/*
 * Reads the program's live state (the view globals, the headless window system's windows, menus,
 * dialog items, focus, capture and frame counts) and checks each against the session model,
 * collecting every mismatch as a line of text. CompareWithProgram drives it. It checks the view
 * numbers first, since they need no window, and stops early when there is no main window.
 * Otherwise it goes on to the main window, its menus, the selector and the focus. The helpers turn
 * flag arrays, menu paths and window handles into strings, so mismatches print readably and
 * compare by value.
 */
#include "tests/hardening/session_checks.h"

#include <cstdint>
#include <sstream>

#include "geometry/selection.h"
#include "platform/headless/headless.h"
#include "render/frame.h"
#include "render/view_state.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "tests/support/viewer_run.h"

namespace {

// Collects mismatch lines in the order the checks run; an empty Text() means the program and model
// agree.
class Differences {
public:
    template <typename Actual, typename Expected>
    void Equal(const char* what, const Actual& actual, const Expected& expected) {
        // Needs operator== and operator<< for both types; a mismatch writes one line naming both
        // values.
        if (actual == expected) return;
        out_ << what << ": program " << actual << ", expected " << expected << '\n';
    }
    void Within(const char* what, int value, int low, int high) {
        // Both ends are inclusive: latitude 91 against -90..90 gives "latitude 91 is outside
        // -90..90".
        if (value >= low && value <= high) return;
        out_ << what << " " << value << " is outside " << low << ".." << high << '\n';
    }
    std::string Text() const { return out_.str(); }

private:
    std::ostringstream out_;
};

// Texts one after the other, e.g. "表示(&V) > 背景色".
std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    // The separator goes only before the second and later texts, so {"a", "b"} gives "a > b" and
    // an empty list gives "".
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " > ") + text;
    return joined;
}

// Tile labels of the set flags, e.g. "0 4r 4l".
template <typename Flag>
std::string TileList(const Flag (&flags)[TileCount]) {
    std::string list;
    for (int i = 0; i < TileCount; ++i) {
        if (!flags[i]) continue;
        if (!list.empty()) list += ' ';
        // With no flags set the list is empty, so comparing two lists compares exactly which tiles
        // are set.
        list += TileLabels[i];
    }
    return list;
}

std::string Describe(HWND window) {
    if (window == nullptr) return "none";
    std::ostringstream text;
    // The handle is printed with the text, so two windows with the same caption still differ.
    text << '"' << HeadlessWindowText(window) << "\" " << window;
    return text.str();
}

// A group box of the selector by its caption; it has no id of its own.
HWND SelectorGroupBox(const char* caption) {
    const HWND focus = HeadlessFocus();
    // A group box can be found only while it holds the focus; otherwise the expected focus reads
    // "none" and the mismatch shows up in the focus check.
    if (focus != nullptr && GetParent(focus) == Selector() && HeadlessWindowText(focus) == caption) return focus;
    return nullptr;  // shown as "none": the focus is elsewhere
}

HWND ExpectedFocus(const SessionModel& m) {
    switch (m.focus.kind) {
        case FocusKind::None: return nullptr;
        case FocusKind::Main: return Viewer();
        case FocusKind::SelectorControl:
            if (m.focus.control == TilesGroupBoxInModel) return SelectorGroupBox("Tiles");
            if (m.focus.control == PresetsGroupBoxInModel) return SelectorGroupBox("Icosahedra");
            return GetDlgItem(Selector(), m.focus.control);
        case FocusKind::AboutOk: return GetDlgItem(AboutBox(), IDOK);
    }
    return nullptr;
}

void CompareView(const SessionModel& m, Differences& d) {
    d.Within("latitude", latitude, -90, 90);
    d.Within("pitch", pitch, -90, 90);
    d.Within("longitude", longitude, -179, 180);
    d.Within("yaw", yaw, -179, 180);
    d.Within("roll", roll, -179, 180);
    d.Within("clip", clip, 1, 999);
    // This checks the allowed set regardless of the model, so a wrong model step cannot hide an
    // invalid value.
    d.Equal("step is one of 1, 2, 5", step == 1 || step == 2 || step == 5, true);
    // The program's int is widened to the model's 64-bit value, so the comparison never narrows
    // the model's number.
    d.Equal("distance", static_cast<std::int64_t>(distance), m.distance);
    d.Equal("step", step, m.step);
    d.Equal("clip", clip, m.clip);
    d.Equal("latitude", latitude, m.latitude);
    d.Equal("longitude", longitude, m.longitude);
    d.Equal("yaw", yaw, m.yaw);
    d.Equal("pitch", pitch, m.pitch);
    d.Equal("roll", roll, m.roll);
    d.Equal("lookAround", lookAround, m.lookAround);
    // All three background channels must equal the model's single grey.
    for (int i = 0; i < 3; ++i) d.Equal("background", background[i], m.grey);
}

void CompareMenu(const SessionModel& m, HWND viewer, Differences& d) {
    for (UINT item : {CommandStep1, CommandStep2, CommandStep5}) {
        const MenuItemView view = HeadlessMenuItem(viewer, item);
        const int itemStep = item == CommandStep1 ? 1 : item == CommandStep2 ? 2 : 5;
        d.Equal("step item is a radio item", view.radioForm, true);
        // Only the item matching m.step should carry the mark; for a step of 2, only x2 is
        // checked.
        d.Equal(itemStep == 1 ? "mark of x1" : itemStep == 2 ? "mark of x2" : "mark of x5", view.checked,
                itemStep == m.step);
    }
    const MenuBarView shown = HeadlessMenuBar(viewer);
    const MenuBarView expected = MenuShown(m);
    d.Equal("highlighted menu title", shown.title, expected.title);
    d.Equal("menus down", Joined(shown.open), Joined(expected.open));
    d.Equal("highlighted menu item", shown.highlighted, expected.highlighted);
}

void CompareSelector(const SessionModel& m, HWND selector, Differences& d) {
    // This counts top-level windows by caption, so a second selector shows up as 2 instead of
    // passing unseen.
    d.Equal("selectors open", CountTopLevel(SelectorCaption), m.selectorOpen ? 1 : 0);
    d.Equal("the program's selector handle", Describe(TileSelector), Describe(selector));
    d.Equal("tiles drawn", TileList(TileFlags), TileList(m.tiles));
    d.Equal("preset label kept", std::string(PresetLabel), m.label);
    // The box and field checks read the selector's dialog items, so without a selector they are
    // skipped.
    if (selector == nullptr) return;
    bool shownBoxes[TileCount];
    for (int i = 0; i < TileCount; ++i) shownBoxes[i] = HeadlessDialogItemChecked(selector, FirstTileBox + i);
    d.Equal("tile boxes checked", TileList(shownBoxes), TileList(m.boxes));
    d.Equal("preset label shown", HeadlessDialogItemText(selector, PresetLabelField), m.label);
    for (int i = 0; i < StatusFieldCount; ++i) {
        const std::string shown = HeadlessDialogItemText(selector, LongitudeField + i);
        // A field is reported only when it differs, quoted so an empty text is visible.
        if (shown != m.fields[i]) {
            d.Equal(("field " + std::to_string(LongitudeField + i)).c_str(), '"' + shown + '"',
                    '"' + m.fields[i] + '"');
        }
    }
}

}  // namespace

std::string CompareWithProgram(const SessionModel& m) {
    Differences d;
    CompareView(m, d);
    const HWND viewer = Viewer();
    d.Equal("main windows", CountTopLevel(ViewerCaption), 1);
    // Every later check needs the main window's handle, so the differences gathered so far are
    // returned.
    if (viewer == nullptr) return d.Text();
    d.Equal("the program's main window handle", Describe(MainWindow), Describe(viewer));
    // This is the swap count of the window, compared with the model's swaps, which grow by one for
    // each paint with a client area.
    d.Equal("frames drawn", HeadlessSwapCount(viewer), m.swaps);
    // The main window must be disabled exactly while the model has the About box open.
    d.Equal("main window shown enabled", HeadlessIsEnabled(viewer), !m.aboutOpen);
    d.Equal("About boxes open", CountTopLevel(AboutCaption), m.aboutOpen ? 1 : 0);
    // The person never minimises, maximises, moves or sizes the window from
    // its system menu, and nothing else may.
    d.Equal("main window placed normally", HeadlessPlacement(viewer) == WindowPlacement::Normal, true);
    d.Equal("interactive moves and sizes begun", HeadlessInteractiveMoves(viewer) + HeadlessInteractiveSizes(viewer), 0);
    CompareMenu(m, viewer, d);
    CompareSelector(m, Selector(), d);
    d.Equal("keyboard focus", Describe(HeadlessFocus()), Describe(ExpectedFocus(m)));
    // Every drag ends within its step, so between steps nothing holds the mouse.
    d.Equal("window holding the mouse", Describe(GetCapture()), Describe(nullptr));
    return d.Text();
}
