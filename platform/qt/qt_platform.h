// The inside of the Qt backend, shared by its files: the table the core
// calls (each entry defined in the file of its area, under its own name),
// the record of a window and the widgets that show it, the state kept
// between calls, and what one area asks of another.
//
//   qt_display.cpp  the display and the X connection; start and stop
//   qt_window.cpp   windows' life, placement and activation
//   qt_input.cpp    keys and the mouse
//   qt_gl.cpp       the GL client area, pixel formats and contexts
//   qt_menus.cpp    menu bars and their height
//   qt_dialogs.cpp  dialogs, their controls and fonts
//   qt_style.cpp    the controls' look and the icons
//   qt_wait.cpp     waiting, the nested loops and the message box
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/backend.h"

class QAction;
class QActionGroup;
class QMenu;
class QMouseEvent;
class QOpenGLContext;
struct xcb_connection_t;

// ---- The table ---------------------------------------------------------------
// Each entry is what backend.h says; only what Qt adds is noted here.
class QtBackend final : public PlatformBackend {
public:
    // qt_window.cpp. Showing brings the window to the front and returns once
    // it is on the screen; the core's focus, not the window manager, decides
    // whether it becomes the active one. SetFocus shows the focus on the
    // control and asks the window manager for the window once it is on the
    // screen.
    BackendWindow* CreateWindow(const WindowDescription& description) override;
    void DestroyWindow(BackendWindow* backendWindow) override;
    void ShowWindow(BackendWindow* backendWindow, bool visible) override;
    void EnableWindow(BackendWindow* backendWindow, bool enabled) override;
    void SetWindowTitle(BackendWindow* backendWindow, const char* title) override;
    void SetFocus(BackendWindow* backendWindow, int controlIndex) override;
    int DotsPerInch(BackendWindow* backendWindow) override;

    // qt_dialogs.cpp. DialogUnits measures the installed font standing in
    // for the template's.
    void SetControlText(BackendWindow* backendDialog, int controlIndex, const char* text) override;
    void SetControlChecked(BackendWindow* backendDialog, int controlIndex, bool checked) override;
    DialogBaseUnits DialogUnits(const char* fontName, int pointSize) override;

    // qt_menus.cpp. SystemMetric gives the menu bar's height for SM_CYMENU
    // and 0 for the rest: a Qt window's size leaves out the window manager's
    // frame and caption.
    void SetMenuItemLook(BackendWindow* backendWindow, int entryIndex, const char* text, bool radioForm,
                         bool checked) override;
    void ShowMenuTracking(BackendWindow* backendWindow, const MenuTrackingView& view) override;
    // The system menu drops down from the window's top-left corner.
    void ShowSystemMenu(BackendWindow* backendWindow, const SystemMenuView& view) override;
    int SystemMetric(int index) override;

    // qt_window.cpp. Placement goes through the window manager; the move and
    // resize are its own interactive ones (QWindow::startSystemMove and
    // startSystemResize), false where the platform plugin has none.
    void SetPlacement(BackendWindow* backendWindow, WindowPlacement placement) override;
    bool BeginInteractiveMove(BackendWindow* backendWindow, bool size) override;

    // qt_wait.cpp
    bool Wait() override;
    void Wake() override;
    int MessageBox(BackendWindow* backendOwner, const char* text, const char* caption, UINT type) override;

    // qt_gl.cpp. SwapBuffers shows nothing while the window is not on the
    // screen; the expose that shows it asks the program for a new frame.
    std::span<const PixelFormatOffer> PixelFormats() override;
    bool SetPixelFormat(BackendWindow* backendWindow, int format) override;
    BackendContext* CreateContext(BackendWindow* backendWindow) override;
    bool MakeCurrent(BackendWindow* backendWindow, BackendContext* backendContext) override;
    void DeleteContext(BackendContext* backendContext) override;
    bool SwapBuffers(BackendWindow* backendWindow) override;
};

// ---- The widgets ---------------------------------------------------------------
// The frame's client area, a native OpenGL window (qt_gl.cpp; its mouse in
// qt_input.cpp). Reports exposure, size changes, clicks and the mouse to the
// core. Its surface is made (QWindow::create) when the pixel format is set,
// before the frame is first shown, so that GL can run while the window is
// created.
class GLClientWindow : public QWindow {
public:
    GLClientWindow(HWND handle, int width, int height);

    // After the layer window died: report nothing more.
    void Forget() { handle_ = nullptr; }
    HWND Handle() const { return handle_; }

    // Tells the core the client size in the program's units (Qt's
    // device-independent pixels), unless it knows it already; 0 x 0 while
    // the frame is minimised.
    void ReportClientSize(int width, int height);
    void ReportCurrentSize();

