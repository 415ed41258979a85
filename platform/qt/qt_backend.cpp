// The Qt backend's start and stop, and its table of functions: each entry
// hands the call to the file that owns its area.
#include "platform/qt/qt_backend.h"

#include <QApplication>
#include <memory>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/qt/qt_activation.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_gl.h"
#include "platform/qt/qt_gl_context.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/qt_measures.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_state.h"
#include "platform/qt/qt_style.h"
#include "platform/qt/qt_wait.h"
#include "platform/qt/qt_window.h"
#include "platform/qt/qt_window_life.h"

namespace {

class QtBackend final : public PlatformBackend {
public:
    // Windows: qt_window_life.cpp
    BackendWindow* CreateWindow(const WindowDescription& description) override {
        return AsBackend(CreateLayerWindow(description));
    }
    void DestroyWindow(BackendWindow* window) override { DestroyLayerWindow(AsQt(window)); }
    void ShowWindow(BackendWindow* window, bool visible) override {
        ShowLayerWindow(*AsQt(window), visible);
    }
    void EnableWindow(BackendWindow* window, bool enabled) override {
        EnableLayerWindow(*AsQt(window), enabled);
    }
    void SetWindowTitle(BackendWindow* window, const char* title) override {
        SetLayerWindowTitle(*AsQt(window), title);
    }

    // Controls: qt_dialog.cpp
    void SetControlText(BackendWindow* dialog, int controlIndex, const char* text) override {
        SetDialogControlText(*AsQt(dialog), controlIndex, text);
    }
    void SetControlChecked(BackendWindow* dialog, int controlIndex, bool checked) override {
        SetDialogControlChecked(*AsQt(dialog), controlIndex, checked);
    }

    // Focus: qt_activation.cpp
    void SetFocus(BackendWindow* window, int controlIndex) override {
        FocusLayerWindow(*AsQt(window), controlIndex);
    }

    // Menu bar: qt_menu.cpp
    void SetMenuItemLook(BackendWindow* window, int entryIndex, const char* text, bool radioForm,
                         bool checked) override {
        SetMenuEntryLook(*AsQt(window), entryIndex, text, radioForm, checked);
    }
    void OpenMenuPopup(BackendWindow* window, int entryIndex) override {
        OpenMenuEntry(*AsQt(window), entryIndex);
    }

    // Waiting and the message box's loop: qt_wait.cpp
    bool Wait() override { return WaitForInput(); }
    void Wake() override { WakeWaiting(); }
    int MessageBox(BackendWindow* owner, const char* text, const char* caption,
                   UINT /*type*/) override {
        ShowMessageBox(AsQt(owner), text, caption);
        return IDOK;
    }

    // Measures: qt_measures.cpp
    int SystemMetric(int index) override { return QtSystemMetric(index); }
    DialogBaseUnits DialogUnits(const char* fontName, int pointSize) override {
        return QtDialogUnits(fontName, pointSize);
    }
    int DotsPerInch(BackendWindow* window) override { return WindowDotsPerInch(*AsQt(window)); }

    // OpenGL: qt_gl.cpp (formats) and qt_gl_context.cpp
    std::span<const PixelFormatOffer> PixelFormats() override { return QtPixelFormats(); }
    bool SetPixelFormat(BackendWindow* window, int format) override {
        return SetWindowPixelFormat(*AsQt(window), format);
    }
    BackendContext* CreateContext(BackendWindow* window) override {
        return CreateWindowContext(*AsQt(window));
    }
    bool MakeCurrent(BackendWindow* window, BackendContext* context) override {
        return MakeWindowCurrent(AsQt(window), context);
    }
    void DeleteContext(BackendContext* context) override { DeleteWindowContext(context); }
    bool SwapBuffers(BackendWindow* window) override { return SwapWindowBuffers(*AsQt(window)); }
};

struct QtLayer {
    std::unique_ptr<QApplication> application;
    std::unique_ptr<KeyInputFilter> keyFilter;
    std::unique_ptr<QtBackend> backend;
};

QtLayer& Layer() {
    static QtLayer layer;
    return layer;
}

}  // namespace

bool QtStart(int& argc, char** argv, std::string* whyNot) {
    std::string ignored;
    std::string& reason = whyNot != nullptr ? *whyNot : ignored;
    QtLayer& layer = Layer();
    if (layer.application != nullptr || QCoreApplication::instance() != nullptr) {
        reason = "the window system is started already";
        return false;
    }
    std::string platform;
    if (!FindQtPlatform(&platform, &reason)) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    // The desktop's scale (Xft.dpi, QT_SCALE_FACTOR) is honoured: windows,
    // fonts and dialog layouts are scaled by Qt, and the program's units are
    // Qt's device-independent pixels; only the GL viewport is in device
    // pixels (GetDpiForWindow).
    layer.application = std::make_unique<QApplication>(argc, argv);
    ReleaseDisplayCheck();  // Qt holds its own connection now
    QApplication::setQuitOnLastWindowClosed(false);
    // The application takes the style and deletes it with itself; the
    // analyzer cannot see that and reports the pointer lost at the next line.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    QApplication::setStyle(new LayerStyle);
    QtState() = QtBackendState{};
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    layer.keyFilter = std::make_unique<KeyInputFilter>();
    layer.application->installEventFilter(layer.keyFilter.get());
    WatchActivation();
    layer.backend = std::make_unique<QtBackend>();
    if (!PlatformStart(layer.backend.get())) {
        reason = "another window-system backend is running";
        layer.backend.reset();  // never started, so nothing to stop
        QtStop();
        return false;
    }
    return true;
}

void QtStop() {
    QtLayer& layer = Layer();
    if (layer.application == nullptr) {
        return;
    }
    if (layer.backend != nullptr) {
        PlatformStop();
    }
    FreeDoomedWidgets();
    layer.application->removeEventFilter(layer.keyFilter.get());
    layer.keyFilter.reset();
    layer.backend.reset();
    layer.application.reset();
}
