#include "platform/qt/qt_wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_top_widget.h"
#include "platform/qt/qt_window.h"

namespace {

// A window shown is on the screen when ShowWindow returns, as the program
// expects: the frame it paints next (UpdateWindow's) is then the one the
// person sees first, instead of a frame drawn unseen and drawn again on the
// first expose. Bounded, for a window manager that never maps it.
constexpr int OnScreenWaitMilliseconds = 500;

}  // namespace

bool WaitForInput() {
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

void WakeWaiting() {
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

void ShowMessageBox(const QtWindow* owner, const char* text, const char* caption) {
    QMessageBox box(QMessageBox::NoIcon, caption != nullptr ? QString::fromUtf8(caption) : QString(),
                    text != nullptr ? QString::fromUtf8(text) : QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (owner != nullptr) {
        KeepAboveOwner(&box, owner->top);
    }
    ++QtState().reportDepth;  // nothing may be freed under the box's loop
    box.exec();
    --QtState().reportDepth;
}
