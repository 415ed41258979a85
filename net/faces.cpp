// The model's faces as paper sees them: the mesh's facets of one plane that
// meet along sides are one face, drawn as one polygon, unless joining them
// would leave a polygon with a hole or touching itself at a corner; those
// stay two faces, joined by a flat edge.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "net/net_steps.h"

namespace {

using DirectedSide = std::pair<int, int>;

// The sides of a union of facets that no other facet of it runs back, start
// vertex to end vertex, and how many there are (a corner met twice is
// counted twice but kept once).
struct Outline {
    std::map<int, int> next;
    int sides = 0;
};

Outline OutlineOf(const SolidMesh& mesh, const std::vector<int>& members,
                  const std::map<DirectedSide, int>& facetOfSide) {
    Outline outline;
    for (const int f : members) {
        const std::vector<int>& corners = mesh.faces[f].corners;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const int a = corners[k];
            const int b = corners[(k + 1) % corners.size()];
            const auto across = facetOfSide.find({b, a});
            if (across != facetOfSide.end() &&
                std::find(members.begin(), members.end(), across->second) != members.end()) {
                continue;
            }
            outline.next[a] = b;
            ++outline.sides;
        }
    }
    return outline;
}

// One loop through every outline side, no corner twice: a simple polygon.
bool IsSimple(const Outline& outline) {
    const std::map<int, int>& next = outline.next;
    const int sides = outline.sides;
    if (static_cast<int>(next.size()) != sides || next.empty()) return false;
    int steps = 0;
    int v = next.begin()->first;
    do {
        const auto step = next.find(v);
        if (step == next.end()) return false;
        v = step->second;
        ++steps;
    } while (v != next.begin()->first && steps <= sides);
    return steps == sides;
}

// The facets of each face: joined one side at a time, each join kept only
// while the union stays a simple polygon.
std::vector<std::vector<int>> GroupFacets(const SolidMesh& mesh, const std::map<DirectedSide, int>& facetOfSide) {
    const int count = static_cast<int>(mesh.faces.size());
    DisjointSets sets(count);
    std::vector<std::vector<int>> members(count);
    for (int f = 0; f < count; ++f) members[f] = {f};
    for (int f = 0; f < count; ++f) {
        const std::vector<int>& corners = mesh.faces[f].corners;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const auto across = facetOfSide.find({corners[(k + 1) % corners.size()], corners[k]});
            if (across == facetOfSide.end()) continue;
            const int g = across->second;
            if (mesh.faces[g].faceId != mesh.faces[f].faceId) continue;
            const int rootF = sets.Root(f);
            const int rootG = sets.Root(g);
            if (rootF == rootG) continue;
            std::vector<int> joined = members[rootF];
            joined.insert(joined.end(), members[rootG].begin(), members[rootG].end());
            if (!IsSimple(OutlineOf(mesh, joined, facetOfSide))) continue;
            sets.JoinInto(rootG, rootF);
            members[rootF] = std::move(joined);
            members[rootG].clear();
        }
    }
    std::vector<std::vector<int>> groups;
    for (int f = 0; f < count; ++f) {
        if (sets.Root(f) != f) continue;
        std::vector<int> group = members[f];
        std::sort(group.begin(), group.end());
        groups.push_back(group);
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

Vec3 NewellNormal(const std::vector<Vec3>& vertices, const std::vector<int>& corners) {
    Vec3 normal{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < corners.size(); ++k) {
        normal = normal + Cross(vertices[corners[k]], vertices[corners[(k + 1) % corners.size()]]);
    }
    return Normalized(normal);
}

// The face's frame on paper: its first corner at the origin, its first side
// along x, y turned a quarter counter-clockwise from it seen from outside.
void FlattenFace(const SolidMesh& mesh, double scale, NetFace& face) {
    const Vec3 origin = mesh.vertices[face.corners[0]];
    const Vec3 across = Normalized(mesh.vertices[face.corners[1]] - origin);
    const Vec3 up = Cross(face.normal, across);
    const auto flatten = [&](int vertex) {
        const Vec3 offset = mesh.vertices[vertex] - origin;
        return Point2{Dot(offset, across) * scale, Dot(offset, up) * scale};
    };
    for (const int v : face.corners) face.flat.push_back(flatten(v));
    for (const int f : face.facets) {
        std::vector<Point2> part;
        for (const int v : mesh.faces[f].corners) part.push_back(flatten(v));
        face.convexParts.push_back(part);
    }
    face.area = PolygonArea(face.flat);
}

double Dihedral(const NetSurface& surface, const NetEdge& edge) {
    const Vec3 along = Normalized(surface.vertices[edge.vertices.back()] - surface.vertices[edge.vertices.front()]);
    const Vec3& a = surface.faces[edge.faces[0]].normal;
    const Vec3& b = surface.faces[edge.faces[1]].normal;
    const double turn = std::atan2(Dot(Cross(a, b), along), Dot(a, b));
    return 180.0 - turn * 180.0 / std::numbers::pi;
}

// Splits each face's outline into runs shared with one neighbour, and makes
// each run an edge, met once from each side.
void FindEdges(NetSurface& surface, const std::map<DirectedSide, int>& facetOfSide,
               const std::vector<int>& faceOfFacet) {
    std::map<DirectedSide, int> edgeOfFirstSide;
    for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
        NetFace& face = surface.faces[f];
        const int n = static_cast<int>(face.corners.size());
        std::vector<int> neighbour(n);
        for (int k = 0; k < n; ++k) {
            const auto across = facetOfSide.find({face.corners[(k + 1) % n], face.corners[k]});
            neighbour[k] = across == facetOfSide.end() ? -1 : faceOfFacet[across->second];
        }
        int start = 0;
        while (start < n && neighbour[start] == neighbour[(start + n - 1) % n]) ++start;
        if (start == n) start = 0;
        for (int k = 0; k < n;) {
            const int first = (start + k) % n;
            int sides = 1;
            while (k + sides < n && neighbour[(first + sides) % n] == neighbour[first]) ++sides;
            std::vector<int> run;
            for (int s = 0; s <= sides; ++s) run.push_back(face.corners[(first + s) % n]);
            k += sides;
            const auto existing = edgeOfFirstSide.find({run[run.size() - 1], run[run.size() - 2]});
            if (existing != edgeOfFirstSide.end()) {
                face.edges.push_back(existing->second);
                continue;
            }
            NetEdge edge{{f, neighbour[first]}, run};
            edge.length = Length(surface.vertices[run.back()] - surface.vertices[run.front()]) * surface.scale;
            edge.dihedral = Dihedral(surface, edge);
            edgeOfFirstSide[{run[0], run[1]}] = static_cast<int>(surface.edges.size());
            face.edges.push_back(static_cast<int>(surface.edges.size()));
            surface.edges.push_back(edge);
        }
    }
}

}  // namespace

