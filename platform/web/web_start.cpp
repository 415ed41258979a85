// Starting and stopping the backend, and what a program may ask of the page
// itself: its address, its message line, the end of the program.
#include <cmath>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_platform.h"

namespace {

std::unique_ptr<WebBackend>& Installed() {
    static std::unique_ptr<WebBackend> backend;
    return backend;
}

// Enough for any address the program writes; a longer one is read again.
constexpr int AddressBufferSize = 256;

}  // namespace

WebBackendState& WebState() {
    static WebBackendState state;
    return state;
}

WebWindow* FindWebWindow(int number) {
    for (WebWindow* window : WebState().windows) {
        if (window->number == number) {
            return window;
        }
    }
    return nullptr;
}

WebWindow* FindWebWindow(HWND handle) {
    for (WebWindow* window : WebState().windows) {
        if (window->handle == handle) {
            return window;
        }
    }
    return nullptr;
}

bool WebStart(std::string* whyNot) {
    std::string ignored;
    std::string& reason = whyNot != nullptr ? *whyNot : ignored;
    if (Installed() != nullptr) {
        reason = "the window system is started already";
        return false;
    }
    WebBackendState& state = WebState();
    state = WebBackendState{};
    // The program's units are device pixels, as on a scaled desktop: the
    // page's ratio of device to CSS pixels is the desktop's scale.
    morvat_page_start();
    state.pixelRatio = morvat_page_pixel_ratio();
    if (!(state.pixelRatio > 0)) {
        state.pixelRatio = 1.0;
    }
    state.dotsPerInch = static_cast<int>(std::lround(USER_DEFAULT_SCREEN_DPI * state.pixelRatio));
    if (!StartWebInput()) {
        reason = "the page's keyboard and mouse events cannot be taken";
        return false;
    }
    Installed() = std::make_unique<WebBackend>();
    if (!PlatformStart(Installed().get())) {
        Installed().reset();
        reason = "another window-system backend is running";
        return false;
    }
    return true;
}

void WebStop() {
    if (Installed() == nullptr) {
        return;
    }
    PlatformStop();
    Installed().reset();
}

void WebSetFrameShownHook(void (*hook)()) { WebState().frameShown = hook; }

std::string WebReadAddress() {
    // The page says how long the address is, whatever the buffer holds.
    std::vector<char> buffer(AddressBufferSize, '\0');
    int length = morvat_page_read_address(buffer.data(), static_cast<int>(buffer.size()));
    if (length >= static_cast<int>(buffer.size())) {
        buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
        length = morvat_page_read_address(buffer.data(), static_cast<int>(buffer.size()));
    }
    if (length <= 0 || length >= static_cast<int>(buffer.size())) {
        return {};
    }
    return {buffer.data(), static_cast<std::size_t>(length)};
}

void WebReplaceAddress(const std::string& fragment) { morvat_page_replace_address(fragment.c_str()); }

void WebShowPageMessage(const std::string& text) { morvat_page_show_message(text.c_str()); }

void WebProgramEnded(int exitCode) { morvat_page_program_ended(exitCode); }
