// Keys, the mouse and the wheel: the page's html5 events turned into what
// the core takes, as the desktop backends report theirs. Keys are taken
// for the whole page, whatever element the browser thinks has the focus:
// the core decides where they go. The browser's own use of a key is
// prevented unless it is one a person needs from the browser itself.
#include <emscripten/html5.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/web/web_platform.h"

namespace {

struct CodeRow {
    const char* code;  // KeyboardEvent.code: the key's place, whatever the layout
    WORD vk;
};

// Keys whose code does not follow from a range.
// clang-format off
const CodeRow FixedKeys[] = {
    // code              vk
    {"Backspace",        VK_BACK},
    {"Tab",              VK_TAB},
    {"Enter",            VK_RETURN},
    {"NumpadEnter",      VK_RETURN},
    {"ShiftLeft",        VK_SHIFT},
    {"ShiftRight",       VK_SHIFT},
    {"ControlLeft",      VK_CONTROL},
    {"ControlRight",     VK_CONTROL},
    {"AltLeft",          VK_MENU},
    {"AltRight",         VK_MENU},
    {"Escape",           VK_ESCAPE},
    {"Space",            VK_SPACE},
    {"PageUp",           VK_PRIOR},
    {"PageDown",         VK_NEXT},
    {"End",              VK_END},
    {"Home",             VK_HOME},
    {"ArrowLeft",        VK_LEFT},
    {"ArrowUp",          VK_UP},
    {"ArrowRight",       VK_RIGHT},
    {"ArrowDown",        VK_DOWN},
    {"Insert",           VK_INSERT},
    {"Delete",           VK_DELETE},
    {"Slash",            VK_OEM_2},
    {"NumpadMultiply",   0x6A},
    {"NumpadAdd",        0x6B},
    {"NumpadSubtract",   0x6D},
    {"NumpadDecimal",    0x6E},
    {"NumpadDivide",     0x6F},
};
// clang-format on

// The digit or letter after a code's prefix ("Digit7", "KeyQ", "Numpad3",
// "F11"); 0 when the code has another form.
WORD KeyInRange(const char* code) {
    const auto after = [code](const char* prefix) -> const char* {
        const std::size_t length = std::strlen(prefix);
        return std::strncmp(code, prefix, length) == 0 ? code + length : nullptr;
    };
    if (const char* rest = after("Digit"); rest != nullptr && rest[0] >= '0' && rest[0] <= '9' && rest[1] == '\0') {
        return static_cast<WORD>(rest[0]);
    }
    if (const char* rest = after("Key"); rest != nullptr && rest[0] >= 'A' && rest[0] <= 'Z' && rest[1] == '\0') {
        return static_cast<WORD>(rest[0]);
    }
    if (const char* rest = after("Numpad"); rest != nullptr && rest[0] >= '0' && rest[0] <= '9' && rest[1] == '\0') {
        return static_cast<WORD>(VK_NUMPAD0 + (rest[0] - '0'));
    }
    if (const char* rest = after("F"); rest != nullptr && rest[0] >= '1' && rest[0] <= '9') {
        int number = rest[0] - '0';
        if (rest[1] >= '0' && rest[1] <= '9' && rest[2] == '\0') {
            number = number * 10 + (rest[1] - '0');
        } else if (rest[1] != '\0') {
            return 0;
        }
        if (number <= 12) {
            return static_cast<WORD>(VK_F1 + number - 1);
        }
    }
    return 0;
}

WORD VirtualKeyFromCode(const char* code) {
    for (const CodeRow& row : FixedKeys) {
        if (std::strcmp(row.code, code) == 0) {
            return row.vk;
        }
    }
    return KeyInRange(code);
}

// The text a key gives: the character the browser names, or none for a key
// named by a word ("ArrowUp"). With Control a letter gives its control
// character, as on the desktop.
std::string KeyText(const EmscriptenKeyboardEvent& event) {
    std::string key = event.key;
    // One character is one code point: at most four bytes, the first not a continuation.
    std::size_t codePoints = 0;
    for (const char c : key) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++codePoints;
        }
    }
    if (codePoints != 1) {
        return {};
    }
    if (event.ctrlKey && key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0])) != 0) {
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])) - 'A' + 1));
    }
    return key;
}

// The browser keeps what a person needs from it: its shortcuts with Control
// or Meta, reloading, full screen and its developer tools. Every other key is
// the program's alone.
bool BrowserKeepsKey(const EmscriptenKeyboardEvent& event) {
    if (event.ctrlKey || event.metaKey) {
        return true;
    }
    return std::strcmp(event.code, "F5") == 0 || std::strcmp(event.code, "F11") == 0 ||
           std::strcmp(event.code, "F12") == 0;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* /*userData*/) {
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    const WORD vk = VirtualKeyFromCode(event->code);
    unsigned modifiers = 0;
    if (event->shiftKey) {
        modifiers |= InputShift;
    }
    if (event->ctrlKey) {
        modifiers |= InputControl;
    }
    if (event->altKey) {
        modifiers |= InputAlt;
    }
    // The Alt key itself goes down and up as a system key.
    if (vk == VK_MENU) {
        modifiers |= InputAlt;
    }
    const std::string text = down ? KeyText(*event) : std::string();
    if (vk != 0 || !text.empty()) {
        const bool autoRepeat = event->repeat;
        ReportInput([&] { PlatformKey(vk, down, text.c_str(), modifiers, autoRepeat); });
    }
    return BrowserKeepsKey(*event) ? EM_FALSE : EM_TRUE;
}

