/*
 * Gives the headless shell tests their fixture and their helpers. SetUp starts the viewer's layer
 * and TearDown stops it, and Run scripts the steps and runs WinMain in between. The helpers read
 * or act on the selector and the main window as a person would. They also copy the view globals
 * into one comparable value and back, and sample the rendered frame.
 */
#include "tests/support/shell_session.h"

#include <cstdlib>

#include "geometry/selection.h"
#include "render/view_state.h"
#include "resources/ids.h"

// A null instance means no offscreen OpenGL, so the test stops here rather than running WinMain on
// a missing layer.
void ShellSession::SetUp() {
    instance = StartViewer();
    ASSERT_NE(instance, nullptr) << "no offscreen OpenGL";
}

void ShellSession::TearDown() {
    HeadlessStop();
}

// The steps must be scripted before WinMain runs, because the run consumes them at each idle
// point. A run left waiting only fails by EXPECT, so the exit code is still returned.
int ShellSession::Run(std::vector<Step> steps) {
    HeadlessScript(std::move(steps));
    const ViewerRun run = RunStartedViewer(instance);
    EXPECT_FALSE(run.ranOutOfInput) << "the program was still waiting when the steps ran out";
    return run.exitCode;
}

std::string Field(int control) { return HeadlessDialogItemText(Selector(), control); }
bool Checked(int control) { return HeadlessDialogItemChecked(Selector(), control); }

std::vector<int> CheckedBoxes() {
    std::vector<int> boxes;
    for (int i = 0; i < TileCount; ++i) {
        if (Checked(FirstTileBox + i)) boxes.push_back(FirstTileBox + i);
    }
    return boxes;
}

void Press(WORD key, unsigned modifiers) { HeadlessPressKey(key, "", modifiers); }
void ClickMenu(UINT command) { EXPECT_TRUE(HeadlessClickMenuItem(Viewer(), command)) << command; }
void ClickSelector(int control) {
    EXPECT_TRUE(HeadlessClickDialogItem(Selector(), control)) << control;
}
void CloseViewer() { EXPECT_TRUE(HeadlessClickCloseBox(Viewer())); }

void PrintTo(const ViewNumbers& v, std::ostream* os) {
    *os << "{distance " << v.distance << ", step " << v.step << ", clip " << v.clip
        << ", latitude " << v.latitude << ", longitude " << v.longitude << ", yaw " << v.yaw
        << ", pitch " << v.pitch << ", roll " << v.roll << ", lookAround " << v.lookAround << "}";
}

ViewNumbers CurrentView() {
    return {distance, step, clip, latitude, longitude, yaw, pitch, roll, lookAround};
}

void SetView(const ViewNumbers& v) {
    distance = v.distance;
    step = v.step;
    clip = v.clip;
    latitude = v.latitude;
    longitude = v.longitude;
    yaw = v.yaw;
    pitch = v.pitch;
    roll = v.roll;
    lookAround = v.lookAround;
}

// Samples the centre of each 16-pixel cell, starting at 8. For a width of 40 that gives x = 8 and
// 24; the partial cell at 40 is never reached.
std::vector<std::uint32_t> SamplePicture(HWND window) {
    std::vector<std::uint32_t> samples;
    const int w = HeadlessFrameWidth(window), h = HeadlessFrameHeight(window);
    for (int y = 8; y < h; y += 16) {
        for (int x = 8; x < w; x += 16) samples.push_back(HeadlessPixel(window, x, y));
    }
    return samples;
}

// Only the three low bytes are compared, so any top byte is ignored. With the default tolerance of
// 2, 0x404040 and 0x424040 match, but 0x434040 does not.
bool ColoursClose(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return false;
    }
    return true;
}
