// Dialogs from templates: creation with WM_INITDIALOG inside, the modal
// loop, EndDialog, and the controls' own message handling.
#include <cstdlib>

#include "platform/core/internal.h"

namespace core {

namespace {

// The kind of control a template line makes; false for a class we don't have.
bool KindOf(const DialogControlTemplate& line, ControlKind* kind) {
    // Any button type other than the three named ones becomes a plain push button.
    if (SameClassName(line.className, ButtonClass)) {
        switch (line.style & BS_TYPEMASK) {
            case BS_DEFPUSHBUTTON: *kind = ControlKind::DefaultPushButton; return true;
            case BS_AUTOCHECKBOX: *kind = ControlKind::CheckBox; return true;
            case BS_GROUPBOX: *kind = ControlKind::GroupBox; return true;
            default: *kind = ControlKind::PushButton; return true;
        }
    }
    if (SameClassName(line.className, StaticClass)) {
        *kind = (line.style & SS_TYPEMASK) == SS_ICON ? ControlKind::StaticIcon : ControlKind::StaticText;
        return true;
    }
    // An unknown class makes the whole dialog creation fail.
    return false;
}

// Group boxes and static controls ignore BM_CLICK.
bool IsClickable(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton || kind == ControlKind::CheckBox;
}

// Template order: the first control that has WS_TABSTOP and is visible and enabled, or null if
// there is none.
HWND FirstTabStop(const Window& dialog) {
    for (HWND handle : dialog.controls) {
        Window* control = FindWindowObject(handle);
        if (control != nullptr && IsTabStop(*control)) return handle;
    }
    return nullptr;
}

// The dialog and its controls are built in local owners and registered only after the backend
// window exists, so an early failure leaves nothing registered (though handle values are used up).
HWND CreateDialogWindow(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam,
                        bool modal) {
    if (!Started()) return nullptr;
    const DialogTemplate* dialogTemplate = FindDialogTemplate(instance, templateName);
    if (dialogTemplate == nullptr) return nullptr;
    Window* ownerWindow = nullptr;
    if (owner != nullptr) {
        // A control passed as owner is replaced by its dialog; an owner that is unknown or being
        // destroyed makes creation fail.
        ownerWindow = TopLevelOf(FindWindowObject(owner));
        if (ownerWindow == nullptr || ownerWindow->destroying) return nullptr;
    }
    State& state = Core();
    DialogBaseUnits units = state.backend->DialogUnits(dialogTemplate->fontName, dialogTemplate->pointSize);
    // Dialog units to pixels, truncating: with units.x 8, x 10 becomes 10*8/4 = 20; with units.y
    // 16, y 10 becomes 10*16/8 = 20.
    auto toX = [&](int x) { return x * units.x / 4; };
    auto toY = [&](int y) { return y * units.y / 8; };

    auto owned = std::make_unique<Window>();
    Window& dialog = *owned;
    dialog.handle = MakeHandle<HWND>(NewHandleValue());
    dialog.type = WindowType::Dialog;
    dialog.owner = ownerWindow != nullptr ? ownerWindow->handle : nullptr;
    dialog.dialogProc = dialogProc;
    dialog.text = dialogTemplate->caption != nullptr ? dialogTemplate->caption : "";
    dialog.style = dialogTemplate->style & ~WS_VISIBLE;
    dialog.enabled = (dialogTemplate->style & WS_DISABLED) == 0;
    dialog.clientWidth = toX(dialogTemplate->cx);
    dialog.clientHeight = toY(dialogTemplate->cy);

    std::vector<std::unique_ptr<Window>> controls;
    std::vector<ControlDescription> descriptions;
    for (const DialogControlTemplate& line : dialogTemplate->controls) {
        ControlKind kind{};
        if (!KindOf(line, &kind)) return nullptr;
        auto control = std::make_unique<Window>();
        control->handle = MakeHandle<HWND>(NewHandleValue());
        control->type = WindowType::Control;
        control->owner = dialog.handle;
        control->text = line.text != nullptr ? line.text : "";
        control->style = line.style;
        control->visible = (line.style & WS_VISIBLE) != 0;
        control->enabled = (line.style & WS_DISABLED) == 0;
        // The control's position in template order, which the backend calls for focus and check
        // state use to name it.
        control->controlIndex = static_cast<int>(controls.size());
        control->controlId = line.id;
        control->controlKind = kind;
        control->clientWidth = toX(line.cx);
        control->clientHeight = toY(line.cy);
        // An icon control's text is a decimal resource id; only 1 to 0xFFFF loads an icon. For
        // example "101" loads icon 101, while "0" or "abc" gives none.
        if (kind == ControlKind::StaticIcon && line.text != nullptr) {
            long id = std::strtol(line.text, nullptr, 10);
            if (id > 0 && id <= 0xFFFF)
                control->icon = FindIconResource(LoadIconA(instance, MAKEINTRESOURCEA(static_cast<WORD>(id))));
        }
        // The text pointer refers to the control's own string, which stays put because the Window
        // lives on the heap.
        descriptions.push_back(ControlDescription{control->handle, line.id, kind, line.style,
                                                  control->text.c_str(), false, control->icon, toX(line.x),
                                                  toY(line.y), control->clientWidth, control->clientHeight});
        dialog.controls.push_back(control->handle);
        controls.push_back(std::move(control));
    }

    WindowDescription description{};
    description.handle = dialog.handle;
    description.kind = WindowKind::Dialog;
    description.owner = ownerWindow != nullptr ? ownerWindow->backend : nullptr;
    description.title = dialog.text.c_str();
    description.style = dialogTemplate->style;
    description.defaultPosition = false;
    description.x = toX(dialogTemplate->x);
    description.y = toY(dialogTemplate->y);
    description.clientWidth = dialog.clientWidth;
    description.clientHeight = dialog.clientHeight;
    description.controls = descriptions;
    description.fontName = dialogTemplate->fontName;
    description.fontPointSize = dialogTemplate->pointSize;
    // A template named by string is reported with id 0.
    description.templateId = IS_INTRESOURCE(templateName) ? LOWORD(reinterpret_cast<std::uintptr_t>(templateName)) : 0;
    dialog.backend = state.backend->CreateWindow(description);
    // On failure the local owners free the dialog and its controls.
    if (dialog.backend == nullptr) return nullptr;

    HWND handle = dialog.handle;
    // Registration comes before WM_INITDIALOG so the dialog proc can reach the dialog and its
    // controls.
    state.windows.emplace(HandleValue(handle), std::move(owned));
    for (auto& control : controls) state.windows.emplace(HandleValue(control->handle), std::move(control));

    // The creator learns the handle only after WM_INITDIALOG ran.
    HWND firstTabStop = FirstTabStop(*FindWindowObject(handle));
    // wParam is the first tab stop; a nonzero return asks for the focus to go there. The proc may
    // destroy the dialog or call EndDialog meanwhile.
    LRESULT wantsFocus = SendMessageA(handle, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTabStop), initParam);
    if (FindWindowObject(handle) == nullptr) return nullptr;
    if (wantsFocus != FALSE && FindWindowObject(firstTabStop) != nullptr) SetFocus(firstTabStop);
    Window* created = FindWindowObject(handle);
    // A modeless dialog is shown only if its template asked for WS_VISIBLE and EndDialog was not
    // called during WM_INITDIALOG.
    if (created != nullptr && !modal && (dialogTemplate->style & WS_VISIBLE) != 0 && !created->dialogEnded)
        ShowWindow(handle, SW_SHOW);
    return FindWindowObject(handle) != nullptr ? handle : nullptr;
}

// A modal box keeps its owner from input while it is up. The owner gets
// input back afterwards only if the box was what took it away, and only if
// the owner is still there.
struct ModalOwner {
    HWND handle = nullptr;
    // True only when the owner was enabled before the box, so a nested box over an already
    // disabled owner never re-enables it.
    bool disabledHere = false;
};

ModalOwner DisableModalOwner(Window* owner) {
    if (owner == nullptr) return {};
    ModalOwner modalOwner{owner->handle, owner->enabled};
    if (modalOwner.disabledHere) EnableTopLevel(*owner, false);
    return modalOwner;
}

// The owner is looked up again by handle, since it may have been destroyed while the box was up.
void GiveBackModalOwner(const ModalOwner& modalOwner) {
    Window* owner = FindWindowObject(modalOwner.handle);
    if (modalOwner.disabledHere && owner != nullptr) EnableTopLevel(*owner, true);
}

// Flips the state and mirrors it to the backend through the control's template index.
void Toggle(Window& control) {
    control.checked = !control.checked;
    Window* dialog = FindWindowObject(control.owner);
    if (dialog != nullptr) Core().backend->SetControlChecked(dialog->backend, control.controlIndex, control.checked);
}

}  // namespace

