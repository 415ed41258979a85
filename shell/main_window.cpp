// The main window's procedure: creation with its device and GL contexts,
// size changes, paint, destruction, the focus request of the selector, and
// the keys, commands and mouse it hands on.
#include "render/frame.h"
#include "shell/shell.h"

namespace {

void OnCreate(HWND window) {
    MainDC = GetDC(window);
    // Without a pixel format there is nothing to draw on; the quit request
    // ends the program once the loop runs, and creation goes on so that
    // everything is torn down in the usual order.
    if (SetupPixelFormat(MainDC) == 0) PostQuitMessage(0);
    MainGLContext = wglCreateContext(MainDC);
    wglMakeCurrent(MainDC, MainGLContext);
    RECT client = {};
    GetClientRect(window, &client);
    BuildGeometryAtCreation(ShowArrangeError);
    InitGL(client.right - client.left, client.bottom - client.top);
}

void OnSize(HWND window) {
    // The client rectangle, not the size carried by the message.
    RECT client = {};
    GetClientRect(window, &client);
    ApplyResizeRule(client.right - client.left, client.bottom - client.top);
}

void OnPaint(HWND window) {
    PAINTSTRUCT paint = {};
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    RenderFrame();  // draws through MainDC, after the paint bracket closed
}

void OnDestroy(HWND window) {
    if (MainGLContext != nullptr) wglDeleteContext(MainGLContext);
    if (MainDC != nullptr) ReleaseDC(window, MainDC);
    PostQuitMessage(0);
}

}  // namespace

int SetupPixelFormat(HDC dc) {
    const PIXELFORMATDESCRIPTOR request = PictureFormatRequest();
    const int format = ChoosePixelFormat(dc, &request);
    if (format == 0) {
        MessageBoxA(nullptr, "ChoosePixelFormat failed", "Error", MB_OK);
        return 0;
    }
    if (!SetPixelFormat(dc, format, &request)) {
        MessageBoxA(nullptr, "SetPixelFormat failed", "Error", MB_OK);
        return 0;
    }
    return 1;
}

// Shown from inside the geometry build, while the main window is still being
// created: there is no window to own the box yet. Start-up goes on after it.
void ShowArrangeError() {
    MessageBoxA(nullptr, "error arrange", "error morvat", MB_OK);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            OnCreate(window);  // MainWindow is still null here
            return 0;
        case WM_SIZE:
            OnSize(window);
            return 0;
        case WM_PAINT:
            OnPaint(window);
            return 0;
        case WM_DESTROY:
            OnDestroy(window);
            return 0;
        case WM_USER:
            SetFocus(window);
            return 0;
        case WM_KEYDOWN:
            return HandleKeyDown(wParam);
        case WM_COMMAND:
            return HandleCommand(window, wParam, lParam);
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
        case WM_MOUSEWHEEL:
        case WM_ENABLE:
            return HandleMouse(window, message, wParam, lParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}
