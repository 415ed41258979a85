// The keyboard interface of a dialog: Tab and Shift+Tab among tab stops,
// the arrows within a group, Space on the focused button, Enter for IDOK,
// Esc for IDCANCEL.
#include "platform/core/internal.h"

namespace core {

namespace {

bool IsKeyboardMessage(UINT message) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR:
            return true;
        default:
            return false;
    }
}

void MoveAmongTabStops(Window& dialog, bool backwards) {
    const std::vector<HWND>& controls = dialog.controls;
    int count = static_cast<int>(controls.size());
    if (count == 0) return;
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (controls[static_cast<std::size_t>(i)] == Core().focus) current = i;
    int step = backwards ? -1 : 1;
    int start = current >= 0 ? current : (backwards ? 0 : count - 1);
    for (int n = 1; n <= count; ++n) {
        int i = ((start + step * n) % count + count) % count;
        HWND candidate = controls[static_cast<std::size_t>(i)];
        const Window* control = FindWindowObject(candidate);
        if (control != nullptr && IsTabStop(*control)) {
            SetFocus(candidate);
            return;
        }
    }
}

// Whether the arrows may take the focus to a control: shown and enabled.
// A group box inside a group takes it too, showing nothing, as on Windows:
// the template decides by where it puts WS_GROUP.
bool TakesArrowFocus(const Window& control) { return control.visible && control.enabled; }

// Up and Left go to the previous control of the focused one's group, Down
// and Right to the next, round the group. A group runs from a control with
// WS_GROUP to the control before the next one with WS_GROUP, in template
// order and round the end of the template as Windows runs it: controls
// before the first WS_GROUP belong to the last control's group. Tab stops
// play no part in it.
void MoveWithinGroup(Window& dialog, HWND focused, bool backwards) {
    const std::vector<HWND>& controls = dialog.controls;
    const int count = static_cast<int>(controls.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (controls[static_cast<std::size_t>(i)] == focused) current = i;
    if (current < 0) return;
    const auto at = [count](int i) { return ((i % count) + count) % count; };
    const auto startsGroup = [&controls, &at](int i) {
        const Window* control = FindWindowObject(controls[static_cast<std::size_t>(at(i))]);
        return control != nullptr && (control->style & WS_GROUP) != 0;
    };
    // The group's first control and its size, counted round the end.
    int first = current;
    while (first > current - count + 1 && !startsGroup(first)) --first;
    if (!startsGroup(first)) first = 0;  // no group marked at all: one group
    int size = 1;
    while (size < count && !startsGroup(first + size)) ++size;
    const int offset = at(current - first);
    const int step = backwards ? -1 : 1;
    for (int n = 1; n < size; ++n) {
        const int i = at(first + ((offset + step * n) % size + size) % size);
        Window* candidate = FindWindowObject(controls[static_cast<std::size_t>(i)]);
        if (candidate != nullptr && TakesArrowFocus(*candidate)) {
            SetFocus(candidate->handle);
            return;
        }
    }
}

void SendCommand(HWND dialog, int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace

bool IsTabStop(const Window& control) {
    return (control.style & WS_TABSTOP) != 0 && control.visible && control.enabled;
}

}  // namespace core

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
    using namespace core;
    Window* window = FindWindowObject(dialog);
    if (window == nullptr || window->type != WindowType::Dialog || msg == nullptr) return FALSE;
    Window* target = FindWindowObject(msg->hwnd);
    if (target == nullptr || TopLevelOf(target) != window) return FALSE;
    if (!IsKeyboardMessage(msg->message)) return FALSE;

    if (msg->message == WM_KEYDOWN) {
        const KeyRecord* record = FindKeyRecord(msg->time);
        unsigned modifiers = record != nullptr ? record->modifiers : Core().keyModifiers;
        switch (msg->wParam) {
            case VK_TAB:
                MoveAmongTabStops(*window, (modifiers & InputShift) != 0);
                return TRUE;
            case VK_RETURN:
                SendCommand(dialog, IDOK);
                return TRUE;
            case VK_ESCAPE:
                SendCommand(dialog, IDCANCEL);
                return TRUE;
            case VK_LEFT:
            case VK_RIGHT:
            case VK_UP:
            case VK_DOWN: {
                // A control that asks for the arrows keeps them.
                Window* focus = FindWindowObject(Core().focus);
                if (focus == nullptr || focus->type != WindowType::Control || focus->owner != dialog ||
                    (SendMessageA(focus->handle, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) &
                     DLGC_WANTARROWS) != 0)
                    break;
                MoveWithinGroup(*window, focus->handle, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
                return TRUE;
            }
            case VK_SPACE: {
                Window* focus = FindWindowObject(Core().focus);
                if ((msg->lParam & PreviousKeyStateBit) != 0 || focus == nullptr ||
                    focus->type != WindowType::Control || focus->owner != dialog)
                    return TRUE;
                // A group box the arrows brought the focus to is a button to
                // the key, as on Windows: the dialog hears it clicked.
                if (focus->controlKind == ControlKind::GroupBox)
                    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(focus->controlId), BN_CLICKED),
                                 reinterpret_cast<LPARAM>(focus->handle));
                else
                    SendMessageA(focus->handle, BM_CLICK, 0, 0);
                return TRUE;
            }
            default:
                break;
        }
    }
    // Every other key for the dialog is its own: it goes to its target and
    // never reaches accelerators or other windows. Its characters are made
    // here, as the loop that handed it over does not: Alt+Space becomes the
    // character that opens the dialog's system menu.
    if (msg->message == WM_SYSKEYDOWN) TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}
