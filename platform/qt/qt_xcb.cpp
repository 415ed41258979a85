/*
 * Finds the xcb connection under Qt's X11 platform; null when no application exists yet or the
 * platform is not xcb.
 */
#include "platform/qt/qt_xcb.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

xcb_connection_t* X11Connection() {
    auto* application = qGuiApp;
    if (application == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
