// How a static control shows a resource text.
#pragma once

#include <QString>

#include "platform/win32.h"

// The text a static shows for a resource text: "&&" is "&", a single "&"
// marks the mnemonic and is not shown, unless SS_NOPREFIX.
QString StaticTextForDisplay(const char* text, DWORD style);
