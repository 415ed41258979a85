// The symmetries of the surface, as permutations of its faces and edges.
// Every stellation is drawn in all 60 positions of the icosahedron's
// rotation group, so each of them maps the surface to itself; the mirror
// p -> -p (and so every reflection) does too unless the stellation is
// chiral. Pieces cut alike in symmetric places are congruent on paper.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "geometry/model.h"
#include "net/net_steps.h"

namespace {

using Matrix = std::array<double, 9>;

// Places and directions closer than this (model units) are the same.
constexpr double SameTolerance = 1e-6;

constexpr Matrix Identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix c{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) c[i * 3 + j] += a[i * 3 + k] * b[k * 3 + j];
        }
    }
    return c;
}

Vec3 Times(const Matrix& m, const Vec3& v) {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

bool Same(const Matrix& a, const Matrix& b) {
    for (int k = 0; k < 9; ++k) {
        if (std::fabs(a[k] - b[k]) > SameTolerance) return false;
    }
    return true;
}

Matrix RotationAbout(const Vec3& axis, double turns) {
    const Vec3 u = Normalized(axis);
    const double angle = turns * 2.0 * std::numbers::pi;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // clang-format off
    return {t * u.x * u.x + c,       t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y,
            t * u.x * u.y + s * u.z, t * u.y * u.y + c,       t * u.y * u.z - s * u.x,
            t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c};
    // clang-format on
}

// Every product of the generators, the identity first.
std::vector<Matrix> Closure(const std::vector<Matrix>& generators) {
    std::vector<Matrix> group = {Identity};
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (const Matrix& g : generators) {
            const Matrix product = Multiply(g, group[i]);
            const bool known =
                std::any_of(group.begin(), group.end(), [&](const Matrix& m) { return Same(m, product); });
            if (!known) group.push_back(product);
        }
    }
    return group;
}

Vec3 Vertex(int v) { return {IcosaVertices[v][0], IcosaVertices[v][1], IcosaVertices[v][2]}; }

Vec3 FaceAxis() {
    return Vertex(FaceTable[0].vertex[0]) + Vertex(FaceTable[0].vertex[1]) + Vertex(FaceTable[0].vertex[2]);
}

// The midpoint of an edge of the icosahedron square to `axis`, which is a
// vertex's or a face's axis: every one of those has such edges.
Vec3 EdgeAxisSquareTo(const Vec3& axis) {
    const double edge = 2.0 * Tau;
    for (int a = 0; a < VertexCount; ++a) {
        for (int b = a + 1; b < VertexCount; ++b) {
            if (std::fabs(Length(Vertex(a) - Vertex(b)) - edge) > SameTolerance) continue;
            const Vec3 middle = (Vertex(a) + Vertex(b)) * 0.5;
            if (std::fabs(Dot(middle, Normalized(axis))) < SameTolerance) return middle;
        }
    }
    assert(!"no edge of the icosahedron is square to a vertex's or a face's axis");
    std::abort();
}

std::vector<Matrix> RotationGroup() {
    return Closure({RotationAbout(Vertex(0), 0.2), RotationAbout(FaceAxis(), 1.0 / 3.0)});
}

// The face whose centre and normal are these, or -1.
int FaceAt(const NetSurface& surface, const std::vector<int>& byX, const Vec3& centre, const Vec3& normal) {
    auto first = std::lower_bound(byX.begin(), byX.end(), centre.x - SameTolerance,
                                  [&](int f, double x) { return surface.faces[f].centre.x < x; });
    for (; first != byX.end() && surface.faces[*first].centre.x <= centre.x + SameTolerance; ++first) {
        const NetFace& face = surface.faces[*first];
        if (Length(face.centre - centre) < SameTolerance && Length(face.normal - normal) < SameTolerance) return *first;
    }
    return -1;
}

