// The mesh files as other programs read them: every preset's STL closed and
// accepted by admesh, OFF and OBJ holding the same solid, and the mirror of
// "47" the same mesh as "47l".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/selection.h"
#include "solid/solid.h"
#include "tests/export/tool_run.h"
#include "tests/geometry/geometry_support.h"

namespace {

using Corner = std::array<float, 3>;

struct Triangle {
    Corner corner[3];
};

std::vector<Triangle> ReadStl(const std::string& bytes) {
    std::vector<Triangle> triangles;
    if (bytes.size() < 84) return triangles;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    if (bytes.size() != 84 + static_cast<std::size_t>(count) * 50) return triangles;
    for (std::uint32_t t = 0; t < count; ++t) {
        Triangle triangle{};
        std::memcpy(&triangle.corner, bytes.data() + 84 + static_cast<std::size_t>(t) * 50 + 12, 36);
        triangles.push_back(triangle);
    }
    return triangles;
}

double SignedVolume(const Corner& a, const Corner& b, const Corner& c) {
    return (a[0] * (static_cast<double>(b[1]) * c[2] - static_cast<double>(b[2]) * c[1]) +
            a[1] * (static_cast<double>(b[2]) * c[0] - static_cast<double>(b[0]) * c[2]) +
            a[2] * (static_cast<double>(b[0]) * c[1] - static_cast<double>(b[1]) * c[0])) /
           6.0;
}

// Directed sides by coordinates, as an STL reader sees them: every side must
// be run as often one way as the other.
int UnbalancedSides(const std::vector<Triangle>& triangles) {
    std::map<std::pair<Corner, Corner>, int> runs;
    for (const Triangle& t : triangles) {
        for (int k = 0; k < 3; ++k) runs[{t.corner[k], t.corner[(k + 1) % 3]}] += 1;
    }
    int unbalanced = 0;
    for (const auto& [side, count] : runs) {
        const auto back = runs.find({side.second, side.first});
        unbalanced += back == runs.end() || back->second != count ? 1 : 0;
    }
    return unbalanced;
}

std::string NumberOf(const char* caption) {
    std::string number;
    for (const char* c = caption; *c != '\0' && *c != ':' && *c != ' '; ++c) number += *c;
    return number;
}

// admesh's report line "name : first [second]"; the first number.
double AdmeshFigure(const std::string& report, const std::string& name) {
    const std::size_t at = report.find(name);
    if (at == std::string::npos) return -1.0;
    const std::size_t colon = report.find(':', at);
    return std::strtod(report.c_str() + colon + 1, nullptr);
}

struct OffMesh {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::vector<int>> faces;
};

OffMesh ReadOff(const std::string& text) {
    std::istringstream in(text);
    std::string magic;
    std::size_t vertexCount = 0;
    std::size_t faceCount = 0;
    std::size_t edges = 0;
    in >> magic >> vertexCount >> faceCount >> edges;
    OffMesh mesh;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        std::array<double, 3> v{};
        in >> v[0] >> v[1] >> v[2];
        mesh.vertices.push_back(v);
    }
    std::string line;
    std::getline(in, line);
    for (std::size_t i = 0; i < faceCount && std::getline(in, line); ++i) {
        std::istringstream face(line);
        std::size_t n = 0;
        face >> n;
        std::vector<int> corners(n);
        for (int& corner : corners) face >> corner;
        mesh.faces.push_back(corners);
    }
    return mesh;
}

double VolumeOf(const OffMesh& mesh) {
    double sixTimes = 0.0;
    for (const std::vector<int>& face : mesh.faces) {
        for (std::size_t k = 1; k + 1 < face.size(); ++k) {
            const auto& a = mesh.vertices[face[0]];
            const auto& b = mesh.vertices[face[k]];
            const auto& c = mesh.vertices[face[k + 1]];
            sixTimes += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                        a[2] * (b[0] * c[1] - b[1] * c[0]);
        }
    }
    return sixTimes / 6.0;
}

// Faces as loops of rounded corner positions, each started at its least
// corner, sorted: equal for equal meshes whatever the order.
std::vector<std::vector<std::array<long, 3>>> Canonical(const OffMesh& mesh) {
    std::vector<std::vector<std::array<long, 3>>> faces;
    for (const std::vector<int>& face : mesh.faces) {
        std::vector<std::array<long, 3>> loop;
        for (int v : face) {
            const auto& p = mesh.vertices[v];
            loop.push_back({std::lround(p[0] * 1e5), std::lround(p[1] * 1e5), std::lround(p[2] * 1e5)});
        }
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        faces.push_back(loop);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

class MeshFilesTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureGeometryBuilt(); }
    ScratchFolder folder;
};

