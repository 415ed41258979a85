// Waiting: the program's wait for the person, and the loops nested inside a
// call (a message box, a window coming on the screen). Nothing is freed
// under a nested loop: a handler that started it may still be running.
#pragma once

struct QtWindow;

// Runs Qt's loop until the person did something or the core was woken;
// false when no window is left to take input from.
bool WaitForInput();
// Makes a wait in progress, or the next one, return at once.
void WakeWaiting();
// Returns once the frame's client area is on the screen, or after a bounded
// time for a window manager that never maps it.
void WaitUntilOnScreen(const QtWindow& window);
// A modal box with one OK button over owner (may be null); returns when it
// is dismissed.
void ShowMessageBox(const QtWindow* owner, const char* text, const char* caption);
