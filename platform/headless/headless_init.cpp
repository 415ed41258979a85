// The headless backend's table of functions, its start and stop, and where
// it asks the hooks a test set: who acts while the program waits, and which
// dialogs the machine refuses to make.
#include <cstring>

#include "platform/headless/headless_internal.h"
#include "platform/platform.h"

namespace headless {

namespace {

// The single State of the running start: HeadlessStart sets it and HeadlessStop deletes and clears
// it, so Headless() and FindWindow read null outside a start.
State* TheState = nullptr;

// Frame, caption and menu-bar sizes; with them a 512 + 2 * 4 by
// 512 + 2 * 4 + 20 + 20 window has a 512 x 512 client area.
constexpr int FrameSize = 4;
// Scaled grows these with the screen; at 144 dots per inch the frame becomes 4 * 144 / 96 = 6, and
// the caption and menu bar become 30 each.
constexpr int CaptionHeight = 20;
constexpr int MenuBarHeight = 20;

// Dialog base units of the fonts templates name; any other font is
// measured from its point size in the same proportion as the first row.
struct FontUnits {
    // Compared with strcmp against the template's font name, so a row is picked only by an exact
    // byte-for-byte match.
    const char* name;
    DialogBaseUnits units;
};
constexpr FontUnits KnownFonts[] = {
    {"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF", {6, 12}},  // MS P Gothic, 9 pt
    {"System", {8, 16}},
};

// The core's opaque BackendWindow is the Window this backend made in CreateWindow, so casting back
// is valid only for pointers this backend returned.
Window* Own(BackendWindow* window) { return reinterpret_cast<Window*>(window); }

// A dotsPerInch hook of zero or below falls back to USER_DEFAULT_SCREEN_DPI, which makes Scaled
// return sizes unchanged; it dereferences Headless(), so it needs a running start.
int ScreenDotsPerInch() {
    const int dpi = Headless()->hooks.dotsPerInch;
    return dpi > 0 ? dpi : static_cast<int>(USER_DEFAULT_SCREEN_DPI);
}
// A size at the normal scale, at the screen's.
int Scaled(int extent) { return extent * ScreenDotsPerInch() / static_cast<int>(USER_DEFAULT_SCREEN_DPI); }
Context* Own(BackendContext* context) { return reinterpret_cast<Context*>(context); }

struct Backend final : PlatformBackend {
    // A dialog that the refusesDialog hook rejects returns null before anything is recorded, so
    // windowsMade does not advance. Otherwise the window is stored under the core's handle, and
    // its creation count gives the order HeadlessTopLevelWindows sorts by.
    BackendWindow* CreateWindow(const WindowDescription& description) override {
        State& state = *Headless();
        if (description.kind == WindowKind::Dialog && state.hooks.refusesDialog != nullptr &&
            state.hooks.refusesDialog(description.templateId))
            return nullptr;
        // operator[] makes an empty slot for a new handle; assigning replaces and destroys any
        // earlier Window kept under the same handle.
        std::unique_ptr<Window>& made = state.windows[description.handle];
        made = RecordNewWindow(description, state.windowsMade++);
        return reinterpret_cast<BackendWindow*>(made.get());
    }
    // Order matters: RecordGone drops the focus and menu records that name this handle,
    // DestroySurface frees its GL surface, and erasing comes last because it destroys the Window
    // that own points to.
    void DestroyWindow(BackendWindow* window) override {
        Window* own = Own(window);
        RecordGone(*own);
        DestroySurface(*own);
        Headless()->windows.erase(own->handle);
    }
    void ShowWindow(BackendWindow* window, bool visible) override {
        RecordShown(*Own(window), visible);
        // Only showing activates, and only when a test asked for such a desktop; the activation
        // reaches the core after the record already says visible.
        if (visible && Headless()->activateShownWindows) PlatformWindowActivated(Own(window)->handle);
    }
    void EnableWindow(BackendWindow* window, bool enabled) override { Own(window)->enabled = enabled; }
    void SetWindowTitle(BackendWindow* window, const char* title) override {
        // A null title is shown as an empty caption.
        Own(window)->title = title != nullptr ? title : "";
    }
    void SetControlText(BackendWindow* dialog, int controlIndex, const char* text) override {
        RecordControlText(*Own(dialog), controlIndex, text);
    }
    void SetControlChecked(BackendWindow* dialog, int controlIndex, bool checked) override {
        RecordControlChecked(*Own(dialog), controlIndex, checked);
    }
    void SetFocus(BackendWindow* window, int controlIndex) override { RecordFocus(*Own(window), controlIndex); }
    void SetMenuItemLook(BackendWindow* window, int entryIndex, const char* text, bool radioForm,
                         bool checked) override {
        RecordMenuItemLook(*Own(window), entryIndex, text, radioForm, checked);
    }
    void ShowMenuTracking(BackendWindow* window, const MenuTrackingView& view) override {
        RecordMenuTracking(*Own(window), view);
    }
    void ShowSystemMenu(BackendWindow* window, const SystemMenuView& view) override {
        State& state = *Headless();
        const HWND handle = Own(window)->handle;
        // A view without placeHighlighted ends the system-menu walk only for the window that holds
        // it; a walk in another window stays. Otherwise this window takes over the one system-menu
        // record, with its items copied and null texts made empty.
        if (!view.placeHighlighted) {
            if (state.systemMenuWindow == handle) {
                state.systemMenuWindow = nullptr;
                state.systemMenuOpen = false;
                state.systemMenuItems.clear();
                state.systemMenuHighlighted = -1;
            }
            return;
        }
        state.systemMenuWindow = handle;
        state.systemMenuOpen = view.open;
        state.systemMenuItems.clear();
        for (const SystemMenuItemView& item : view.items)
            state.systemMenuItems.push_back(SystemMenuItem{item.command, item.text != nullptr ? item.text : "", item.enabled});
        state.systemMenuHighlighted = view.highlighted;
    }
    // A window system with a task bar and a frame: the placement is shown
    // as asked, and it has an interactive move and resize, which a test
    // sees begun.
    void SetPlacement(BackendWindow* window, WindowPlacement placement) override { Own(window)->placement = placement; }
    // Only counts the start, in interactiveSizes when size is set and in interactiveMoves
    // otherwise, and reports success; the window's size and place do not change.
    bool BeginInteractiveMove(BackendWindow* window, bool size) override {
        ++(size ? Own(window)->interactiveSizes : Own(window)->interactiveMoves);
        return true;
    }

