#include "platform/qt/qt_measures.h"

#include <QWindow>

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_top_widget.h"
#include "platform/qt/qt_window.h"

int QtSystemMetric(int index) {
    // Qt sizes a top-level window without the window manager's frame and
    // caption, so the only part to subtract is the menu bar.
    return index == SM_CYMENU ? MenuBarHeight() : 0;
}

DialogBaseUnits QtDialogUnits(const char* fontName, int pointSize) {
    return MeasureDialogBaseUnits(TemplateFont(fontName, pointSize));
}

int WindowDotsPerInch(const QtWindow& window) {
    const QWindow* native =
        window.gl != nullptr ? static_cast<QWindow*>(window.gl) : window.top->windowHandle();
    const qreal ratio = native != nullptr ? native->devicePixelRatio() : 1.0;
    return qRound(USER_DEFAULT_SCREEN_DPI * ratio);
}
