/*
 * Opens a popup window on the headless backend whose WM_CREATE runs the viewer's own GL set-up,
 * and reads back what it draws. OpenGlTestWindow starts the backend, resets view and model
 * constants, records the selection and creates the window. SetUpGl then fills the file-scope
 * Creating record, which is copied to the caller once CreateWindowExA returns. CloseGlTestWindow
 * undoes these steps in reverse order and stops the backend. The pixel helpers work on 0xRRGGBB
 * values, so packed colours and snapshots compare directly.
 */
#include "tests/support/gl_test_window.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "geometry/selection.h"
#include "platform/headless/headless.h"
#include "render/frame.h"
#include "render/scene.h"
#include "render/view_state.h"

namespace {

constexpr const char* TestClassName = "RenderTestWindow";

// What the window's creation left behind, for OpenGlTestWindow to hand out.
GlTestWindow Creating;
// Stays at the generic reason set before CreateWindowExA unless a SetUpGl step records a more
// specific one.
const char* CreationFailure = nullptr;

// Lets each step end with `return Fail(...)`, which WM_CREATE turns into -1.
bool Fail(const char* reason) {
    CreationFailure = reason;
    return false;
}

// The main window's creation steps: device context, pixel format, context
// made current, geometry, then the one-time GL set-up.
bool SetUpGl(HWND window) {
    // Stored before any step that can fail, so the caller sees whatever handles were obtained.
    Creating.window = window;
    Creating.dc = GetDC(window);
    // The viewer's own request, so the tests draw on the format it gets.
    PIXELFORMATDESCRIPTOR format = PictureFormatRequest();
    const int chosen = ChoosePixelFormat(Creating.dc, &format);
    if (chosen == 0 || !SetPixelFormat(Creating.dc, chosen, &format)) {
        return Fail("no pixel format");
    }
    Creating.context = wglCreateContext(Creating.dc);
    if (Creating.context == nullptr || !wglMakeCurrent(Creating.dc, Creating.context)) {
        return Fail("no GL context");
    }
    // MainDC is set only once a context is current; SelectTiles treats a non-null MainDC as the
    // sign that a scene list can be compiled.
    MainDC = Creating.dc;
    BuildGeometry();
    RECT client{};
    GetClientRect(window, &client);
    // For the popup this is exactly the width and height passed to OpenGlTestWindow.
    InitGL(client.right - client.left, client.bottom - client.top);
    return true;
}

LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // Returning -1 makes CreateWindowExA return null, which OpenGlTestWindow reports with
            // CreationFailure.
            return SetUpGl(window) ? 0 : -1;
        case WM_SIZE: {
            RECT client{};
            GetClientRect(window, &client);
            ApplyResizeRule(client.right - client.left, client.bottom - client.top);
            return 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            // BeginPaint and EndPaint validate the update region first, so the same region does
            // not ask for another paint; RenderFrame then draws.
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            RenderFrame();
            return 0;
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

// The reason is written through `why` only when the caller passed somewhere to put it.
bool OpenGlTestWindow(int width, int height, GlTestWindow& out, const char** why) {
    const auto fail = [&](const char* reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return false;
    };
    if (!HeadlessStart()) {
        return fail("no offscreen GL on this machine");
    }
    InitViewConstants();
    ResetViewState();
    InitModelConstants();
    SelectTiles("A");  // only records the flags: there is no context yet
    // Cleared so that nothing compiles a scene list before SetUpGl has made a context current.
    MainDC = nullptr;
    TileSelector = nullptr;

    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.lpszClassName = TestClassName;
    if (RegisterClassExA(&windowClass) == 0) {
        return fail("RegisterClassExA failed");
    }
    // Reset before each creation, so handles from an earlier window cannot reach `out`.
    Creating = GlTestWindow{};
    CreationFailure = "CreateWindowExA failed";
    // A popup has no frame, so the client area is the window's whole size.
    const HWND window = CreateWindowExA(0, TestClassName, "render test", WS_POPUP, 0, 0, width,
                                        height, nullptr, nullptr, nullptr, nullptr);
    // Copied before the null check, so on failure `out` still holds what SetUpGl obtained.
    out = Creating;
    if (window == nullptr) {
        return fail(CreationFailure);
    }
    ShowWindow(window, SW_SHOW);
    // Asks for the first paint now, so a frame exists before the caller takes a snapshot.
    UpdateWindow(window);
    return true;
}

// The context is unbound before it is deleted and the DC released before its window is destroyed;
// resetting `gl` leaves a second call no handles to free.
void CloseGlTestWindow(GlTestWindow& gl) {
    if (gl.context != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(gl.context);
    }
    if (gl.window != nullptr) {
        ReleaseDC(gl.window, gl.dc);
        DestroyWindow(gl.window);
    }
    MainDC = nullptr;
    TileSelector = nullptr;
    gl = GlTestWindow{};
    HeadlessStop();
}

void SelectTiles(const char* letters) {
    // Clearing first makes the letters the whole selection rather than additions to the last one.
    std::memset(TileFlags, 0, sizeof(TileFlags));
    for (const char* c = letters; *c != '\0'; ++c) {
        TileFlags[*c - 'A'] = 1;
    }
    if (MainDC != nullptr) {
        BuildSceneList();
    }
}

std::vector<std::uint32_t> Snapshot(HWND window) {
    const int width = HeadlessFrameWidth(window);
    const int height = HeadlessFrameHeight(window);
    std::vector<std::uint32_t> pixels;
    // The product is taken in size_t so it is not formed in int.
    pixels.reserve(static_cast<std::size_t>(width) * height);
    // Rows are the outer loop, so pixel (x, y) sits at index y * width + x.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(HeadlessPixel(window, x, y));
        }
    }
    return pixels;
}

int CountPixelsOtherThan(HWND window, std::uint32_t colour) {
    int count = 0;
    for (std::uint32_t pixel : Snapshot(window)) {
        count += ColoursClose(pixel, colour) ? 0 : 1;
    }
    return count;
}

std::uint32_t PackColour(float red, float green, float blue) {
    // Expects channels in 0..1; for example PackColour(1, 0.5, 0) rounds 127.5 up to 128 and gives
    // 0xFF8000.
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
    return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

bool ColoursClose(std::uint32_t a, std::uint32_t b) {
    // Shifts 0, 8 and 16 read blue, green and red, and the top byte is never looked at. For
    // example, 0x102030 is close to 0x112131 but not to 0x102032.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > 1) {
            return false;
        }
    }
    return true;
}
