// Top-level windows as page elements: a frame (caption, menu bar, canvas)
// or a dialog (caption with its close box, controls at their pixel
// positions), shown, hidden, greyed and retitled; the controls' texts, marks
// and the keyboard focus as the core decides them; the font measures the
// dialog layouts are made from.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/web/web_platform.h"

namespace {

constexpr int IconSize = 32;  // at 96 dots per inch
constexpr int FallbackPointSize = 9;
// Keeps a made-up template from asking for a font larger than any screen.
constexpr int LargestPointSize = 144;
constexpr int PointsPerInch = 72;
constexpr int LargestIcon = 256;

// An extent in CSS pixels of the page as device pixels, the program's units.
int DevicePixels(int cssPixels) { return static_cast<int>(std::lround(cssPixels * WebState().pixelRatio)); }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The icon image nearest the size wanted (the larger of two as near), as
// Windows picks one to stretch.
const IconImage* NearestImage(const IconResource& icon, int size) {
    const IconImage* best = nullptr;
    for (const IconImage& image : icon.images) {
        if (image.palette == nullptr || image.rows == nullptr || image.size < 1 || image.size > LargestIcon) {
            continue;
        }
        if (best == nullptr) {
            best = &image;
            continue;
        }
        const int distance = std::abs(image.size - size);
        const int bestDistance = std::abs(best->size - size);
        if (distance < bestDistance || (distance == bestDistance && image.size > best->size)) {
            best = &image;
        }
    }
    return best;
}

void ShowIcon(int window, int index, const IconResource& icon) {
    const int shown = DevicePixels(IconSize);
    const IconImage* image = NearestImage(icon, shown);
    if (image == nullptr) {
        return;
    }
    const auto side = static_cast<std::size_t>(image->size);
    std::vector<std::uint8_t> rgba(side * side * 4, 0);
    for (std::size_t y = 0; y < side; ++y) {
        const char* row = image->rows[y];
        // Stops at the row's end: a short row leaves the rest transparent.
        for (std::size_t x = 0; row != nullptr && x < side && row[x] != '\0'; ++x) {
            const int entry = HexDigitValue(row[x]);
            if (entry < 0) {
                continue;
            }
            const std::uint32_t argb = image->palette[entry];
            std::uint8_t* pixel = &rgba[(y * side + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(argb >> 16);
            pixel[1] = static_cast<std::uint8_t>(argb >> 8);
            pixel[2] = static_cast<std::uint8_t>(argb);
            pixel[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    morvat_page_set_icon(window, index, rgba.data(), image->size, shown);
}

double FontDevicePixels(int pointSize) {
    if (pointSize < 1 || pointSize > LargestPointSize) {
        pointSize = FallbackPointSize;
    }
    return static_cast<double>(pointSize) * WebState().dotsPerInch / PointsPerInch;
}

}  // namespace

int WebCaptionHeight() { return DevicePixels(CaptionCssPixels); }

BackendWindow* WebBackend::CreateWindow(const WindowDescription& description) {
    WebBackendState& state = WebState();
    auto* window = new WebWindow;
    window->number = state.nextNumber++;
    window->handle = description.handle;
    window->kind = description.kind;
    const double ratio = state.pixelRatio;
    if (description.kind == WindowKind::Frame) {
        window->hasMenu = !description.menu.empty();
        morvat_page_create_frame(window->number, description.title, std::max(1, description.clientWidth),
                                 std::max(1, description.clientHeight), WebCaptionHeight(),
                                 window->hasMenu ? WebMenuBarHeight() : 0, ratio);
        for (std::size_t i = 0; i < description.menu.size(); ++i) {
            const MenuEntry& entry = description.menu[i];
            morvat_page_add_menu_entry(window->number, static_cast<int>(i), entry.depth, static_cast<int>(entry.kind),
                                       entry.text, static_cast<int>(entry.id));
        }
    } else {
        const WebWindow* owner = AsWeb(description.owner);
        morvat_page_create_dialog(window->number, owner != nullptr ? owner->number : 0, description.title,
                                  description.x, description.y, std::max(1, description.clientWidth),
                                  std::max(1, description.clientHeight), static_cast<int>(description.templateId),
                                  WebCaptionHeight(), FontDevicePixels(description.fontPointSize) / ratio,
                                  (description.style & WS_SYSMENU) != 0 ? 1 : 0, ratio);
        for (std::size_t i = 0; i < description.controls.size(); ++i) {
            const ControlDescription& control = description.controls[i];
            window->controls.push_back(control.handle);
            const int index = static_cast<int>(i);
            morvat_page_add_control(window->number, index, static_cast<int>(control.kind), control.id,
                                    static_cast<int>(control.style), control.text, control.checked ? 1 : 0, control.x,
                                    control.y, control.width, control.height);
            if (control.kind == ControlKind::StaticIcon && control.icon != nullptr) {
                ShowIcon(window->number, index, *control.icon);
            }
        }
    }
    state.windows.push_back(window);
    return AsBackend(window);
}

void WebBackend::DestroyWindow(BackendWindow* backendWindow) {
    WebWindow* window = AsWeb(backendWindow);
    WebBackendState& state = WebState();
    std::erase(state.windows, window);
    if (state.mouseWindow == window) {
        state.mouseWindow = nullptr;
        state.mouseHeld = false;
    }
    if (state.contextWindow == window) {
        state.contextWindow = nullptr;
    }
    morvat_page_destroy_window(window->number);
    delete window;
}

void WebBackend::ShowWindow(BackendWindow* backendWindow, bool visible) {
    morvat_page_show_window(AsWeb(backendWindow)->number, visible ? 1 : 0);
}

void WebBackend::EnableWindow(BackendWindow* backendWindow, bool enabled) {
    morvat_page_enable_window(AsWeb(backendWindow)->number, enabled ? 1 : 0);
}

void WebBackend::SetWindowTitle(BackendWindow* backendWindow, const char* title) {
    morvat_page_set_title(AsWeb(backendWindow)->number, title);
}

void WebBackend::SetControlText(BackendWindow* backendDialog, int controlIndex, const char* text) {
    morvat_page_set_control_text(AsWeb(backendDialog)->number, controlIndex, text);
}

void WebBackend::SetControlChecked(BackendWindow* backendDialog, int controlIndex, bool checked) {
    morvat_page_set_control_checked(AsWeb(backendDialog)->number, controlIndex, checked ? 1 : 0);
}

void WebBackend::SetFocus(BackendWindow* backendWindow, int controlIndex) {
    // Only shown: the page's keys are taken for the whole document, and the
    // core sends them where its focus is.
    morvat_page_set_focus(AsWeb(backendWindow)->number, controlIndex);
}

void WebBackend::SetPlacement(BackendWindow* backendWindow, WindowPlacement placement) {
    // The page reports the change back once this call has returned
    // (web_placement_changed), as a window manager would.
    morvat_page_set_placement(AsWeb(backendWindow)->number, static_cast<int>(placement));
}

// The page placed a window: minimised (folded to its caption, an empty
// client area), maximised (the main window's picture filling the page's
// view) or back to normal. The core's record and the client size follow.
extern "C" EMSCRIPTEN_KEEPALIVE void web_placement_changed(int number, int placement, int width, int height) {
    const WebWindow* window = FindWebWindow(number);
    if (window == nullptr || placement < 0 || placement > static_cast<int>(WindowPlacement::Maximized)) {
        return;
    }
    const HWND handle = window->handle;
    const bool frame = window->kind == WindowKind::Frame;
    const auto placed = static_cast<WindowPlacement>(placement);
    ReportInput([handle, placed, frame, width, height] {
        PlatformPlacementChanged(handle, placed);
        if (frame) {
            PlatformClientResized(handle, width, height);
        }
    });
}

bool WebBackend::BeginInteractiveMove(BackendWindow* /*backendWindow*/, bool /*size*/) { return false; }

DialogBaseUnits WebBackend::DialogUnits(const char* /*fontName*/, int pointSize) {
    // Every template's font is shown in the page's one font.
    int averageWidth = 0;
    int height = 0;
    morvat_page_measure_font(FontDevicePixels(pointSize), &averageWidth, &height);
    return {std::max(1, averageWidth), std::max(1, height)};
}

int WebBackend::DotsPerInch(BackendWindow* /*backendWindow*/) { return WebState().dotsPerInch; }

// ---- What the mouse did to the windows, reported by the page ----------------

extern "C" {

// A press on a caption or a dialog's background: its window becomes the
// active one, as a window manager makes it.
EMSCRIPTEN_KEEPALIVE void web_window_activated(int number) {
    const WebWindow* window = FindWebWindow(number);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->handle;
    ReportInput([handle] { PlatformWindowActivated(handle); });
}

EMSCRIPTEN_KEEPALIVE void web_close_pressed(int number) {
    const WebWindow* window = FindWebWindow(number);
    if (window == nullptr) {
        return;
    }
    const HWND handle = window->handle;
    ReportInput([handle] { PlatformCloseBoxPressed(handle); });
}

EMSCRIPTEN_KEEPALIVE void web_control_clicked(int number, int index) {
    const WebWindow* window = FindWebWindow(number);
    if (window == nullptr || index < 0 || static_cast<std::size_t>(index) >= window->controls.size()) {
        return;
    }
    const HWND control = window->controls[static_cast<std::size_t>(index)];
    ReportInput([control] { PlatformControlClicked(control); });
}

}  // extern "C"
