// Top-level windows: a frame (a top-level widget holding the menu bar and,
// below it, the native OpenGL window that is its client area) or a dialog,
// made, placed, shown or hidden, greyed out, retitled and destroyed; and
// which of them is the active one.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstddef>

#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_platform.h"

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
    if (event->type() != QEvent::WindowStateChange || handle_ == nullptr) {
        return;
    }
    const WindowPlacement placement = isMinimized()   ? WindowPlacement::Minimized
                                      : isMaximized() ? WindowPlacement::Maximized
                                                      : WindowPlacement::Normal;
    PlatformPlacementChanged(handle_, placement);
    if (gl == nullptr) {
        return;
    }
    if (isMinimized()) {
        gl->ReportClientSize(0, 0);
    } else {
        gl->ReportCurrentSize();
    }
}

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

namespace {

// A frame's record and widgets, hidden: the menu bar of the description and
// a GL client area of its client size under it.
QtWindow* CreateFrame(const WindowDescription& description) {
    auto* window = new QtWindow;
    window->handle = description.handle;
    window->kind = WindowKind::Frame;
    const int clientWidth = std::max(1, description.clientWidth);
    const int clientHeight = std::max(1, description.clientHeight);

    auto* top = new LayerTopWidget(description.handle);
    window->top = top;
    top->setWindowTitle(TextFromProgram(description.title));
    if (description.icon != nullptr) {
        top->setWindowIcon(QIconFromResource(*description.icon));
    }
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    int menuHeight = 0;
    if (!description.menu.empty()) {
        window->menuBar = new LayerMenuBar(top);
        window->menuBar->setFocusPolicy(Qt::NoFocus);
        BuildMenuBar(window, description.menu);
        // The height the metrics report, so that the client area comes out
        // exactly as the program computed it.
        menuHeight = MenuBarHeight();
        window->menuBar->setFixedHeight(menuHeight);
        layout->setMenuBar(window->menuBar);
    }

    window->gl = new GLClientWindow(description.handle, clientWidth, clientHeight);
    top->gl = window->gl;
    window->glContainer = QWidget::createWindowContainer(window->gl, top);
    window->glContainer->setFocusPolicy(Qt::NoFocus);
    window->glContainer->setMinimumSize(1, 1);
    layout->addWidget(window->glContainer);

    top->resize(clientWidth, clientHeight + menuHeight);
    if ((description.style & WS_THICKFRAME) == 0) {
        top->setFixedSize(clientWidth, clientHeight + menuHeight);
    }
    if (!description.defaultPosition) {
        top->move(description.x, description.y);
    }
    return window;
}

}  // namespace

BackendWindow* QtBackend::CreateWindow(const WindowDescription& description) {
    QtWindow* window = nullptr;
    if (description.kind == WindowKind::Frame) {
        window = CreateFrame(description);
    } else {
        window = CreateDialogWindow(description, AsQt(description.owner));
        window->owner = description.owner != nullptr ? AsQt(description.owner)->top : nullptr;
    }
    QtState().windows.push_back(window);
    return AsBackend(window);
}

void QtBackend::DestroyWindow(BackendWindow* backendWindow) {
    QtWindow* window = AsQt(backendWindow);
    QtBackendState& state = QtState();
    std::erase(state.windows, window);
    if (state.wantedActive == window->handle) {
        state.wantedActive = nullptr;
    }
    if (state.requestedActive == window->handle) {
        state.requestedActive = nullptr;
    }
    window->top->Forget();
    if (state.closingClickWindow != nullptr && state.closingClickWindow == window->gl) {
        state.closingClickWindow = nullptr;
    }
    if (window->gl != nullptr) {
        window->gl->Forget();
        ReleaseWindowContext(*window);
    }
    window->top->hide();
    state.doomedWidgets.emplace_back(window->top);
    delete window;
    FreeDoomedWidgets();
}

void QtBackend::ShowWindow(BackendWindow* backendWindow, bool visible) {
    QtWindow& window = *AsQt(backendWindow);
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

void QtBackend::EnableWindow(BackendWindow* backendWindow, bool enabled) {
    AsQt(backendWindow)->top->setEnabled(enabled);
}

void QtBackend::SetWindowTitle(BackendWindow* backendWindow, const char* title) {
    AsQt(backendWindow)->top->setWindowTitle(TextFromProgram(title));
}

int QtBackend::DotsPerInch(BackendWindow* backendWindow) {
    const QWindow* native = nullptr;
    if (backendWindow != nullptr) {
        const QtWindow& window = *AsQt(backendWindow);
        native = window.gl != nullptr ? static_cast<QWindow*>(window.gl) : window.top->windowHandle();
    }
    // Qt scales nothing here (QtStart), so the screen's font dots per inch
    // (Xft.dpi) is the desktop's scale, as a Windows desktop's DPI is.
    const QScreen* screen = native != nullptr ? native->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : static_cast<int>(USER_DEFAULT_SCREEN_DPI);
}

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

void QtBackend::SetFocus(BackendWindow* backendWindow, int controlIndex) {
    QtWindow& window = *AsQt(backendWindow);
    if (controlIndex < 0) {
        if (window.gl == nullptr) {
            window.top->setFocus(Qt::OtherFocusReason);
        }
    } else if (static_cast<std::size_t>(controlIndex) < window.controls.size()) {
        // Keyboard focus is shown as such: the focus frame is drawn.
        window.controls[static_cast<std::size_t>(controlIndex)].widget->setFocus(Qt::TabFocusReason);
    }
    // Keys go to the focus, so its window must be the active one.
    QtState().wantedActive = window.handle;
    ActivateIfWanted(window);
}

void QtBackend::SetPlacement(BackendWindow* backendWindow, WindowPlacement placement) {
    QWidget* top = AsQt(backendWindow)->top;
    switch (placement) {
        case WindowPlacement::Minimized:
            top->showMinimized();
            break;
        case WindowPlacement::Maximized:
            top->showMaximized();
            break;
        case WindowPlacement::Normal:
            top->showNormal();
            break;
    }
}

bool QtBackend::BeginInteractiveMove(BackendWindow* backendWindow, bool size) {
    QWindow* native = AsQt(backendWindow)->top->windowHandle();
    if (native == nullptr) {
        return false;
    }
    return size ? native->startSystemResize(Qt::RightEdge | Qt::BottomEdge) : native->startSystemMove();
}
