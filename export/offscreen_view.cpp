/*
 * Keeps one offscreen OpenGL display, surface and context in file-level state, so that the
 * viewer's own renderer can draw frames with no window. OpenOffscreenView must come first. It
 * opens the display, makes a context of the asked size current, records that size and sets up the
 * model, view, geometry and frame state. RenderOffscreen then builds the scene list for the
 * flagged tiles, draws one frame and reads it back as a Picture. CloseOffscreenView destroys the
 * handles and zeroes the size, and the failure paths of opening call it too.
 */
#include "export/offscreen_view.h"

#include <GL/gl.h>

#include <cstddef>

#include "geometry/model.h"
#include "geometry/tiles.h"
#include "platform/headless/offscreen_gl.h"
#include "render/frame.h"
#include "render/scene.h"
#include "render/view_state.h"

namespace {

// Shared by the open, render and close calls. RenderOffscreen and ReadPicture take their size from
// PictureWidth and PictureHeight, which stay 0 until a context has been made.
headless::OffscreenDisplay Display;
headless::OffscreenHandle Surface = nullptr;
headless::OffscreenHandle Context = nullptr;
int PictureWidth = 0;
int PictureHeight = 0;

// The viewer's picture request gets the format it gets on the headless
// backend, so depth ties resolve as in the viewer's frames.
bool MakeContext(int width, int height) {
    const PIXELFORMATDESCRIPTOR request = PictureFormatRequest();
    const int format = headless::ChooseOffscreenFormat(Display, request);
    // The surface carries the picture size; the context is made from the same chosen format, so
    // the two match when made current.
    Surface = headless::CreateOffscreenSurface(Display, format, width, height);
    // Leaves Context null; the caller's CloseOffscreenView still tears down whatever was opened.
    if (Surface == nullptr) return false;
    Context = headless::CreateOffscreenContext(Display, format);
    return Context != nullptr && headless::MakeOffscreenCurrent(Display, Surface, Context);
}

// The picture as the viewer's window shows it: rows from the top.
Picture ReadPicture() {
    Picture picture;
    picture.width = PictureWidth;
    picture.height = PictureHeight;
    std::vector<std::uint8_t> rows;
    headless::ReadOffscreenRows(PictureWidth, PictureHeight, rows);
    picture.pixels.reserve(rows.size() / 3);
    // Packs each R, G, B byte triple into one 0xRRGGBB pixel; bytes 0x12, 0x34, 0x56 give
    // 0x123456. The at + 2 bound skips a trailing partial triple.
    for (std::size_t at = 0; at + 2 < rows.size(); at += 3)
        picture.pixels.push_back((std::uint32_t{rows[at]} << 16) | (std::uint32_t{rows[at + 1]} << 8) | rows[at + 2]);
    return picture;
}

}  // namespace

bool OpenOffscreenView(int width, int height, std::string& error) {
    if (!headless::OpenOffscreenDisplay(Display)) {
        error = "no offscreen OpenGL on this machine (Mesa's EGL surfaceless platform is needed)";
        // Closing here undoes a partly opened display, so a failed open leaves the handles null
        // and the size 0.
        CloseOffscreenView();
        return false;
    }
    if (!MakeContext(width, height)) {
        error = "could not set up offscreen OpenGL for a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture";
        CloseOffscreenView();
        return false;
    }
    // The size is recorded only once the context exists, so it always describes a live surface.
    PictureWidth = width;
    PictureHeight = height;
    InitModelConstants();
    InitViewConstants();
    BuildGeometry();
    InitFrameState();
    // The viewport covers the whole surface, so the frame fills the width x height picture.
    glViewport(0, 0, width, height);
    return true;
}

Picture RenderOffscreen(const std::array<unsigned char, TileCount>& flags, const ExportView& view) {
    BuildSceneList(flags);
    // The aspect comes from the stored picture size, and the grey is used for all three channels
    // of the background.
    DrawFrame({.sceneList = SceneList,
               .aspect = PictureAspect(PictureWidth, PictureHeight),
               .distance = view.distance,
               .clip = view.clip,
               .latitude = view.latitude,
               .longitude = view.longitude,
               .yaw = view.yaw,
               .pitch = view.pitch,
               .roll = view.roll,
               .background = {view.grey, view.grey, view.grey}});
    return ReadPicture();
}

void CloseOffscreenView() {
    // The context and surface exist only if the display opened. The context is released from being
    // current before it and its surface are destroyed.
    if (Display.display != nullptr) {
        headless::MakeOffscreenCurrent(Display, nullptr, nullptr);
        headless::DestroyOffscreenContext(Display, Context);
        headless::DestroyOffscreenSurface(Display, Surface);
    }
    headless::CloseOffscreenDisplay(Display);
    // Resetting the handles and size lets a later OpenOffscreenView start from nothing.
    Surface = nullptr;
    Context = nullptr;
    PictureWidth = 0;
    PictureHeight = 0;
}