// The edge between faces a and b whose ends lie at p and q, either way round.
int EdgeAt(const NetSurface& surface, int a, int b, const Vec3& p, const Vec3& q) {
    for (const int e : surface.faces[a].edges) {
        const NetEdge& edge = surface.edges[e];
        if (edge.faces[0] + edge.faces[1] != a + b || (edge.faces[0] != b && edge.faces[1] != b)) continue;
        const Vec3 first = surface.vertices[edge.vertices.front()];
        const Vec3 last = surface.vertices[edge.vertices.back()];
        if ((Length(first - p) < SameTolerance && Length(last - q) < SameTolerance) ||
            (Length(first - q) < SameTolerance && Length(last - p) < SameTolerance)) {
            return e;
        }
    }
    return -1;
}

// The permutations `m` makes of the faces and edges; false when it does not
// map the surface to itself.
bool Permutations(const NetSurface& surface, const std::vector<int>& byX, const Matrix& m, NetSymmetry& symmetry) {
    symmetry.faceImage.clear();
    symmetry.edgeImage.clear();
    for (const NetFace& face : surface.faces) {
        const int image = FaceAt(surface, byX, Times(m, face.centre), Times(m, face.normal));
        if (image < 0) return false;
        symmetry.faceImage.push_back(image);
    }
    for (const NetEdge& edge : surface.edges) {
        const int image =
            EdgeAt(surface, symmetry.faceImage[edge.faces[0]], symmetry.faceImage[edge.faces[1]],
                   Times(m, surface.vertices[edge.vertices.front()]), Times(m, surface.vertices[edge.vertices.back()]));
        if (image < 0) return false;
        symmetry.edgeImage.push_back(image);
    }
    return true;
}

}  // namespace

std::vector<NetSymmetry> SurfaceSymmetries(const NetSurface& surface) {
    std::vector<int> byX(surface.faces.size());
    for (std::size_t f = 0; f < byX.size(); ++f) byX[f] = static_cast<int>(f);
    std::sort(byX.begin(), byX.end(),
              [&](int a, int b) { return surface.faces[a].centre.x < surface.faces[b].centre.x; });
    std::vector<NetSymmetry> symmetries;
    for (const bool rotation : {true, false}) {
        for (const Matrix& r : RotationGroup()) {
            Matrix m = r;
            if (!rotation) {
                for (double& entry : m) entry = -entry;
            }
            NetSymmetry symmetry;
            symmetry.matrix = m;
            symmetry.rotation = rotation;
            if (Permutations(surface, byX, m, symmetry)) symmetries.push_back(symmetry);
        }
    }
    return symmetries;
}

std::vector<std::vector<int>> CuttingGroups(const std::vector<NetSymmetry>& symmetries) {
    const Vec3 vertexAxis = Vertex(0);
    const Vec3 faceAxis = FaceAxis();
    const Vec3 edgeAxis = EdgeAxisSquareTo(vertexAxis);
    const Matrix halfX = RotationAbout({1, 0, 0}, 0.5);
    const Matrix halfY = RotationAbout({0, 1, 0}, 0.5);
    const std::vector<std::vector<Matrix>> generators = {
        {},
        {RotationAbout(edgeAxis, 0.5)},
        {RotationAbout(faceAxis, 1.0 / 3.0)},
        {RotationAbout(vertexAxis, 0.2)},
        {halfX, halfY},
        {RotationAbout(faceAxis, 1.0 / 3.0), RotationAbout(EdgeAxisSquareTo(faceAxis), 0.5)},
        {RotationAbout(vertexAxis, 0.2), RotationAbout(edgeAxis, 0.5)},
        {halfX, halfY, RotationAbout({1, 1, 1}, 1.0 / 3.0)},
        {RotationAbout(vertexAxis, 0.2), RotationAbout(faceAxis, 1.0 / 3.0)},
    };
    std::vector<std::vector<int>> groups;
    for (const std::vector<Matrix>& generating : generators) {
        const std::vector<Matrix> generated = Closure(generating);
        std::vector<int> group;
        for (const Matrix& m : generated) {
            for (std::size_t s = 0; s < symmetries.size(); ++s) {
                if (symmetries[s].rotation && Same(symmetries[s].matrix, m)) group.push_back(static_cast<int>(s));
            }
        }
        if (group.size() == generated.size()) groups.push_back(group);
    }
    return groups;
}
