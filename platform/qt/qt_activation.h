// The keyboard focus inside a window, and which top-level window is the
// active one, kept in step between the core and the window manager. The
// core's keyboard focus decides which window should be active; the window
// manager decides which one is. Activation is asked for only once a window
// is on the screen (a request for a window not yet mapped would be carried
// out later, after newer ones), and every activation the window manager
// makes is reported, so that keys always go where the desktop shows the
// active window.
#pragma once

struct QtWindow;

// Watches the application's focus window from now on.
void WatchActivation();
// The core wants this window active (its keyboard focus moved into it).
void WantActive(QtWindow& window);
// Asks the window manager to activate the window if the core wants it so
// and it is on the screen now; called again when it becomes visible.
void ActivateIfWanted(QtWindow& window);
// The core moved its keyboard focus to a control of the window, or to the
// window itself (its client area) for controlIndex -1: the control shows it,
// and the window is to be the active one.
void FocusLayerWindow(QtWindow& window, int controlIndex);
