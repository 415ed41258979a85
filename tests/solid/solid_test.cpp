// The clean mesh of every preset: closed, each side run once each way within
// its piece, facing out of the material, and enclosing the volume an
// independent polyhedron program measures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "geometry/selection.h"
#include "solid/solid.h"
#include "solid/solid_steps.h"
#include "tests/geometry/geometry_support.h"

namespace {

std::array<unsigned char, TileCount> FlagsOf(const char* letters) {
    std::array<unsigned char, TileCount> flags{};
    for (const char* c = letters; *c != '\0'; ++c) flags[*c - 'A'] = 1;
    return flags;
}

const Preset& PresetCalled(const char* caption) {
    for (const Preset& preset : PresetTable) {
        if (std::strcmp(preset.caption, caption) == 0) return preset;
    }
    ADD_FAILURE() << "no preset " << caption;
    return PresetTable[0];
}

SolidMesh MeshOf(const char* caption, bool mirror = false) {
    return BuildSolid(FlagsOf(PresetCalled(caption).letters).data(), mirror);
}

// The other hand: every r tile becomes its l tile and the other way round.
std::array<unsigned char, TileCount> OtherHand(const std::array<unsigned char, TileCount>& flags) {
    std::array<unsigned char, TileCount> swapped = flags;
    for (int tile = 0; tile < TileCount; ++tile) {
        const std::string label = TileLabels[tile];
        if (label.back() == 'r') swapped[tile + 1] = flags[tile];
        if (label.back() == 'l') swapped[tile - 1] = flags[tile];
    }
    return swapped;
}

// Sides run in the same direction by two faces of one piece.
int SidesRunTwiceOneWay(const SolidMesh& mesh) {
    std::map<std::pair<int, int>, int> runs;
    for (const SolidFace& face : mesh.faces) {
        for (std::size_t k = 0; k < face.corners.size(); ++k) {
            runs[{face.corners[k], face.corners[(k + 1) % face.corners.size()]}] += 1;
        }
    }
    int twice = 0;
    for (const auto& entry : runs) twice += entry.second > 1 ? 1 : 0;
    return twice;
}

double IcosahedronVolume() {
    static const double volume = MeshOf("1: A").pieceCount > 0 ? SolidVolume(MeshOf("1: A")) : 0.0;
    return volume;
}

// Each face as a closed loop of corner positions, rounded, started at its
// least corner, the loops sorted: equal meshes give equal lists whatever
// order the faces and vertices came in.
std::vector<std::vector<std::array<long, 3>>> CanonicalFaces(const SolidMesh& mesh) {
    std::vector<std::vector<std::array<long, 3>>> faces;
    for (const SolidFace& face : mesh.faces) {
        std::vector<std::array<long, 3>> loop;
        for (int v : face.corners) {
            const Vec3 p = mesh.vertices[v];
            loop.push_back({std::lround(p.x * 1e6), std::lround(p.y * 1e6), std::lround(p.z * 1e6)});
        }
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        faces.push_back(loop);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

class SolidTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureGeometryBuilt(); }
};

TEST_F(SolidTest, EveryPresetIsClosedAndFacesOutOfEachPiece) {
    for (const Preset& preset : PresetTable) {
        SCOPED_TRACE(preset.caption);
        const SolidMesh mesh = BuildSolid(FlagsOf(preset.letters).data(), false);
        EXPECT_EQ(mesh.openEdges, 0);
        EXPECT_EQ(SidesRunTwiceOneWay(mesh), 0);
        // Facing out of the material makes every piece enclose a positive
        // volume; a piece turned inside out would subtract its own.
        for (int piece = 0; piece < mesh.pieceCount; ++piece) {
            SolidMesh alone;
            alone.vertices = mesh.vertices;
            for (const SolidFace& face : mesh.faces) {
                if (face.piece == piece) alone.faces.push_back(face);
            }
            EXPECT_GT(SolidVolume(alone), 0.0) << "piece " << piece;
        }
    }
}

TEST_F(SolidTest, VolumeMatchesIndependentMeasurement) {
    const struct {
        const char* caption;
        double volumeRatio;
        int pieces;  // 0: not checked
    } cases[] = {
        {"8: H", 99.811529, 0},
        // The whole volume of the 30 pieces, 3 / sqrt 5, confirmed by counting
        // sample points inside the surface. The figure 0.089443 once quoted
        // for this preset is a fifteenth of it: the signed sum with 14 of the
        // 30 pieces turned inside out.
        {"11: g1", 1.341641, 30},
        {"31: De2f2g2", 17.879024, 0},
        {"47: Ef1r", 6.000000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const SolidMesh mesh = MeshOf(c.caption);
        EXPECT_NEAR(SolidVolume(mesh) / IcosahedronVolume(), c.volumeRatio, 5e-7);
        if (c.pieces != 0) {
            EXPECT_EQ(mesh.pieceCount, c.pieces);
        }
    }
}

// On "31" part of the surface looks towards the centre: orienting by face
// planes would get the volume wrong, while the area does not depend on it.
TEST_F(SolidTest, SurfaceAreaOf31MatchesIndependentMeasurement) {
    const double icosahedronArea = SolidArea(MeshOf("1: A"));
    EXPECT_NEAR(SolidArea(MeshOf("31: De2f2g2")) / icosahedronArea, 23.245587, 5e-7);
}

TEST_F(SolidTest, MirrorGivesTheOtherHand) {
    EXPECT_EQ(CanonicalFaces(MeshOf("47: Ef1r", true)), CanonicalFaces(MeshOf("47l: Ef1l")));
    // For every preset, the mirror is the selection with r and l swapped,
    // colours included: the picture and diagram writers rely on this.
    for (const Preset& preset : PresetTable) {
        SCOPED_TRACE(preset.caption);
        const auto flags = FlagsOf(preset.letters);
        const SolidMesh mirrored = BuildSolid(flags.data(), true);
        const SolidMesh swapped = BuildSolid(OtherHand(flags).data(), false);
        EXPECT_EQ(CanonicalFaces(mirrored), CanonicalFaces(swapped));
        std::vector<int> mirroredColours;
        std::vector<int> swappedColours;
        for (const SolidFace& face : mirrored.faces) mirroredColours.push_back(face.faceId);
        for (const SolidFace& face : swapped.faces) swappedColours.push_back(face.faceId);
        std::sort(mirroredColours.begin(), mirroredColours.end());
        std::sort(swappedColours.begin(), swappedColours.end());
        EXPECT_EQ(mirroredColours, swappedColours);
    }
}

// Half of "3: C": tile 2r alone leaves every copy's sides free where 2l
// would have met it; the mesh is still made, and the open sides counted.
TEST_F(SolidTest, TileSetThatIsNotClosedCountsItsOpenSides) {
    const SolidMesh half = BuildSolid(FlagsOf("C").data(), false);
    EXPECT_EQ(half.faces.size(), 60U);
    EXPECT_GT(half.openEdges, 0);
    EXPECT_EQ(BuildSolid(FlagsOf("CD").data(), false).openEdges, 0);
}

// Where a corner of one polygon lies inside another's side, the side is
// split there. The diagram's own tiles always meet corner to corner, so a
// small flat fixture shows it: two squares under one long rectangle, whose
// lower side passes through the corner the squares share.
TEST(SplitSidesTest, SideGetsTheCornerThatLiesOnIt) {
    PolygonSoup soup;
    soup.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {0, 2, 0}, {2, 2, 0}};
    soup.polygons = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 5, 7, 6}};
    soup.faceIds = {0, 0, 0};
    SplitSides(soup);
    EXPECT_EQ(soup.polygons[0], (std::vector<int>{0, 1, 4, 3}));
    EXPECT_EQ(soup.polygons[1], (std::vector<int>{1, 2, 5, 4}));
    EXPECT_EQ(soup.polygons[2], (std::vector<int>{3, 4, 5, 7, 6}));
}

}  // namespace
