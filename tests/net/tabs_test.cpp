// The glue tabs chosen for a cutting: every cut tabbed unless listed as
// untabbed, no tab on its own piece's faces or tabs, none overlapping
// another glued under the same face, and, decided per cut class, alike on
// every copy a drawing stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tests/net/net_fixtures.h"

namespace {

// A cutting as the net chooses it for A4: the first of the symmetric ones
// that the tests of the cutting use.
struct Cut {
    NetSurface surface;
    std::vector<NetSymmetry> symmetries;
    NetCutting cutting;
    NetKinds kinds;
};

Cut CutPreset(const char* caption, std::size_t group, FoldOrder order = FoldOrder::Longest) {
    Cut cut{PresetSurface(caption, 50.0), {}, {}, {}};
    cut.symmetries = SurfaceSymmetries(cut.surface);
    const std::vector<std::vector<int>> groups = CuttingGroups(cut.symmetries);
    cut.cutting = CutSurface(cut.surface, cut.symmetries, groups[std::min(group, groups.size() - 1)], A4Room, order);
    cut.kinds = FindKinds(cut.surface, cut.symmetries, cut.cutting);
    return cut;
}

double Area(const std::vector<Point2>& polygon) { return std::fabs(PolygonArea(polygon)); }

// Where a tab's foot starts and ends along its cut, from the start of the
// run as its side runs it.
std::array<double, 2> Foot(const NetSurface& surface, const NetTabs& tabs, int edge, int side) {
    const std::vector<Point2>& tab = tabs.shape[edge][side];
    if (tab.empty()) return {-1.0, -1.0};
    const NetEdge& run = surface.edges[edge];
    const Point2 start =
        FlatCorner(surface.faces[run.faces[side]], side == 0 ? run.vertices.front() : run.vertices.back());
    const auto from = [&](Point2 p) { return std::hypot(p.x - start.x, p.y - start.y); };
    return {from(tab.front()), from(tab.back())};
}

void ExpectTabsHoldTheirRules(const Cut& cut, const NetTabs& tabs) {
    const NetSurface& surface = cut.surface;
    const int edgeCount = static_cast<int>(surface.edges.size());
    std::vector<std::vector<std::vector<Point2>>> onPiece(cut.cutting.pieces);
    std::vector<std::vector<std::pair<int, std::vector<Point2>>>> underFace(surface.faces.size());
    for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
        for (const std::vector<Point2>& part : surface.faces[f].convexParts)
            onPiece[cut.cutting.pieceOfFace[f]].push_back(Moved(cut.cutting.placement[f], part));
    }
    for (int e = 0; e < edgeCount; ++e) {
        const bool listed = std::find(tabs.untabbed.begin(), tabs.untabbed.end(), e) != tabs.untabbed.end();
        const bool tabbed = !tabs.shape[e][0].empty() || !tabs.shape[e][1].empty();
        if (cut.cutting.fold[e]) {
            EXPECT_FALSE(tabbed || listed) << "fold " << e;
            continue;
        }
        EXPECT_NE(tabbed, listed) << "cut " << e;
        for (int side = 0; side < 2; ++side) {
            const std::vector<Point2>& tab = tabs.shape[e][side];
            if (tab.empty()) continue;
            EXPECT_GT(Area(tab), 0.5) << "cut " << e;
            const int face = surface.edges[e].faces[side];
            const std::vector<Point2> onPaper = Moved(cut.cutting.placement[face], tab);
            for (const std::vector<Point2>& other : onPiece[cut.cutting.pieceOfFace[face]])
                ASSERT_FALSE(ConvexOverlap(onPaper, other)) << "tab of cut " << e << " on its piece";
            onPiece[cut.cutting.pieceOfFace[face]].push_back(onPaper);
            const std::vector<Point2> under = TabUnderFace(surface, e, side, tab);
            for (const auto& [other, shape] : underFace[surface.edges[e].faces[1 - side]])
                ASSERT_FALSE(ConvexOverlap(under, shape)) << "tabs of cuts " << e << " and " << other;
            underFace[surface.edges[e].faces[1 - side]].push_back({e, under});
        }
    }
}

TEST(NetTabsTest, EveryCutTabbedOrListedAndNoTabsOverlap) {
    // Presets whose tabs crowded one another under a face, or found no room
    // on the side first offered.
    for (const char* caption : {"1: A", "3: C", "47: Ef1r", "52: De2f1rf2", "55: De2f1rf2g1", "59: Ef1rf2g2"}) {
        for (const std::size_t group : {std::size_t{0}, std::size_t{99}}) {
            SCOPED_TRACE(std::string(caption) + " group " + std::to_string(group));
            const Cut cut = CutPreset(caption, group);
            if (cut.surface.faces.empty()) continue;
            for (const bool everyCut : {false, true}) {
                const NetTabs tabs = ChooseTabs(cut.surface, cut.symmetries, cut.cutting, cut.kinds, everyCut);
                ExpectTabsHoldTheirRules(cut, tabs);
                EXPECT_LT(tabs.untabbed.size(), 4U);
            }
        }
    }
}

