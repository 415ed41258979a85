// The selection as polygons in space, corners welded into shared vertices.
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "geometry/selection.h"
#include "solid/solid_steps.h"

namespace {

// A tile has three or four corners: kept in place, not on the heap.
struct RawPolygon {
    std::array<Vec3, 4> corners;
    int count;
    int faceId;
};

Vec3 FromArray(const double p[3]) {
    return {p[0], p[1], p[2]};
}

// The face whose plane is the mirror image of face f's: the opposite face.
int OppositeFace(int face) {
    for (int other = 0; other < FaceCount; ++other) {
        const double dot = FaceNormals[face][0] * FaceNormals[other][0] +
                           FaceNormals[face][1] * FaceNormals[other][1] +
                           FaceNormals[face][2] * FaceNormals[other][2];
        if (dot < -0.999) return other;
    }
    return face;
}

void CollectIcosahedron(std::vector<RawPolygon>& out) {
    for (int face = 0; face < FaceCount; ++face) {
        RawPolygon polygon{{}, 3, FaceTable[face].id};
        for (int corner = 0; corner < 3; ++corner) {
            polygon.corners[corner] = FromArray(IcosaVertices[FaceTable[face].vertex[corner]]);
        }
        out.push_back(polygon);
    }
}

// The corners as the tile table defines them, crossed in double precision
// rather than read back from the single-precision table the scene list uses.
void CollectTile(int tile, std::vector<RawPolygon>& out) {
    const std::int8_t* side = TileTable[tile - 1].side;
    const int sides = side[3] == 0 ? 3 : 4;
    for (int j = 0; j < ArrangementCount; ++j) {
        const double* n0 = FaceNormals[ArrangementTable[j].entry[0].id];
        RawPolygon polygon{{}, sides, ArrangementTable[j].entry[0].id};
        for (int k = 0; k < sides; ++k) {
            double corner[3];
            IntersectPlanesExact(n0, j, side[k], side[(k + 1) % sides], corner);
            polygon.corners[k] = FromArray(corner);
        }
        out.push_back(polygon);
    }
}

// Sorted by x, each corner compared only with the ones within the tolerance
// in x: the nearby run of the sorted list.
PolygonSoup Weld(const std::vector<RawPolygon>& raw) {
    std::vector<Vec3> corners;
    corners.reserve(raw.size() * 4);
    for (const RawPolygon& polygon : raw) {
        corners.insert(corners.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    }
    std::vector<int> order(corners.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return corners[a].x < corners[b].x; });

    PolygonSoup soup;
    std::vector<int> vertexOf(corners.size(), -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int c = order[i];
        for (std::size_t k = i; k-- > 0;) {
            const int earlier = order[k];
            if (corners[c].x - corners[earlier].x > WeldTolerance) break;
            if (Length(corners[c] - corners[earlier]) <= WeldTolerance) {
                vertexOf[c] = vertexOf[earlier];
                break;
            }
        }
        if (vertexOf[c] < 0) {
            vertexOf[c] = static_cast<int>(soup.vertices.size());
            soup.vertices.push_back(corners[c]);
        }
    }
    soup.polygons.reserve(raw.size());
    soup.faceIds.reserve(raw.size());
    auto next = vertexOf.begin();
    for (const RawPolygon& polygon : raw) {
        soup.polygons.emplace_back(next, next + polygon.count);
        next += polygon.count;
        soup.faceIds.push_back(polygon.faceId);
    }
    return soup;
}

}  // namespace

PolygonSoup SelectionPolygons(const unsigned char flags[TileCount], bool mirror) {
    std::vector<RawPolygon> raw;
    const auto tiles = std::count_if(flags + 1, flags + TileCount, [](unsigned char f) { return f != 0; });
    raw.reserve(static_cast<std::size_t>(FaceCount + ArrangementCount * tiles));
    if (flags[0] != 0) CollectIcosahedron(raw);
    for (int tile = 1; tile < TileCount; ++tile) {
        if (flags[tile] != 0) CollectTile(tile, raw);
    }
    if (mirror) {
        for (RawPolygon& polygon : raw) {
            for (int k = 0; k < polygon.count; ++k) polygon.corners[k] = -polygon.corners[k];
            // A mirrored polygon lies in the opposite face's plane and takes
            // that plane's colour, as the viewer colours by plane.
            polygon.faceId = OppositeFace(polygon.faceId);
        }
    }
    return Weld(raw);
}

std::vector<SideUse> SideUses(std::size_t vertexCount, std::size_t polygonCount,
                              const std::function<const std::vector<int>&(std::size_t)>& cornersOf) {
    // Placed by lower vertex (a counting sort), then each lower vertex's few
    // uses put in order of upper vertex by insertion; both keep polygon
    // order among equals, so each side's run is in polygon order.
    std::vector<std::size_t> first(vertexCount + 1, 0);
    for (std::size_t p = 0; p < polygonCount; ++p) {
        const std::vector<int>& polygon = cornersOf(p);
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            ++first[static_cast<std::size_t>(std::min(polygon[k], polygon[(k + 1) % polygon.size()])) + 1];
        }
    }
    std::partial_sum(first.begin(), first.end(), first.begin());
    std::vector<SideUse> uses(first.back());
    std::vector<std::size_t> next(first.begin(), first.end() - 1);
    for (std::size_t p = 0; p < polygonCount; ++p) {
        const std::vector<int>& polygon = cornersOf(p);
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const int a = polygon[k];
            const int b = polygon[(k + 1) % polygon.size()];
            uses[next[static_cast<std::size_t>(std::min(a, b))]++] = {
                {std::min(a, b), std::max(a, b)}, static_cast<int>(p), a < b};
        }
    }
    for (std::size_t v = 0; v + 1 < first.size(); ++v) {
        for (std::size_t i = first[v] + 1; i < first[v + 1]; ++i) {
            const SideUse use = uses[i];
            std::size_t j = i;
            for (; j > first[v] && uses[j - 1].side.second > use.side.second; --j) uses[j] = uses[j - 1];
            uses[j] = use;
        }
    }
    return uses;
}

std::vector<SideUse> SideUses(const PolygonSoup& soup) {
    return SideUses(soup.vertices.size(), soup.polygons.size(),
                    [&](std::size_t p) -> const std::vector<int>& { return soup.polygons[p]; });
}
