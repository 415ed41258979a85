// What the Qt backend makes of the program's keys, texts, fonts, icons and
// pixel formats in Qt's terms: rules that hold no window or state, each
// defined in the file of the area that uses it.
#pragma once

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QSurfaceFormat>

#include "platform/backend.h"

// A text of the program's (UTF-8) as Qt's; empty for null.
inline QString TextFromProgram(const char* text) { return text != nullptr ? QString::fromUtf8(text) : QString(); }

// qt_input.cpp: the virtual-key code of a key, from Qt's key code and whether
// Qt flagged it as a keypad key. Letters map by key whatever Shift or Caps
// Lock did; digits of the main row (and, on a US layout, the symbols Shift
// gives on them) map to '0'..'9', keypad digits to VK_NUMPAD0..9. Returns 0
// for keys the layer has no code for.
WORD VirtualKeyFromQtKey(int qtKey, bool keypad);

// qt_dialogs.cpp
// The text a static shows for a resource text: "&&" is "&", a single "&"
// marks the mnemonic and is not shown, unless SS_NOPREFIX.
QString StaticTextForDisplay(const char* text, DWORD style);
// The installed font standing in for a template's font: the Japanese gothic
// fonts map to IPA's, anything else (the "System" font included) to a plain
// sans. A missing name or a size below 1 point gets the plain sans at 9 points.
QFont TemplateFont(const char* fontName, int pointSize);
// base.x = average width of "A".."Z" and "a".."z", rounded; base.y = the
// font's line height. Both at least 1.
DialogBaseUnits MeasureDialogBaseUnits(const QFont& font);

// qt_style.cpp
// A size given at 96 dots per inch, in device pixels on the widget's screen
// (null: the primary screen), which may be scaled; at least 1.
int ScreenExtent(int extent, const QWidget* widget);
// The font a push button draws a caption in that is wider than width: the
// same font, narrowed just enough; a caption that fits keeps the font.
QFont FittedCaptionFont(const QFont& font, const QString& text, int width);
// One image of an icon: each row digit names a palette entry (0xAARRGGBB).
// A digit that is not hexadecimal, a missing row or a row too short gives
// transparent pixels; a missing palette or a size outside 1..256 gives a null
// image.
QImage ImageFromIconImage(const IconImage& image);
// Every image of an icon group, for the window manager to pick from.
QIcon QIconFromResource(const IconResource& icon);
// The group's image closest in size to `size` (the larger on a tie); a null
// pixmap for an empty group.
QPixmap PixmapNearestSize(const IconResource& icon, int size);

// qt_gl.cpp: the Qt format behind format n of the backend's PixelFormats;
// false for a number the layer never offered.
bool SurfaceFormatForIndex(int index, QSurfaceFormat* format);
