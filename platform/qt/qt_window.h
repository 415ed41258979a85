// The Qt backend's record of one top-level window and the widgets that show
// it, and finding the record a Qt object belongs to.
#pragma once

#include <vector>

#include "platform/backend.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class GLClientWindow;
class LayerTopWidget;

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
    QMenuBar* menuBar = nullptr;
    std::vector<QtMenuEntry> menu;
    GLClientWindow* gl = nullptr;
    QWidget* glContainer = nullptr;
    // Dialogs
    std::vector<QtControl> controls;
    QWidget* owner = nullptr;  // the owner's top-level widget, for stacking
};

// The core holds backend windows as opaque pointers; these are the only
// conversions between them and the Qt records.
inline QtWindow* AsQt(BackendWindow* window) { return reinterpret_cast<QtWindow*>(window); }
inline BackendWindow* AsBackend(QtWindow* window) { return reinterpret_cast<BackendWindow*>(window); }

// The window whose top-level widget or GL client area an object belongs to;
// null for objects the layer did not make (Qt's own menus, message boxes).
QtWindow* FindLayerWindow(const QObject* object);

// Keeps a dialog or box stacked above its owner's window, as the window
// manager's transient; nothing when there is no owner window yet.
void KeepAboveOwner(QWidget* dialog, QWidget* owner);
