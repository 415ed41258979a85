// The net as one SVG: its pages one under another, in millimetres, every
// face, edge and tab carrying data attributes that tell how it folds.
#pragma once

#include <string>

#include "net/net.h"

std::string NetSvg(const Net& net);
