// The program as the tests' sessions run it: more than once in one process,
// and with a geometry build of their own at the main window's creation.
#pragma once

// The build BuildGeometryAtCreation runs: BuildGeometry, unless a test of the
// overflow box put a build over faulty generators here.
using GeometryBuild = void (*)(void (*reportOverflow)());
extern GeometryBuild TestGeometryBuild;

// Puts every process-wide variable of the program (view, selection, preset
// label, handles, menu record, texts, the geometry build above) back to its
// value at program start, so that one process can run the program more than
// once.
void ResetProgramState();
