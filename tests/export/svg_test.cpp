// The stellation diagram: well-formed SVG, every region of the face plane
// outlined and labelled, the selected ones filled, drawn to scale, each tile
// where the viewer draws it in that plane, seen from outside the solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "export/diagram_svg.h"
#include "geometry/arrangements.h"
#include "geometry/model.h"
#include "geometry/selection.h"
#include "geometry/tiles.h"
#include "tests/export/tool_run.h"
#include "tests/geometry/geometry_support.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A region of the diagram: its label and its corners on the page, in
// millimetres, x to the right and y down.
struct PageRegion {
    std::string tile;
    std::vector<double> x;
    std::vector<double> y;
};


std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    const char* at = text.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        numbers.push_back(std::strtod(at, &end));
        if (end == at) break;
        at = end;
        while (*at == ',' || *at == ' ') ++at;
    }
    return numbers;
}

std::vector<PageRegion> RegionsOfSvg(const std::string& svg) {
    std::vector<PageRegion> regions;
    for (std::size_t at = svg.find("<polygon "); at != std::string::npos; at = svg.find("<polygon ", at + 1)) {
        PageRegion region{Attribute(svg, at, "data-tile"), {}, {}};
        const std::vector<double> xy = Numbers(Attribute(svg, at, "points"));
        for (std::size_t k = 0; k + 1 < xy.size(); k += 2) {
            region.x.push_back(xy[k]);
            region.y.push_back(xy[k + 1]);
        }
        regions.push_back(region);
    }
    return regions;
}

// Shoelace area with x right and y down: positive when the corners run
// clockwise as the page is looked at.
double SignedArea(const PageRegion& region) {
    double twice = 0.0;
    const std::size_t n = region.x.size();
    for (std::size_t k = 0; k < n; ++k) {
        twice += region.x[k] * region.y[(k + 1) % n] - region.x[(k + 1) % n] * region.y[k];
    }
    return twice / 2.0;
}

std::array<double, 2> Centroid(const PageRegion& region) {
    std::array<double, 2> centre = {0.0, 0.0};
    for (std::size_t k = 0; k < region.x.size(); ++k) {
        centre[0] += region.x[k] / static_cast<double>(region.x.size());
        centre[1] += region.y[k] / static_cast<double>(region.y.size());
    }
    return centre;
}

using Point = std::array<double, 3>;

