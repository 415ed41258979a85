// The viewer's geometry build at the main window's creation: the arrangements
// from the real generators, nothing in between.
#include "geometry/tiles.h"
#include "shell/shell.h"

void BuildGeometryAtCreation(void (*reportOverflow)()) { BuildGeometry(reportOverflow); }
