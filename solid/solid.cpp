// From a tile selection to the clean mesh, and what is measured on it.
#include "solid/solid.h"

#include "solid/solid_steps.h"

// The order matters: sides are split first so polygons that meet share each side vertex for
// vertex, and orientation comes before SeparatePieces because it pairs polygons by opposite side
// direction and takes material to lie behind each normal.
SolidMesh BuildSolid(const unsigned char flags[TileCount], bool mirror) {
    PolygonSoup soup = SelectionPolygons(flags, mirror);
    SplitSides(soup);
    OrientOutward(soup);
    return SeparatePieces(soup);
}

void AppendFaceTriangles(const SolidMesh& mesh, const SolidFace& face,
                         std::vector<SolidTriangle>& out) {
    const std::size_t n = face.corners.size();
    if (n == 3) {
        out.push_back({{mesh.vertices[face.corners[0]], mesh.vertices[face.corners[1]],
                        mesh.vertices[face.corners[2]]}});
        return;
    }
    // The fan's apex is the mean of the corners, so a quad yields four triangles, not two.
    Vec3 centre{0.0, 0.0, 0.0};
    for (int v : face.corners) centre = centre + mesh.vertices[v];
    centre = centre * (1.0 / static_cast<double>(n));
    for (std::size_t k = 0; k < n; ++k) {
        out.push_back({{centre, mesh.vertices[face.corners[k]],
                        mesh.vertices[face.corners[(k + 1) % n]]}});
    }
}

double SolidVolume(const SolidMesh& mesh) {
    double sixTimes = 0.0;
    std::vector<SolidTriangle> triangles;
    for (const SolidFace& face : mesh.faces) AppendFaceTriangles(mesh, face, triangles);
    for (const SolidTriangle& t : triangles) {
        // This is six times the signed volume of the tetrahedron from the origin to this triangle;
        // over a closed, outward-facing surface the choice of origin cancels out.
        sixTimes += Dot(t.corner[0], Cross(t.corner[1], t.corner[2]));
    }
    return sixTimes / 6.0;
}

double SolidArea(const SolidMesh& mesh) {
    double twice = 0.0;
    std::vector<SolidTriangle> triangles;
    for (const SolidFace& face : mesh.faces) AppendFaceTriangles(mesh, face, triangles);
    for (const SolidTriangle& t : triangles) {
        // The cross product's length is twice the triangle's area, hence the halving below.
        twice += Length(Cross(t.corner[1] - t.corner[0], t.corner[2] - t.corner[0]));
    }
    return twice / 2.0;
}
