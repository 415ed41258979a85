// Cutting the surface into pieces: every piece lies flat, its faces meeting
// along its folds and never over one another, and fits the paper it is cut
// for; a join that would not fit is left a cut.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/net/net_fixtures.h"

namespace {

// Each face's facets where its piece lays them.
std::vector<std::vector<Point2>> PlacedParts(const NetSurface& surface, const NetCutting& cutting, int face) {
    std::vector<std::vector<Point2>> parts;
    for (const std::vector<Point2>& part : surface.faces[face].convexParts) {
        parts.push_back(Moved(cutting.placement[face], part));
    }
    return parts;
}

void ExpectFlatPieces(const NetSurface& surface, const NetCutting& cutting, const NetPaperRoom& room) {
    const int faces = static_cast<int>(surface.faces.size());
    for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) {
        if (!cutting.fold[e]) continue;
        const NetEdge& edge = surface.edges[e];
        ASSERT_EQ(cutting.pieceOfFace[edge.faces[0]], cutting.pieceOfFace[edge.faces[1]]) << "fold " << e;
        for (const int v : edge.vertices) {
            const Point2 a = PlacedCorner(surface, cutting, edge.faces[0], v);
            const Point2 b = PlacedCorner(surface, cutting, edge.faces[1], v);
            ASSERT_LT(std::hypot(a.x - b.x, a.y - b.y), 1e-6) << "the faces of fold " << e << " part at vertex " << v;
        }
    }
    std::vector<std::vector<Point2>> hulls(cutting.pieces);
    for (int f = 0; f < faces; ++f) {
        for (const Point2& p : Moved(cutting.placement[f], surface.faces[f].flat))
            hulls[cutting.pieceOfFace[f]].push_back(p);
        for (int g = f + 1; g < faces; ++g) {
            if (cutting.pieceOfFace[f] != cutting.pieceOfFace[g]) continue;
            for (const std::vector<Point2>& p : PlacedParts(surface, cutting, f)) {
                for (const std::vector<Point2>& q : PlacedParts(surface, cutting, g)) {
                    ASSERT_FALSE(ConvexOverlap(p, q)) << "faces " << f << " and " << g << " of one piece overlap";
                }
            }
        }
    }
    for (const std::vector<Point2>& hull : hulls) {
        double turn = 0.0;
        EXPECT_TRUE(
            BestTurnToFit(ConvexHull(hull), room.width - 2.0 * room.tabReach, room.height - 2.0 * room.tabReach, turn));
    }
}

// Solids whose corners gather more than a full turn of paper (8, 26, 59)
// offer joins that would lay a face over another; the icosahedron's do not.
TEST(NetUnfoldTest, EveryCuttingLiesFlatWithoutOverlapAndFits) {
    for (const char* caption : {"1: A", "8: H", "26: Ef1g1", "47: Ef1r", "59: Ef1rf2g2"}) {
        SCOPED_TRACE(caption);
        const NetSurface surface = PresetSurface(caption, 30.0);
        const std::vector<NetSymmetry> symmetries = SurfaceSymmetries(surface);
        for (const std::vector<int>& group : CuttingGroups(symmetries)) {
            for (const FoldOrder order : FoldOrders) {
                const NetCutting cutting = CutSurface(surface, symmetries, group, A4Room, order);
                ASSERT_NO_FATAL_FAILURE(ExpectFlatPieces(surface, cutting, A4Room));
            }
        }
    }
}

// Paper that holds one triangle of the icosahedron with its tabs but not
// two side by side: no join fits, and every edge stays a cut.
TEST(NetUnfoldTest, JoinThatDoesNotFitThePaperIsLeftACut) {
    const NetSurface surface = PresetSurface("1: A", 50.0);
    const std::vector<NetSymmetry> symmetries = SurfaceSymmetries(surface);
    const double triangleHeight = 50.0 * std::sqrt(3.0) / 2.0;
    const NetPaperRoom narrow{50.0 + 2.0 * TabHeight + 1.0, triangleHeight + 2.0 * TabHeight + 1.0, TabHeight};
    const NetCutting cutting = CutSurface(surface, symmetries, {0}, narrow, FoldOrder::Longest);
    EXPECT_EQ(cutting.pieces, 20);
    for (const bool fold : cutting.fold) EXPECT_FALSE(fold);
    // Twice as wide, a rhombus of two triangles fits: the same cutting joins.
    const NetPaperRoom wide{2.0 * 50.0 + 2.0 * TabHeight, narrow.height, TabHeight};
    EXPECT_LT(CutSurface(surface, symmetries, {0}, wide, FoldOrder::Longest).pieces, 20);
}

}  // namespace
