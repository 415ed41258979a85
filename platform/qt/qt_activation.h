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
// A window was shown: if it is the one the core wants active, it is asked
// for once it is on the screen.
void ActivateWhenShown(const QtWindow& window);
// Asks the window manager, once, for the window the core wants active, if
// that window is on the screen now. Called when the program is idle (its
// queue empty), so that only the focus it settled on is asked for: at
// start-up the tile selector takes the focus before the main window takes
// it back, and a request for the selector could be carried out after the
// main window's.
void RequestDueActivation();
// The core moved its keyboard focus to a control of the window, or to the
// window itself (its client area) for controlIndex -1: the control shows it,
// and the window is to be the active one.
void FocusLayerWindow(QtWindow& window, int controlIndex);
