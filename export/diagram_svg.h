// The stellation diagram of one face plane as an SVG drawing in millimetres:
// the face itself and the three copies of each of the 22 tiles, every region
// outlined and labelled, the selected ones filled in the viewer's colour for
// that plane. Printed at 100 % it is a template for one face of a paper model.
#pragma once

#include <array>
#include <string>

#include "geometry/tiles.h"

// `face` is a face plane from 0 to FaceCount - 1; for any other the drawing
// is empty. `edgeMillimetres` is the length the icosahedron's edge gets on
// paper.
std::string DiagramSvg(const std::array<unsigned char, TileCount>& flags, int face, double edgeMillimetres);