    // The context last made current on this window: the one SwapBuffers swaps.
    QOpenGLContext* boundContext = nullptr;

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    HWND handle_;
    int reportedWidth_;
    int reportedHeight_;
};

// The top-level widget of a frame or a dialog (qt_window.cpp). Its close box
// is reported to the core, which decides whether the window goes; a frame's
// minimising and restoring reach the core as client sizes.
class LayerTopWidget : public QWidget {
public:
    explicit LayerTopWidget(HWND handle);
    // After the layer window died: report nothing more.
    void Forget() { handle_ = nullptr; }
    HWND Handle() const { return handle_; }
    GLClientWindow* gl = nullptr;  // frames only

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    HWND handle_;
};

// An application-wide event filter (qt_input.cpp): key events of the layer's
// windows go to the core's key input and are consumed, before Qt's own
// handling (Tab, Enter, Esc, mnemonics) can run; other windows' events pass.
// It also sees a layer window come on the screen, to activate it if the core
// wants.
class KeyInputFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The application's style (qt_style.cpp): narrow button margins and
// check-box spacing, so that captions fit the template sizes.
class LayerStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A greyed menu item can be highlighted, as the keyboard walks onto it
    // (the system menu's Restore on a window that is not maximised).
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

// Controls that show the keyboard focus with a dotted frame whenever they
// have it; styles differ on whether (and when) they draw one (qt_style.cpp).
class LayerPushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An auto check box whose mark the core sets: a click is only reported.
class LayerCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};

