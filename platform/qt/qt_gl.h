// The frame's client area: a native OpenGL window, and the pixel formats the
// layer offers for it.
#pragma once

#include <QSurfaceFormat>
#include <QWindow>
#include <span>

#include "platform/backend.h"

class QOpenGLContext;

// Reports exposure, size changes, clicks and the mouse of the client area to
// the core (the mouse in qt_mouse.cpp).
// Its surface is made (QWindow::create) when the pixel format is set, before
// the frame is first shown, so that GL can run while the window is created.
class GLClientWindow : public QWindow {
public:
    GLClientWindow(HWND handle, int width, int height);

    // After the layer window died: report nothing more.
    void Forget() { handle_ = nullptr; }
    HWND Handle() const { return handle_; }

    // Tells the core the client size in the program's units (Qt's
    // device-independent pixels), unless it knows it already; 0 x 0 while
    // the frame is minimised.
    void ReportClientSize(int width, int height);
    void ReportCurrentSize();

    // The context last made current on this window: the one SwapBuffers swaps.
    QOpenGLContext* boundContext = nullptr;

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    HWND handle_;
    int reportedWidth_;
    int reportedHeight_;
};

// The formats a client area can be given, for the core to choose from;
// format n is entry n - 1.
std::span<const PixelFormatOffer> QtPixelFormats();

// The Qt format behind format n of QtPixelFormats; false for a number the
// layer never offered.
bool SurfaceFormatForIndex(int index, QSurfaceFormat* format);
