// What a test process adds to the program so that it can run it more than
// once and put a faulty geometry build into its creation. Linked by the
// tests' sessions only; the viewer links its own geometry build and has no
// reset.
#include "tests/support/program_reset.h"

#include <cstring>

#include "geometry/selection.h"
#include "geometry/tiles.h"
#include "render/frame.h"
#include "render/view_state.h"
#include "shell/shell.h"

GeometryBuild TestGeometryBuild = BuildGeometry;

void BuildGeometryAtCreation(void (*reportOverflow)()) { TestGeometryBuild(reportOverflow); }

void ResetProgramState() {
    ResetViewState();
    ResetMouseState();
    ResetSelection();
    AppInstance = nullptr;
    MainWindow = nullptr;
    MainGLContext = nullptr;
    MainDC = nullptr;
    TileSelector = nullptr;
    StepMenuItem = {};
    std::memset(WindowTitle, 0, sizeof WindowTitle);
    std::memset(WindowClassName, 0, sizeof WindowClassName);
    TestGeometryBuild = BuildGeometry;
}
