// A dialog's widgets on the screen: the controls of its template at fixed
// pixel positions.
#pragma once

#include "platform/backend.h"

struct QtWindow;

// Makes a dialog's record and widgets, hidden, placed from its owner's
// client origin (the screen's origin without an owner).
QtWindow* CreateDialogWindow(const WindowDescription& description, const QtWindow* owner);
void SetDialogControlText(QtWindow& dialog, int controlIndex, const char* text);
void SetDialogControlChecked(QtWindow& dialog, int controlIndex, bool checked);
