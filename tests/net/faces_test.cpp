// The model's faces laid flat: every face keeps its shape on paper, and the
// edges between faces are found once from each side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/selection.h"
#include "tests/net/net_fixtures.h"

namespace {

constexpr double Millimetre = 1e-9;  // far below the paper, far above rounding

double Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(NetFacesTest, IcosahedronIsTwentyEquilateralTrianglesAtTheEdgeAsked) {
    const NetSurface surface = PresetSurface("1: A", 50.0);
    ASSERT_EQ(surface.faces.size(), 20U);
    ASSERT_EQ(surface.edges.size(), 30U);
    const double dihedral = 180.0 - std::acos(std::sqrt(5.0) / 3.0) * 180.0 / std::numbers::pi;
    for (const NetFace& face : surface.faces) {
        ASSERT_EQ(face.flat.size(), 3U);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(Distance(face.flat[k], face.flat[(k + 1) % 3]), 50.0, Millimetre);
        // Counter-clockwise on the printed side, as seen from outside.
        EXPECT_NEAR(face.area, std::sqrt(3.0) / 4.0 * 2500.0, 1e-9);
        EXPECT_NEAR(PolygonArea(face.flat), face.area, 1e-9);
    }
    for (const NetEdge& edge : surface.edges) {
        EXPECT_NEAR(edge.length, 50.0, Millimetre);
        // The icosahedron's edges all stand out: below 180 degrees.
        EXPECT_NEAR(edge.dihedral, dihedral, 1e-9);
    }
}

// Every preset: each face is its mesh facets' polygon without stretching,
// the faces cover the surface, and each edge is met once from each side,
// its first face running it in order and its second back.
TEST(NetFacesTest, EveryPresetsFacesKeepTheirShapeAndShareEachEdgeOnce) {
    const double edgeMillimetres = 30.0;
    for (const Preset& preset : PresetTable) {
        SCOPED_TRACE(preset.caption);
        const SolidMesh mesh = PresetMesh(preset.caption);
        const NetSurface surface = PresetSurface(preset.caption, edgeMillimetres);
        double area = 0.0;
        for (const NetFace& face : surface.faces) {
            const std::size_t n = face.corners.size();
            ASSERT_EQ(face.flat.size(), n);
            for (std::size_t a = 0; a < n; ++a) {
                for (std::size_t b = a + 1; b < n; ++b) {
                    const double onSolid = Length(mesh.vertices[face.corners[a]] - mesh.vertices[face.corners[b]]);
                    ASSERT_NEAR(Distance(face.flat[a], face.flat[b]), onSolid * surface.scale, 1e-7);
                }
            }
            ASSERT_GT(face.area, 0.0);
            area += face.area;
        }
        EXPECT_NEAR(area, SolidArea(mesh) * surface.scale * surface.scale, 1e-6 * area);
        for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) {
            const NetEdge& edge = surface.edges[e];
            for (int side = 0; side < 2; ++side) {
                const NetFace& face = surface.faces[edge.faces[side]];
                ASSERT_EQ(std::count(face.edges.begin(), face.edges.end(), e), 1);
                // The face runs the edge's corners one after another, forwards
                // from the first face and backwards from the second.
                const std::size_t n = face.corners.size();
                for (std::size_t k = 0; k + 1 < edge.vertices.size(); ++k) {
                    const int from = edge.vertices[side == 0 ? k : k + 1];
                    const int to = edge.vertices[side == 0 ? k + 1 : k];
                    ASSERT_EQ(face.corners[(CornerIndex(face, from) + 1) % n], to);
                }
            }
        }
    }
}

// Every plane's printed fill stands clearly apart from the tabs' grey (the
// viewer's mid grey printed at a third came within 0.12 of it), and with
// --no-fill every face is white.
TEST(NetFacesTest, NoPlanesFillPassesForATab) {
    Net net;
    for (int plane = 0; plane < 20; ++plane) {
        double rgb[3];
        net.fill = true;
        PrintedColour(net, plane, rgb);
        const double distance = std::sqrt((rgb[0] - TabGrey) * (rgb[0] - TabGrey) +
                                          (rgb[1] - TabGrey) * (rgb[1] - TabGrey) +
                                          (rgb[2] - TabGrey) * (rgb[2] - TabGrey));
        EXPECT_GE(distance, ClearlyOtherColour) << "plane " << plane;
        net.fill = false;
        PrintedColour(net, plane, rgb);
        EXPECT_EQ(rgb[0] + rgb[1] + rgb[2], 3.0) << "plane " << plane;
    }
}

}  // namespace