// Removes the controls from the registry directly; no messages are sent to them here.
void DestroyControls(Window& dialog) {
    for (HWND control : dialog.controls) Core().windows.erase(HandleValue(control));
    dialog.controls.clear();
}

LRESULT ControlProc(Window& control, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (HandleTextMessage(control, message, wParam, lParam, &result)) return result;
    bool checkBox = control.controlKind == ControlKind::CheckBox;
    switch (message) {
        case BM_GETCHECK:
            // A non-checkbox always reports unchecked.
            return static_cast<LRESULT>(checkBox && control.checked ? BST_CHECKED : BST_UNCHECKED);
        case BM_SETCHECK:
            // Only BST_CHECKED and BST_UNCHECKED act, and only when they change the state; no
            // WM_COMMAND is sent.
            if (checkBox && (wParam == BST_CHECKED || wParam == BST_UNCHECKED) &&
                control.checked != (wParam == BST_CHECKED))
                Toggle(control);
            return 0;
        case WM_GETDLGCODE:
            // None of these controls keeps a key from the dialog manager.
            switch (control.controlKind) {
                case ControlKind::PushButton: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
                case ControlKind::DefaultPushButton: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
                case ControlKind::CheckBox: return DLGC_BUTTON;
                case ControlKind::GroupBox:
                case ControlKind::StaticText:
                case ControlKind::StaticIcon: return DLGC_STATIC;
            }
            return 0;
        case BM_CLICK: {
            // A click needs a clickable kind, a visible control, input accepted by both the
            // control and its top-level window, and a visible dialog.
            if (!IsClickable(control.controlKind) || !control.visible || !AcceptsInput(&control)) return 0;
            Window* dialog = FindWindowObject(control.owner);
            if (dialog == nullptr || !dialog->visible) return 0;
            // Handles are copied now because focus messages may destroy the control or dialog; the
            // control is looked up again after SetFocus.
            HWND handle = control.handle;
            HWND dialogHandle = dialog->handle;
            WPARAM command = MAKEWPARAM(static_cast<WORD>(control.controlId), BN_CLICKED);
            // A button takes the focus when it is pressed; a check box
            // changes before its dialog hears of it.
            SetFocus(handle);
            Window* still = FindWindowObject(handle);
            if (still == nullptr) return 0;
            if (checkBox) Toggle(*still);
            SendMessageA(dialogHandle, WM_COMMAND, command, reinterpret_cast<LPARAM>(handle));
            return 0;
        }
        default:
            DefaultSystemKey(control, message, wParam, lParam);
            return 0;
    }
}

