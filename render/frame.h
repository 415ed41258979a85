// One-time GL set-up, the resize rule, and the drawing of one frame.
#pragma once

#include "platform/win32.h"

// The frame's targets, set by the shell: the main window's device context
// (the buffer swap) and the tile selector (its status fields; null while the
// selector is closed).
extern HDC MainDC;
extern HWND TileSelector;

// The projection every frame is drawn with: the vertical field of view in
// degrees and the far plane in model units (the near plane follows the view,
// render/camera.h). Framing a solid from outside the renderer needs them.
inline constexpr double FieldOfViewDegrees = 45.0;
inline constexpr double FarPlane = 100.0;

// What one frame shows: a compiled scene list seen from the camera the view
// numbers give, against a plain background. Units as in view_state.h.
struct FrameView {
    unsigned sceneList;
    float aspect;  // picture width / height
    int distance;
    int clip;
    int latitude;
    int longitude;
    int yaw;
    int pitch;
    int roll;
    float background[3];
};

// The pixel format the main window's picture asks for: RGBA, double
// buffered, 24 colour and 32 depth bits, no accumulation or stencil.
PIXELFORMATDESCRIPTOR PictureFormatRequest();
// The GL state every frame relies on (depth testing and its clear value), set
// once on a new context.
void InitFrameState();
void InitGL(int width, int height);
// A picture's aspect from its client size, as the viewer takes it.
float PictureAspect(int width, int height);
// The main window's rule on every size change: viewport and aspect from the
// client size.
void ApplyResizeRule(int width, int height);
// The view the viewer's variables and its scene list describe now.
FrameView ViewerFrameView();
// Draws the view into the current GL context's viewport; swaps nothing and
// writes to no window, so a context without any window can be drawn on.
void DrawFrame(const FrameView& view);
// The viewer's frame: the current view drawn, swapped to MainDC, and the
// selector's status fields brought up to date.
void RenderFrame();
// An extent given at the screen's normal 96 dots per inch, as device pixels
// at another (GetDpiForSystem, GetDpiForWindow); 0 dpi leaves it as it is.
int DeviceExtent(int extent, UINT dotsPerInch);
