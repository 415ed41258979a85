// The net as one SVG: its pages one under another, in millimetres, every
// face, edge and tab carrying data attributes that tell how it folds.
#pragma once

#include <string>

#include "net/net.h"

// With `plotter`, only the pieces' cut and fold lines, in their layers: no
// fills, text, legend or scale bar, which a plotter would cut or draw.
std::string NetSvg(const Net& net, bool plotter);
