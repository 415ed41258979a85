// The steps from a tile selection to a clean mesh, in the order BuildSolid
// runs them. Shared by the solid library's own files only.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "solid/solid.h"

// Corners that lie closer than this (model units) are one point. The corners
// are plane crossings in double precision, equal to about 1e-14 where they
// coincide; distinct corners of the diagram lie far more than this apart.
inline constexpr double WeldTolerance = 1e-7;

struct PolygonSoup {
    std::vector<Vec3> vertices;
    std::vector<std::vector<int>> polygons;  // vertex indices, in order around
    std::vector<int> faceIds;
};

// Every polygon of the selection, corners welded: the icosahedron's faces for
// tile 0 and each flagged tile in all 60 arrangements.
PolygonSoup SelectionPolygons(const unsigned char flags[TileCount], bool mirror);

// Inserts into every side each vertex that lies on it between its ends.
void SplitSides(PolygonSoup& soup);

// Turns every polygon so its normal points out of the material, deciding by
// ray casting through the whole surface.
void OrientOutward(PolygonSoup& soup);

// One polygon's use of a side: the side's two vertex indices, lower first,
// and whether the polygon runs it from the lower to the higher.
struct SideUse {
    std::pair<int, int> side{};
    int polygon = 0;
    bool upward = false;
};

// Every side use of the soup, sorted by side (then polygon): the uses of one
// side are one run.
std::vector<SideUse> SideUses(const PolygonSoup& soup);
// The same for any polygons over `vertexCount` vertices, polygon p's corners
// being cornersOf(p).
std::vector<SideUse> SideUses(std::size_t vertexCount, std::size_t polygonCount,
                              const std::function<const std::vector<int>&(std::size_t)>& cornersOf);

// Newell normal (not unit) and the mean of the corners of one polygon.
Vec3 PolygonNormal(const PolygonSoup& soup, const std::vector<int>& polygon);
Vec3 PolygonCentre(const PolygonSoup& soup, const std::vector<int>& polygon);

// Groups polygons into pieces through the sides where material continues,
// gives each piece its own copy of its vertices and counts open sides.
SolidMesh SeparatePieces(const PolygonSoup& soup);
