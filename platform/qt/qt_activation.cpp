#include "platform/qt/qt_activation.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/backend.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_window.h"

namespace {

bool IsActive(const QtWindow& window) {
    return FindLayerWindow(QGuiApplication::focusWindow()) == &window;
}

void ReportActivation(QWindow* focusWindow) {
    // Another program's window, or one of Qt's own (a menu, a message box).
    QtWindow* window = FindLayerWindow(focusWindow);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->top->Handle();
    if (handle == nullptr) {
        return;
    }
    ReportInput([handle] { PlatformWindowActivated(handle); });
}

}  // namespace

void WatchActivation() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, ReportActivation);
}

void WantActive(QtWindow& window) {
    QtState().wantedActive = window.handle;
    ActivateIfWanted(window);
}

void ActivateIfWanted(QtWindow& window) {
    if (QtState().wantedActive != window.handle || window.handle == nullptr || !window.top->isVisible()) {
        return;
    }
    const QWindow* native = window.top->windowHandle();
    if (native == nullptr || !native->isExposed() || IsActive(window)) {
        return;
    }
    window.top->activateWindow();
}
