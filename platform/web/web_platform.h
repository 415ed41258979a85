// The inside of the web backend, shared by its files: the table the core
// calls (each entry defined in the file of its area), a window's record,
// the state kept between calls, and the page's own functions (the
// web_page*.js libraries) that put the layer's state into the page's
// elements.
//
//   web_start.cpp           start, stop, the page's address and messages
//   web_window.cpp          windows, dialogs and their controls, focus
//   web_menus.cpp           menu bars, pop-ups, the system menu, metrics
//   web_input.cpp           keys, the mouse and the wheel
//   web_wait.cpp            waiting for the page, the message box
//   web_gl.cpp              the canvas's WebGL context
//   web_fixed_function.cpp  the OpenGL 1.1 and GLU calls WebGL lacks
//   web_gl_draw.cpp         the WebGL that draws them
//   web_page.js             the page's windows, dialogs, controls, font measures
//   web_page_menus.js       the page's menu bar, pop-ups and system menu
//   web_page_wait.js        the page's waits, message box, address and messages
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/backend.h"

class WebBackend final : public PlatformBackend {
public:
    // web_window.cpp
    BackendWindow* CreateWindow(const WindowDescription& description) override;
    void DestroyWindow(BackendWindow* backendWindow) override;
    void ShowWindow(BackendWindow* backendWindow, bool visible) override;
    void EnableWindow(BackendWindow* backendWindow, bool enabled) override;
    void SetWindowTitle(BackendWindow* backendWindow, const char* title) override;
    void SetControlText(BackendWindow* backendDialog, int controlIndex, const char* text) override;
    void SetControlChecked(BackendWindow* backendDialog, int controlIndex, bool checked) override;
    void SetFocus(BackendWindow* backendWindow, int controlIndex) override;
    // A page has no window manager: minimising folds a window to its
    // caption, maximising has the main window's picture fill the page's
    // view, and there is no interactive move or resize.
    void SetPlacement(BackendWindow* backendWindow, WindowPlacement placement) override;
    bool BeginInteractiveMove(BackendWindow* backendWindow, bool size) override;
    DialogBaseUnits DialogUnits(const char* fontName, int pointSize) override;
    // 96 times the page's device-pixel ratio, read at start.
    int DotsPerInch(BackendWindow* backendWindow) override;

    // web_menus.cpp
    void SetMenuItemLook(BackendWindow* backendWindow, int entryIndex, const char* text, bool radioForm,
                         bool checked) override;
    void ShowMenuTracking(BackendWindow* backendWindow, const MenuTrackingView& view) override;
    void ShowSystemMenu(BackendWindow* backendWindow, const SystemMenuView& view) override;
    int SystemMetric(int index) override;

    // web_wait.cpp
    bool Wait() override;
    void Wake() override;
    int MessageBox(BackendWindow* backendOwner, const char* text, const char* caption, UINT type) override;

    // web_gl.cpp
    std::span<const PixelFormatOffer> PixelFormats() override;
    bool SetPixelFormat(BackendWindow* backendWindow, int format) override;
    BackendContext* CreateContext(BackendWindow* backendWindow) override;
    bool MakeCurrent(BackendWindow* backendWindow, BackendContext* backendContext) override;
    void DeleteContext(BackendContext* backendContext) override;
    bool SwapBuffers(BackendWindow* backendWindow) override;
};

// One top-level window. The page knows it by its number (its element's
// data-window); the handles of its controls are kept to report clicks.
struct WebWindow {
    int number = 0;
    HWND handle = nullptr;
    WindowKind kind = WindowKind::Frame;
    std::vector<HWND> controls;  // dialogs: index as in the description
    bool hasMenu = false;
    bool pixelFormatSet = false;
    // The first pop-up the core has down (-1: none), to close on a click elsewhere.
    int openPopup = -1;
    bool systemMenuOpen = false;
};

