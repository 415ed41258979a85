/*
 * Finds a window's top-left corner on the screen by asking the X server through XCB for the
 * window's root and translating the window's origin into that root's coordinates, then dividing by
 * the device pixel ratio. When there is no X connection or native window yet, or the server cannot
 * answer, it falls back to Qt's own mapping of the origin.
 */
#include "platform/qt/qt_screen_position.h"

#include <QWindow>

#include "platform/qt/qt_xcb.h"

namespace {

// The window's origin on its root window in device pixels; false when the
// server cannot tell (the window is gone, or not made yet).
bool AskServer(xcb_connection_t* connection, xcb_window_t window, QPoint* origin) {
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (geometry == nullptr) {
        return false;
    }
    const XcbReply<xcb_translate_coordinates_reply_t> translated(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
            nullptr));
    if (translated == nullptr) {
        return false;
    }
    *origin = QPoint(translated->dst_x, translated->dst_y);
    return true;
}

}  // namespace

QPoint ScreenPositionOf(QWindow* window) {
    if (window == nullptr) {
        return {};
    }
    xcb_connection_t* connection = X11Connection();
    QPoint devicePixels;
    if (connection != nullptr && window->handle() != nullptr &&
        AskServer(connection, static_cast<xcb_window_t>(window->winId()), &devicePixels)) {
        const qreal ratio = window->devicePixelRatio();
        // The server answers in device pixels: at ratio 2, a device origin of (301, 100) becomes
        // (151, 50) after rounding.
        return QPoint(qRound(devicePixels.x() / ratio), qRound(devicePixels.y() / ratio));
    }
    return window->mapToGlobal(QPoint(0, 0));
}