// A group box whose frame runs through the middle of its title, so that the
// controls a template puts just below the title clear the frame.
class LayerGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A frame's menu bar (qt_menus.cpp). Qt highlights a title only while its
// pop-up is down; in menu mode, with no pop-up down, the bar draws the
// highlight of the title the core names.
class LayerMenuBar : public QMenuBar {
public:
    using QMenuBar::QMenuBar;
    void ShowMenuModeTitle(QAction* title);
    QAction* MenuModeTitle() const { return menuModeTitle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAction* menuModeTitle_ = nullptr;
};

// ---- A window's record ---------------------------------------------------------
// One entry of a menu bar, at the same index as in the window description.
struct QtMenuEntry {
    MenuEntryKind kind = MenuEntryKind::Separator;
    int depth = 0;
    UINT command = 0;
    QAction* action = nullptr;  // an item's action or a pop-up's menu action; null when skipped
    QMenu* menu = nullptr;      // pop-ups only
    QActionGroup* radioGroup = nullptr;  // while the item has the radio form
    bool radioForm = false;              // the look the core gave last
    bool checked = false;
};

struct QtControl {
    HWND handle = nullptr;
    ControlKind kind = ControlKind::StaticText;
    DWORD style = 0;
    QWidget* widget = nullptr;
};

struct QtWindow {
    HWND handle = nullptr;
    WindowKind kind = WindowKind::Frame;
    LayerTopWidget* top = nullptr;
    // Frames
    LayerMenuBar* menuBar = nullptr;
    std::vector<QtMenuEntry> menu;
    GLClientWindow* gl = nullptr;
    QWidget* glContainer = nullptr;
    // The system menu: its pop-up, made when first shown, an action per
    // item (null for a separator), and whether its place is highlighted.
    QMenu* systemMenu = nullptr;
    std::vector<QAction*> systemActions;
    bool systemPlaceHighlighted = false;
    // Dialogs
    std::vector<QtControl> controls;
    QWidget* owner = nullptr;  // the owner's top-level widget, for stacking
};

// The core holds backend windows as opaque pointers; these are the only
// conversions between them and the Qt records.
inline QtWindow* AsQt(BackendWindow* window) { return reinterpret_cast<QtWindow*>(window); }
inline BackendWindow* AsBackend(QtWindow* window) { return reinterpret_cast<BackendWindow*>(window); }

// ---- State kept between calls (qt_display.cpp) ---------------------------------
struct QtBackendState {
    std::vector<QtWindow*> windows;  // alive, in creation order
    // Set by every report to the core and by Wake; a wait ends on it.
    bool inputArrived = false;
    // How deep reports to the core are nested right now. Widgets are freed
    // only at depth 0, never under a Qt handler of theirs still running.
    int reportDepth = 0;
    std::vector<QPointer<QWidget>> doomedWidgets;
    // Set while the backend itself opens, closes and highlights menus as the
    // core asks: what Qt then signals is the core's own doing, not the person's.
    bool showingMenus = false;
    // The client area a press that closed a menu went to, while its button
    // is held: the rest of the drag is its.
    GLClientWindow* closingClickWindow = nullptr;
    // SM_CYMENU, measured on the registered menus named here; 0 until then.
    int menuBarHeight = 0;
    std::vector<const MenuResource*> measuredMenus;
    // The window the core's keyboard focus is in, which the window manager
    // is asked to activate once it is on the screen.
    HWND wantedActive = nullptr;
    // The window of the newest activation request the window manager has
    // not yet been seen to answer; null when none is on its way.
    HWND requestedActive = nullptr;
};

QtBackendState& QtState();

// Runs one report to the core from a Qt handler, marking input as arrived.
template <typename Report>
auto ReportInput(Report report) {
    QtBackendState& state = QtState();
    state.inputArrived = true;
    ++state.reportDepth;
    // Not copyable: a copy would count the depth down twice.
    struct Unnest {
        explicit Unnest(QtBackendState& s) : state(s) {}
        Unnest(const Unnest&) = delete;
        Unnest& operator=(const Unnest&) = delete;
        ~Unnest() { --state.reportDepth; }
        QtBackendState& state;
    } unnest{state};
    return report();
}

// ---- What one area asks of another ------------------------------------------------
// qt_window.cpp
// The window whose top-level widget or GL client area an object belongs to;
// null for objects the layer did not make (Qt's own menus, message boxes).
QtWindow* FindLayerWindow(const QObject* object);
// Keeps a dialog or box stacked above its owner's window, as the window
// manager's transient; nothing when there is no owner window yet.
void KeepAboveOwner(QWidget* dialog, QWidget* owner);
// Which top-level window is active is kept in step between the core and the
// window manager. The core's keyboard focus decides which window should be
// active; the window manager decides which one is. Activation is asked for
// only once a window is on the screen (a request for a window not yet mapped
// would be carried out later, after newer ones), and every activation the
// window manager makes is reported, so that keys always go where the desktop
// shows the active window.
// Watches the application's focus window from now on.
void WatchActivation();
// Asks the window manager to activate the window if the core wants it so
// and it is on the screen now; called again when it becomes visible.
void ActivateIfWanted(QtWindow& window);

// qt_dialogs.cpp: a dialog's record and widgets, hidden, placed from its
// owner's client origin (the screen's origin without an owner).
QtWindow* CreateDialogWindow(const WindowDescription& description, const QtWindow* owner);

// qt_menus.cpp
// A one-line menu bar's height in this style and font (SM_CYMENU): the
// tallest of the bars the program's registered menus make, so that the
// glyphs they show (half-width katakana, kanji) count. Measured again only
// when the registered menus changed.
int MenuBarHeight();
// The frame whose menu bar a pop-up menu (the QMenu or its native window)
// belongs to; null for anything else.
QtWindow* FindMenuOwner(const QObject* object);
// A press a pop-up menu got outside itself while it was down: when it is in
// a frame's client area, the core hears it as the click it is (the menus
// close and the button goes down there), and the motion and release that
// follow as the rest of it; true for each event so passed on.
bool PassClosingClick(const QObject* watched, const QMouseEvent& event);
// Fills the window's bar (window->menuBar, made already) from the flat list
// of the window description. Entries deeper than any open pop-up have no
// place and are left out.
void BuildMenuBar(QtWindow* window, std::span<const MenuEntry> entries);

// qt_gl.cpp: the window is going; a context current on it is unbound.
void ReleaseWindowContext(const QtWindow& window);

// qt_wait.cpp. Nothing is freed under a nested loop: a handler that started
// it may still be running.
// Returns once the frame's client area is on the screen, or after a bounded
// time for a window manager that never maps it.
void WaitUntilOnScreen(const QtWindow& window);
// Frees the widgets of destroyed windows when no handler of theirs can be on
// the stack.
void FreeDoomedWidgets();

// qt_display.cpp
// Picks the Qt platform plugin for the display named by the environment
// (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM) and checks that a connection
// can be made, before Qt is asked to: Qt aborts the process when its
// platform plugin cannot connect. On success *platform is the plugin name to
// give Qt; otherwise false with a one-line reason in *whyNot.
//
// An X server whose last client leaves resets itself and refuses connections
// for a moment (Xvfb does, between two short-lived programs). So a refused
// connection is tried again for a short while, and the connection of a
// successful check stays open until ReleaseDisplayCheck, after Qt has made
// its own.
bool FindQtPlatform(std::string* platform, std::string* whyNot);
void ReleaseDisplayCheck();
// The connection Qt's xcb platform uses; null on any other platform.
xcb_connection_t* X11Connection();
// The top-left corner of a native window in the screen's coordinates (Qt's
// device-independent pixels). On X11 the X server is asked: Qt learns where
// the window manager put a new window only from a later configure event, so
// its own idea of the position can still be the one it asked for. Elsewhere
// Qt's own mapping is all there is.
QPoint ScreenPositionOf(QWindow* window);

// Replies of the X server, owned for their scope: xcb hands them over as
// malloc'd memory, to be given back with free.
struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc)
};

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;
