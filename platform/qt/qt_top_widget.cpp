/*
 * Hands the close box of a top-level window to the core instead of closing the window. A frame's
 * minimising and restoring reach its GL client window as a zero or current client size.
 */
#include "platform/qt/qt_top_widget.h"

#include <QCloseEvent>

#include "platform/backend.h"
#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_state.h"

LayerTopWidget::LayerTopWidget(HWND handle) : handle_(handle) {}

void LayerTopWidget::closeEvent(QCloseEvent* event) {
    // The program decides whether the window goes; the core destroys it then.
    event->ignore();
    if (handle_ != nullptr) {
        const HWND handle = handle_;
        ReportInput([handle] { return PlatformCloseBoxPressed(handle); });
    }
}

void LayerTopWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only window state changes of a frame whose layer window is still alive are reported.
    if (event->type() != QEvent::WindowStateChange || gl == nullptr || handle_ == nullptr) {
        return;
    }
    if (isMinimized()) {
        gl->ReportClientSize(0, 0);
    } else {
        gl->ReportCurrentSize();
    }
}