inline WebWindow* AsWeb(BackendWindow* window) { return reinterpret_cast<WebWindow*>(window); }
inline BackendWindow* AsBackend(WebWindow* window) { return reinterpret_cast<BackendWindow*>(window); }

struct WebBackendState {
    std::vector<WebWindow*> windows;  // alive, in creation order
    int nextNumber = 1;
    bool inputArrived = false;  // set by every report to the core and by Wake
    int dotsPerInch = USER_DEFAULT_SCREEN_DPI;
    double pixelRatio = 1.0;
    int context = 0;                     // the WebGL context's handle; 0 for none
    bool contextPrepared = false;        // its shader and buffers are made
    WebWindow* contextWindow = nullptr;  // the frame the context draws in
    void (*frameShown)() = nullptr;
    bool mouseHeld = false;  // the left button went down in a client area
    WebWindow* mouseWindow = nullptr;
};

WebBackendState& WebState();
WebWindow* FindWebWindow(int number);
WebWindow* FindWebWindow(HWND handle);

// web_wait.cpp: marks input as arrived and has the program's wait, if it
// is in one, go on once the page's handler that reported it has returned.
void WebInputArrived();

// Runs one report to the core from a handler of the page's events.
template <typename Report>
auto ReportInput(Report report) {
    WebInputArrived();
    return report();
}

// The page's one canvas, the first frame's client area.
inline constexpr const char* CanvasSelector = "#morvat-canvas";

// The caption bar the page draws over every window, in CSS pixels.
inline constexpr int CaptionCssPixels = 20;
// web_window.cpp: the caption's height in the program's units.
int WebCaptionHeight();
// web_menus.cpp: a menu bar's height in the program's units (SM_CYMENU).
int WebMenuBarHeight();

// web_input.cpp: the html5 event handlers, registered once at start.
bool StartWebInput();

// ---- The page's side (web_page*.js) -----------------------------------------
extern "C" {
void morvat_page_start();
double morvat_page_pixel_ratio();
void morvat_page_create_frame(int window, const char* title, int clientWidth, int clientHeight, int captionHeight,
                              int menuHeight, double ratio);
void morvat_page_add_menu_entry(int window, int index, int depth, int kind, const char* text, int command);
void morvat_page_create_dialog(int window, int owner, const char* title, int x, int y, int width, int height,
                               int templateId, int captionHeight, double fontPixels, int closeBox, double ratio);
void morvat_page_add_control(int window, int index, int kind, int id, int style, const char* text, int checked, int x,
                             int y, int width, int height);
void morvat_page_set_icon(int window, int index, const std::uint8_t* rgba, int size, int shownSize);
void morvat_page_destroy_window(int window);
void morvat_page_show_window(int window, int visible);
void morvat_page_enable_window(int window, int enabled);
void morvat_page_set_title(int window, const char* title);
void morvat_page_set_control_text(int window, int index, const char* text);
void morvat_page_set_control_checked(int window, int index, int checked);
void morvat_page_set_focus(int window, int index);
void morvat_page_set_placement(int window, int placement);  // as WindowPlacement
void morvat_page_set_menu_item_look(int window, int entry, const char* text, int radio, int checked);
void morvat_page_show_menus(int window, int title, const int* open, int openCount, const int* highlighted,
                            int highlightedCount);
void morvat_page_begin_system_menu(int window, int placeHighlighted, int open);
void morvat_page_add_system_item(int window, int index, int command, const char* text, int enabled, int highlighted);
void morvat_page_end_system_menu(int window);
void morvat_page_measure_font(double pixels, int* averageWidth, int* height);
void morvat_page_canvas_origin(double* x, double* y);
void morvat_page_frame_shown();
void morvat_page_wait();  // suspends (Asyncify) until morvat_page_wake
void morvat_page_wake();
void morvat_page_message_box(const char* text, const char* caption);  // suspends until dismissed
int morvat_page_read_address(char* buffer, int size);
void morvat_page_replace_address(const char* fragment);
void morvat_page_show_message(const char* text);
void morvat_page_program_ended(int exitCode);
}
