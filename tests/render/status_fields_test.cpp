// The seven view numbers in the selector: their text, and which of them a
// frame leaves alone.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/gl_test_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/frame.h"
#include "render/status_fields.h"
#include "render/view_state.h"
#include "resources/ids.h"

namespace {

// One call of FormatViewNumber: the value, the size it is told the buffer has (counting the
// terminating zero) and the text expected back.
struct FormatCase {
    int value;
    int bufferSize;
    const char* text;
};

const FormatCase FormatCases[] = {
    // value       buffer  text
    {0,            12,     "0"},
    {7,            12,     "7"},
    {-5,           12,     "-5"},
    {-175,         12,     "-175"},
    {180,          12,     "180"},
    {INT_MAX,      12,     "2147483647"},
    {INT_MIN,      12,     "-2147483648"},
    {-175,         5,      "-175"},  // exactly room for the text and its zero
    {-175,         4,      ""},      // no room: blank rather than a cut number
    {12,           1,      ""},
};

// The buffer is filled with 'x' first, so an 'x' still at index bufferSize shows nothing was
// written past the stated size. INT_MIN gives "-2147483648", eleven characters plus the zero,
// exactly the 12 given; "-175" needs 5, so size 4 must give a blank.
TEST(FormatViewNumber, SignedDecimalWithoutPaddingOrPlus) {
    for (const FormatCase& c : FormatCases) {
        char buffer[16];
        std::memset(buffer, 'x', sizeof(buffer));
        FormatViewNumber(c.value, buffer, c.bufferSize);
        EXPECT_STREQ(buffer, c.text) << c.value << " in " << c.bufferSize;
        EXPECT_EQ(buffer[c.bufferSize], 'x') << "wrote past the buffer";
    }
}

// A size of zero must leave even the first byte alone; a null buffer with a nonzero size must only
// return.
TEST(FormatViewNumber, NoBufferIsLeftAlone) {
    char buffer[4] = {'x', 'x', 'x', 'x'};
    FormatViewNumber(5, buffer, 0);
    EXPECT_EQ(buffer[0], 'x');
    FormatViewNumber(5, nullptr, 12);  // must not crash
}

// A dialog of the tests' own with the selector's seven number fields; every
// field starts with a mark so that a field left alone can be told apart.
constexpr UINT StatusTestDialog = 900;
// Every field starts as this mark, and each case puts it back, so a field the code under test
// skips still reads "?".
constexpr const char* Untouched = "?";
constexpr int FirstField = LongitudeField;
constexpr int FieldCount = 7;
// The loops over FirstField .. FirstField + 6 reach every field only if the seven ids are
// consecutive and ClipField is the last of them.
static_assert(ClipField == FirstField + FieldCount - 1);

const DialogControlTemplate StatusTestControls[FieldCount] = {
    // class       id              text       x   y   cx  cy  style
    {StaticClass, LongitudeField, Untouched, 5,  5,  20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {StaticClass, LatitudeField,  Untouched, 25, 5,  20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {StaticClass, DistanceField,  Untouched, 45, 5,  20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {StaticClass, YawField,       Untouched, 5,  15, 20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {StaticClass, PitchField,     Untouched, 25, 15, 20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {StaticClass, RollField,      Untouched, 5,  25, 20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {StaticClass, ClipField,      Untouched, 45, 15, 20, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
};
const DialogTemplate StatusTestDialogs[] = {
    {StatusTestDialog, "status", "ＭＳ Ｐゴシック", 9, 300, 0, 80, 45,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT, StatusTestControls},
};
// Only the dialog table is filled. RegisterResourceModule turns it into the instance
// CreateDialogParamA loads the template from.
const ResourceModule StatusTestModule = {{}, {}, {}, StatusTestDialogs, {}};

// Accepts WM_INITDIALOG and handles nothing else, so the fields change only through the code under
// test.
INT_PTR StatusTestProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class StatusFieldsTest : public ::testing::Test {
protected:
    // Opens the GL window, creates the dialog owned by it, and checks that all seven fields start
    // as the mark before any test runs.
    void SetUp() override {
        const char* why = "";
        ASSERT_TRUE(OpenGlTestWindow(512, 512, gl, &why)) << why;
        const HINSTANCE instance = RegisterResourceModule(&StatusTestModule);
        dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(StatusTestDialog), gl.window,
                                    StatusTestProc, 0);
        ASSERT_NE(dialog, nullptr);
        for (int id = FirstField; id < FirstField + FieldCount; ++id) {
            ASSERT_EQ(Field(id), Untouched) << id;
        }
    }
    void TearDown() override { CloseGlTestWindow(gl); }

    std::string Field(int id) { return HeadlessDialogItemText(dialog, id); }

    GlTestWindow gl;
    HWND dialog = nullptr;
};

// The view variables to set, and the text each field should then hold, in id order.
struct ViewCase {
    const char* name;
    int longitude, latitude, distance, yaw, pitch, roll, lookAround, clip;
    const char* fields[FieldCount];  // 1085 .. 1091
};

// In these rows the yaw, pitch and roll fields are written only when lookAround is set, a roll of
// 0 reads as an empty field, and clip is written only when it is not 1: it stays "?" at 1, but
// shows "2" and "999".
const ViewCase ViewCases[] = {
    // name              lon   lat  dist  yaw  pit  roll  look clip   1085    1086   1087   1088       1089       1090       1091
    {"start",              0,    0,  80,    0,   0,    0,   0,   1, {"0",    "0",   "80",  Untouched, Untouched, Untouched, Untouched}},
    {"gaze, roll 0",       0,    0,  80,   -5,   0,    0,   1,   1, {"0",    "0",   "80",  "-5",      "0",       "",        Untouched}},
    {"gaze, roll -179",  180,  -90, -20,  180, -90, -179,   1,   2, {"180",  "-90", "-20", "180",     "-90",     "-179",    "2"}},
    {"west, clip 999",  -175,   45,   0,   33,  12,    4,   0, 999, {"-175", "45",  "0",   Untouched, Untouched, Untouched, "999"}},
};

TEST_F(StatusFieldsTest, FieldsFollowTheViewAndTheirRules) {
    for (const ViewCase& c : ViewCases) {
        SCOPED_TRACE(c.name);
        for (int id = FirstField; id < FirstField + FieldCount; ++id) {
            // Resetting every field first keeps one case's text from standing in for the next.
            SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Untouched));
        }
        // UpdateStatusFields reads these view globals, not the case itself.
        longitude = c.longitude;
        latitude = c.latitude;
        distance = c.distance;
        yaw = c.yaw;
        pitch = c.pitch;
        roll = c.roll;
        lookAround = c.lookAround;
        clip = c.clip;
        UpdateStatusFields(dialog);
        for (int i = 0; i < FieldCount; ++i) {
            EXPECT_EQ(Field(FirstField + i), c.fields[i]) << "field " << FirstField + i;
        }
    }
}

// With no selector open, a frame leaves the field at "?"; with the dialog as TileSelector, one
// frame means one swap and refreshed fields. Yaw is expected to stay "?", as in the table's rows
// without look-around.
TEST_F(StatusFieldsTest, AFrameRefreshesTheFieldsOnlyWhileTheSelectorIsOpen) {
    longitude = -175;
    TileSelector = nullptr;
    RenderFrame();
    EXPECT_EQ(Field(LongitudeField), Untouched);

    TileSelector = dialog;
    const int swaps = HeadlessSwapCount(gl.window);
    RenderFrame();
    EXPECT_EQ(HeadlessSwapCount(gl.window), swaps + 1);
    EXPECT_EQ(Field(LongitudeField), "-175");
    EXPECT_EQ(Field(DistanceField), "80");
    EXPECT_EQ(Field(YawField), Untouched);
}

// The picture in the current context's buffer, as Snapshot gives a swapped
// one: 0xRRGGBB, rows from the top.
std::vector<std::uint32_t> ReadBack(int width, int height) {
    // Pack alignment 1 keeps the rows tight: 512 pixels take 1536 bytes with no padding, so pixel
    // (x, y) starts at byte (y * width + x) * 3.
    std::vector<unsigned char> rows(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    std::vector<std::uint32_t> pixels;
    // glReadPixels returns the bottom row first, so y counts down to give rows from the top, as
    // Snapshot does; each pixel packs as r << 16 | g << 8 | b.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* rgb = &rows[(static_cast<std::size_t>(y) * width + x) * 3];
            pixels.push_back((std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2]);
        }
    }
    return pixels;
}

// Drawing a view on its own is the frame without its presentation: the same
// pixels as the viewer's frame of that view, but no swap, no field written,
// and the viewer's variables left as they were, even with the selector open.
TEST_F(StatusFieldsTest, DrawingAViewAloneWritesNothingAndGivesTheFramesPixels) {
    // The view starts as the viewer's own and is then moved and given a 0.75 grey background, so
    // its picture differs from the frame already swapped.
    TileSelector = dialog;
    FrameView view = ViewerFrameView();
    view.longitude = -175;
    view.latitude = 30;
    view.yaw = 4;
    view.clip = 60;
    view.background[0] = view.background[1] = view.background[2] = 0.75f;
    const std::vector<std::uint32_t> before = Snapshot(gl.window);
    const int swaps = HeadlessSwapCount(gl.window);

    // DrawFrame draws into the current buffer without swapping. So the swap count and Snapshot
    // must stay the same, and the pixels are taken straight from the buffer.
    DrawFrame(view);
    const std::vector<std::uint32_t> drawn = ReadBack(512, 512);
    EXPECT_EQ(HeadlessSwapCount(gl.window), swaps);
    EXPECT_EQ(Snapshot(gl.window), before);
    for (int id = FirstField; id < FirstField + FieldCount; ++id) {
        EXPECT_EQ(Field(id), Untouched) << id;
    }
    // The globals must still hold their start values; DrawFrame works only from the view it is
    // given.
    EXPECT_EQ(longitude, 0);
    EXPECT_EQ(clip, StartClip);
    EXPECT_EQ(background[0], StartBackgroundGrey);

    // Putting the same values into the globals makes RenderFrame draw the same view. Its swapped
    // frame must then equal the pixels DrawFrame left in the buffer.
    longitude = view.longitude;
    latitude = view.latitude;
    yaw = view.yaw;
    clip = view.clip;
    background[0] = background[1] = background[2] = 0.75f;
    RenderFrame();
    ASSERT_EQ(HeadlessSwapCount(gl.window), swaps + 1);
    EXPECT_EQ(Field(LongitudeField), "-175");
    const std::vector<std::uint32_t> frame = Snapshot(gl.window);
    EXPECT_NE(frame, before) << "the view drawn is not the start view";
    EXPECT_EQ(drawn, frame);
}

}  // namespace
