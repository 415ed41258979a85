#include "platform/qt/qt_window_life.h"

#include <QWindow>
#include <algorithm>

#include "platform/qt/qt_activation.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_frame.h"
#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_gl_context.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_top_widget.h"
#include "platform/qt/qt_wait.h"
#include "platform/qt/qt_window.h"

QtWindow* CreateLayerWindow(const WindowDescription& description) {
    QtWindow* window = nullptr;
    if (description.kind == WindowKind::Frame) {
        window = CreateFrame(description);
    } else {
        window = CreateDialogWindow(description, AsQt(description.owner));
        window->owner = description.owner != nullptr ? AsQt(description.owner)->top : nullptr;
    }
    QtState().windows.push_back(window);
    return window;
}

void DestroyLayerWindow(QtWindow* window) {
    QtBackendState& state = QtState();
    std::erase(state.windows, window);
    if (state.wantedActive == window->handle) {
        state.wantedActive = nullptr;
    }
    if (state.requestedActive == window->handle) {
        state.requestedActive = nullptr;
    }
    window->top->Forget();
    if (window->gl != nullptr) {
        window->gl->Forget();
        ReleaseWindowContext(*window);
    }
    window->top->hide();
    state.doomedWidgets.emplace_back(window->top);
    delete window;
    FreeDoomedWidgets();
}

void ShowLayerWindow(QtWindow& window, bool visible) {
    if (!visible) {
        window.top->hide();
        return;
    }
    if (window.kind == WindowKind::Dialog) {
        KeepAboveOwner(window.top, window.owner);
    }
    // The window manager must not activate a window on its own when it maps
    // it: the core's focus decides, once the window is there. Qt reads the
    // widget attribute only when it makes the native window, which may have
    // been made already (a dialog's is, to place it); the native window's
    // own property is what it reads at every show.
    window.top->setAttribute(Qt::WA_ShowWithoutActivating);
    if (QWindow* native = window.top->windowHandle()) {
        native->setProperty("_q_showWithoutActivating", true);
    }
    window.top->show();
    window.top->raise();
    WaitUntilOnScreen(window);
    ActivateIfWanted(window);
}

void EnableLayerWindow(QtWindow& window, bool enabled) { window.top->setEnabled(enabled); }

void SetLayerWindowTitle(QtWindow& window, const char* title) {
    window.top->setWindowTitle(title != nullptr ? QString::fromUtf8(title) : QString());
}
