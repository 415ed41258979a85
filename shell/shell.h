// The program itself: start-up, the main window, the tile selector, the keys
// and menu commands, and the About box, written against the window layer.
#pragma once

#include "platform/win32.h"

inline constexpr int TextBufferSize = 100;  // 99 characters and the terminating zero

// Process-wide handles and records; all start null or zero. MainDC and
// TileSelector live with the frame (render/frame.h).
extern HINSTANCE AppInstance;
extern HWND MainWindow;
extern HGLRC MainGLContext;
extern MENUITEMINFOA StepMenuItem;
extern char WindowTitle[TextBufferSize];
extern char WindowClassName[TextBufferSize];

// The geometry build that the main window's creation runs, with the box for
// an overflow as the reporter. Not part of morvat_shell: the viewer links
// BuildGeometry itself (morvat_viewer_geometry_build), the tests' sessions a
// build they can replace by one over faulty generators.
void BuildGeometryAtCreation(void (*reportOverflow)());

// Start-up and the main window.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
void RegisterMainClass(HINSTANCE instance);
bool CreateMainWindow(HINSTANCE instance, int showCommand);
int SetupPixelFormat(HDC dc);
// The box for an arrangement walk that met more rotations than the table holds.
void ShowArrangeError();
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The tile selector.
INT_PTR CALLBACK TileSelectorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ChoosePreset(const char* letters, int button);

// Keys and commands of the main window.
LRESULT HandleKeyDown(WPARAM virtualKey);
LRESULT HandleCommand(HWND window, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The rules the keys move the view by, shared with the mouse: an angle that
// stops short of the poles (refused past -90 or 90) or wraps into -179..180
// (a change of at most 5), and the distance by one step of the 加速 menu.
void StepRefused(int& angle, int change);
void StepWrapped(int& angle, int change);
inline constexpr int FullTurn = 360;  // degrees; a wrapped angle comes back after it
void Nearer();
void Farther();

// The mouse in the picture: a left-button drag moves the eye as the arrow
// keys do, the wheel the distance as Page Up and Page Down do.
LRESULT HandleMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void ResetMouseState();
