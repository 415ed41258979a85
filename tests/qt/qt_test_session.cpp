/*
 * Starts the Qt layer once for the whole test program and gives tests a way to drive its message
 * loop. StartQtSession checks for a named display, starts Qt and registers the test resources,
 * keeping the outcome in one static Session so that every later call gives the same answer; a
 * global environment stops Qt after the last test. Test frames use a window class whose procedure
 * logs each message into ReceivedMessages before passing it on, and CountReceived reads that log.
 * PumpUntil and PumpQueued both run a GetMessageA loop through Dispatch.
 */
#include "tests/qt/qt_test_session.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_platform.h"
#include "tests/qt/qt_test_resources.h"

namespace {

// Posted by PumpQueued; Dispatch returns true only for it, which ends that loop, and it is never
// dispatched.
constexpr UINT PumpSentinel = WM_USER + 0x3F0;
// Posted by PumpUntil's clock so that the loop comes back to look at its
// time limit even when nothing else happens; never dispatched.
constexpr UINT PumpTick = WM_USER + 0x3F1;

// tried makes the start happen at most once; started tells whether QtStop is still owed; argc and
// argv live here so they stay valid while Qt runs.
struct Session {
    bool tried = false;
    bool started = false;
    std::string failure;
    HINSTANCE instance = nullptr;
    int argc = 1;
    char name[16] = "morvat_qt_test";
    char* argv[2] = {name, nullptr};
};

Session& TheSession() {
    static Session session;
    return session;
}

class StopQtAtExit : public ::testing::Environment {
public:
    void TearDown() override {
        if (TheSession().started) {
            QtStop();
            TheSession().started = false;
        }
    }
};

// GoogleTest takes the environment and frees it; registering before main is
// its documented way with gtest_main, and an allocation failure there has no
// caller to report to anyway.
// NOLINTNEXTLINE(bugprone-throwing-static-initialization)
const auto* const Registered = ::testing::AddGlobalTestEnvironment(new StopQtAtExit);

// An empty variable counts as unset.
bool DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// Returns true only for PumpSentinel. A message that IsDialogMessageA handles is not translated or
// dispatched a second time; the copy is needed because that call takes a non-const pointer.
bool Dispatch(const MSG& msg, HWND dialog) {
    if (msg.message == PumpSentinel) {
        return true;
    }
    if (msg.message == PumpTick) {
        return false;
    }
    MSG copy = msg;
    if (dialog != nullptr && IsWindow(dialog) && IsDialogMessageA(dialog, &copy)) {
        return false;
    }
    TranslateMessage(&copy);
    DispatchMessageA(&copy);
    return false;
}

}  // namespace

// The first call decides and later calls repeat its outcome: with no display only skipReason
// explains, while a failed start puts Qt's reason into failure.
bool StartQtSession(std::string* skipReason, std::string* failure) {
    Session& session = TheSession();
    if (!session.tried) {
        session.tried = true;
        if (!DisplayNamed()) {
            *skipReason = "no display at all: neither DISPLAY nor WAYLAND_DISPLAY is set";
            return false;
        }
        std::string whyNot;
        session.started = QtStart(session.argc, session.argv, &whyNot);
        if (!session.started) {
            session.failure = "a display is named but the Qt layer did not start: " + whyNot;
        } else {
            // The module handle that CreateTestFrame uses for the class, its icon and its menu.
            session.instance = RegisterResourceModule(&QtTestResources);
        }
    }
    if (!session.started) {
        if (session.failure.empty()) {
            *skipReason = "no display at all: neither DISPLAY nor WAYLAND_DISPLAY is set";
        }
        *failure = session.failure;
        return false;
    }
    return true;
}

HINSTANCE TestInstance() { return TheSession().instance; }

std::vector<Received>& ReceivedMessages() {
    static std::vector<Received> received;
    return received;
}

