// The shell's process-wide values, and the reset that returns the whole
// program to its start state.
#include <cstring>

#include "geometry/selection.h"
#include "geometry/tiles.h"
#include "render/frame.h"
#include "render/view_state.h"
#include "shell/shell.h"

HINSTANCE AppInstance = nullptr;
HWND MainWindow = nullptr;
HGLRC MainGLContext = nullptr;
MENUITEMINFOA StepMenuItem = {};
char WindowTitle[TextBufferSize] = {};
char WindowClassName[TextBufferSize] = {};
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
