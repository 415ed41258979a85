// The selection as polygons in space, corners welded into shared vertices.
#include <algorithm>
#include <numeric>

#include "geometry/selection.h"
#include "solid/solid_steps.h"

namespace {

struct RawPolygon {
    std::vector<Vec3> corners;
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
        RawPolygon polygon{{}, FaceTable[face].id};
        for (int corner = 0; corner < 3; ++corner) {
            polygon.corners.push_back(FromArray(IcosaVertices[FaceTable[face].vertex[corner]]));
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
        RawPolygon polygon{{}, ArrangementTable[j].entry[0].id};
        for (int k = 0; k < sides; ++k) {
            double corner[3];
            IntersectPlanesExact(n0, j, side[k], side[(k + 1) % sides], corner);
            polygon.corners.push_back(FromArray(corner));
        }
        out.push_back(polygon);
    }
}

// Sorted by x, each corner compared only with the ones within the tolerance
// in x: the nearby run of the sorted list.
PolygonSoup Weld(const std::vector<RawPolygon>& raw) {
    std::vector<Vec3> corners;
    for (const RawPolygon& polygon : raw) {
        corners.insert(corners.end(), polygon.corners.begin(), polygon.corners.end());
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
    int next = 0;
    for (const RawPolygon& polygon : raw) {
        std::vector<int> indices;
        for (std::size_t k = 0; k < polygon.corners.size(); ++k) indices.push_back(vertexOf[next++]);
        soup.polygons.push_back(indices);
        soup.faceIds.push_back(polygon.faceId);
    }
    return soup;
}

}  // namespace

PolygonSoup SelectionPolygons(const unsigned char flags[TileCount], bool mirror) {
    std::vector<RawPolygon> raw;
    if (flags[0] != 0) CollectIcosahedron(raw);
    for (int tile = 1; tile < TileCount; ++tile) {
        if (flags[tile] != 0) CollectTile(tile, raw);
    }
    if (mirror) {
        for (RawPolygon& polygon : raw) {
            for (Vec3& corner : polygon.corners) corner = -corner;
            // A mirrored polygon lies in the opposite face's plane and takes
            // that plane's colour, as the viewer colours by plane.
            polygon.faceId = OppositeFace(polygon.faceId);
        }
    }
    return Weld(raw);
}

std::vector<SideUse> SideUses(const PolygonSoup& soup) {
    std::vector<SideUse> uses;
    for (int p = 0; p < static_cast<int>(soup.polygons.size()); ++p) {
        const std::vector<int>& polygon = soup.polygons[p];
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const int a = polygon[k];
            const int b = polygon[(k + 1) % polygon.size()];
            uses.push_back({{std::min(a, b), std::max(a, b)}, p, a < b});
        }
    }
    std::sort(uses.begin(), uses.end(), [](const SideUse& x, const SideUse& y) {
        return x.side < y.side || (x.side == y.side && x.polygon < y.polygon);
    });
    return uses;
}
