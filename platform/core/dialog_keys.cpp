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

// Whether the arrows may take the focus to a control: shown, enabled, and
// one that takes the focus at all (not a label or a group box).
bool TakesArrowFocus(Window& control) {
    if (!control.visible || !control.enabled) return false;
    return (SendMessageA(control.handle, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) == 0;
}

// Up and Left go to the previous control of the focused one's group, Down
// and Right to the next, round the group. A group runs from a control
// with WS_GROUP (or the first control) to the control before the next one
// with WS_GROUP, in template order; tab stops play no part in it.
void MoveWithinGroup(Window& dialog, HWND focused, bool backwards) {
    const std::vector<HWND>& controls = dialog.controls;
    const int count = static_cast<int>(controls.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (controls[static_cast<std::size_t>(i)] == focused) current = i;
    if (current < 0) return;
    const auto startsGroup = [&controls](int i) {
        const Window* control = FindWindowObject(controls[static_cast<std::size_t>(i)]);
        return control != nullptr && (control->style & WS_GROUP) != 0;
    };
    int first = current;
    while (first > 0 && !startsGroup(first)) --first;
    int end = current + 1;
    while (end < count && !startsGroup(end)) ++end;
    const int size = end - first;
    const int step = backwards ? -1 : 1;
    for (int n = 1; n < size; ++n) {
        const int i = first + ((current - first + step * n) % size + size) % size;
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
                if ((msg->lParam & PreviousKeyStateBit) == 0 && focus != nullptr && focus->type == WindowType::Control &&
                    focus->owner == dialog)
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