    // Asks the personActs hook once per wait. With no hook, or once the person has nothing more to
    // do, ranOutOfInput is set for HeadlessRanOutOfInput, and the false return tells the core that
    // no input will come.
    bool Wait() override {
        State& state = *Headless();
        if (state.hooks.personActs != nullptr && state.hooks.personActs()) return true;
        state.ranOutOfInput = true;
        return false;
    }
    // Wait never blocks, so waking has nothing to end.
    void Wake() override {}

    // Any metric other than the frame, caption and menu sizes reads as 0.
    int SystemMetric(int index) override {
        switch (index) {
            case SM_CXFRAME:
            case SM_CYFRAME: return Scaled(FrameSize);
            case SM_CYCAPTION: return Scaled(CaptionHeight);
            case SM_CYMENU: return Scaled(MenuBarHeight);
            default: return 0;
        }
    }
    // Every window shares the screen's scale, so the window is ignored.
    int DotsPerInch(BackendWindow* /*window*/) override { return ScreenDotsPerInch(); }
    // Fonts grow with the screen's scale, and with them the dialog units.
    DialogBaseUnits DialogUnits(const char* fontName, int pointSize) override {
        // A null font name skips the table and falls through to the point-size rule.
        for (const FontUnits& font : KnownFonts)
            if (fontName != nullptr && std::strcmp(font.name, fontName) == 0)
                return DialogBaseUnits{Scaled(font.units.x), Scaled(font.units.y)};
        // A point size of zero or below counts as 9. Then x = size * 2 / 3 and y = size * 4 / 3,
        // each at least 1, before scaling; 9 pt gives 6 by 12, matching the first row, and 1 pt
        // gives 0 and 1, raised to 1 and 1.
        int size = pointSize > 0 ? pointSize : 9;
        return DialogBaseUnits{Scaled(size * 2 / 3 > 0 ? size * 2 / 3 : 1),
                               Scaled(size * 4 / 3 > 0 ? size * 4 / 3 : 1)};
    }