// The dialog proc goes first, and a nonzero return becomes the message's result.
LRESULT DialogDispatch(Window& dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND handle = dialog.handle;
    DLGPROC proc = dialog.dialogProc;
    INT_PTR handled = proc != nullptr ? proc(handle, message, wParam, lParam) : FALSE;
    if (handled != FALSE) return handled;
    // Default dialog handling, for a dialog that may have died meanwhile.
    Window* still = FindWindowObject(handle);
    if (still == nullptr) return 0;
    LRESULT result = 0;
    if (HandleTextMessage(*still, message, wParam, lParam, &result)) return result;
    switch (message) {
        case WM_SYSCOMMAND:
            DefaultSystemCommand(handle, wParam, lParam);
            return 0;
        case WM_CLOSE:
            // Closing becomes an IDCANCEL click (lParam is null if no IDCANCEL control exists);
            // default handling never destroys the dialog here.
            SendMessageA(handle, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(handle, IDCANCEL)));
            return 0;
        default:
            DefaultSystemKey(*still, message, wParam, lParam);
            return 0;
    }
}

}  // namespace core

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
    return core::CreateDialogWindow(instance, templateName, owner, dialogProc, initParam, false);
}

// Returns -1 if creation fails or the loop ends without EndDialog (destroyed dialog or quit);
// otherwise returns the value given to EndDialog.
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
    using namespace core;
    // Taken before creation so the focus can return there afterwards.
    HWND focusBefore = Core().focus;
    HWND dialog = CreateDialogWindow(instance, templateName, owner, dialogProc, initParam, true);
    if (dialog == nullptr) return -1;
    // The owner is disabled only after WM_INITDIALOG has run. The dialog exists here because
    // CreateDialogWindow returns a handle only for a live window.
    ModalOwner modalOwner = DisableModalOwner(FindWindowObject(FindWindowObject(dialog)->owner));
    Window* box = FindWindowObject(dialog);
    // EndDialog called during WM_INITDIALOG skips showing the box.
    if (box != nullptr && !box->dialogEnded) {
        ShowWindow(dialog, SW_SHOW);
        Window* focus = FindWindowObject(Core().focus);
        // Focus moves to the dialog only if it is not already inside it, for example on a control
        // WM_INITDIALOG chose.
        if (FindWindowObject(dialog) != nullptr && (focus == nullptr || TopLevelOf(focus)->handle != dialog))
            SetFocus(dialog);
    }
    while (true) {
        box = FindWindowObject(dialog);
        if (box == nullptr || box->dialogEnded) break;
        MSG msg{};
        if (!TakeMessage(&msg, nullptr, 0, 0)) {
            // The quit request belongs to the outer loop: hand it on.
            PostQuitMessage(static_cast<int>(static_cast<LPARAM>(msg.wParam)));
            break;
        }
        // IsDialogMessageA dispatches every keyboard message for the dialog itself.
        if (!IsDialogMessageA(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    box = FindWindowObject(dialog);
    INT_PTR result = box != nullptr && box->dialogEnded ? box->dialogResult : -1;
    // The owner is enabled again before the dialog is destroyed.
    GiveBackModalOwner(modalOwner);
    if (box != nullptr) DestroyWindow(dialog);
    // Focus goes back to the earlier window if it still accepts input; otherwise to the owner, if
    // it still exists.
    Window* previous = FindWindowObject(focusBefore);
    if (previous != nullptr && AcceptsInput(previous))
        SetFocus(focusBefore);
    else if (FindWindowObject(modalOwner.handle) != nullptr)
        SetFocus(modalOwner.handle);
    return result;
}

// Only marks the result and hides the dialog. The modal loop destroys it, while a modeless dialog
// stays hidden until destroyed. A second call returns FALSE.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    core::Window* window = core::FindWindowObject(dialog);
    if (window == nullptr || window->type != core::WindowType::Dialog || window->dialogEnded) return FALSE;
    window->dialogEnded = true;
    window->dialogResult = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// With duplicate ids, the first control in template order wins.
HWND GetDlgItem(HWND dialog, int controlId) {
    core::Window* window = core::FindWindowObject(dialog);
    if (window == nullptr || window->type != core::WindowType::Dialog) return nullptr;
    for (HWND handle : window->controls) {
        core::Window* control = core::FindWindowObject(handle);
        if (control != nullptr && control->controlId == controlId) return handle;
    }
    return nullptr;
}

// Returns 0 before PlatformStart or for an unknown owner. The owner is kept from input for the
// whole call.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    using namespace core;
    if (!Started()) return 0;
    Window* ownerWindow = nullptr;
    if (owner != nullptr) {
        ownerWindow = TopLevelOf(FindWindowObject(owner));
        if (ownerWindow == nullptr) return 0;
    }
    ModalOwner modalOwner = DisableModalOwner(ownerWindow);
    // Looked up again because disabling sends WM_ENABLE, whose handler may destroy the owner.
    ownerWindow = FindWindowObject(modalOwner.handle);
    int answer = Core().backend->MessageBox(ownerWindow != nullptr ? ownerWindow->backend : nullptr,
                                            text != nullptr ? text : "", caption != nullptr ? caption : "", type);
    GiveBackModalOwner(modalOwner);
    return answer;
}
