// Sent and posted messages, the queue, paint and quit as GetMessageA hands
// them out, key translation and the default window procedure.
#include <algorithm>
#include <climits>

#include "platform/core/internal.h"

namespace core {

namespace {
// Key texts are looked up by TranslateMessage once the key is taken from
// the queue; beyond this many, the texts of keys taken already are forgotten.
constexpr std::size_t KeyRecordsKept = 256;

bool MatchesFilter(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) {
    if (filterMin != 0 || filterMax != 0) {
        if (msg.message < filterMin || msg.message > filterMax) return false;
    }
    if (filter == nullptr) return true;
    if (msg.hwnd == filter) return true;
    Window* window = FindWindowObject(msg.hwnd);
    return window != nullptr && window->type == WindowType::Control && window->owner == filter;
}

bool IsKeyMessage(UINT message) { return message >= WM_KEYDOWN && message <= WM_SYSCHAR; }

// A key going down or up, as the backend reported it (characters are
// translated later and carry newer times).
bool IsKeyStroke(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// Whether Alt or F10 went down with no key after it, in the order the
// messages are handed out, whoever handles them.
void NoteKeyHandedOut(const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return;
    const bool alone = msg.wParam == VK_MENU || (msg.wParam == VK_F10 && (msg.lParam & AltKeyBit) == 0);
    Core().menuKeyAlone = alone ? msg.wParam : 0;
}
}  // namespace

DWORD NextClock() { return ++Core().clock; }

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool atFront) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = NextClock();
    if (atFront)
        Core().queue.push_front(msg);
    else
        Core().queue.push_back(msg);
}

void RememberKey(DWORD time, const char* text, unsigned modifiers) {
    Core().keyRecords.push_back(KeyRecord{time, text != nullptr ? text : "", modifiers});
}

// Keys are taken from the queue in the order they were posted: once one is
// taken, the texts of older keys are of no more use (beyond the last few,
// for a translation that comes late). A key still waiting keeps its text,
// however many came after it.
void ForgetKeysBefore(DWORD time) {
    auto& records = Core().keyRecords;
    while (records.size() > KeyRecordsKept && records.front().time < time) records.pop_front();
}

const KeyRecord* FindKeyRecord(DWORD time) {
    // Recorded in the order of their messages' times, which only grow.
    const auto& records = Core().keyRecords;
    auto found = std::lower_bound(records.begin(), records.end(), time,
                                  [](const KeyRecord& record, DWORD wanted) { return record.time < wanted; });
    return found != records.end() && found->time == time ? &*found : nullptr;
}

bool TakeMessage(MSG* msg, HWND filter, UINT filterMin, UINT filterMax) {
    while (true) {
        State& state = Core();
        if (!Started()) {
            *msg = MSG{};
            msg->message = WM_QUIT;
            return false;
        }
        bool tookKey = false;
        const bool menusWalked = MenuTrackingActive();
        for (auto it = state.queue.begin(); it != state.queue.end(); ++it) {
            // While a menu bar is walked, the keys are the bar's, whichever
            // window they were posted to and whoever asks for messages.
            if (menusWalked && IsKeyMessage(it->message)) {
                MSG key = *it;
                state.queue.erase(it);
                TrackMenuKey(key);
                if (IsKeyStroke(key.message)) ForgetKeysBefore(key.time);
                tookKey = true;
                break;
            }
            if (MatchesFilter(*it, filter, filterMin, filterMax)) {
                *msg = *it;
                state.queue.erase(it);
                NoteKeyHandedOut(*msg);
                if (IsKeyStroke(msg->message)) ForgetKeysBefore(msg->time);
                return true;
            }
        }
        if (tookKey) continue;
        if (state.quitPosted) {
            state.quitPosted = false;
            *msg = MSG{};
            msg->message = WM_QUIT;
            msg->wParam = static_cast<WPARAM>(static_cast<LPARAM>(state.quitCode));
            msg->time = NextClock();
            return false;
        }
        for (const auto& entry : state.windows) {
            const Window& window = *entry.second;
            if (window.type != WindowType::Frame || !window.needsPaint || !window.visible) continue;
            MSG paint{};
            paint.hwnd = window.handle;
            paint.message = WM_PAINT;
            paint.time = NextClock();
            if (!MatchesFilter(paint, filter, filterMin, filterMax)) continue;
            *msg = paint;
            return true;
        }
        if (!state.backend->Wait()) {
            // No input will ever come: end the loop rather than wait forever.
            *msg = MSG{};
            msg->message = WM_QUIT;
            msg->wParam = static_cast<WPARAM>(static_cast<LPARAM>(-1));
            return false;
        }
    }
}

