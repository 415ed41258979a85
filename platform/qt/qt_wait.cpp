// Waiting: the program's wait for the person, and the loops nested inside a
// call (a message box, a window coming on the screen). Nothing is freed
// under a nested loop: a handler that started it may still be running; the
// widgets of destroyed windows are freed at the program's waits.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <vector>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

namespace {

// A window shown is on the screen when ShowWindow returns, as the program
// expects: the frame it paints next (UpdateWindow's) is then the one the
// person sees first, instead of a frame drawn unseen and drawn again on the
// first expose. Bounded, for a window manager that never maps it.
constexpr int OnScreenWaitMilliseconds = 500;

}  // namespace

bool QtBackend::Wait() {
    QtBackendState& state = QtState();
    FreeDoomedWidgets();
    while (!state.inputArrived) {
        if (state.windows.empty()) {
            // No window is left to take input from.
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        FreeDoomedWidgets();
    }
    state.inputArrived = false;
    return true;
}

void QtBackend::Wake() {
    QtState().inputArrived = true;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

void WaitUntilOnScreen(const QtWindow& window) {
    if (window.gl == nullptr || window.gl->isExposed()) {
        return;
    }
    QElapsedTimer waited;
    waited.start();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(OnScreenWaitMilliseconds);  // wakes the wait below at the latest
    ++QtState().reportDepth;  // nothing may be freed under this nested loop
    while (!window.gl->isExposed() && waited.elapsed() < OnScreenWaitMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    --QtState().reportDepth;
}

int QtBackend::MessageBox(BackendWindow* backendOwner, const char* text, const char* caption, UINT /*type*/) {
    const QtWindow* owner = AsQt(backendOwner);
    QMessageBox box(QMessageBox::NoIcon, TextFromProgram(caption), TextFromProgram(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (owner != nullptr) {
        KeepAboveOwner(&box, owner->top);
    }
    ++QtState().reportDepth;  // nothing may be freed under the box's loop
    box.exec();
    --QtState().reportDepth;
    return IDOK;
}

void FreeDoomedWidgets() {
    QtBackendState& state = QtState();
    if (state.reportDepth > 0) {
        return;
    }
    // Deleting may run handlers that doom more widgets; take the list first.
    std::vector<QPointer<QWidget>> doomed;
    doomed.swap(state.doomedWidgets);
    for (QPointer<QWidget>& widget : doomed) {
        delete widget.data();
    }
}
