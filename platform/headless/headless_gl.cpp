// OpenGL for the headless backend's windows: one offscreen pbuffer of the
// client size per window (offscreen_gl.h), and a read-back of the picture at
// every buffer swap.
#include <algorithm>
#include <memory>

#include "platform/headless/headless_internal.h"

namespace headless {

namespace {

// Binds on the one shared offscreen display; null for both unbinds.
bool Bind(OffscreenHandle surface, OffscreenHandle context) {
    return MakeOffscreenCurrent(Headless()->offscreen, surface, context);
}

}  // namespace

bool OpenDisplay(State& state) { return OpenOffscreenDisplay(state.offscreen); }

// A display that was never opened needs nothing. Unbinding comes first, then every context is
// destroyed, then each window's surface, and the display goes last.
void CloseDisplay(State& state) {
    if (state.offscreen.display == nullptr) return;
    MakeOffscreenCurrent(state.offscreen, nullptr, nullptr);
    for (auto& context : state.contexts) DestroyOffscreenContext(state.offscreen, context->context);
    state.contexts.clear();
    for (const auto& entry : state.windows) DestroySurface(*entry.second);
    CloseOffscreenDisplay(state.offscreen);
}

std::span<const PixelFormatOffer> OfferedFormats() {
    const State& state = *Headless();
    // A test hook can make the backend offer no formats at all.
    if (state.hooks.refusesPixelFormats != nullptr && state.hooks.refusesPixelFormats()) return {};
    return state.offscreen.formats;
}

bool SetFormat(Window& window, int format) {
    const State& state = *Headless();
    if (state.hooks.refusesToSetPixelFormat != nullptr && state.hooks.refusesToSetPixelFormat()) return false;
    // The surface is made at the window's present size. The format stays unchanged when a hook
    // refuses or the surface fails, and a format of 0 means none was set.
    OffscreenHandle surface = CreateOffscreenSurface(state.offscreen, format, window.width, window.height);
    if (surface == nullptr) return false;
    window.surface = surface;
    window.format = format;
    return true;
}

Context* CreateContext(Window& window) {
    State& state = *Headless();
    if (window.format == 0) return nullptr;
    OffscreenHandle context = CreateOffscreenContext(state.offscreen, window.format);
    if (context == nullptr) return nullptr;
    // The list owns each context, and the pointer handed out stays valid until DeleteContext or
    // CloseDisplay.
    state.contexts.push_back(std::make_unique<Context>(Context{context, window.format}));
    return state.contexts.back().get();
}

bool MakeCurrent(Window* window, Context* context) {
    State& state = *Headless();
    // Null for either argument unbinds and succeeds. Otherwise the window needs a surface of the
    // context's format.
    if (window == nullptr || context == nullptr) {
        Bind(nullptr, nullptr);
        state.currentWindow = nullptr;
        state.currentContext = nullptr;
        return true;
    }
    if (window->surface == nullptr || window->format != context->format) return false;
    if (!Bind(window->surface, context->context)) return false;
    state.currentWindow = window;
    state.currentContext = context;
    return true;
}

void DeleteContext(Context* context) {
    State& state = *Headless();
    // A current context is unbound before it is destroyed; a pointer that is not in the list is
    // ignored.
    if (state.currentContext == context) MakeCurrent(nullptr, nullptr);
    auto it = std::find_if(state.contexts.begin(), state.contexts.end(),
                           [&](const std::unique_ptr<Context>& owned) { return owned.get() == context; });
    if (it == state.contexts.end()) return;
    DestroyOffscreenContext(state.offscreen, context->context);
    state.contexts.erase(it);
}

bool Swap(Window& window) {
    const State& state = *Headless();
    // The count rises on every swap, whether or not the picture is read back.
    ++window.swapCount;
    // Only what was drawn into this window's surface can be read back; a
    // swap of a window no context draws into shows the picture it had.
    if (state.currentWindow != &window || window.surface == nullptr) return true;
    // The picture takes the window's size, clamped at 0, and its rows are read from the surface
    // just drawn.
    window.pictureWidth = std::max(0, window.width);
    window.pictureHeight = std::max(0, window.height);
    ReadOffscreenRows(window.pictureWidth, window.pictureHeight, window.picture);
    return true;
}

void ResizeSurface(Window& window, int width, int height) {
    State& state = *Headless();
    // The size is recorded even without a surface, so a later SetFormat creates its surface at
    // that size.
    window.width = width;
    window.height = height;
    if (window.surface == nullptr) return;
    // A surface is made at one size, so a new size means a new surface. A current one is unbound
    // before it is destroyed and the new one is bound to the same context; when that fails,
    // nothing is left current.
    bool current = state.currentWindow == &window;
    if (current) Bind(nullptr, nullptr);
    DestroyOffscreenSurface(state.offscreen, window.surface);
    window.surface = CreateOffscreenSurface(state.offscreen, window.format, width, height);
    if (current) {
        if (window.surface != nullptr && Bind(window.surface, state.currentContext->context)) return;
        state.currentWindow = nullptr;
        state.currentContext = nullptr;
    }
}

void DestroySurface(Window& window) {
    const State& state = *Headless();
    // Unbound first when current. The pointer is cleared, which Swap and ResizeSurface read as no
    // surface.
    if (state.currentWindow == &window) MakeCurrent(nullptr, nullptr);
    DestroyOffscreenSurface(state.offscreen, window.surface);
    window.surface = nullptr;
}

}  // namespace headless
