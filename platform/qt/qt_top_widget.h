// The top-level widget of a frame or a dialog.
#pragma once

#include <QWidget>

#include "platform/win32.h"

class GLClientWindow;

// Its close box is reported to the core, which decides whether the window
// goes; a frame's minimising and restoring reach the core as client sizes.
class LayerTopWidget : public QWidget {
public:
    explicit LayerTopWidget(HWND handle);
    // After the layer window died: report nothing more.
    void Forget() { handle_ = nullptr; }
    HWND Handle() const { return handle_; }
    GLClientWindow* gl = nullptr;  // frames only

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    HWND handle_;
};
