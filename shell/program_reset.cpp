// The seam the tests put a faulty geometry build into, and the reset that
// returns the whole program to its start state so that one process can run
// it more than once: the tests' needs, left out of the Windows program.
#include <cstring>

#include "geometry/selection.h"
#include "geometry/tiles.h"
#include "render/frame.h"
#include "render/view_state.h"
#include "shell/shell.h"

GeometryBuild BuildGeometryAtCreation = BuildGeometry;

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
    BuildGeometryAtCreation = BuildGeometry;
}