    // Each message box is recorded with its owner's handle, or null without an owner, and answered
    // at once as if OK were pressed, without asking the person.
    int MessageBox(BackendWindow* owner, const char* text, const char* caption, UINT type) override {
        Headless()->messageBoxes.push_back(
            MessageBoxRecord{owner != nullptr ? Own(owner)->handle : nullptr, text, caption, type});
        return IDOK;
    }

    std::span<const PixelFormatOffer> PixelFormats() override { return OfferedFormats(); }
    bool SetPixelFormat(BackendWindow* window, int format) override { return SetFormat(*Own(window), format); }
    // The headless:: prefix is needed because these member functions share their names with the GL
    // functions and would otherwise be found first.
    BackendContext* CreateContext(BackendWindow* window) override {
        return reinterpret_cast<BackendContext*>(headless::CreateContext(*Own(window)));
    }
    bool MakeCurrent(BackendWindow* window, BackendContext* context) override {
        return headless::MakeCurrent(Own(window), Own(context));
    }
    void DeleteContext(BackendContext* context) override { headless::DeleteContext(Own(context)); }
    bool SwapBuffers(BackendWindow* window) override { return Swap(*Own(window)); }
};

// The one table given to PlatformStart; it lasts for the whole program, while the State it reaches
// through Headless() lasts only for one start.
Backend TheBackend;

}  // namespace

State* Headless() { return TheState; }

// Returns null outside a start and for any handle that is not a window, control handles included.
Window* FindWindow(HWND handle) {
    if (TheState == nullptr) return nullptr;
    auto found = TheState->windows.find(handle);
    return found == TheState->windows.end() ? nullptr : found->second.get();
}

}  // namespace headless

// A second start while one runs is refused. The display opens before TheState is set, so a failed
// OpenDisplay leaves no start. TheState is set before PlatformStart, so backend calls made during
// it find the state; if PlatformStart fails, everything is undone. Each new State begins with
// empty hooks.
bool HeadlessStart() {
    using namespace headless;
    if (TheState != nullptr) return false;
    auto state = std::make_unique<State>();
    if (!OpenDisplay(*state)) return false;
    TheState = state.release();
    if (!PlatformStart(&TheBackend)) {
        CloseDisplay(*TheState);
        delete TheState;
        TheState = nullptr;
        return false;
    }
    return true;
}

// PlatformStop runs while the state still exists, so backend calls it makes still find it; after
// that the display closes and the windows, contexts and hooks are freed.
void HeadlessStop() {
    using namespace headless;
    if (TheState == nullptr) return;
    PlatformStop();
    CloseDisplay(*TheState);
    delete TheState;
    TheState = nullptr;
}

// Tests set hooks through this pointer after HeadlessStart; the pointer is freed by HeadlessStop.
HeadlessHooks* HeadlessHooksOfThisStart() {
    return headless::Headless() != nullptr ? &headless::Headless()->hooks : nullptr;
}

// Reads false outside a start, and also before any wait has run dry.
bool HeadlessRanOutOfInput() { return headless::Headless() != nullptr && headless::Headless()->ranOutOfInput; }

// Does nothing outside a start; the setting lasts only until HeadlessStop, because the next start
// makes a fresh State.
void HeadlessActivateWindowsAsShown(bool activate) {
    if (headless::Headless() != nullptr) headless::Headless()->activateShownWindows = activate;
}