NetSurface BuildNetSurface(const SolidMesh& mesh, double scale) {
    NetSurface surface;
    surface.vertices = mesh.vertices;
    surface.scale = scale;
    std::map<DirectedSide, int> facetOfSide;
    for (int f = 0; f < static_cast<int>(mesh.faces.size()); ++f) {
        const std::vector<int>& corners = mesh.faces[f].corners;
        for (std::size_t k = 0; k < corners.size(); ++k)
            facetOfSide[{corners[k], corners[(k + 1) % corners.size()]}] = f;
    }
    std::vector<int> faceOfFacet(mesh.faces.size());
    for (const std::vector<int>& group : GroupFacets(mesh, facetOfSide)) {
        NetFace face;
        face.facets = group;
        face.plane = mesh.faces[group[0]].faceId;
        const std::map<int, int> next = OutlineOf(mesh, group, facetOfSide).next;
        // From the lowest vertex, so that the corners' order does not hang on
        // the order the facets were joined in.
        int v = next.begin()->first;
        do {
            face.corners.push_back(v);
            v = next.at(v);
        } while (v != next.begin()->first);
        face.normal = NewellNormal(mesh.vertices, face.corners);
        Vec3 sum{0.0, 0.0, 0.0};
        for (const int c : face.corners) sum = sum + mesh.vertices[c];
        face.centre = sum * (1.0 / static_cast<double>(face.corners.size()));
        FlattenFace(mesh, scale, face);
        for (const int f : group) faceOfFacet[f] = static_cast<int>(surface.faces.size());
        surface.faces.push_back(face);
    }
    FindEdges(surface, facetOfSide, faceOfFacet);
    return surface;
}

std::size_t CornerIndex(const NetFace& face, int vertex) {
    const auto at = std::find(face.corners.begin(), face.corners.end(), vertex);
    assert(at != face.corners.end() && "the vertex is not a corner of the face");
    return static_cast<std::size_t>(at - face.corners.begin());
}

Point2 FlatCorner(const NetFace& face, int vertex) { return face.flat[CornerIndex(face, vertex)]; }
