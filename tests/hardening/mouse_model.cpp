// The mouse as the person sees it: a drag moves the eye one degree per pixel
// of a 512-pixel-high picture (less in a higher one), the solid following the
// hand; the latitude stops at the poles and the longitude comes round; the
// wheel moves the distance by the step per notch, fine steps adding up. Both
// act like a click first: the main window takes the keyboard.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "tests/hardening/session_model.h"

namespace {

constexpr int StartHeight = 512;
constexpr int Notch = 120;

// Whole degrees of a motion; a minimised picture turns as the start one.
int Degrees(int pixels, int height) {
    const int h = height > 0 ? height : StartHeight;
    return static_cast<int>(std::int64_t{pixels} * StartHeight / h);
}

int Wrap(int angle) {
    int wrapped = ((angle % 360) + 360) % 360;  // 0..359
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

}  // namespace

bool ExpectDrag(SessionModel& m, int fromX, int fromY, int toX, int toY) {
    if (m.aboutOpen) return false;
    EndMenus(m);
    m.focus = FocusModel{};
    const int across = Degrees(toX - fromX, m.height);
    const int down = Degrees(toY - fromY, m.height);
    // Dragging to the right moves the eye west, as the Right key does;
    // dragging down moves it north, as Down does.
    m.longitude = Wrap(m.longitude - across % 360);
    m.latitude = std::clamp(m.latitude + std::clamp(down, -180, 180), -90, 90);
    if (across != 0 || down != 0) m.invalidated = true;
    return true;
}

bool ExpectWheel(SessionModel& m, int delta) {
    if (m.aboutOpen) return false;
    m.wheelRest += delta;
    const int notches = m.wheelRest / Notch;
    m.wheelRest -= notches * Notch;
    if (notches == 0) return true;
    m.distance = std::clamp<std::int64_t>(m.distance - std::int64_t{notches} * m.step, INT_MIN, INT_MAX);
    m.invalidated = true;
    return true;
}
