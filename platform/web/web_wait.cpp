// Waiting: the program's wait for the person suspends it (Asyncify) and
// hands the page back to the browser until a report of the page's events
// or Wake says there is something to do. The message box waits the same way.
#include "platform/web/web_platform.h"

void WebInputArrived() {
    WebState().inputArrived = true;
    // The wait goes on only after the handler running now has returned:
    // the program cannot be resumed from inside another call into it.
    morvat_page_wake();
}

bool WebBackend::Wait() {
    WebBackendState& state = WebState();
    while (!state.inputArrived) {
        if (state.windows.empty()) {
            // No window is left to take input from.
            return false;
        }
        morvat_page_wait();
    }
    state.inputArrived = false;
    return true;
}

void WebBackend::Wake() {
    WebState().inputArrived = true;
    morvat_page_wake();
}

int WebBackend::MessageBox(BackendWindow* /*backendOwner*/, const char* text, const char* caption, UINT /*type*/) {
    // The core has disabled the owner; the box is over the whole page.
    morvat_page_message_box(text, caption);
    return IDOK;
}