// A page position (CSS pixels from the viewport) in the frame's client
// area, in the program's units.
void ClientPosition(const EmscriptenMouseEvent& event, int* x, int* y) {
    double left = 0;
    double top = 0;
    morvat_page_canvas_origin(&left, &top);
    const double ratio = WebState().pixelRatio;
    *x = static_cast<int>(std::floor((static_cast<double>(event.clientX) - left) * ratio));
    *y = static_cast<int>(std::floor((static_cast<double>(event.clientY) - top) * ratio));
}

WebWindow* CanvasWindow() { return WebState().contextWindow; }

EM_BOOL OnCanvasDown(int /*eventType*/, const EmscriptenMouseEvent* event, void* /*userData*/) {
    WebWindow* window = CanvasWindow();
    if (window == nullptr) {
        return EM_FALSE;
    }
    const HWND handle = window->handle;
    if (event->button != 0) {
        // Any other button only clicks: the window takes the keyboard.
        ReportInput([handle] { PlatformClientClicked(handle); });
        return EM_TRUE;
    }
    int x = 0;
    int y = 0;
    ClientPosition(*event, &x, &y);
    WebBackendState& state = WebState();
    state.mouseHeld = true;
    state.mouseWindow = window;
    ReportInput([handle, x, y] { PlatformMouseButton(handle, true, x, y); });
    return EM_TRUE;
}

// Motion and release are taken from the whole page while the button is
// held, so that a drag leaving the canvas goes on, as with the desktop's
// implicit grab; motion without the button is of no use to the program.
EM_BOOL OnPageMove(int /*eventType*/, const EmscriptenMouseEvent* event, void* /*userData*/) {
    const WebBackendState& state = WebState();
    if (!state.mouseHeld || state.mouseWindow == nullptr) {
        return EM_FALSE;
    }
    if ((event->buttons & 1) == 0) {
        return EM_FALSE;  // the release happened outside the page; its up follows
    }
    int x = 0;
    int y = 0;
    ClientPosition(*event, &x, &y);
    const HWND handle = state.mouseWindow->handle;
    ReportInput([handle, x, y] { PlatformMouseMove(handle, x, y); });
    return EM_TRUE;
}

EM_BOOL OnPageUp(int /*eventType*/, const EmscriptenMouseEvent* event, void* /*userData*/) {
    WebBackendState& state = WebState();
    if (event->button != 0 || !state.mouseHeld) {
        return EM_FALSE;
    }
    state.mouseHeld = false;
    WebWindow* window = state.mouseWindow;
    state.mouseWindow = nullptr;
    if (window == nullptr) {
        return EM_FALSE;
    }
    int x = 0;
    int y = 0;
    ClientPosition(*event, &x, &y);
    const HWND handle = window->handle;
    ReportInput([handle, x, y] { PlatformMouseButton(handle, false, x, y); });
    return EM_TRUE;
}

// Pixels the page scrolls for one notch of a wheel, as Chromium on Windows
// gives it (other systems give other amounts: what is not a whole notch
// reaches the program as the fine step of a high-resolution wheel); a
// line is a third of a notch, as browsers count lines, a page a notch.
constexpr double PixelsPerNotch = 100.0;
constexpr double LinesPerNotch = 3.0;

EM_BOOL OnWheel(int /*eventType*/, const EmscriptenWheelEvent* event, void* /*userData*/) {
    WebWindow* window = CanvasWindow();
    if (window == nullptr) {
        return EM_FALSE;
    }
    double notches = event->deltaY / PixelsPerNotch;
    if (event->deltaMode == DOM_DELTA_LINE) {
        notches = event->deltaY / LinesPerNotch;
    } else if (event->deltaMode == DOM_DELTA_PAGE) {
        notches = event->deltaY;
    }
    // The page's wheel scrolls down for a positive delta, toward the person;
    // the program's delta is positive away from the person.
    const int delta = static_cast<int>(std::lround(-notches * WHEEL_DELTA));
    if (delta == 0) {
        return EM_TRUE;
    }
    const HWND handle = window->handle;
    const auto screenX = static_cast<int>(event->mouse.screenX);
    const auto screenY = static_cast<int>(event->mouse.screenY);
    ReportInput([handle, delta, screenX, screenY] { PlatformMouseWheel(handle, delta, screenX, screenY); });
    return EM_TRUE;
}

}  // namespace

bool StartWebInput() {
    const char* const page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    const char* const canvas = CanvasSelector;
    return emscripten_set_keydown_callback(page, nullptr, EM_TRUE, OnKey) == EMSCRIPTEN_RESULT_SUCCESS &&
           emscripten_set_keyup_callback(page, nullptr, EM_TRUE, OnKey) == EMSCRIPTEN_RESULT_SUCCESS &&
           emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnCanvasDown) == EMSCRIPTEN_RESULT_SUCCESS &&
           emscripten_set_mousemove_callback(page, nullptr, EM_TRUE, OnPageMove) == EMSCRIPTEN_RESULT_SUCCESS &&
           emscripten_set_mouseup_callback(page, nullptr, EM_TRUE, OnPageUp) == EMSCRIPTEN_RESULT_SUCCESS &&
           emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, OnWheel) == EMSCRIPTEN_RESULT_SUCCESS;
}
