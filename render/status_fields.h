// The seven view numbers shown in the tile selector, fields 1085..1091.
// Every write to them goes through here; with no selector (null) nothing is
// written.
#pragma once

#include "platform/win32.h"

// Writes the view numbers a frame shows: position and distance always, the
// gaze while it is turned, the clip distance while it is above its nearest.
void UpdateStatusFields(HWND selector);
// A frame leaves the gaze and clip fields alone once their state has ended,
// so the keys that end it empty them, and the clip keys show the new clip at
// once.
void BlankGazeFields(HWND selector);
void BlankClipField(HWND selector);
void ShowClipField(HWND selector);
// Decimal text of a view number: a minus sign for negatives, nothing else.
void FormatViewNumber(int value, char* buffer, int bufferSize);
