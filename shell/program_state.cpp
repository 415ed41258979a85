// The shell's process-wide values.
#include "shell/shell.h"

HINSTANCE AppInstance = nullptr;
// Null during WM_CREATE; set only once CreateWindowExA returns.
HWND MainWindow = nullptr;
HGLRC MainGLContext = nullptr;
// Reused for the radio-type pass, then the checked-state pass.
MENUITEMINFOA StepMenuItem = {};
char WindowTitle[TextBufferSize] = {};
char WindowClassName[TextBufferSize] = {};