// A cut is left untabbed only where no tab fits on either side: not the
// lowest whole tab, however narrow, nor any half, even once every other
// tab is placed (which only takes room away).
TEST(NetTabsTest, ACutIsLeftUntabbedOnlyWhereNoTabFitsEitherSide) {
    int untabbed = 0;
    // Every cutting the net chooses from: some leave cuts that no tab fits.
    for (const char* caption : {"35: De1f1r", "53: Ef1rf2"}) {
        const std::size_t groups = CuttingGroups(SurfaceSymmetries(PresetSurface(caption, 50.0))).size();
        for (std::size_t index = 0; index < groups * 3; ++index) {
            const std::size_t group = index / 3;
            const FoldOrder order = FoldOrders[index % 3];
            SCOPED_TRACE(std::string(caption) + " cutting " + std::to_string(index));
            const Cut cut = CutPreset(caption, group, order);
            const NetSurface& surface = cut.surface;
            const NetTabs tabs = ChooseTabs(surface, cut.symmetries, cut.cutting, cut.kinds, true);
            ExpectTabsHoldTheirRules(cut, tabs);
            std::vector<std::vector<std::vector<Point2>>> onPiece(cut.cutting.pieces);
            std::vector<std::vector<std::vector<Point2>>> underFace(surface.faces.size());
            for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
                for (const std::vector<Point2>& part : surface.faces[f].convexParts)
                    onPiece[cut.cutting.pieceOfFace[f]].push_back(Moved(cut.cutting.placement[f], part));
            }
            for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) {
                for (int side = 0; side < 2; ++side) {
                    if (tabs.shape[e][side].empty()) continue;
                    const int face = surface.edges[e].faces[side];
                    onPiece[cut.cutting.pieceOfFace[face]].push_back(
                        Moved(cut.cutting.placement[face], tabs.shape[e][side]));
                    underFace[surface.edges[e].faces[1 - side]].push_back(
                        TabUnderFace(surface, e, side, tabs.shape[e][side]));
                }
            }
            const auto overlapsAny = [](const std::vector<Point2>& shape,
                                        const std::vector<std::vector<Point2>>& taken) {
                return std::any_of(taken.begin(), taken.end(),
                                   [&](const std::vector<Point2>& other) { return ConvexOverlap(shape, other); });
            };
            for (const int e : tabs.untabbed) {
                ++untabbed;
                for (int side = 0; side < 2; ++side) {
                    const int face = surface.edges[e].faces[side];
                    for (const TabSpan span :
                         {WholeRun, TabSpan{0.15, 0.85}, TabSpan{0.3, 0.7}, FirstHalf, SecondHalf, CentredHalf}) {
                        // A lower tab lies inside a higher one over the same span.
                        const std::vector<Point2> tab = TabShape(surface, e, side, span, TabHeight / 4.0);
                        if (tab.empty()) continue;
                        const bool blocked = overlapsAny(Moved(cut.cutting.placement[face], tab),
                                                         onPiece[cut.cutting.pieceOfFace[face]]) ||
                                             overlapsAny(TabUnderFace(surface, e, side, tab),
                                                         underFace[surface.edges[e].faces[1 - side]]);
                        EXPECT_TRUE(blocked) << "cut " << e << " side " << side << " from " << span.start;
                    }
                }
            }
        }
    }
    EXPECT_GT(untabbed, 0);  // the rule was put to the test
}

// Decided per cut class, a symmetry of the cutting takes each tab onto a tab
// of the same size: the piece drawn once stands for its copies.
TEST(NetTabsTest, ACutClassIsTabbedAlikeOnEveryCopy) {
    // Rotations and reflections, cut classes whose sides a symmetry swaps,
    // and (with every cutting the net chooses from) half tabs on copies
    // turned over.
    for (const char* caption : {"1: A", "7: G", "17: g2", "47: Ef1r", "9: e1", "16: f2"}) {
        const std::size_t groups = CuttingGroups(SurfaceSymmetries(PresetSurface(caption, 50.0))).size();
        for (std::size_t index = 0; index < groups * 3; ++index) {
            SCOPED_TRACE(std::string(caption) + " cutting " + std::to_string(index));
            const Cut cut = CutPreset(caption, index / 3, FoldOrders[index % 3]);
            const NetTabs tabs = ChooseTabs(cut.surface, cut.symmetries, cut.cutting, cut.kinds, false);
            ExpectTabsHoldTheirRules(cut, tabs);
            for (int e = 0; e < static_cast<int>(cut.surface.edges.size()); ++e) {
                if (cut.cutting.fold[e]) continue;
                for (const int s : cut.kinds.symmetries) {
                    const NetSymmetry& symmetry = cut.symmetries[s];
                    const int image = symmetry.edgeImage[e];
                    for (int side = 0; side < 2; ++side) {
                        const int face = symmetry.faceImage[cut.surface.edges[e].faces[side]];
                        const int imageSide = cut.surface.edges[image].faces[0] == face ? 0 : 1;
                        EXPECT_NEAR(Area(tabs.shape[e][side]), Area(tabs.shape[image][imageSide]), 1e-6)
                            << "cut " << e << " onto " << image;
                        // Along the cut too: a reflection runs it the other way.
                        const std::array<double, 2> foot = Foot(cut.surface, tabs, e, side);
                        const std::array<double, 2> imageFoot = Foot(cut.surface, tabs, image, imageSide);
                        const double length = cut.surface.edges[e].length;
                        const std::array<double, 2> expected =
                            symmetry.rotation ? foot : std::array<double, 2>{length - foot[1], length - foot[0]};
                        if (tabs.shape[e][side].empty()) continue;
                        EXPECT_NEAR(imageFoot[0], expected[0], 1e-6) << "cut " << e << " onto " << image;
                        EXPECT_NEAR(imageFoot[1], expected[1], 1e-6) << "cut " << e << " onto " << image;
                    }
                }
            }
        }
    }
}

}  // namespace
