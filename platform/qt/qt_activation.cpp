#include "platform/qt/qt_activation.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstddef>

#include "platform/backend.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_top_widget.h"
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
    // The window manager carries out requests in the order they were made:
    // an activation seen now answers the newest request or an older one, and
    // the answer to any newer one will be seen and followed in its turn.
    QtState().requestedActive = nullptr;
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
    if (native == nullptr || !native->isExposed()) {
        return;
    }
    // Qt tells which window was active when it last heard from the window
    // manager. While a request for another window is still on its way, that
    // window may look active here and yet lose to the request: it is asked
    // for again, after it, so that it wins.
    QtBackendState& state = QtState();
    const bool otherRequested = state.requestedActive != nullptr && state.requestedActive != window.handle;
    if (IsActive(window) && !otherRequested) {
        return;
    }
    state.requestedActive = window.handle;
    window.top->activateWindow();
}

void FocusLayerWindow(QtWindow& window, int controlIndex) {
    if (controlIndex < 0) {
        if (window.gl == nullptr) {
            window.top->setFocus(Qt::OtherFocusReason);
        }
    } else if (static_cast<std::size_t>(controlIndex) < window.controls.size()) {
        // Keyboard focus is shown as such: the focus frame is drawn.
        window.controls[static_cast<std::size_t>(controlIndex)].widget->setFocus(Qt::TabFocusReason);
    }
    // Keys go to the focus, so its window must be the active one.
    WantActive(window);
}
