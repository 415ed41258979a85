// The mouse in the picture. A left-button drag moves the eye through the
// arrow keys' own rules, one whole degree at a time, so that the solid
// follows the hand like a globe grabbed and turned: a drag to the right
// moves the eye as Right does, a drag down as Down does. The wheel changes
// the distance as Page Up (away from the person) and Page Down do, one step
// of the 加速 menu per notch. Like the keys, the mouse only invalidates;
// the frame that follows shows the view and its numbers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "render/view_state.h"
#include "shell/shell.h"

namespace {

// One degree per pixel in the picture the viewer starts with, 512 pixels
// high. The solid's size on the screen follows the picture's height, so a
// taller picture turns less per pixel and the solid keeps pace with the hand.
constexpr int StartPictureHeight = 512;
constexpr int PoleToPole = 180;

struct Drag {
    bool active = false;
    int lastX = 0;
    int lastY = 0;
    // What is left of the motion after the whole degrees were taken, in
    // pixels times StartPictureHeight, so a slow drag adds up.
    std::int64_t restX = 0;
    std::int64_t restY = 0;
};

Drag TheDrag;
int WheelRest = 0;  // fractions of a notch from high-resolution wheels

int PictureHeight(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    const int height = client.bottom - client.top;
    return height > 0 ? height : StartPictureHeight;
}

int TakeWholeDegrees(std::int64_t& rest, int pixels, int height) {
    rest += std::int64_t{pixels} * StartPictureHeight;
    const std::int64_t degrees = rest / height;
    rest -= degrees * height;
    return static_cast<int>(degrees);
}

void FollowPointer(HWND window, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    const int height = PictureHeight(window);
    const int across = TakeWholeDegrees(TheDrag.restX, x - TheDrag.lastX, height);
    const int down = TakeWholeDegrees(TheDrag.restY, y - TheDrag.lastY, height);
    TheDrag.lastX = x;
    TheDrag.lastY = y;
    if (across == 0 && down == 0) return;
    // Whole turns of the longitude come back where they started, and past
    // the pole every further degree is refused, so the loops stay short.
    for (int i = 0; i < std::abs(across) % FullTurn; ++i) StepWrapped(longitude, across > 0 ? -1 : 1);
    for (int i = 0; i < std::min(std::abs(down), PoleToPole); ++i) StepRefused(latitude, down > 0 ? 1 : -1);
    InvalidateRect(window, nullptr, FALSE);
}

void StartDrag(HWND window, LPARAM lParam) {
    TheDrag = Drag{true, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0};
    // The window holds the mouse while the button is down, so the drag goes
    // on outside it and the release ends it wherever it happens.
    SetCapture(window);
}

void EndDrag() {
    const bool held = TheDrag.active;
    TheDrag.active = false;
    if (held && GetCapture() != nullptr) ReleaseCapture();
}

void TurnWheel(HWND window, int delta) {
    WheelRest += delta;
    const int notches = WheelRest / WHEEL_DELTA;
    WheelRest -= notches * WHEEL_DELTA;
    if (notches == 0) return;
    for (int i = 0; i < std::abs(notches); ++i) {
        if (notches > 0) {
            Nearer();
        } else {
            Farther();
        }
    }
    InvalidateRect(window, nullptr, FALSE);
}

}  // namespace

void ResetMouseState() {
    TheDrag = Drag{};
    WheelRest = 0;
}

LRESULT HandleMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Mouse messages queued before a modal box disabled the window still
    // arrive while it runs; they move nothing then.
    const bool enabled = IsWindowEnabled(window) != FALSE;
    switch (message) {
        case WM_LBUTTONDOWN:
            if (enabled) StartDrag(window, lParam);
            return 0;
        case WM_MOUSEMOVE:
            if (!TheDrag.active) return 0;
            // Without the button the release was lost somewhere: the drag is over.
            if (!enabled || (wParam & MK_LBUTTON) == 0) {
                EndDrag();
                return 0;
            }
            FollowPointer(window, lParam);
            return 0;
        case WM_LBUTTONUP:
            if (TheDrag.active && enabled) FollowPointer(window, lParam);
            EndDrag();
            return 0;
        case WM_CAPTURECHANGED:
            TheDrag.active = false;
            return 0;
        case WM_MOUSEWHEEL:
            if (enabled) TurnWheel(window, GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_ENABLE:
            // A modal box takes the mouse from a drag in progress.
            if (wParam == FALSE) EndDrag();
            return DefWindowProcA(window, message, wParam, lParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
