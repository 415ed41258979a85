// What the scene list holds, read back through GL feedback: every polygon in
// order, its corners in window coordinates and its colour.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/selection.h"
#include "tests/support/gl_test_window.h"
#include "render/scene.h"

namespace {

constexpr double Reach = 12.0;  // beyond every tile corner, the farthest 9.9 units out
constexpr double CornerTolerance = 0.01;  // pixels
constexpr float ColourTolerance = 1e-6f;

struct Point {
    double x, y, z;
};

struct FedPolygon {
    std::vector<Point> corners;
    float colour[3];
};

struct ExpectedPolygon {
    std::vector<Point> corners;
    const float* colour;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* why = "";
        ASSERT_TRUE(OpenGlTestWindow(512, 512, gl, &why)) << why;
        // An oblique orthographic view, so that no face plane is seen edge-on.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-Reach, Reach, -Reach, Reach, -Reach, Reach);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glRotated(37.0, 1.0, 2.0, 3.0);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    void TearDown() override {
        glPopMatrix();
        CloseGlTestWindow(gl);
    }

    std::vector<FedPolygon> ReadBack() {
        std::vector<GLfloat> buffer(200000);
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
        glRenderMode(GL_FEEDBACK);
        glCallList(SceneList);
        const GLint used = glRenderMode(GL_RENDER);
        EXPECT_GE(used, 0) << "feedback buffer overflowed";
        std::vector<FedPolygon> polygons;
        for (GLint i = 0; i < used;) {
            const int token = static_cast<int>(buffer[i++]);
            if (token != GL_POLYGON_TOKEN) {
                ADD_FAILURE() << "unexpected feedback token " << token;
                break;
            }
            FedPolygon polygon{};
            const int count = static_cast<int>(buffer[i++]);
            for (int v = 0; v < count; ++v, i += 7) {  // x y z r g b a
                polygon.corners.push_back({buffer[i], buffer[i + 1], buffer[i + 2]});
                for (int c = 0; c < 3; ++c) {
                    polygon.colour[c] = buffer[i + 3 + c];
                }
            }
            polygons.push_back(polygon);
        }
        return polygons;
    }

    Point Project(const double world[3]) {
        Point p{};
        gluProject(world[0], world[1], world[2], modelview, projection, viewport, &p.x, &p.y, &p.z);
        return p;
    }
    Point Project(const float world[3]) {
        const double widened[3] = {world[0], world[1], world[2]};
        return Project(widened);
    }

    // The polygons the list must hold for the current TileFlags, in order.
    std::vector<ExpectedPolygon> Expected() {
        std::vector<ExpectedPolygon> expected;
        if (TileFlags[0] != 0) {
            for (int face = 0; face < FaceCount; ++face) {
                ExpectedPolygon polygon{{}, FaceColors[face]};
                for (int corner = 0; corner < 3; ++corner) {
                    polygon.corners.push_back(Project(IcosaVertices[FaceTable[face].vertex[corner]]));
                }
                expected.push_back(polygon);
            }
        }
        for (int tile = 1; tile < TileCount; ++tile) {
            if (TileFlags[tile] == 0) {
                continue;
            }
            const int corners = TileTable[tile - 1].side[3] != 0 ? 4 : 3;
            for (int j = 0; j < ArrangementCount; ++j) {
                ExpectedPolygon polygon{{}, FaceColors[ArrangementTable[j].entry[0].id]};
                for (int corner = 0; corner < corners; ++corner) {
                    polygon.corners.push_back(Project(TileVertices[j][tile][corner]));
                }
                expected.push_back(polygon);
            }
        }
        return expected;
    }

    GlTestWindow gl;
    double modelview[16]{};
    double projection[16]{};
    GLint viewport[4]{};
};

int MatchCorner(const Point& p, const std::vector<Point>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (std::abs(p.x - corners[i].x) < CornerTolerance &&
            std::abs(p.y - corners[i].y) < CornerTolerance &&
            std::abs(p.z - corners[i].z) < 1e-4) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// GL may hand a quadrilateral back as two triangles; either way the pieces
// of one expected polygon use only its corners, all of them, in its colour.
void ExpectSameScene(const std::vector<FedPolygon>& fed, const std::vector<ExpectedPolygon>& expected) {
    std::size_t next = 0;
    for (std::size_t e = 0; e < expected.size(); ++e) {
        const ExpectedPolygon& want = expected[e];
        unsigned covered = 0;
        const unsigned all = (1u << want.corners.size()) - 1;
        while (covered != all) {
            ASSERT_LT(next, fed.size()) << "list ends before polygon " << e;
            const FedPolygon& piece = fed[next++];
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(piece.colour[c], want.colour[c], ColourTolerance) << "polygon " << e;
            }
            for (const Point& p : piece.corners) {
                const int corner = MatchCorner(p, want.corners);
                ASSERT_GE(corner, 0) << "polygon " << e << " has a corner that is not its own";
                covered |= 1u << corner;
            }
        }
    }
    EXPECT_EQ(next, fed.size()) << "the list holds more than the selection";
}

struct SelectionCase {
    const char* letters;
    std::size_t polygons;  // before GL splits quadrilaterals
};

// Mesa 22's feedback of a called list loses quadrilateral blocks that share
// the list with triangle blocks, and crashes on lists of many blocks, though
// it draws them right. So each case here holds blocks of one kind, at most
// three; mixed and full lists are judged by pixels in the frame tests.
const SelectionCase Selections[] = {
    // letters   polygons
    {"A",        20},
    {"",         0},
    {"E",        60},  // "3", a quadrilateral tile
    {"C",        60},  // "2r", a triangle tile
    {"AHW",      20 + 2 * 60},
};

TEST_F(SceneTest, ListHoldsEverySelectedTileInEveryArrangement) {
    for (const SelectionCase& c : Selections) {
        SCOPED_TRACE(c.letters);
        SelectTiles(c.letters);
        const std::vector<ExpectedPolygon> expected = Expected();
        ASSERT_EQ(expected.size(), c.polygons);
        ExpectSameScene(ReadBack(), expected);
    }
}

TEST_F(SceneTest, EveryTileIsSixtyPolygonsOfItsShape) {
    for (int tile = 1; tile < TileCount; ++tile) {
        const char letters[] = {static_cast<char>('A' + tile), '\0'};
        SCOPED_TRACE(letters);
        SelectTiles(letters);
        const std::vector<ExpectedPolygon> expected = Expected();
        ASSERT_EQ(expected.size(), 60u);
        ExpectSameScene(ReadBack(), expected);
    }
}

TEST_F(SceneTest, EveryFacePlaneGetsThreeCopiesOfATile) {
    SelectTiles("C");
    int perColour[FaceCount] = {};
    for (const FedPolygon& polygon : ReadBack()) {
        for (int face = 0; face < FaceCount; ++face) {
            if (std::abs(polygon.colour[0] - FaceColors[face][0]) < ColourTolerance &&
                std::abs(polygon.colour[1] - FaceColors[face][1]) < ColourTolerance &&
                std::abs(polygon.colour[2] - FaceColors[face][2]) < ColourTolerance) {
                ++perColour[face];
            }
        }
    }
    for (int face = 0; face < FaceCount; ++face) {
        EXPECT_EQ(perColour[face], 3) << "face " << face;
    }
}

TEST_F(SceneTest, CompilingAgainReplacesThePreviousList) {
    SelectTiles("ABCDEFGHIJKLMNOPQRSTUVW");
    SelectTiles("E");
    SelectTiles("E");
    const std::vector<ExpectedPolygon> expected = Expected();
    ExpectSameScene(ReadBack(), expected);
}

}  // namespace
