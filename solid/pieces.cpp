// Pieces: polygons belong together when material runs from one to the other
// across a side. Where more than two polygons meet at a side (pieces touching
// along an edge, or one piece touching itself) they are taken in turn around
// the side, and each polygon is paired with the next one across the material
// wedge that follows it. A vertex then gets one copy for each fan of polygons
// that these pairs join around it, so surfaces that only touch there part.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "solid/solid_steps.h"

namespace {

struct AroundSide {
    int polygon;
    double angle;        // around the side, of the direction into the polygon
    bool materialAfter;  // the wedge beyond it, turning the same way, is material
};

using SideKey = std::pair<int, int>;  // the two vertex indices, lower first

int Find(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

Vec3 AnyPerpendicular(const Vec3& d) {
    const Vec3 axis = std::fabs(d.x) < 0.6 ? Vec3{1.0, 0.0, 0.0} : Vec3{0.0, 1.0, 0.0};
    return Normalized(Cross(d, axis));
}

struct Pairing {
    int first;
    int second;
    SideKey side;
};

// The polygons of one side: the uses from `first` to `last`.
void PairAcrossSide(const PolygonSoup& soup, std::vector<SideUse>::const_iterator first,
                    std::vector<SideUse>::const_iterator last, const std::vector<Vec3>& normals,
                    const std::vector<Vec3>& centres, std::vector<Pairing>& pairs) {
    const SideKey side = first->side;
    // Two polygons that run their side opposite ways face out alike, and the
    // material behind both runs across the side from one to the other: most
    // sides, paired without measuring their angles.
    if (last - first == 2 && first->upward != (first + 1)->upward) {
        pairs.push_back({first->polygon, (first + 1)->polygon, side});
        return;
    }
    const Vec3 start = soup.vertices[side.first];
    const Vec3 along = Normalized(soup.vertices[side.second] - start);
    const Vec3 ref = AnyPerpendicular(along);
    const Vec3 ref2 = Cross(along, ref);
    std::vector<AroundSide> uses;
    for (auto use = first; use != last; ++use) {
        const int p = use->polygon;
        const Vec3 offset = centres[p] - start;
        const Vec3 into = Normalized(offset - along * Dot(offset, along));
        // Material lies behind each polygon's outward normal.
        const bool after = Dot(-normals[p], Cross(along, into)) > 0.0;
        uses.push_back({p, std::atan2(Dot(into, ref2), Dot(into, ref)), after});
    }
    std::sort(uses.begin(), uses.end(),
              [](const AroundSide& a, const AroundSide& b) { return a.angle < b.angle; });
    for (std::size_t i = 0; i < uses.size(); ++i) {
        if (uses[i].materialAfter) pairs.push_back({uses[i].polygon, uses[(i + 1) % uses.size()].polygon, side});
    }
}

void Join(std::vector<int>& parent, int a, int b) {
    parent[Find(parent, a)] = Find(parent, b);
}

// Each piece's sides, run one way and the other: a closed surface runs every
// side exactly once each way.
int CountOpenSides(const SolidMesh& mesh) {
    const std::vector<SideUse> uses =
        SideUses(mesh.vertices.size(), mesh.faces.size(),
                 [&](std::size_t f) -> const std::vector<int>& { return mesh.faces[f].corners; });
    int open = 0;
    for (std::size_t run = 0, end = 0; run < uses.size(); run = end) {
        while (end < uses.size() && uses[end].side == uses[run].side) ++end;
        open += end - run == 2 && uses[run].upward != uses[run + 1].upward ? 0 : 1;
    }
    return open;
}

}  // namespace

SolidMesh SeparatePieces(const PolygonSoup& soup) {
    const int count = static_cast<int>(soup.polygons.size());
    std::vector<Vec3> normals;
    std::vector<Vec3> centres;
    std::vector<int> firstCorner;  // corner k of polygon p is corner use firstCorner[p] + k
    int cornerUses = 0;
    normals.reserve(soup.polygons.size());
    centres.reserve(soup.polygons.size());
    firstCorner.reserve(soup.polygons.size());
    for (const std::vector<int>& polygon : soup.polygons) {
        normals.push_back(Normalized(PolygonNormal(soup, polygon)));
        centres.push_back(PolygonCentre(soup, polygon));
        firstCorner.push_back(cornerUses);
        cornerUses += static_cast<int>(polygon.size());
    }
    std::vector<Pairing> pairs;
    const std::vector<SideUse> uses = SideUses(soup);
    for (auto run = uses.begin(); run != uses.end();) {
        const auto end = std::find_if(run, uses.end(), [&](const SideUse& use) { return use.side != run->side; });
        PairAcrossSide(soup, run, end, normals, centres, pairs);
        run = end;
    }

    const auto cornerUse = [&](int polygon, int vertex) {
        const std::vector<int>& corners = soup.polygons[polygon];
        const auto at = std::find(corners.begin(), corners.end(), vertex) - corners.begin();
        return firstCorner[polygon] + static_cast<int>(at);
    };
    std::vector<int> pieceParent(count);
    std::iota(pieceParent.begin(), pieceParent.end(), 0);
    std::vector<int> fanParent(cornerUses);
    std::iota(fanParent.begin(), fanParent.end(), 0);
    for (const Pairing& pair : pairs) {
        Join(pieceParent, pair.first, pair.second);
        for (int vertex : {pair.side.first, pair.side.second}) {
            Join(fanParent, cornerUse(pair.first, vertex), cornerUse(pair.second, vertex));
        }
    }

    SolidMesh mesh;
    mesh.faces.reserve(soup.polygons.size());
    // Pieces and vertices numbered in the order they are first met.
    std::vector<int> pieceOfRoot(count, -1);
    std::vector<int> vertexOfFan(cornerUses, -1);
    int pieces = 0;
    for (int p = 0; p < count; ++p) {
        int& piece = pieceOfRoot[Find(pieceParent, p)];
        if (piece < 0) piece = pieces++;
        SolidFace face{{}, soup.faceIds[p], piece};
        const std::vector<int>& corners = soup.polygons[p];
        face.corners.reserve(corners.size());
        for (std::size_t k = 0; k < corners.size(); ++k) {
            int& vertex = vertexOfFan[Find(fanParent, firstCorner[p] + static_cast<int>(k))];
            if (vertex < 0) {
                vertex = static_cast<int>(mesh.vertices.size());
                mesh.vertices.push_back(soup.vertices[corners[k]]);
            }
            face.corners.push_back(vertex);
        }
        mesh.faces.push_back(std::move(face));
    }
    mesh.pieceCount = pieces;
    mesh.openEdges = CountOpenSides(mesh);
    return mesh;
}
