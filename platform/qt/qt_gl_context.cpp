#include "platform/qt/qt_gl_context.h"

#include <QOpenGLContext>
#include <memory>

#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_window.h"

namespace {

// The core holds contexts as opaque pointers; these are the only
// conversions between them and Qt's.
QOpenGLContext* AsQt(BackendContext* context) { return reinterpret_cast<QOpenGLContext*>(context); }
BackendContext* AsBackend(QOpenGLContext* context) {
    return reinterpret_cast<BackendContext*>(context);
}

}  // namespace

bool SetWindowPixelFormat(QtWindow& window, int format) {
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

BackendContext* CreateWindowContext(const QtWindow& window) {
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

bool MakeWindowCurrent(QtWindow* window, BackendContext* backendContext) {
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

void DeleteWindowContext(BackendContext* backendContext) {
    QOpenGLContext* context = AsQt(backendContext);
    for (QtWindow* window : QtState().windows) {
        if (window->gl != nullptr && window->gl->boundContext == context) {
            window->gl->boundContext = nullptr;
        }
    }
    delete context;
}

bool SwapWindowBuffers(const QtWindow& window) {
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
