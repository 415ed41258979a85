// The display: finding one Qt can open before Qt is asked to, the X
// server's connection for what Qt does not tell, and the backend's start and
// stop with the state it keeps between calls.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_platform.h"

namespace {

const char* EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && value[0] != '\0') ? value : nullptr;
}

xcb_connection_t* HeldConnection = nullptr;

constexpr int ConnectAttempts = 10;
constexpr std::chrono::microseconds ConnectRetryPause{50000};  // all attempts within half a second

bool X11DisplayOpens(const char* display, std::string* whyNot) {
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(ConnectRetryPause);
        }
        int screen = 0;
        xcb_connection_t* connection = xcb_connect(display, &screen);
        if (xcb_connection_has_error(connection) == 0) {
            ReleaseDisplayCheck();
            HeldConnection = connection;
            return true;
        }
        xcb_disconnect(connection);
    }
    *whyNot = std::string("cannot open the X display \"") + display + "\"";
    return false;
}

// The compositor's socket, as libwayland-client finds it.
bool WaylandDisplayOpens(const char* display, std::string* whyNot) {
    std::string path;
    if (display[0] == '/') {
        path = display;
    } else {
        const char* runtimeDir = EnvironmentValue("XDG_RUNTIME_DIR");
        if (runtimeDir == nullptr) {
            *whyNot = "WAYLAND_DISPLAY is set but XDG_RUNTIME_DIR is not";
            return false;
        }
        path = std::string(runtimeDir) + "/" + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        *whyNot = "the Wayland socket path is too long: " + path;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *whyNot = "cannot create a socket for the Wayland display";
        return false;
    }
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    if (!connected) {
        *whyNot = "cannot connect to the Wayland display at " + path;
    }
    return connected;
}

bool WaylandPluginInstalled() {
    const QString dir = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
    return QFileInfo::exists(dir + "libqwayland-generic.so") ||
           QFileInfo::exists(dir + "libqwayland-egl.so");
}

bool TryWayland(std::string* platform, std::string* whyNot) {
    const char* wayland = EnvironmentValue("WAYLAND_DISPLAY");
    if (wayland == nullptr) {
        *whyNot = "no display: WAYLAND_DISPLAY is not set";
        return false;
    }
    if (!WaylandPluginInstalled()) {
        *whyNot = "WAYLAND_DISPLAY is set but Qt's Wayland platform plugin is not installed";
        return false;
    }
    if (!WaylandDisplayOpens(wayland, whyNot)) {
        return false;
    }
    *platform = "wayland";
    return true;
}

bool TryX11(std::string* platform, std::string* whyNot) {
    const char* display = EnvironmentValue("DISPLAY");
    if (display == nullptr) {
        *whyNot = "no display: DISPLAY is not set";
        return false;
    }
    if (!X11DisplayOpens(display, whyNot)) {
        return false;
    }
    *platform = "xcb";
    return true;
}

}  // namespace

void ReleaseDisplayCheck() {
    if (HeldConnection != nullptr) {
        xcb_disconnect(HeldConnection);
        HeldConnection = nullptr;
    }
}

bool FindQtPlatform(std::string* platform, std::string* whyNot) {
    if (const char* asked = EnvironmentValue("QT_QPA_PLATFORM")) {
        // Qt takes a list of plugins to try in order, separated by ';'.
        std::string list = asked;
        std::string reason = "QT_QPA_PLATFORM names no plugin";
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t end = std::min(list.find(';', start), list.size());
            const std::string name = list.substr(start, end - start);
            start = end + 1;
            if (name == "xcb") {
                if (TryX11(platform, &reason)) {
                    return true;
                }
            } else if (name.rfind("wayland", 0) == 0) {
                if (TryWayland(platform, &reason)) {
                    *platform = name;
                    return true;
                }
            } else if (!name.empty()) {
                // Other plugins (offscreen, vnc, eglfs, ...) show nothing on
                // the person's screen, and some abort the process on failure.
                reason = "QT_QPA_PLATFORM=" + name + " is not a display this program can use";
            }
        }
        *whyNot = reason;
        return false;
    }
    std::string x11Reason;
    if (TryX11(platform, &x11Reason)) {
        return true;
    }
    std::string waylandReason;
    if (TryWayland(platform, &waylandReason)) {
        return true;
    }
    if (EnvironmentValue("DISPLAY") == nullptr && EnvironmentValue("WAYLAND_DISPLAY") == nullptr) {
        *whyNot = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    } else if (EnvironmentValue("DISPLAY") != nullptr) {
        *whyNot = x11Reason;
    } else {
        *whyNot = waylandReason;
    }
    return false;
}

xcb_connection_t* X11Connection() {
    auto* application = qGuiApp;
    if (application == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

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
        return QPoint(qRound(devicePixels.x() / ratio), qRound(devicePixels.y() / ratio));
    }
    return window->mapToGlobal(QPoint(0, 0));
}

QtBackendState& QtState() {
    static QtBackendState state;
    return state;
}

namespace {

struct QtLayer {
    std::unique_ptr<QApplication> application;
    std::unique_ptr<KeyInputFilter> keyFilter;
    std::unique_ptr<QtBackend> backend;
};

QtLayer& Layer() {
    static QtLayer layer;
    return layer;
}

}  // namespace

bool QtStart(int& argc, char** argv, std::string* whyNot) {
    std::string ignored;
    std::string& reason = whyNot != nullptr ? *whyNot : ignored;
    QtLayer& layer = Layer();
    if (layer.application != nullptr || QCoreApplication::instance() != nullptr) {
        reason = "the window system is started already";
        return false;
    }
    std::string platform;
    if (!FindQtPlatform(&platform, &reason)) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    // The desktop's scale is its font dots per inch (Xft.dpi), as on
    // Windows: fonts, and with them dialog layouts and the menu bar, grow
    // with it, while the program's units stay device pixels and the program
    // sizes its own window (GetDpiForSystem), as a program aware of the
    // scale does on Windows. So Qt must scale nothing itself.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    layer.application = std::make_unique<QApplication>(argc, argv);
    ReleaseDisplayCheck();  // Qt holds its own connection now
    QApplication::setQuitOnLastWindowClosed(false);
    // The application takes the style and deletes it with itself; the
    // analyzer cannot see that and reports the pointer lost at the next line.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setStyle(new LayerStyle);
    QtState() = QtBackendState{};
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    layer.keyFilter = std::make_unique<KeyInputFilter>();
    layer.application->installEventFilter(layer.keyFilter.get());
    WatchActivation();
    layer.backend = std::make_unique<QtBackend>();
    if (!PlatformStart(layer.backend.get())) {
        reason = "another window-system backend is running";
        layer.backend.reset();  // never started, so nothing to stop
        QtStop();
        return false;
    }
    return true;
}

void QtStop() {
    QtLayer& layer = Layer();
    if (layer.application == nullptr) {
        return;
    }
    if (layer.backend != nullptr) {
        PlatformStop();
    }
    FreeDoomedWidgets();
    layer.application->removeEventFilter(layer.keyFilter.get());
    layer.keyFilter.reset();
    layer.backend.reset();
    layer.application.reset();
}
