/*
 * Runs the whole viewer through WinMain on the headless layer. StartViewer brings the layer up,
 * registers the resources and resets the program's globals, so each run in one process starts
 * fresh. RunViewer and RunViewerSteps wrap that start with a run and a stop. The window lookups
 * find top-level windows by their exact caption.
 */
#include "tests/support/viewer_run.h"

#include <string>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "resources/resources.h"
#include "shell/shell.h"
#include "tests/support/headless_tools.h"
#include "tests/support/program_reset.h"

HINSTANCE StartViewer() {
    if (!HeadlessStart()) return nullptr;
    const HINSTANCE instance = RegisterResourceModule(&MorvatResources);
    ResetProgramState();
    return instance;
}

ViewerRun RunStartedViewer(HINSTANCE instance) {
    ViewerRun run;
    run.started = true;
    // WinMain takes a writable command line, so an empty char array is passed rather than a string
    // literal.
    char commandLine[] = "";
    run.exitCode = WinMain(instance, nullptr, commandLine, SW_SHOWDEFAULT);
    run.ranOutOfInput = HeadlessRanOutOfInput();
    run.windowsLeft = static_cast<int>(HeadlessTopLevelWindows().size());
    return run;
}

ViewerRun RunViewer(const std::function<bool()>& idle) {
    const HINSTANCE instance = StartViewer();
    if (instance == nullptr) return ViewerRun{};
    HeadlessSetIdleHandler(idle);
    const ViewerRun run = RunStartedViewer(instance);
    // The handler is cleared before stopping, so a later run does not call a handler that still
    // holds this run's references.
    HeadlessSetIdleHandler(nullptr);
    HeadlessStop();
    return run;
}

ViewerRun RunViewerSteps(const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    // The steps and the counter are captured by reference, which holds because RunViewer returns
    // before they go out of scope. With three steps, the fourth idle call returns false.
    return RunViewer([&steps, &next] {
        if (next == steps.size()) return false;
        steps[next++]();
        return true;
    });
}

HWND Viewer() { return HeadlessFindTopLevel(ViewerCaption); }
HWND Selector() { return HeadlessFindTopLevel(SelectorCaption); }
HWND AboutBox() { return HeadlessFindTopLevel(AboutCaption); }

int CountTopLevel(const char* caption) {
    int n = 0;
    for (HWND w : HeadlessTopLevelWindows()) {
        if (HeadlessWindowText(w) == caption) ++n;
    }
    return n;
}
