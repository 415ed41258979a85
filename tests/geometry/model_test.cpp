/*
 * Checks the model constants and tables against fixed values and against the geometry they must
 * describe. InitModelConstants fills Tau, PlaneDistance and IcosaVertices, and ComputeFaceNormals
 * builds FaceNormals from those vertices, so every test calls them in that order before reading
 * anything. The vertex tests measure distances with Dot and count corners through FaceTable. The
 * normal tests check each face's length, its plane distance and its outward direction. The colour
 * test compares FaceColors row by row with a second copy of the table.
 */
#include "geometry/model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/geometry/geometry_support.h"

namespace {

TEST(ModelConstants, TauAndPlaneDistance) {
    InitModelConstants();
    // Both constants must match to double precision, so a change in how InitModelConstants derives
    // them shows here first.
    EXPECT_DOUBLE_EQ(Tau, 0.6180339887498949);
    EXPECT_DOUBLE_EQ(PlaneDistance, 0.9341723589627157);
}

TEST(ModelConstants, VerticesFormARegularIcosahedron) {
    InitModelConstants();
    const double t = Tau;
    // Spot rows from each coordinate family of the vertex table.
    const struct {
        int vertex;
        double x, y, z;
    } rows[] = {{0, 1, t, 0}, {2, -1, -t, 0}, {5, 0, -1, t}, {7, 0, 1, -t}, {9, t, 0, -1}, {11, -t, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.vertex);
        EXPECT_DOUBLE_EQ(IcosaVertices[row.vertex][0], row.x);
        EXPECT_DOUBLE_EQ(IcosaVertices[row.vertex][1], row.y);
        EXPECT_DOUBLE_EQ(IcosaVertices[row.vertex][2], row.z);
    }
    // Every corner has one coordinate of size 1, one of size t and a zero, so every vertex lies at
    // sqrt(1 + t²) from the centre.
    const double radius = std::sqrt(1.0 + t * t);
    for (int v = 0; v < VertexCount; ++v) {
        EXPECT_NEAR(std::sqrt(Dot(IcosaVertices[v], IcosaVertices[v])), radius, 1e-12) << v;
    }
    // Every face edge has length 2 Tau, and every vertex meets exactly five faces.
    int faces_at[VertexCount] = {};
    for (int f = 0; f < FaceCount; ++f) {
        for (int e = 0; e < 3; ++e) {
            const double* a = IcosaVertices[FaceTable[f].vertex[e]];
            // The (e + 1) % 3 wraps the third edge back to corner 0, so all three sides of each
            // face are measured.
            const double* b = IcosaVertices[FaceTable[f].vertex[(e + 1) % 3]];
            const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
            EXPECT_NEAR(std::sqrt(Dot(d, d)), 2.0 * t, 1e-12) << "face " << f;
            ++faces_at[FaceTable[f].vertex[e]];
        }
        // A face's id must equal its row in FaceTable, because the tests index faces by row.
        EXPECT_EQ(FaceTable[f].id, f);
    }
    for (int v = 0; v < VertexCount; ++v) {
        EXPECT_EQ(faces_at[v], 5) << v;
    }
}

TEST(FaceNormals, FaceZeroMatchesKnownValue) {
    InitModelConstants();
    ComputeFaceNormals();
    EXPECT_NEAR(FaceNormals[0][0], 0.934172, 5e-7);
    // The y component is compared exactly, not within a tolerance: it must come out as a true
    // zero.
    EXPECT_EQ(FaceNormals[0][1], 0.0);
    EXPECT_NEAR(FaceNormals[0][2], 0.356822, 5e-7);
    // A unit normal dotted with any corner of its face gives the distance of the face plane from
    // the centre.
    EXPECT_NEAR(Dot(FaceNormals[0], IcosaVertices[0]), PlaneDistance, 1e-15);
}

TEST(FaceNormals, EveryFaceIsAUnitNormalAtPlaneDistanceFacingOutward) {
    InitModelConstants();
    ComputeFaceNormals();
    for (int f = 0; f < FaceCount; ++f) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(Dot(FaceNormals[f], FaceNormals[f]), 1.0, 1e-14);
        for (int v = 0; v < 3; ++v) {
            EXPECT_NEAR(Dot(FaceNormals[f], IcosaVertices[FaceTable[f].vertex[v]]), PlaneDistance,
                        1e-14);
        }
        // Counter-clockwise seen from outside: the winding normal points outward.
        double winding[3];
        // A positive dot product means the corner order in FaceTable agrees with the stored
        // normal; a face whose corners are listed the other way round fails here.
        Cross(IcosaVertices[FaceTable[f].vertex[0]], IcosaVertices[FaceTable[f].vertex[1]],
              IcosaVertices[FaceTable[f].vertex[2]], winding);
        EXPECT_GT(Dot(winding, FaceNormals[f]), 0.0);
    }
}

TEST(FaceNormals, OppositeFacesHaveOppositeNormals) {
    InitModelConstants();
    ComputeFaceNormals();
    for (int c = 0; c < 3; ++c) {
        // Face 2 lies opposite face 0, so each component of its normal must be the exact negation,
        // with no rounding allowed.
        EXPECT_EQ(FaceNormals[2][c], -FaceNormals[0][c]) << c;
    }
}

// Every face's colour, so a typo in any row, which would paint one plane of
// every solid wrong, is caught here; the scene tests take the colours from
// the table itself.
TEST(FaceColors, EveryFaceHasItsColour) {
    // clang-format off
    const float expected[FaceCount][3] = {
        // red   green  blue       face
        {1,     1,     1},      //  0
        {1,     1,     0},      //  1
        {0.5f,  0.5f,  0.5f},   //  2
        {0.5f,  0.5f,  0},      //  3
        {1,     0,     0.5f},   //  4
        {0,     0.5f,  0.25f},  //  5
        {0.5f,  0,     0.25f},  //  6
        {0,     1,     0.5f},   //  7
        {0.5f,  0,     1},      //  8
        {0,     0.5f,  1},      //  9
        {0.25f, 0,     0.5f},   // 10
        {0,     0.25f, 0.5f},   // 11
        {1,     0,     1},      // 12
        {1,     0.5f,  0},      // 13
        {0.25f, 0.5f,  0},      // 14
        {0,     0.5f,  0.5f},   // 15
        {0.5f,  0.25f, 0},      // 16
        {0.5f,  0,     0.5f},   // 17
        {0,     1,     1},      // 18
        {0.5f,  1,     0},      // 19
    };
    // clang-format on
    for (int face = 0; face < FaceCount; ++face) {
        for (int c = 0; c < 3; ++c) {
            // Exact float equality is sound here because every expected value (0, 0.25, 0.5, 1) is
            // exactly representable.
            EXPECT_EQ(FaceColors[face][c], expected[face][c]) << "face " << face << " channel " << c;
        }
    }
}

}  // namespace
