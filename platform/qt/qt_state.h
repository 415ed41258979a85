// What the Qt backend keeps between calls: the windows it made, whether the
// person did something since the last wait, and the widgets waiting to be
// freed. Every file of the backend reads and writes it; it is defined in
// qt_state.cpp.
#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/resource.h"
#include "platform/win32.h"

struct QtWindow;

struct QtBackendState {
    std::vector<QtWindow*> windows;  // alive, in creation order
    // Set by every report to the core and by Wake; a wait ends on it.
    bool inputArrived = false;
    // How deep reports to the core are nested right now. Widgets are freed
    // only at depth 0, never under a Qt handler of theirs still running.
    int reportDepth = 0;
    std::vector<QPointer<QWidget>> doomedWidgets;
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

// Frees the widgets of destroyed windows when no handler of theirs can be on
// the stack.
void FreeDoomedWidgets();