bool HandleTextMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    switch (message) {
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            window.text = text != nullptr ? text : "";
            if (window.type == WindowType::Control) {
                Window* dialog = FindWindowObject(window.owner);
                if (dialog != nullptr)
                    Core().backend->SetControlText(dialog->backend, window.controlIndex, window.text.c_str());
            } else {
                Core().backend->SetWindowTitle(window.backend, window.text.c_str());
            }
            *result = TRUE;
            return true;
        }
        case WM_GETTEXT: {
            int size = wParam > static_cast<WPARAM>(INT_MAX) ? INT_MAX : static_cast<int>(wParam);
            *result = CopyText(window.text, reinterpret_cast<char*>(lParam), size);
            return true;
        }
        case WM_GETTEXTLENGTH:
            *result = static_cast<LRESULT>(window.text.size());
            return true;
        default:
            return false;
    }
}

void DefaultSystemCommand(HWND window, WPARAM command, LPARAM lParam) {
    // The low four bits of a system command are the system's own.
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            SendMessageA(window, WM_CLOSE, 0, 0);
            return;
        case SC_KEYMENU: {
            Window* own = FindWindowObject(window);
            if (own != nullptr) EnterMenuMode(*own, static_cast<unsigned>(lParam));
            return;
        }
        default: {
            Window* own = FindWindowObject(window);
            if (own != nullptr) DefaultPlacementCommand(*own, command & 0xFFF0);
            return;
        }
    }
}

bool DefaultSystemKey(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* top = TopLevelOf(&window);
    if (top == nullptr) return false;
    HWND topHandle = top->handle;
    switch (message) {
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the window the key was typed in.
            if (wParam == VK_F4 && (lParam & AltKeyBit) != 0) Post(topHandle, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (wParam != 0 && wParam == Core().menuKeyAlone) {
                Core().menuKeyAlone = 0;
                SendMessageA(topHandle, WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return true;
        case WM_SYSCHAR:
            // Alt with a letter or digit: the menu it is the mnemonic of;
            // Alt+Space: the system menu.
            if ((wParam >= 'a' && wParam <= 'z') || (wParam >= 'A' && wParam <= 'Z') || (wParam >= '0' && wParam <= '9') ||
                wParam == ' ')
                SendMessageA(topHandle, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
            return true;
        default:
            return false;
    }
}

}  // namespace core

LRESULT SendMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace core;
    Window* window = FindWindowObject(handle);
    if (window == nullptr) return 0;
    switch (window->type) {
        case WindowType::Frame:
            if (message == WM_PAINT) ++window->paintCount;
            return window->proc(handle, message, wParam, lParam);
        case WindowType::Dialog:
            return DialogDispatch(*window, message, wParam, lParam);
        case WindowType::Control:
            return ControlProc(*window, message, wParam, lParam);
    }
    return 0;
}

BOOL PostMessageA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (core::FindWindowObject(handle) == nullptr) return FALSE;
    core::Post(handle, message, wParam, lParam);
    return TRUE;
}

BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax) {
    if (msg == nullptr || !core::Started()) return FALSE;
    if (window != nullptr && core::FindWindowObject(window) == nullptr) return FALSE;
    return core::TakeMessage(msg, window, filterMin, filterMax) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
    using namespace core;
    if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    if (FindWindowObject(msg->hwnd) == nullptr) return FALSE;
    const KeyRecord* record = FindKeyRecord(msg->time);
    if (record == nullptr || record->text.empty()) return FALSE;
    UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    std::vector<char32_t> codes = DecodeUtf8(record->text.c_str());
    // The characters are taken next, before anything queued after the key.
    for (auto it = codes.rbegin(); it != codes.rend(); ++it)
        Post(msg->hwnd, charMessage, static_cast<WPARAM>(*it), msg->lParam, true);
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (msg == nullptr) return 0;
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
    if (!core::Started()) return;
    core::Core().quitPosted = true;
    core::Core().quitCode = exitCode;
}

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    using namespace core;
    Window* window = FindWindowObject(handle);
    if (window == nullptr) return 0;
    LRESULT result = 0;
    if (HandleTextMessage(*window, message, wParam, lParam, &result)) return result;
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(handle);
            return 0;
        case WM_SYSCOMMAND:
            DefaultSystemCommand(handle, wParam, lParam);
            return 0;
        case WM_PAINT:
            // A procedure that leaves painting to us gets it validated, so
            // the paint is not handed out again and again.
            window->needsPaint = false;
            return 0;
        default:
            DefaultSystemKey(*window, message, wParam, lParam);
            return 0;
    }
}
