/*
 * Tests the walk that fills ArrangementTable with the solid's 60 rotations. Starting from the
 * identity arrangement copied from FaceTable, ApplyRotation applies the generators RotationP
 * (order 3) and RotationQ (order 5), and IsNewArrangement decides, from the leading vertex pair of
 * entry 0 alone, whether a result is stored. The fixture calls InitModelConstants before
 * generating, and several tests check FaceTable against a separate literal copy to show the walk
 * never writes through it. Other tests feed faulty, trivial or malformed generators to
 * GenerateArrangementsFrom and BuildGeometryFrom, pinning down overflow, early stop, rejection,
 * and when an overflow is reported relative to the tile corners.
 */
#include "geometry/arrangements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>

#include "geometry/tiles.h"
#include "tests/geometry/geometry_support.h"

namespace {

// The face table as the solid is described, kept apart from the program's own copy.
// clang-format off
const FaceEntry OriginalFaces[FaceCount] = {
    {{0, 8, 3}, 0},  {{3, 9, 0}, 1},   {{1, 10, 2}, 2},  {{2, 11, 1}, 3},  {{4, 0, 7}, 4},
    {{7, 1, 4}, 5},  {{5, 2, 6}, 6},   {{6, 3, 5}, 7},   {{8, 4, 11}, 8},  {{11, 5, 8}, 9},
    {{9, 6, 10}, 10}, {{10, 7, 9}, 11}, {{0, 4, 8}, 12},  {{0, 9, 7}, 13},  {{1, 11, 4}, 14},
    {{1, 7, 10}, 15}, {{2, 5, 11}, 16}, {{2, 10, 6}, 17}, {{3, 8, 5}, 18},  {{3, 6, 9}, 19},
};
// clang-format on

void ExpectFaceTableUntouched() {
    // Arrangement 0 is built from FaceTable, so a walk that wrote through it would change the
    // table; the literal copy is what catches that.
    for (int f = 0; f < FaceCount; ++f) {
        EXPECT_EQ(FaceTable[f], OriginalFaces[f]) << "face " << f;
    }
}

class Arrangements : public ::testing::Test {
protected:
    void SetUp() override {
        InitModelConstants();
        // 60 is 20 faces, each leading in 3 rotations about its own centre.
        ASSERT_EQ(GenerateArrangements(), ArrangementCount);
    }
};

TEST_F(Arrangements, WalkFillsAllSlotsInKnownOrder) {
    // Each id fills three consecutive slots: a stored arrangement is followed by its two images
    // under RotationP, which keep face 0 at position 0 and cycle its vertices. The order of the
    // triples pins down the walk's visiting order.
    const int entry0_ids[ArrangementCount] = {
        0,  0,  0,  1,  1,  1,  12, 12, 12, 18, 18, 18, 13, 13, 13, 19, 19, 19, 8,  8,
        8,  4,  4,  4,  7,  7,  7,  9,  9,  9,  11, 11, 11, 10, 10, 10, 14, 14, 14, 5,
        5,  5,  6,  6,  6,  16, 16, 16, 15, 15, 15, 17, 17, 17, 3,  3,  3,  2,  2,  2};
    for (int j = 0; j < ArrangementCount; ++j) {
        EXPECT_EQ(ArrangementTable[j].entry[0].id, entry0_ids[j]) << "arrangement " << j;
    }
    ExpectFaceTableUntouched();
    // Slot 0 is the identity, equal to FaceTable at every position.
    for (int f = 0; f < FaceCount; ++f) {
        EXPECT_EQ(ArrangementTable[0].entry[f], FaceTable[f]) << f;
    }
}

TEST_F(Arrangements, KnownEntries) {
    // Arrangement 1 is P applied once to the identity (face 0 turned to {8, 3, 0}, with face 12 at
    // position 1); arrangement 2 is P applied twice; arrangement 3 opens face 1's triple.
    const struct {
        int arrangement, position;
        FaceEntry expected;
    } rows[] = {
        {1, 0, {{8, 3, 0}, 0}},
        {1, 1, {{0, 4, 8}, 12}},
        {2, 0, {{3, 0, 8}, 0}},
        {3, 0, {{0, 3, 9}, 1}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ArrangementTable[row.arrangement].entry[row.position], row.expected)
            << "arrangement " << row.arrangement << " position " << row.position;
    }
}

TEST_F(Arrangements, EachFaceLeadsThreeTimesAndEveryRotationIsDistinct) {
    int leads[FaceCount] = {};
    std::set<std::pair<int, int>> pairs;
    for (int j = 0; j < ArrangementCount; ++j) {
        const FaceEntry& e = ArrangementTable[j].entry[0];
        ++leads[e.id];
        // An ordered pair of vertices from one face fixes a rotation, so 20 faces times 3 starting
        // vertices gives 60 pairs; 60 distinct pairs means 60 distinct arrangements.
        pairs.insert({e.vertex[0], e.vertex[1]});
        // Each id exactly once within the arrangement.
        bool seen[FaceCount] = {};
        for (int p = 0; p < FaceCount; ++p) {
            const int id = ArrangementTable[j].entry[p].id;
            // This is asserted before indexing seen, so that a bad id stops the test instead of
            // writing outside the array.
            ASSERT_TRUE(id >= 0 && id < FaceCount);
            EXPECT_FALSE(seen[id]) << "arrangement " << j << " repeats id " << id;
            seen[id] = true;
        }
    }
    for (int f = 0; f < FaceCount; ++f) {
        EXPECT_EQ(leads[f], 3) << "face " << f;
    }
    EXPECT_EQ(pairs.size(), 60u);
}

// Every arrangement must be a true rotation: position p's own vertices map,
// one for one, onto the vertices listed in entry p, by one vertex map shared
// by all 20 positions that keeps every distance and the handedness.
TEST_F(Arrangements, EveryArrangementIsARotationOfTheSolid) {
    for (int j = 0; j < ArrangementCount; ++j) {
        SCOPED_TRACE(j);
        // -1 marks a vertex whose image has not yet been fixed.
        int map[VertexCount];
        for (int& m : map) {
            m = -1;
        }
        for (int p = 0; p < FaceCount; ++p) {
            const FaceEntry& e = ArrangementTable[j].entry[p];
            // The entry lists the face its id names, turned but not reflected.
            const FaceEntry& face = FaceTable[e.id];
            bool cyclic = false;
            // Only the three cyclic shifts count: for face {0, 8, 3}, {8, 3, 0} passes, while {0,
            // 3, 8} (a reflected order) does not.
            for (int r = 0; r < 3; ++r) {
                cyclic = cyclic || (e.vertex[0] == face.vertex[r] &&
                                    e.vertex[1] == face.vertex[(r + 1) % 3] &&
                                    e.vertex[2] == face.vertex[(r + 2) % 3]);
            }
            EXPECT_TRUE(cyclic) << "position " << p;
            for (int v = 0; v < 3; ++v) {
                // The first position that mentions a vertex fixes its image, and every later
                // position sharing that vertex must agree, so one map serves all 20 positions.
                int& m = map[FaceTable[p].vertex[v]];
                if (m == -1) {
                    m = e.vertex[v];
                }
                EXPECT_EQ(m, e.vertex[v]) << "position " << p;
            }
        }
        // Equal dot products for every pair, including each vertex with itself, mean the map keeps
        // all lengths and angles; a reflection would pass this check too.
        for (int a = 0; a < VertexCount; ++a) {
            for (int b = 0; b < VertexCount; ++b) {
                const double before = Dot(IcosaVertices[a], IcosaVertices[b]);
                const double after = Dot(IcosaVertices[map[a]], IcosaVertices[map[b]]);
                EXPECT_NEAR(before, after, 1e-12) << a << ", " << b;
            }
        }
        double turned[3];
        double original[3];
        // Vertices 0, 4 and 8 form face 12; the product of the two signs is positive only if their
        // orientation survives the map, which rules out a reflection.
        Cross(IcosaVertices[map[0]], IcosaVertices[map[4]], IcosaVertices[map[8]], turned);
        Cross(IcosaVertices[0], IcosaVertices[4], IcosaVertices[8], original);
        EXPECT_GT(Dot(turned, IcosaVertices[map[0]]) * Dot(original, IcosaVertices[0]), 0.0);
    }
}

TEST(ApplyRotation, GeneratorsReturnToTheStartAfterTheirOrder) {
    const struct {
        const char* name;
        const Rotation* generator;
        int order;
    } generators[] = {{"P", &RotationP, 3}, {"Q", &RotationQ, 5}};
    Arrangement start{};
    for (int f = 0; f < FaceCount; ++f) {
        start.entry[f] = FaceTable[f];
    }
    for (const auto& g : generators) {
        SCOPED_TRACE(g.name);
        Arrangement current = start;
        for (int step = 1; step <= g.order; ++step) {
            Arrangement next{};
            ApplyRotation(current, *g.generator, next);
            current = next;
            EXPECT_EQ(current == start, step == g.order) << "after " << step << " steps";
        }
    }
}

TEST(ApplyRotation, PKeepsTheAxisFacesAndTurnsThem) {
    Arrangement start{};
    for (int f = 0; f < FaceCount; ++f) {
        start.entry[f] = FaceTable[f];
    }
    Arrangement turned{};
    ApplyRotation(start, RotationP, turned);
    // P keeps the faces at positions 0 and 2 in place and cycles their vertex lists: {0, 8, 3}
    // becomes {8, 3, 0}, and {1, 10, 2} becomes {2, 1, 10}.
    EXPECT_EQ(turned.entry[0], (FaceEntry{{8, 3, 0}, 0}));
    EXPECT_EQ(turned.entry[2].id, 2);
    EXPECT_EQ(turned.entry[2], (FaceEntry{{2, 1, 10}, 2}));
    // Source position 1 lands at 18 turned one place.
    EXPECT_EQ(turned.entry[18], (FaceEntry{{0, 3, 9}, 1}));
}

TEST_F(Arrangements, IsNewComparesOnlyTheFirstTwoVerticesOfEntryZero) {
    // lookalike keeps slot 7's leading pair but changes everything else, so it counts as new only
    // while count leaves slot 7 out: new for a count of 7, not new for 8. A negative count acts as
    // nothing stored, and a count past 60 reads no further than the table.
    Arrangement lookalike = ArrangementTable[7];
    // Everything but the first two vertex indices of entry 0 changed.
    lookalike.entry[0].vertex[2] = 11;
    lookalike.entry[0].id = 5;
    for (int p = 1; p < FaceCount; ++p) {
        lookalike.entry[p] = FaceTable[p];
    }
    Arrangement stranger = ArrangementTable[7];
    stranger.entry[0].vertex[1] = 5;  // (0, 5) leads no arrangement
    const struct {
        const char* name;
        const Arrangement* candidate;
        int count;
        bool expected;
    } rows[] = {
        {"nothing known yet", &lookalike, 0, true},
        {"negative count", &lookalike, -4, true},
        {"slot 7 not yet counted", &lookalike, 7, true},
        {"slot 7 counted", &lookalike, 8, false},
        {"all counted", &lookalike, 60, false},
        {"count past the table", &lookalike, 1000, false},
        {"unknown leading pair", &stranger, 60, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(IsNewArrangement(*row.candidate, row.count), row.expected) << row.name;
    }
}

// RotationP with the kept face left unturned: each triple then repeats one
// rotation three times, so the 60 slots fill before every rotation has been
// met and the walk finds a 61st.
void MakeUnturnedP(Rotation& unturned) {
    for (int k = 0; k < FaceCount; ++k) {
        unturned[k] = RotationP[k];
    }
    unturned[0].rotation = 0;
}

TEST(ArrangementWalk, OverflowIsReturnedAndTheTableKeepsSixty) {
    InitModelConstants();
    Rotation unturned;
    MakeUnturnedP(unturned);
    // The walk reports the overflow instead of storing a 61st arrangement; slot 0 is still the
    // identity.
    EXPECT_EQ(GenerateArrangementsFrom(unturned, RotationQ), ArrangementOverflow);
    ExpectFaceTableUntouched();
    for (int f = 0; f < FaceCount; ++f) {
        EXPECT_EQ(ArrangementTable[0].entry[f], FaceTable[f]);
    }
    // Every slot holds what the walk put there: triples of one leading entry.
    for (int j = 0; j < ArrangementCount; j += 3) {
        EXPECT_EQ(ArrangementTable[j].entry[0], ArrangementTable[j + 1].entry[0]) << j;
        EXPECT_EQ(ArrangementTable[j].entry[0], ArrangementTable[j + 2].entry[0]) << j;
    }
    // The real generators still produce the full group afterwards.
    EXPECT_EQ(GenerateArrangementsFrom(RotationP, RotationQ), ArrangementCount);
}

// The build reports an overflow while no tile corner has been computed from
// the table yet, then computes them all; the real generators report nothing.
int ReportsSeen = 0;
// NoteReport takes no arguments, so what it observes is kept in these globals.
bool CornersEmptyAtReport = false;

bool TileCornersEmpty() {
    // The four-dimensional float array is read as one flat run; all zeros means no corner has been
    // computed.
    const float* first = &TileVertices[0][0][0][0];
    const float* end = first + sizeof TileVertices / sizeof(float);
    return std::all_of(first, end, [](float x) { return x == 0.0f; });
}

void NoteReport() {
    ++ReportsSeen;
    CornersEmptyAtReport = TileCornersEmpty();
}

TEST(ArrangementWalk, BuildReportsAnOverflowBeforeTheCornersAndGoesOn) {
    InitModelConstants();
    Rotation unturned;
    MakeUnturnedP(unturned);
    const struct {
        const char* name;
        const Rotation* p;
        int reports;
    } rows[] = {
        {"faulty generators", &unturned, 1},
        {"the solid's generators", &RotationP, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clearing the corners first keeps corners from an earlier build or row from passing the
        // check.
        std::memset(TileVertices, 0, sizeof TileVertices);
        ReportsSeen = 0;
        CornersEmptyAtReport = false;
        BuildGeometryFrom(*row.p, RotationQ, NoteReport);
        EXPECT_EQ(ReportsSeen, row.reports);
        if (row.reports > 0) {
            EXPECT_TRUE(CornersEmptyAtReport);
        }
        EXPECT_FALSE(TileCornersEmpty()) << "the corners were not computed";
    }
    // Without a report the build still runs the walk and the corners.
    std::memset(TileVertices, 0, sizeof TileVertices);
    // With no callback, an overflow is simply not reported, and the corners are still computed.
    BuildGeometryFrom(unturned, RotationQ, nullptr);
    EXPECT_FALSE(TileCornersEmpty());
}

TEST(ArrangementWalk, SmallGroupStopsWhenNothingIsLeftToVisit) {
    InitModelConstants();
    Rotation identity;
    for (int k = 0; k < FaceCount; ++k) {
        // With P as the identity, each triple is one arrangement three times; Q's 5 turns give 5 ×
        // 3 = 15 slots, and the walk stops there instead of filling 60.
        identity[k] = {static_cast<std::int8_t>(k), 0};
    }
    // The identity with Q reaches only Q's five turns, each stored as a triple.
    EXPECT_EQ(GenerateArrangementsFrom(identity, RotationQ), 15);
    ExpectFaceTableUntouched();
}

TEST(ArrangementWalk, MalformedGeneratorsFillNothing) {
    InitModelConstants();
    // Each row breaks position 4 of Q: a target outside 0 to 19, a turn of 3, or a target of 0
    // that the row expects two sources to share. Each broken rotation is tried both as P and as Q.
    const struct {
        const char* name;
        int position;
        RotationStep step;
    } rows[] = {
        {"target past the end", 4, {20, 0}},
        {"negative target", 4, {-1, 0}},
        {"rotation 3", 4, {19, 3}},
        {"two sources on one target", 4, {0, 0}},
    };
    for (const auto& row : rows) {
        Rotation bad;
        for (int k = 0; k < FaceCount; ++k) {
            bad[k] = RotationQ[k];
        }
        bad[row.position] = row.step;
        EXPECT_EQ(GenerateArrangementsFrom(RotationP, bad), 0) << row.name;
        EXPECT_EQ(GenerateArrangementsFrom(bad, RotationQ), 0) << row.name;
    }
    ExpectFaceTableUntouched();
}

}  // namespace
