// The mouse: which window holds it (the capture), and what a backend reports
// of the left button, the pointer's motion and the wheel. Like keys, mouse
// input is posted, so the program's loop handles it in order with the rest.
#include <algorithm>

#include "platform/core/internal.h"

namespace core {
namespace {

constexpr int ShortMin = -32768;
constexpr int ShortMax = 32767;

// Positions travel as two signed 16-bit numbers; a pointer far outside a
// window stops at their ends.
LPARAM PointLParam(int x, int y) {
    const auto x16 = static_cast<short>(std::clamp(x, ShortMin, ShortMax));
    const auto y16 = static_cast<short>(std::clamp(y, ShortMin, ShortMax));
    return MAKELPARAM(static_cast<WORD>(x16), static_cast<WORD>(y16));
}

// The MK_ bits of the keys held, and of the left button while it is down.
WPARAM KeyState() {
    const State& state = Core();
    WPARAM keys = 0;
    if ((state.keyModifiers & InputShift) != 0) keys |= MK_SHIFT;
    if ((state.keyModifiers & InputControl) != 0) keys |= MK_CONTROL;
    if (state.leftButtonDown) keys |= MK_LBUTTON;
    return keys;
}

bool TakesMouse(Window* window) {
    return window != nullptr && window->type != WindowType::Control && window->visible && AcceptsInput(window);
}

// Motion and release go to the window that holds the mouse; a window that
// holds it but can no longer take input (a modal box disabled it) loses it.
// Null when the report is to go nowhere.
Window* MouseTarget(HWND reported) {
    Window* holder = FindWindowObject(Core().capture);
    if (holder != nullptr && holder->handle != reported) return nullptr;
    Window* window = FindWindowObject(reported);
    if (TakesMouse(window)) return window;
    if (holder != nullptr) ReleaseCapture();
    return nullptr;
}

}  // namespace
}  // namespace core

HWND SetCapture(HWND target) {
    using namespace core;
    State& state = Core();
    if (FindWindowObject(target) == nullptr) return nullptr;
    const HWND old = FindWindowObject(state.capture) != nullptr ? state.capture : nullptr;
    state.capture = target;
    if (old != nullptr && old != target) SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(target));
    return old;
}

BOOL ReleaseCapture() {
    using namespace core;
    State& state = Core();
    const HWND old = state.capture;
    state.capture = nullptr;
    if (FindWindowObject(old) != nullptr) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    const HWND capture = core::Core().capture;
    return core::FindWindowObject(capture) != nullptr ? capture : nullptr;
}

bool PlatformMouseButton(HWND handle, bool down, int x, int y) {
    using namespace core;
    if (!Started()) return false;
    State& state = Core();
    state.leftButtonDown = down;
    if (!down) {
        Window* target = MouseTarget(handle);
        if (target == nullptr) return false;
        Post(target->handle, WM_LBUTTONUP, KeyState(), PointLParam(x, y));
        return true;
    }
    if (!TakesMouse(FindWindowObject(handle))) return false;
    // The press is a click first: the window takes the keyboard as a click
    // gives it, then hears of the button.
    PlatformClientClicked(handle);
    Post(handle, WM_LBUTTONDOWN, KeyState(), PointLParam(x, y));
    return true;
}

bool PlatformMouseMove(HWND handle, int x, int y) {
    using namespace core;
    if (!Started()) return false;
    Window* target = MouseTarget(handle);
    if (target == nullptr) return false;
    State& state = Core();
    const WPARAM keys = KeyState();
    const LPARAM point = PointLParam(x, y);
    // Motion that the program has not taken yet is brought up to date
    // instead of queued again: the program sees where the pointer is now.
    if (!state.queue.empty()) {
        MSG& last = state.queue.back();
        if (last.hwnd == handle && last.message == WM_MOUSEMOVE && last.wParam == keys) {
            last.lParam = point;
            last.time = NextClock();
            return true;
        }
    }
    Post(handle, WM_MOUSEMOVE, keys, point);
    return true;
}

bool PlatformMouseWheel(HWND handle, int delta, int screenX, int screenY) {
    using namespace core;
    if (!Started()) return false;
    Window* window = FindWindowObject(handle);
    if (!TakesMouse(window)) return false;
    const auto delta16 = static_cast<short>(std::clamp(delta, ShortMin, ShortMax));
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(KeyState()), static_cast<WORD>(delta16));
    Post(handle, WM_MOUSEWHEEL, wParam, PointLParam(screenX, screenY));
    return true;
}
