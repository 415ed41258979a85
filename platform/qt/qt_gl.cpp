#include "platform/qt/qt_gl.h"

#include <QExposeEvent>
#include <QResizeEvent>
#include <iterator>

#include "platform/backend.h"
#include "platform/qt/qt_state.h"

namespace {

// What a request can get: 8 bits a colour, no stencil. The driver may give
// less depth than a row names; Qt then settles on the closest depth it has.
// clang-format off
const PixelFormatOffer OfferedFormats[] = {
    // double colour alpha accum depth stencil aux
    {true,    24,    0,    0,    32,   0,      0},
    {true,    24,    0,    0,    24,   0,      0},
    {true,    24,    0,    0,    16,   0,      0},
    {false,   24,    0,    0,    32,   0,      0},
    {false,   24,    0,    0,    24,   0,      0},
    {false,   24,    0,    0,    16,   0,      0},
};
// clang-format on

constexpr int OfferedCount = static_cast<int>(std::size(OfferedFormats));
constexpr int ColorChannels = 3;

}  // namespace

GLClientWindow::GLClientWindow(HWND handle, int width, int height)
    : handle_(handle), reportedWidth_(width), reportedHeight_(height) {
    setSurfaceType(QSurface::OpenGLSurface);
    resize(width, height);
}

void GLClientWindow::exposeEvent(QExposeEvent* /*event*/) {
    if (handle_ != nullptr && isExposed()) {
        const HWND handle = handle_;
        ReportInput([handle] { PlatformWindowExposed(handle); });
    }
}

void GLClientWindow::ReportClientSize(int width, int height) {
    if (handle_ == nullptr || (width == reportedWidth_ && height == reportedHeight_)) {
        return;
    }
    reportedWidth_ = width;
    reportedHeight_ = height;
    const HWND handle = handle_;
    ReportInput([handle, width, height] { PlatformClientResized(handle, width, height); });
}

void GLClientWindow::ReportCurrentSize() {
    // In the program's units; it scales its viewport to device pixels itself.
    ReportClientSize(width(), height());
}

void GLClientWindow::resizeEvent(QResizeEvent* /*event*/) { ReportCurrentSize(); }

std::span<const PixelFormatOffer> QtPixelFormats() { return OfferedFormats; }

bool SurfaceFormatForIndex(int index, QSurfaceFormat* format) {
    if (index < 1 || index > OfferedCount) {
        return false;
    }
    const PixelFormatOffer& row = OfferedFormats[index - 1];
    QSurfaceFormat result;
    result.setRenderableType(QSurfaceFormat::OpenGL);
    result.setProfile(QSurfaceFormat::CompatibilityProfile);
    result.setRedBufferSize(row.colorBits / ColorChannels);
    result.setGreenBufferSize(row.colorBits / ColorChannels);
    result.setBlueBufferSize(row.colorBits / ColorChannels);
    if (row.alphaBits > 0) {
        result.setAlphaBufferSize(row.alphaBits);
    }
    result.setDepthBufferSize(row.depthBits);
    result.setStencilBufferSize(row.stencilBits);
    result.setSwapBehavior(row.doubleBuffer ? QSurfaceFormat::DoubleBuffer
                                            : QSurfaceFormat::SingleBuffer);
    *format = result;
    return true;
}