Point Minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double DotOf(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point CrossOf(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Point Unit(const Point& a) {
    const double length = std::sqrt(DotOf(a, a));
    return {a[0] / length, a[1] / length, a[2] / length};
}
Point Vertex(int v) { return {IcosaVertices[v][0], IcosaVertices[v][1], IcosaVertices[v][2]}; }

// The face plane as a person holding the paper model sees it from outside:
// the outward normal towards the eye, the face's first vertex straight up
// from its centre, the icosahedron's edge `edge` millimetres long.
struct Paper {
    Point centre;
    Point right;
    Point up;
    double millimetres;  // per model unit

    PageRegion Draw(const std::string& tile, const std::vector<Point>& corners) const {
        PageRegion region{tile, {}, {}};
        for (const Point& p : corners) {
            region.x.push_back(DotOf(Minus(p, centre), right) * millimetres);
            region.y.push_back(-DotOf(Minus(p, centre), up) * millimetres);
        }
        return region;
    }
};

Paper PaperOf(int face, double edge) {
    const FaceEntry& entry = FaceTable[face];
    const Point a = Vertex(entry.vertex[0]);
    const Point b = Vertex(entry.vertex[1]);
    const Point c = Vertex(entry.vertex[2]);
    Paper paper{};
    paper.centre = {(a[0] + b[0] + c[0]) / 3.0, (a[1] + b[1] + c[1]) / 3.0, (a[2] + b[2] + c[2]) / 3.0};
    // The corners run counter-clockwise seen from outside.
    const Point outward = Unit(CrossOf(Minus(b, a), Minus(c, a)));
    paper.up = Unit(Minus(a, paper.centre));
    // Right, up and towards the eye in the order of a right-handed frame.
    paper.right = CrossOf(paper.up, outward);
    paper.millimetres = edge / std::sqrt(DotOf(Minus(b, a), Minus(b, a)));
    return paper;
}

// Every region of the face's plane as the viewer draws it: the face from the
// icosahedron's vertices, each tile from its stored corners in the
// arrangements that put their base plane on this face.
std::vector<PageRegion> ExpectedRegions(int face, double edge) {
    const Paper paper = PaperOf(face, edge);
    std::vector<PageRegion> regions;
    std::vector<Point> own;
    for (const std::int8_t v : FaceTable[face].vertex) own.push_back(Vertex(v));
    regions.push_back(paper.Draw(TileLabels[0], own));
    for (int j = 0; j < ArrangementCount; ++j) {
        if (ArrangementTable[j].entry[0].id != face) continue;
        for (int tile = 1; tile < TileCount; ++tile) {
            std::vector<Point> corners;
            for (int k = 0; k < (IsQuadrilateralTile(tile) ? 4 : 3); ++k) {
                const float* p = TileVertices[j][tile][k];
                corners.push_back({p[0], p[1], p[2]});
            }
            regions.push_back(paper.Draw(TileLabels[tile], corners));
        }
    }
    return regions;
}

struct Box {
    double left = 1e300;
    double top = 1e300;
    double right = -1e300;
    double bottom = -1e300;
};

Box BoxOf(const std::vector<PageRegion>& regions, const std::array<double, 2>& origin) {
    Box box;
    for (const PageRegion& region : regions) {
        for (std::size_t k = 0; k < region.x.size(); ++k) {
            box.left = std::min(box.left, region.x[k] - origin[0]);
            box.right = std::max(box.right, region.x[k] - origin[0]);
            box.top = std::min(box.top, region.y[k] - origin[1]);
            box.bottom = std::max(box.bottom, region.y[k] - origin[1]);
        }
    }
    return box;
}

class SvgExportTest : public ::testing::Test {
protected:
    std::string Diagram(const std::vector<std::string>& arguments) {
        const ToolRun run = RunTool(arguments, folder.Path(""));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ReadFile(folder.Path(arguments.back()));
    }
    ScratchFolder folder;
};

TEST_F(SvgExportTest, EveryRegionIsOutlinedAndLabelledAndTheSelectedAreFilled) {
    ASSERT_NE(RunProgram({"xmllint", "--version"}).exitCode, NotFound) << "xmllint is not installed (scripts/setup)";
    const struct {
        std::vector<std::string> arguments;
        int filled;
    } cases[] = {
        {{"--preset", "24", "d.svg"}, 8 * 3},        // 4r 4l 6r 6l 9r 9l 10r 10l, three copies each
        {{"--tiles", "0,1", "d.svg"}, 1 + 3},        // the face itself once, tile 1 three times
        {{"--preset", "8", "--face", "0", "d.svg"}, 3 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const std::string svg = Diagram(c.arguments);
        const ToolRun lint = RunProgram({"xmllint", "--noout", folder.Path("d.svg")});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        EXPECT_EQ(Occurrences(svg, "<polygon "), 67);
        EXPECT_EQ(Occurrences(svg, "<text "), 67);
        EXPECT_EQ(Occurrences(svg, "fill=\"none\""), 67 - c.filled);
        EXPECT_EQ(Occurrences(svg, "data-tile=\"14\""), 3);
        EXPECT_EQ(Occurrences(svg, "data-tile=\"0\""), 1);
    }
    // The default plane is face 13, filled in its orange; face 0 is white.
    EXPECT_EQ(Occurrences(Diagram({"--preset", "24", "d.svg"}), "fill=\"#ff8000\""), 24);
    EXPECT_EQ(Occurrences(Diagram({"--preset", "24", "--face", "0", "d.svg"}), "fill=\"#ffffff\""), 24);
}

// The face itself is an equilateral triangle whose sides are the
// icosahedron's edge: --edge-mm long, in a drawing measured in millimetres.
TEST_F(SvgExportTest, EdgeOfTheFaceIsTheGivenLengthInMillimetres) {
    for (const double edge : {50.0, 30.0, 12.5}) {
        SCOPED_TRACE(edge);
        const std::string svg = Diagram({"--preset", "1", "--edge-mm", std::to_string(edge), "d.svg"});
        EXPECT_NE(svg.find("width=\""), std::string::npos);
        EXPECT_NE(svg.find("mm\" height=\""), std::string::npos);
        const std::size_t face = svg.find("data-tile=\"0\"");
        ASSERT_NE(face, std::string::npos);
        const std::size_t points = svg.find("points=\"", face) + 8;
        std::vector<double> xy;
        const char* at = svg.c_str() + points;
        for (int i = 0; i < 6; ++i) {
            char* end = nullptr;
            xy.push_back(std::strtod(at, &end));
            at = end + 1;  // past the comma or the space
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t next = (k + 1) % 3;
            EXPECT_NEAR(std::hypot(xy[2 * next] - xy[2 * k], xy[2 * next + 1] - xy[2 * k + 1]), edge, 0.002);
        }
    }
}

class SvgGeometryTest : public SvgExportTest {
protected:
    void SetUp() override { EnsureGeometryBuilt(); }
};

// A face plane outside the model's twenty is no drawing, rather than a read
// outside the tables (the command line refuses such a face before).
TEST_F(SvgGeometryTest, OnlyTheTwentyFacePlanesAreDrawn) {
    std::array<unsigned char, TileCount> flags{};
    flags[0] = 1;
    for (const int face : {-1, FaceCount, 1000}) EXPECT_EQ(DiagramSvg(flags, face, 50.0), "") << face;
    for (const int face : {0, FaceCount - 1}) {
        EXPECT_EQ(Occurrences(DiagramSvg(flags, face, 50.0), "<polygon "), 67) << face;
    }
}

// Tiles 1, 2r and 14 in each of their three places: the corners run the same
// way round as the viewer's (a mirrored diagram would reverse every one and
// put 2r where 2l belongs), each copy centred where the viewer's is, all
// measured from the face's centre on the page.
TEST_F(SvgGeometryTest, TilesHaveTheViewersHandednessAndPlace) {
    const struct {
        std::vector<std::string> arguments;
        int face;
        double edge;
    } cases[] = {
        {{"--preset", "1", "d.svg"}, 13, 50.0},
        {{"--preset", "1", "--face", "0", "--edge-mm", "30", "d.svg"}, 0, 30.0},
        {{"--preset", "1", "--face", "7", "--edge-mm", "12.5", "d.svg"}, 7, 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const std::vector<PageRegion> drawn = RegionsOfSvg(Diagram(c.arguments));
        const std::vector<PageRegion> expected = ExpectedRegions(c.face, c.edge);
        const auto face = std::find_if(drawn.begin(), drawn.end(), [](const PageRegion& r) { return r.tile == "0"; });
        ASSERT_NE(face, drawn.end());
        const std::array<double, 2> origin = Centroid(*face);
        for (const char* label : {"0", "1", "2r", "14"}) {
            SCOPED_TRACE(label);
            std::vector<PageRegion> want;
            std::copy_if(expected.begin(), expected.end(), std::back_inserter(want),
                         [&](const PageRegion& r) { return r.tile == label; });
            ASSERT_EQ(want.size(), std::string(label) == "0" ? 1U : 3U);
            int found = 0;
            for (const PageRegion& region : drawn) {
                if (region.tile != label) continue;
                ++found;
                const std::array<double, 2> centre = Centroid(region);
                // The copy of the viewer's tile at this place on the page.
                const auto same = std::find_if(want.begin(), want.end(), [&](const PageRegion& w) {
                    const std::array<double, 2> wanted = Centroid(w);
                    return std::hypot(wanted[0] - (centre[0] - origin[0]), wanted[1] - (centre[1] - origin[1])) < 0.01;
                });
                ASSERT_NE(same, want.end()) << "no " << label << " of the viewer's is centred at ("
                                            << centre[0] - origin[0] << ", " << centre[1] - origin[1] << ")";
                const double area = SignedArea(*same);
                EXPECT_NEAR(SignedArea(region), area, 1e-3 * std::fabs(area) + 0.01);
            }
            EXPECT_EQ(found, static_cast<int>(want.size()));
        }
    }
}

// The page is the drawing and a margin around it: the drawing grows with
// --edge-mm in proportion, the margin stays, and one unit of the drawing is
// one millimetre of paper.
TEST_F(SvgGeometryTest, PageIsTheDrawingToScaleWithAFixedMargin) {
    double margin = -1.0;
    for (const double edge : {50.0, 30.0, 12.5}) {
        SCOPED_TRACE(edge);
        const std::string svg = Diagram({"--preset", "1", "--edge-mm", std::to_string(edge), "d.svg"});
        const std::size_t root = svg.find("<svg ");
        ASSERT_NE(root, std::string::npos);
        const std::vector<double> width = Numbers(Attribute(svg, root, "width"));
        const std::vector<double> height = Numbers(Attribute(svg, root, "height"));
        const std::vector<double> view = Numbers(Attribute(svg, root, "viewBox"));
        ASSERT_EQ(view.size(), 4U);
        EXPECT_NE(Attribute(svg, root, "width").find("mm"), std::string::npos);
        EXPECT_NE(Attribute(svg, root, "height").find("mm"), std::string::npos);
        EXPECT_DOUBLE_EQ(width.at(0), view[2]);
        EXPECT_DOUBLE_EQ(height.at(0), view[3]);

        const std::vector<PageRegion> drawn = RegionsOfSvg(svg);
        ASSERT_EQ(drawn.size(), 67U);
        const auto face = std::find_if(drawn.begin(), drawn.end(), [](const PageRegion& r) { return r.tile == "0"; });
        ASSERT_NE(face, drawn.end());
        const std::array<double, 2> origin = Centroid(*face);
        const Box seen = BoxOf(drawn, origin);
        const Box wanted = BoxOf(ExpectedRegions(13, edge), {0.0, 0.0});
        EXPECT_NEAR(seen.left, wanted.left, 0.002);
        EXPECT_NEAR(seen.right, wanted.right, 0.002);
        EXPECT_NEAR(seen.top, wanted.top, 0.002);
        EXPECT_NEAR(seen.bottom, wanted.bottom, 0.002);

        // The same margin on every side, and at every scale.
        const double left = seen.left - (view[0] - origin[0]);
        const double top = seen.top - (view[1] - origin[1]);
        const double right = view[0] + view[2] - origin[0] - seen.right;
        const double bottom = view[1] + view[3] - origin[1] - seen.bottom;
        EXPECT_GT(left, 0.0);
        EXPECT_NEAR(top, left, 0.002);
        EXPECT_NEAR(right, left, 0.002);
        EXPECT_NEAR(bottom, left, 0.002);
        if (margin >= 0.0) {
            EXPECT_NEAR(left, margin, 0.002);
        }
        margin = left;
        // So the page, beside the margins, is the drawing's own size.
        EXPECT_NEAR(view[2] - 2 * left, wanted.right - wanted.left, 0.004);
        EXPECT_NEAR(view[3] - 2 * left, wanted.bottom - wanted.top, 0.004);
    }
}

}  // namespace
