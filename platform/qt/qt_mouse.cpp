// The mouse in a frame's client area. Positions go to the core in the same
// units as the client size (Qt's device-independent pixels). While the left button is down the X
// server keeps sending the pointer to the window it went down in (its
// implicit grab), outside it too, which is what the core's capture needs;
// motion without the button is of no use to the program and not reported.
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "platform/backend.h"
#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_state.h"

namespace {

int Units(qreal position) { return static_cast<int>(std::lround(position)); }

}  // namespace

void GLClientWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (handle_ == nullptr) {
        return;
    }
    const HWND handle = handle_;
    if (event->button() != Qt::LeftButton) {
        // Any other button only clicks: the window takes the keyboard.
        ReportInput([handle] { PlatformClientClicked(handle); });
        return;
    }
    const int x = Units(event->position().x());
    const int y = Units(event->position().y());
    ReportInput([handle, x, y] { PlatformMouseButton(handle, true, x, y); });
}

void GLClientWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (handle_ == nullptr || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const HWND handle = handle_;
    const int x = Units(event->position().x());
    const int y = Units(event->position().y());
    ReportInput([handle, x, y] { PlatformMouseMove(handle, x, y); });
}

void GLClientWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (handle_ == nullptr || event->button() != Qt::LeftButton) {
        return;
    }
    const HWND handle = handle_;
    const int x = Units(event->position().x());
    const int y = Units(event->position().y());
    ReportInput([handle, x, y] { PlatformMouseButton(handle, false, x, y); });
}

void GLClientWindow::wheelEvent(QWheelEvent* event) {
    event->accept();
    // Qt's angle delta has the program's unit: 120 a notch, less for the
    // fine steps of high-resolution wheels, positive away from the person.
    const int delta = event->angleDelta().y();
    if (handle_ == nullptr || delta == 0) {
        return;
    }
    const HWND handle = handle_;
    const int screenX = Units(event->globalPosition().x());
    const int screenY = Units(event->globalPosition().y());
    ReportInput([handle, delta, screenX, screenY] { PlatformMouseWheel(handle, delta, screenX, screenY); });
}