// A wParam of 0 matches any wParam, so CountReceived(w, WM_COMMAND, 0) counts every WM_COMMAND
// sent to w.
int CountReceived(HWND window, UINT message, WPARAM wParam) {
    int count = 0;
    for (const Received& r : ReceivedMessages()) {
        if (r.window == window && r.message == message && (wParam == 0 || r.wParam == wParam)) {
            ++count;
        }
    }
    return count;
}

namespace {

// One slot for every frame: the procedure passed to the latest CreateTestFrame call handles
// messages for all frames of the class.
WNDPROC FrameProcedure = nullptr;

// Logs before forwarding, so messages the test's procedure handles are still counted; with no
// procedure, DefWindowProcA answers.
LRESULT RecordingFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ReceivedMessages().push_back({window, message, wParam, lParam});
    if (FrameProcedure != nullptr) {
        return FrameProcedure(window, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

HWND CreateTestFrame(const char* title, int clientWidth, int clientHeight, WNDPROC procedure) {
    static bool registered = false;
    // A failed registration leaves registered false, so the next call tries again.
    if (!registered) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = RecordingFrameProc;
        windowClass.hInstance = TestInstance();
        windowClass.hIcon = LoadIconA(TestInstance(), MAKEINTRESOURCEA(TestIconId));
        windowClass.lpszMenuName = MAKEINTRESOURCEA(TestMenuId);
        windowClass.lpszClassName = "QtTestFrame";
        registered = RegisterClassExA(&windowClass) != 0;
    }
    FrameProcedure = procedure;
    // Grows the client size by a frame on each side plus the caption and the menu bar: frame 4,
    // caption 20 and menu 20 turn 400 by 300 into 408 by 348.
    const int width = clientWidth + 2 * GetSystemMetrics(SM_CXFRAME);
    const int height = clientHeight + 2 * GetSystemMetrics(SM_CYFRAME) +
                       GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    return CreateWindowExA(0, "QtTestFrame", title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, width, height, nullptr, nullptr, TestInstance(), nullptr);
}

// Returns true once done() holds, which can be before any message is read. It returns false on the
// time limit or on WM_QUIT, and the limit is checked only between messages.
bool PumpUntil(const std::function<bool()>& done, HWND dialog, int timeoutMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    // The test's clock: a message now and then, so that GetMessageA returns
    // and a condition that never comes ends the test at its limit instead of
    // hanging it. The core only returns from its wait with a message.
    QTimer clock;
    clock.setInterval(20);
    // Posts one tick to the first window that takes it; with no windows, nothing is posted.
    QObject::connect(&clock, &QTimer::timeout, [] {
        for (const QtWindow* window : QtState().windows) {
            const HWND handle = window->handle;
            if (handle != nullptr && ReportInput([handle] { return PostMessageA(handle, PumpTick, 0, 0); })) {
                return;
            }
        }
    });
    clock.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs) {
            return false;
        }
        MSG msg{};
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            return false;
        }
        Dispatch(msg, dialog);
    }
    return true;
}

void PumpQueued(HWND window, HWND dialog) {
    // Everything queued before the sentinel is handled when it comes back.
    if (!PostMessageA(window, PumpSentinel, 0, 0)) {
        return;
    }
    MSG msg{};
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        if (Dispatch(msg, dialog)) {
            return;
        }
    }
}

// Linear search by handle; nullptr for a handle the layer does not know.
QWidget* TopWidgetOf(HWND window) {
    for (QtWindow* record : QtState().windows) {
        if (record->handle == window) {
            return record->top;
        }
    }
    return nullptr;
}

GLClientWindow* GLWindowOf(HWND window) {
    for (QtWindow* record : QtState().windows) {
        if (record->handle == window) {
            return record->gl;
        }
    }
    return nullptr;
}

// Runs Qt's event processing while it waits.
void LetQtCatchUp(int milliseconds) { QTest::qWait(milliseconds); }
