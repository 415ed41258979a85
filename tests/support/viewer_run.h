// The whole program on the headless backend, started from WinMain's first
// step as the system starts it, with a person acting whenever it waits: the
// one way the suites run the viewer.
#pragma once

#include <functional>
#include <vector>

#include "platform/win32.h"

// Starts the window layer on the headless backend with the program's
// resources and the program's variables at their start values. Returns the
// program's instance, null when no offscreen OpenGL exists.
HINSTANCE StartViewer();

// What one run of WinMain ends with.
struct ViewerRun {
    bool started = false;
    int exitCode = -1;
    bool ranOutOfInput = false;  // the program was still waiting when the person stopped
    int windowsLeft = -1;        // top-level windows still alive after WinMain returned
};
// Runs WinMain on a started layer until it returns, the person given before
// (HeadlessScript, HeadlessSetIdleHandler) acting whenever it waits. The
// layer stays up, so what the person would see afterwards can be looked at.
ViewerRun RunStartedViewer(HINSTANCE instance);

// Start, run and stop in one: `idle` is called whenever the program waits
// for input and returns false when the person has nothing more to do.
ViewerRun RunViewer(const std::function<bool()>& idle);

// The same with a scripted person: each step runs at the next idle moment,
// after everything the previous one caused has been handled and painted.
// The last step is expected to end the program.
ViewerRun RunViewerSteps(const std::vector<std::function<void()>>& steps);

// The program's windows as a person finds them, by the texts of their
// captions; null when none is open.
inline constexpr char ViewerCaption[] = "morvat";
inline constexpr char SelectorCaption[] = "morvat tile selector";
inline constexpr char AboutCaption[] = "ﾊﾞｰｼﾞｮﾝ情報";
HWND Viewer();    // the main window
HWND Selector();  // the tile selector
HWND AboutBox();  // the About box
int CountTopLevel(const char* caption);
