#include "platform/qt/qt_window.h"

#include <QWindow>

#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_top_widget.h"

QtWindow* FindLayerWindow(const QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const QWidget* topWidget = nullptr;
    if (object->isWidgetType()) {
        topWidget = static_cast<const QWidget*>(object)->window();
    }
    for (QtWindow* window : QtState().windows) {
        if (window->top == topWidget || window->gl == object ||
            (window->top->windowHandle() != nullptr && window->top->windowHandle() == object)) {
            return window;
        }
    }
    return nullptr;
}

void KeepAboveOwner(QWidget* dialog, QWidget* owner) {
    if (owner == nullptr || owner->windowHandle() == nullptr) {
        return;
    }
    dialog->winId();  // makes the dialog's native window, hidden
    if (dialog->windowHandle() != nullptr) {
        dialog->windowHandle()->setTransientParent(owner->windowHandle());
    }
}
