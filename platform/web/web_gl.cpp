// OpenGL on the frame's client area: the page's canvas with a WebGL context,
// which the fixed-function calls (web_fixed_function.cpp) draw through. The
// browser shows what was drawn when the program next waits, so a swap only
// tells the page that a frame is there.
#include <emscripten/html5_webgl.h>

#include <cstdint>
#include <iterator>

#include "platform/web/web_gl_draw.h"
#include "platform/web/web_platform.h"

namespace {

// The canvas's one format: 8 bits a colour, no alpha (the page behind must
// not show through), a depth buffer of at least 16 bits (WebGL promises no
// more; browsers give 24), always double buffered.
// clang-format off
const PixelFormatOffer OfferedFormats[] = {
    // double colour alpha accum depth stencil aux
    {true,    24,    0,    0,    24,   0,      0},
};
// clang-format on

constexpr int OfferedCount = static_cast<int>(std::size(OfferedFormats));

BackendContext* AsBackendContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context) {
    return reinterpret_cast<BackendContext*>(static_cast<std::intptr_t>(context));
}
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE AsWebContext(BackendContext* context) {
    return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<std::intptr_t>(context));
}

}  // namespace

std::span<const PixelFormatOffer> WebBackend::PixelFormats() { return OfferedFormats; }

bool WebBackend::SetPixelFormat(BackendWindow* backendWindow, int format) {
    WebWindow& window = *AsWeb(backendWindow);
    if (window.kind != WindowKind::Frame || window.pixelFormatSet || format < 1 || format > OfferedCount) {
        return false;
    }
    window.pixelFormatSet = true;
    return true;
}

BackendContext* WebBackend::CreateContext(BackendWindow* backendWindow) {
    WebWindow& window = *AsWeb(backendWindow);
    WebBackendState& state = WebState();
    // The page has one canvas, so one context, for the first frame.
    if (!window.pixelFormatSet || state.context != 0) {
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;  // the desktop's format has no multisampling either
    // The picture stays readable after it is shown (a page's screenshot, a
    // test reading the canvas), as a desktop window's front buffer is.
    attributes.preserveDrawingBuffer = EM_TRUE;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CanvasSelector, &attributes);
    if (context <= 0) {
        // The program goes on without a picture; the page says why.
        morvat_page_show_message("This browser gives the page no WebGL, so the picture cannot be drawn.");
        return nullptr;
    }
    state.context = context;
    state.contextPrepared = false;
    state.contextWindow = &window;
    return AsBackendContext(context);
}

bool WebBackend::MakeCurrent(BackendWindow* backendWindow, BackendContext* backendContext) {
    WebBackendState& state = WebState();
    if (backendWindow == nullptr && backendContext == nullptr) {
        emscripten_webgl_make_context_current(0);
        return true;
    }
    if (backendWindow == nullptr || backendContext == nullptr || AsWeb(backendWindow) != state.contextWindow ||
        AsWebContext(backendContext) != state.context) {
        return false;
    }
    if (emscripten_webgl_make_context_current(state.context) != EMSCRIPTEN_RESULT_SUCCESS) {
        return false;
    }
    if (!state.contextPrepared) {
        // A new context: no lists, matrices at identity, the shader made.
        WebResetFixedFunction();
        WebForgetDrawing();
        state.contextPrepared = WebPrepareDrawing();
    }
    return state.contextPrepared;
}

void WebBackend::DeleteContext(BackendContext* backendContext) {
    WebBackendState& state = WebState();
    if (AsWebContext(backendContext) != state.context) {
        return;
    }
    emscripten_webgl_destroy_context(state.context);
    state.context = 0;
    state.contextWindow = nullptr;
}

bool WebBackend::SwapBuffers(BackendWindow* backendWindow) {
    WebBackendState& state = WebState();
    if (AsWeb(backendWindow) != state.contextWindow || state.context == 0) {
        return false;
    }
    morvat_page_frame_shown();
    if (state.frameShown != nullptr) {
        state.frameShown();
    }
    return true;
}
