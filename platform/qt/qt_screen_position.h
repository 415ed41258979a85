// Where a window really is on the screen.
#pragma once

#include <QPoint>

class QWindow;

// The top-left corner of a native window in the screen's coordinates (Qt's
// device-independent pixels). On X11 the X server is asked: Qt learns where
// the window manager put a new window only from a later configure event, so
// its own idea of the position can still be the one it asked for. Elsewhere
// Qt's own mapping is all there is.
QPoint ScreenPositionOf(QWindow* window);
