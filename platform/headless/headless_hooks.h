// Where tests reach into the headless backend, and nothing else does: the
// person at the screen, who acts whenever the program waits, and the faults of
// a machine whose OpenGL or dialogs fail, and its screen's scale. Only the test support sets them; a
// program that links the backend for its offscreen GL never does. Each start
// of the backend begins with none, so nothing a test set outlives the start it
// was set in.
#pragma once

#include "platform/win32.h"

struct HeadlessHooks {
    // The program waits with nothing to do: the person does one thing and
    // returns true, or returns false when they have nothing more to do.
    // Without a person no input ever comes.
    bool (*personActs)() = nullptr;
    // Whether the machine refuses, from now on, to offer any pixel format, to
    // give a window one, or to make a dialog of a template.
    bool (*refusesPixelFormats)() = nullptr;
    bool (*refusesToSetPixelFormat)() = nullptr;
    bool (*refusesDialog)(UINT templateId) = nullptr;
    // The screen's scale as dots per inch; 0 for the normal 96.
    int dotsPerInch = 0;
};

// The hooks of the running start; null before HeadlessStart and after
// HeadlessStop.
HeadlessHooks* HeadlessHooksOfThisStart();
