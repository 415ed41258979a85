// OpenGL on a frame's client area: the native window it draws in, the pixel
// formats the layer offers for it, the contexts made for it, binding them
// and showing what was drawn.
#include <QExposeEvent>
#include <QOpenGLContext>
#include <QResizeEvent>
#include <iterator>
#include <memory>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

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

std::span<const PixelFormatOffer> QtBackend::PixelFormats() { return OfferedFormats; }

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

namespace {

// The core holds contexts as opaque pointers; these are the only
// conversions between them and Qt's.
QOpenGLContext* AsQt(BackendContext* context) { return reinterpret_cast<QOpenGLContext*>(context); }
BackendContext* AsBackend(QOpenGLContext* context) {
    return reinterpret_cast<BackendContext*>(context);
}

}  // namespace

bool QtBackend::SetPixelFormat(BackendWindow* backendWindow, int format) {
    QtWindow& window = *AsQt(backendWindow);
    QSurfaceFormat surfaceFormat;
    if (window.gl == nullptr || window.gl->handle() != nullptr ||
        !SurfaceFormatForIndex(format, &surfaceFormat)) {
        return false;
    }
    window.gl->setFormat(surfaceFormat);
    // The surface exists from here on, before the window is first shown, so
    // a context can be made current on it while the window is created.
    window.gl->create();
    return window.gl->handle() != nullptr;
}

BackendContext* QtBackend::CreateContext(BackendWindow* backendWindow) {
    const QtWindow& window = *AsQt(backendWindow);
    if (window.gl == nullptr || window.gl->handle() == nullptr) {
        return nullptr;
    }
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(window.gl->requestedFormat());
    if (!context->create()) {
        return nullptr;
    }
    return AsBackend(context.release());
}

bool QtBackend::MakeCurrent(BackendWindow* backendWindow, BackendContext* backendContext) {
    QtWindow* window = AsQt(backendWindow);
    if (window == nullptr && backendContext == nullptr) {
        if (QOpenGLContext* current = QOpenGLContext::currentContext()) {
            current->doneCurrent();
        }
        return true;
    }
    if (window == nullptr || backendContext == nullptr) {
        return false;
    }
    if (window->gl == nullptr || window->gl->handle() == nullptr) {
        return false;
    }
    QOpenGLContext* context = AsQt(backendContext);
    if (!context->makeCurrent(window->gl)) {
        return false;
    }
    window->gl->boundContext = context;
    return true;
}

void QtBackend::DeleteContext(BackendContext* backendContext) {
    QOpenGLContext* context = AsQt(backendContext);
    for (QtWindow* window : QtState().windows) {
        if (window->gl != nullptr && window->gl->boundContext == context) {
            window->gl->boundContext = nullptr;
        }
    }
    delete context;
}

bool QtBackend::SwapBuffers(BackendWindow* backendWindow) {
    const QtWindow& window = *AsQt(backendWindow);
    if (window.gl == nullptr || window.gl->boundContext == nullptr) {
        return false;
    }
    // Nothing of the window is on the screen yet (or any more): the expose
    // that shows it asks the program for a new frame.
    if (!window.gl->isExposed()) {
        return true;
    }
    window.gl->boundContext->swapBuffers(window.gl);
    return true;
}

void ReleaseWindowContext(const QtWindow& window) {
    if (window.gl == nullptr) {
        return;
    }
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (current != nullptr && current->surface() == window.gl) {
        current->doneCurrent();
    }
}
