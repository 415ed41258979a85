// What tests do to the headless backend beyond what a person at its screen
// sees: they seat a person who acts whenever the program waits, and they make
// the machine fail. Both go through the backend's hooks (headless_hooks.h), so
// a program that links the backend for its offscreen GL carries none of this.
#pragma once

#include <functional>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/win32.h"

// ---- The person ------------------------------------------------------------
// When GetMessageA (or a modal loop) finds nothing to do, the person acts:
// the handler is called and performs the next action (press a key, click,
// close, ...). It returns false when the person has nothing more to do; the
// wait then ends the loop as a quit request with exit code -1 would, and
// HeadlessRanOutOfInput() turns true.
using IdleHandler = std::function<bool()>;
void HeadlessSetIdleHandler(IdleHandler handler);

// A scripted person: each step runs once, at the next idle moment, after
// everything the previous step caused has been handled and painted. Steps run
// before the idle handler is asked.
void HeadlessScript(std::vector<std::function<void()>> steps);

// ---- Faults ------------------------------------------------------------------
// ChoosePixelFormat returns 0 / SetPixelFormat fails from now on.
void HeadlessFailChoosePixelFormat(bool fail);
void HeadlessFailSetPixelFormat(bool fail);
// CreateDialogParamA of this template id returns null from now on (0: none).
void HeadlessFailDialogCreation(UINT templateId);

// ---- The screen ----------------------------------------------------------------
// The screen's scale from now on, as dots per inch (96 is the normal scale):
// metrics and dialog fonts grow with it. Set it before the program starts.
void HeadlessSetDotsPerInch(int dotsPerInch);
