// One-time GL set-up, the resize rule and the drawing of one frame. The
// solid stays at the origin; a frame only sets the projection and the camera
// and calls the scene list.
#include "render/frame.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "render/camera.h"
#include "render/scene.h"
#include "render/status_fields.h"
#include "render/view_state.h"

HDC MainDC = nullptr;
HWND TileSelector = nullptr;

namespace {

constexpr double StartNearPlane = 0.1;

// A minimised window has no client area: there is no aspect to take from it
// and nothing to show, so frames wait until a real size comes back.
bool ClientAreaEmpty = false;

bool IsEmptyArea(int width, int height) {
    return width <= 0 || height <= 0;
}

}  // namespace

PIXELFORMATDESCRIPTOR PictureFormatRequest() {
    PIXELFORMATDESCRIPTOR request = {};
    request.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    request.nVersion = 1;
    request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    request.iPixelType = PFD_TYPE_RGBA;
    request.cColorBits = 24;
    request.cDepthBits = 32;
    request.cAccumBits = 0;
    request.cStencilBits = 0;
    request.dwLayerMask = 0;
    return request;
}

int DeviceExtent(int extent, UINT dotsPerInch) {
    if (dotsPerInch == 0 || dotsPerInch == USER_DEFAULT_SCREEN_DPI) return extent;
    const long long scaled = (static_cast<long long>(extent) * dotsPerInch + USER_DEFAULT_SCREEN_DPI / 2) /
                             USER_DEFAULT_SCREEN_DPI;
    constexpr long long Largest = 1 << 24;  // far beyond any viewport a driver takes
    return static_cast<int>(scaled < Largest ? scaled : Largest);
}

void InitFrameState() {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);  // replaced by the background each frame
    glClearDepth(1.0);                      // everything drawn is nearer than a cleared pixel
    glEnable(GL_DEPTH_TEST);                // tile blocks go out in any order; depth sorts them
}

float PictureAspect(int width, int height) { return static_cast<float>(static_cast<double>(width) / height); }

void InitGL(int width, int height) {
    InitFrameState();
    glMatrixMode(GL_PROJECTION);  // a start projection; every frame rebuilds it
    ClientAreaEmpty = IsEmptyArea(width, height);
    if (!ClientAreaEmpty) {
        aspect = PictureAspect(width, height);
        gluPerspective(FieldOfViewDegrees, aspect, StartNearPlane, FarPlane);
    }
    glMatrixMode(GL_MODELVIEW);  // left as the current mode between frames
    BuildSceneList();
}

void ApplyResizeRule(int width, int height) {
    ClientAreaEmpty = IsEmptyArea(width, height);
    if (ClientAreaEmpty) {
        return;  // the last good viewport and aspect stay for when it returns
    }
    // The client size is in device pixels (the program is aware of the
    // screen's scale), so the viewport covers every one of them: sharp.
    glViewport(0, 0, width, height);
    aspect = PictureAspect(width, height);
}

FrameView ViewerFrameView() {
    return {.sceneList = SceneList,
            .aspect = aspect,
            .distance = distance,
            .clip = clip,
            .latitude = latitude,
            .longitude = longitude,
            .yaw = yaw,
            .pitch = pitch,
            .roll = roll,
            .background = {background[0], background[1], background[2]}};
}

void DrawFrame(const FrameView& view) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(FieldOfViewDegrees, static_cast<double>(view.aspect), NearPlane(view.distance, view.clip), FarPlane);
    glMatrixMode(GL_MODELVIEW);

    glClearColor(view.background[0], view.background[1], view.background[2], 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glPushMatrix();
    const Camera camera = ComputeCamera(view.latitude, view.longitude, view.yaw, view.pitch, view.roll, view.distance);
    gluLookAt(camera.eye[0], camera.eye[1], camera.eye[2], camera.centre[0], camera.centre[1],
              camera.centre[2], camera.up[0], camera.up[1], camera.up[2]);
    glCallList(view.sceneList);
    glPopMatrix();
}

void RenderFrame() {
    if (ClientAreaEmpty) {
        return;
    }
    DrawFrame(ViewerFrameView());
    SwapBuffers(MainDC);
    if (TileSelector != nullptr) {
        UpdateStatusFields(TileSelector);
    }
}
