// A frame: a top-level widget holding the menu bar and, below it, the
// native OpenGL window that is its client area.
#include "platform/qt/qt_frame.h"

#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_icons.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_top_widget.h"
#include "platform/qt/qt_window.h"

namespace {

// A null title becomes an empty QString, so a frame described without a title shows none.
QString TitleText(const char* text) { return text != nullptr ? QString::fromUtf8(text) : QString(); }

}  // namespace

// The layout, menu bar and GL container are all children of the top widget, so deleting the top
// widget deletes them too; the returned record points into them.
QtWindow* CreateFrame(const WindowDescription& description) {
    auto* window = new QtWindow;
    window->handle = description.handle;
    window->kind = WindowKind::Frame;
    // Sizes below 1 are raised to 1, so a 0 x 0 description yields a 1 x 1 client area.
    const int clientWidth = std::max(1, description.clientWidth);
    const int clientHeight = std::max(1, description.clientHeight);

    auto* top = new LayerTopWidget(description.handle);
    window->top = top;
    top->setWindowTitle(TitleText(description.title));
    if (description.icon != nullptr) {
        top->setWindowIcon(QIconFromResource(*description.icon));
    }
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    // With no margins or spacing, the container fills exactly the space under the menu bar.
    layout->setSpacing(0);

    int menuHeight = 0;
    if (!description.menu.empty()) {
        window->menuBar = new QMenuBar(top);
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
    // The container embeds the native GL window among the widgets and takes ownership of it.
    window->glContainer = QWidget::createWindowContainer(window->gl, top);
    window->glContainer->setFocusPolicy(Qt::NoFocus);
    window->glContainer->setMinimumSize(1, 1);
    layout->addWidget(window->glContainer);

    // A 640 x 480 client area with a 20-pixel menu bar gives a 640 x 500 top widget.
    top->resize(clientWidth, clientHeight + menuHeight);
    // Without WS_THICKFRAME the size is pinned, so the frame cannot be resized.
    if ((description.style & WS_THICKFRAME) == 0) {
        top->setFixedSize(clientWidth, clientHeight + menuHeight);
    }
    // When defaultPosition is set, the window system chooses where the frame goes.
    if (!description.defaultPosition) {
        top->move(description.x, description.y);
    }
    return window;
}
