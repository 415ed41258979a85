// The clean closed mesh of a tile selection, as a 3D printer or another
// program wants it: corners that coincide are one vertex, a corner lying on
// another polygon's side splits that side, every polygon faces away from the
// material, and pieces that only touch along an edge or at a corner are kept
// apart, each a closed surface of its own. Pure geometry: no GL.
#pragma once

#include <vector>

#include "geometry/tiles.h"
#include "solid/vec3.h"

struct SolidFace {
    std::vector<int> corners;  // counter-clockwise seen from outside the material
    int faceId;                // the face plane it lies in, which gives its colour
    int piece;
};

struct SolidMesh {
    std::vector<Vec3> vertices;
    std::vector<SolidFace> faces;
    int pieceCount = 0;
    // Sides that the same piece does not run through exactly once each way:
    // zero for a closed surface.
    int openEdges = 0;
};

// The mesh of the tiles flagged in `flags` (23 bytes, as TileFlags), drawn in
// all their positions as the viewer draws them; with `mirror` every corner p
// becomes -p, which gives a chiral stellation its other hand. Needs
// InitModelConstants, ComputeFaceNormals and GenerateArrangements to have
// run (BuildGeometry runs both); the corners are crossed anew in double.
SolidMesh BuildSolid(const unsigned char flags[TileCount], bool mirror);

// A face cut into triangles: a fan around its centre, since split sides leave
// corners in a straight line that a fan from a corner would turn into
// triangles without area.
struct SolidTriangle {
    Vec3 corner[3];
};
void AppendFaceTriangles(const SolidMesh& mesh, const SolidFace& face,
                         std::vector<SolidTriangle>& out);

// Enclosed volume and surface area in model units.
double SolidVolume(const SolidMesh& mesh);
double SolidArea(const SolidMesh& mesh);
