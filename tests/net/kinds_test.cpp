// Kinds and cut sets: a symmetry of the cutting takes cuts onto cuts of the
// same number and a tab onto a tab, so that one drawing of a kind, with its
// numbers and tabs, stands for every copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/net/net_fixtures.h"

namespace {

// The face that carries edge e's tab, or -1 for a fold or a tab in halves.
int TabbedFace(const NetSurface& surface, const NetKinds& kinds, int e) {
    const int side = kinds.tabSide[e];
    return side == 0 || side == 1 ? surface.edges[e].faces[side] : -1;
}

TEST(NetKindsTest, SymmetricCutsShareNumberAndTabSide) {
    // Chiral (47) and not; a whole group of 60, and the cutting chosen for
    // the paper.
    for (const char* caption : {"1: A", "8: H", "47: Ef1r", "59: Ef1rf2g2"}) {
        SCOPED_TRACE(caption);
        const NetSurface surface = PresetSurface(caption, 30.0);
        const std::vector<NetSymmetry> symmetries = SurfaceSymmetries(surface);
        for (const std::vector<int>& group : CuttingGroups(symmetries)) {
            const NetCutting cutting = CutSurface(surface, symmetries, group, A4Room, FoldOrder::Longest);
            const NetKinds kinds = FindKinds(surface, symmetries, cutting);
            EXPECT_EQ(std::accumulate(kinds.copies.begin(), kinds.copies.end(), 0), cutting.pieces);
            // Every rotation the cutting was made with keeps its folds.
            for (const int s : group)
                EXPECT_NE(std::find(kinds.symmetries.begin(), kinds.symmetries.end(), s), kinds.symmetries.end());
            for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) {
                ASSERT_EQ(kinds.cutClass[e] < 0, cutting.fold[e]) << "edge " << e;
                if (cutting.fold[e]) continue;
                ASSERT_TRUE(kinds.tabSide[e] == 0 || kinds.tabSide[e] == 1 || kinds.tabSide[e] == BothHalves);
                for (const int s : kinds.symmetries) {
                    const NetSymmetry& symmetry = symmetries[s];
                    const int image = symmetry.edgeImage[e];
                    ASSERT_FALSE(cutting.fold[image]);
                    ASSERT_EQ(kinds.cutClass[image], kinds.cutClass[e]) << "edge " << e << " to " << image;
                    ASSERT_EQ(kinds.tabSide[image] == BothHalves, kinds.tabSide[e] == BothHalves);
                    const int tabbed = TabbedFace(surface, kinds, e);
                    if (tabbed >= 0) {
                        ASSERT_EQ(TabbedFace(surface, kinds, image), symmetry.faceImage[tabbed]);
                    }
                }
            }
            for (int piece = 0; piece < cutting.pieces; ++piece) {
                const int kind = kinds.kindOfPiece[piece];
                ASSERT_GE(kind, 0);
                ASSERT_EQ(kinds.kindOfPiece[kinds.representative[kind]], kind);
            }
        }
    }
}

// Half a tab on each side only where a symmetry swaps the cut's two sides:
// the icosahedron cut by the half turn about an edge's midpoint keeps that
// edge a cut whose sides change places.
TEST(NetKindsTest, TabsInHalvesOnlyWhereASymmetrySwapsTheSides) {
    const NetSurface surface = PresetSurface("1: A", 30.0);
    const std::vector<NetSymmetry> symmetries = SurfaceSymmetries(surface);
    const NetCutting allCut{std::vector<bool>(surface.edges.size(), false),
                            [&] {
                                std::vector<int> pieces(surface.faces.size());
                                std::iota(pieces.begin(), pieces.end(), 0);
                                return pieces;
                            }(),
                            std::vector<Motion2>(surface.faces.size()), static_cast<int>(surface.faces.size())};
    const NetKinds kinds = FindKinds(surface, symmetries, allCut);
    // With every edge cut, all 120 symmetries keep the cutting, and the half
    // turns about the edges' midpoints swap each edge's sides.
    EXPECT_EQ(kinds.symmetries.size(), 120U);
    EXPECT_EQ(kinds.kinds, 1);
    for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) EXPECT_EQ(kinds.tabSide[e], BothHalves) << e;
    // Cut by the identity alone, no symmetry relates anything: whole tabs.
    NetCutting single = allCut;
    std::vector<NetSymmetry> identity(symmetries.begin(), symmetries.begin() + 1);
    const NetKinds alone = FindKinds(surface, identity, single);
    EXPECT_EQ(alone.kinds, 20);
    for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) EXPECT_NE(alone.tabSide[e], BothHalves) << e;
}

}  // namespace
