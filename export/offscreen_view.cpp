#include "export/offscreen_view.h"

#include <cstring>

#include "geometry/selection.h"
#include "platform/headless/headless.h"
#include "render/frame.h"
#include "render/scene.h"
#include "render/view_state.h"

namespace {

constexpr const char* ViewClassName = "MorvatExportView";

HWND ViewWindow = nullptr;
HGLRC ViewContext = nullptr;
bool ViewReady = false;

// The main window's own pixel format request, so that depth ties resolve as
// in the viewer.
bool SetUpPixelFormat(HDC dc) {
    const PIXELFORMATDESCRIPTOR request = PictureFormatRequest();
    const int format = ChoosePixelFormat(dc, &request);
    return format != 0 && SetPixelFormat(dc, format, &request);
}

// The main window's creation steps: device context, pixel format, context,
// geometry, the one-time GL set-up.
void OnCreate(HWND window) {
    MainDC = GetDC(window);
    if (!SetUpPixelFormat(MainDC)) return;
    ViewContext = wglCreateContext(MainDC);
    if (ViewContext == nullptr || !wglMakeCurrent(MainDC, ViewContext)) return;
    RECT client = {};
    GetClientRect(window, &client);
    BuildGeometry();
    InitGL(client.right - client.left, client.bottom - client.top);
    ViewReady = true;
}

LRESULT ViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate(window);
            return 0;
        case WM_SIZE: {
            RECT client = {};
            GetClientRect(window, &client);
            if (ViewReady) ApplyResizeRule(client.right - client.left, client.bottom - client.top);
            return 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint = {};
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            return 0;  // frames are drawn when a picture is asked for
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

bool OpenOffscreenView(int width, int height, std::string& error) {
    if (!HeadlessStart()) {
        error = "no offscreen OpenGL on this machine (Mesa's EGL surfaceless platform is needed)";
        return false;
    }
    InitModelConstants();
    InitViewConstants();
    ResetViewState();
    std::memset(TileFlags, 0, sizeof TileFlags);
    TileSelector = nullptr;
    ViewReady = false;

    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ViewProc;
    windowClass.lpszClassName = ViewClassName;
    RegisterClassExA(&windowClass);
    // A popup has no frame: its client area is its whole size.
    ViewWindow = CreateWindowExA(0, ViewClassName, "morvat-export", WS_POPUP, 0, 0, width, height, nullptr,
                                 nullptr, nullptr, nullptr);
    if (ViewWindow == nullptr || !ViewReady) {
        error = "could not set up offscreen OpenGL for a " + std::to_string(width) + "x" +
                std::to_string(height) + " picture";
        CloseOffscreenView();
        return false;
    }
    ShowWindow(ViewWindow, SW_SHOW);
    UpdateWindow(ViewWindow);
    return true;
}

Picture RenderOffscreen(const std::array<unsigned char, TileCount>& flags, const ExportView& view) {
    std::memcpy(TileFlags, flags.data(), sizeof TileFlags);
    BuildSceneList();
    latitude = view.latitude;
    longitude = view.longitude;
    distance = view.distance;
    yaw = view.yaw;
    pitch = view.pitch;
    roll = view.roll;
    clip = view.clip;
    background[0] = background[1] = background[2] = view.grey;
    RenderFrame();

    Picture picture;
    picture.width = HeadlessFrameWidth(ViewWindow);
    picture.height = HeadlessFrameHeight(ViewWindow);
    picture.pixels.reserve(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(HeadlessPixel(ViewWindow, x, y));
    }
    return picture;
}

void CloseOffscreenView() {
    if (ViewContext != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(ViewContext);
    }
    if (ViewWindow != nullptr) {
        ReleaseDC(ViewWindow, MainDC);
        DestroyWindow(ViewWindow);
    }
    ViewWindow = nullptr;
    ViewContext = nullptr;
    MainDC = nullptr;
    ViewReady = false;
    HeadlessStop();
}
