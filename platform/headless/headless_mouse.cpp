// The test person's mouse in a window's client area: the left button, the
// pointer's motion and the wheel, reported through the same core input
// functions a real backend uses.
#include "platform/backend.h"
#include "platform/headless/headless_internal.h"

bool HeadlessMouseDown(HWND window, int x, int y) {
    return headless::Headless() != nullptr && PlatformMouseButton(window, true, x, y);
}

bool HeadlessMouseMove(HWND window, int x, int y) {
    return headless::Headless() != nullptr && PlatformMouseMove(window, x, y);
}

bool HeadlessMouseUp(HWND window, int x, int y) {
    return headless::Headless() != nullptr && PlatformMouseButton(window, false, x, y);
}

bool HeadlessMouseWheel(HWND window, int delta, int x, int y) {
    // The headless screen has every client area at its origin.
    return headless::Headless() != nullptr && PlatformMouseWheel(window, delta, x, y);
}
