// The surfaces the net's tests start from: a preset's clean mesh, its
// faces and edges at a scale, and paper as roomy as asked.
#pragma once

#include "net/net_steps.h"

// The preset with this caption ("1: A"), its clean mesh.
SolidMesh PresetMesh(const char* caption);
// Its faces and edges with the icosahedron's edge `edgeMillimetres` long.
NetSurface PresetSurface(const char* caption, double edgeMillimetres);

// Paper for the pieces of A4 below the legend, with the tabs' reach.
inline constexpr NetPaperRoom A4Room{190.0, 230.0, TabHeight};

// Where a face's corner lies once its piece is laid flat.
Point2 PlacedCorner(const NetSurface& surface, const NetCutting& cutting, int face, int vertex);