// Binary STL holds single-precision corners, so volumes read back from it
// agree with the mesh to about one part in a million; the six-decimal
// comparison with the independent figures is made on the mesh itself.
TEST_F(MeshFilesTest, EveryPresetsStlIsClosedAndAdmeshAcceptsIt) {
    ASSERT_NE(RunProgram({"admesh", "--version"}).exitCode, NotFound) << "admesh is not installed (scripts/setup)";
    for (const Preset& preset : PresetTable) {
        SCOPED_TRACE(preset.caption);
        const std::string path = folder.Path("p.stl");
        const ToolRun run = RunTool({"--preset", NumberOf(preset.caption), path}, folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<Triangle> triangles = ReadStl(ReadFile(path));
        ASSERT_FALSE(triangles.empty());
        EXPECT_EQ(UnbalancedSides(triangles), 0);
        double volume = 0.0;
        for (const Triangle& t : triangles) volume += SignedVolume(t.corner[0], t.corner[1], t.corner[2]);

        std::array<unsigned char, TileCount> flags{};
        for (const char* c = preset.letters; *c != '\0'; ++c) flags[*c - 'A'] = 1;
        const double meshVolume = SolidVolume(BuildSolid(flags.data(), false));
        EXPECT_NEAR(volume / meshVolume, 1.0, 2e-6);

        const ToolRun admesh = RunProgram({"admesh", path});
        ASSERT_EQ(admesh.exitCode, 0) << admesh.err;
        EXPECT_EQ(AdmeshFigure(admesh.out, "Number of facets"), static_cast<double>(triangles.size()));
        EXPECT_EQ(AdmeshFigure(admesh.out, "Total disconnected facets"), 0.0) << admesh.out;
        EXPECT_EQ(AdmeshFigure(admesh.out, "Backwards edges"), 0.0) << admesh.out;
        EXPECT_EQ(AdmeshFigure(admesh.out, "Degenerate facets"), 0.0) << admesh.out;
        // admesh sums the volume in single precision itself.
        EXPECT_NEAR(AdmeshFigure(admesh.out, "Volume") / meshVolume, 1.0, 1e-5) << admesh.out;
    }
}

TEST_F(MeshFilesTest, OffAndObjHoldTheSameSolidAsTheMesh) {
    const ToolRun run = RunTool({"--preset", "31", "s.off", "s.obj", "1.off"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ToolRun icosahedron = RunTool({"--preset", "1", "1.off"}, folder.Path(""));
    ASSERT_EQ(icosahedron.exitCode, 0) << icosahedron.err;
    const OffMesh off = ReadOff(ReadFile(folder.Path("s.off")));
    EXPECT_NEAR(VolumeOf(off) / VolumeOf(ReadOff(ReadFile(folder.Path("1.off")))), 17.879024, 5e-7);

    // The OBJ: the same vertices and faces, its materials defined in the
    // .mtl it names, one per face colour used.
    OffMesh obj;
    std::vector<std::string> used;
    std::istringstream lines(ReadFile(folder.Path("s.obj")));
    std::string line;
    std::string library;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "mtllib") words >> library;
        if (kind == "usemtl") {
            used.emplace_back();
            words >> used.back();
        }
        if (kind == "v") {
            std::array<double, 3> v{};
            words >> v[0] >> v[1] >> v[2];
            obj.vertices.push_back(v);
        }
        if (kind == "f") {
            std::vector<int> face;
            int index = 0;
            while (words >> index) face.push_back(index - 1);
            obj.faces.push_back(face);
        }
    }
    EXPECT_EQ(library, "s.mtl");
    EXPECT_EQ(Canonical(obj), Canonical(off));
    const std::string materials = ReadFile(folder.Path("s.mtl"));
    ASSERT_FALSE(used.empty());
    for (const std::string& name : used) {
        EXPECT_NE(materials.find("newmtl " + name + "\n"), std::string::npos) << name;
    }
    // Face 13 is orange in the viewer.
    EXPECT_NE(materials.find("newmtl face13\nKd 1 0.5 0\n"), std::string::npos) << materials;
}

TEST_F(MeshFilesTest, MirrorOf47IsTheMeshOf47l) {
    ASSERT_EQ(RunTool({"--preset", "47", "--mirror", "m.off"}, folder.Path("")).exitCode, 0);
    ASSERT_EQ(RunTool({"--preset", "47l", "l.off"}, folder.Path("")).exitCode, 0);
    ASSERT_EQ(RunTool({"--preset", "47", "r.off"}, folder.Path("")).exitCode, 0);
    const OffMesh mirrored = ReadOff(ReadFile(folder.Path("m.off")));
    EXPECT_EQ(Canonical(mirrored), Canonical(ReadOff(ReadFile(folder.Path("l.off")))));
    EXPECT_NE(Canonical(mirrored), Canonical(ReadOff(ReadFile(folder.Path("r.off")))));
}

}  // namespace
