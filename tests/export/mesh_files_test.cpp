// The mesh files as other programs read them: every preset's STL closed and
// accepted by admesh, its stored normals pointing out of the solid, OFF and
// OBJ holding the same solid with each face in its plane's colour, and the
// mirror of "47" the same mesh as "47l".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/model.h"
#include "geometry/selection.h"
#include "solid/solid.h"
#include "tests/export/tool_run.h"
#include "tests/geometry/geometry_support.h"

namespace {

using Corner = std::array<float, 3>;

struct Triangle {
    Corner normal;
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
        const char* record = bytes.data() + 84 + static_cast<std::size_t>(t) * 50;
        std::memcpy(&triangle.normal, record, 12);
        std::memcpy(&triangle.corner, record + 12, 36);
        triangles.push_back(triangle);
    }
    return triangles;
}

using Point = std::array<double, 3>;

Point ToPoint(const Corner& c) { return {c[0], c[1], c[2]}; }
Point Minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Point Along(const Point& p, const Point& direction, double distance) {
    return {p[0] + direction[0] * distance, p[1] + direction[1] * distance, p[2] + direction[2] * distance};
}
Point CrossOf(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double DotOf(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double LengthOf(const Point& a) { return std::sqrt(DotOf(a, a)); }

// The facets as a ray crossing test sees them (Moller and Trumbore): what
// does not depend on where the ray starts is worked out once, since every
// facet casts two rays against all the others. The direction is no axis
// nor any line of the icosahedron's symmetry, so the ray meets no side or
// corner of the mesh exactly; a facet the ray runs along is never crossed.
const Point RayDirection = {0.3169, 0.5513, 0.7719};

struct RayFacet {
    Point a;
    Point ab;
    Point ac;
    Point p;  // the direction across ac
    double determinant;
};

std::vector<RayFacet> RayFacets(const std::vector<Triangle>& triangles) {
    std::vector<RayFacet> facets;
    facets.reserve(triangles.size());
    for (const Triangle& t : triangles) {
        RayFacet f{};
        f.a = ToPoint(t.corner[0]);
        f.ab = Minus(ToPoint(t.corner[1]), f.a);
        f.ac = Minus(ToPoint(t.corner[2]), f.a);
        f.p = CrossOf(RayDirection, f.ac);
        f.determinant = DotOf(f.ab, f.p);
        if (std::fabs(f.determinant) >= 1e-15) facets.push_back(f);
    }
    return facets;
}

// How many facets the ray from `from` crosses.
int Crossings(const std::vector<RayFacet>& facets, const Point& from) {
    int crossings = 0;
    for (const RayFacet& f : facets) {
        const Point s = Minus(from, f.a);
        const double u = DotOf(s, f.p) / f.determinant;
        if (u < 0.0 || u > 1.0) continue;
        const Point q = CrossOf(s, f.ab);
        const double v = DotOf(RayDirection, q) / f.determinant;
        if (v < 0.0 || u + v > 1.0) continue;
        crossings += DotOf(f.ac, q) / f.determinant > 0.0 ? 1 : 0;
    }
    return crossings;
}

// Facets whose stored normal is not a unit vector at right angles to the
// facet on the side its corners run counter-clockwise, or that does not
// point out: a point a little way along it must be outside the solid (an
// even number of crossings to infinity) and one as far behind inside.
std::vector<std::string> BadNormals(const std::vector<Triangle>& triangles) {
    std::vector<std::string> bad;
    const std::vector<RayFacet> facets = RayFacets(triangles);
    for (std::size_t k = 0; k < triangles.size(); ++k) {
        const Triangle& t = triangles[k];
        const Point normal = ToPoint(t.normal);
        const Point a = ToPoint(t.corner[0]);
        const Point winding = CrossOf(Minus(ToPoint(t.corner[1]), a), Minus(ToPoint(t.corner[2]), a));
        const Point centre = {(a[0] + t.corner[1][0] + t.corner[2][0]) / 3.0,
                              (a[1] + t.corner[1][1] + t.corner[2][1]) / 3.0,
                              (a[2] + t.corner[1][2] + t.corner[2][2]) / 3.0};
        std::string fault;
        if (std::fabs(LengthOf(normal) - 1.0) > 1e-6) fault += " not of unit length;";
        if (DotOf(normal, winding) < (1.0 - 1e-6) * LengthOf(normal) * LengthOf(winding)) {
            fault += " not along the corners' winding;";
        }
        if (Crossings(facets, Along(centre, normal, 1e-5)) % 2 != 0) fault += " in front of it is inside;";
        if (Crossings(facets, Along(centre, normal, -1e-5)) % 2 != 1) fault += " behind it is outside;";
        if (!fault.empty()) bad.push_back("facet " + std::to_string(k) + ":" + fault);
    }
    return bad;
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

// An OBJ file as a mesh, with the material each face was given by the
// "usemtl" before it, and the material library it names.
struct ObjMesh {
    OffMesh mesh;
    std::vector<std::string> materials;
    std::string library;
};

ObjMesh ReadObj(const std::string& text) {
    ObjMesh obj;
    std::istringstream lines(text);
    std::string line;
    std::string material;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "mtllib") words >> obj.library;
        if (kind == "usemtl") words >> material;
        if (kind == "v") {
            std::array<double, 3> v{};
            words >> v[0] >> v[1] >> v[2];
            obj.mesh.vertices.push_back(v);
        }
        if (kind == "f") {
            std::vector<int> face;
            int index = 0;
            while (words >> index) face.push_back(index - 1);
            obj.mesh.faces.push_back(face);
            obj.materials.push_back(material);
        }
    }
    return obj;
}

// The diffuse colour of every material an .mtl defines.
std::map<std::string, std::array<double, 3>> ReadMaterials(const std::string& text) {
    std::map<std::string, std::array<double, 3>> colours;
    std::istringstream lines(text);
    std::string line;
    std::string name;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "newmtl") words >> name;
        if (kind == "Kd") {
            std::array<double, 3> colour{};
            words >> colour[0] >> colour[1] >> colour[2];
            colours[name] = colour;
        }
    }
    return colours;
}

// The icosahedron face whose plane holds the polygon, found from its corners
// alone (Newell's normal and the distance from the centre); -1 when none.
// The polygon may face either way: where the material lies beyond a plane,
// the solid's face there points back towards the centre.
int PlaneOf(const OffMesh& mesh, const std::vector<int>& face) {
    Point normal = {0.0, 0.0, 0.0};
    Point centre = {0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < face.size(); ++k) {
        const auto& p = mesh.vertices[face[k]];
        const auto& q = mesh.vertices[face[(k + 1) % face.size()]];
        normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
        normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
        normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
        for (int x = 0; x < 3; ++x) centre[x] += p[x] / static_cast<double>(face.size());
    }
    const double length = LengthOf(normal);
    for (int plane = 0; plane < FaceCount; ++plane) {
        const Point facing = {FaceNormals[plane][0], FaceNormals[plane][1], FaceNormals[plane][2]};
        if (std::fabs(DotOf(normal, facing)) > (1.0 - 1e-6) * length &&
            std::fabs(DotOf(centre, facing) - PlaneDistance) < 1e-6) {
            return plane;
        }
    }
    return -1;
}

// Colours are written with a few digits; the viewer's are quarters.
bool IsColourOf(const std::array<double, 3>& colour, int plane) {
    if (plane < 0) return false;
    for (int c = 0; c < 3; ++c) {
        if (std::fabs(colour[c] - FaceColors[plane][c]) > 1e-3) return false;
    }
    return true;
}

std::string Describe(std::size_t face, int plane, const std::array<double, 3>& colour) {
    std::ostringstream text;
    text << "face " << face << " in the plane of face " << plane << " coloured " << colour[0] << " " << colour[1] << " "
         << colour[2];
    return text.str();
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
        EXPECT_EQ(BadNormals(triangles), std::vector<std::string>{}) << "of " << triangles.size() << " facets";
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
    const ObjMesh obj = ReadObj(ReadFile(folder.Path("s.obj")));
    EXPECT_EQ(obj.library, "s.mtl");
    EXPECT_EQ(Canonical(obj.mesh), Canonical(off));
    const std::string materials = ReadFile(folder.Path("s.mtl"));
    ASSERT_FALSE(obj.materials.empty());
    for (const std::string& name : obj.materials) {
        EXPECT_NE(materials.find("newmtl " + name + "\n"), std::string::npos) << name;
    }
    // Face 13 is orange in the viewer.
    EXPECT_NE(materials.find("newmtl face13\nKd 1 0.5 0\n"), std::string::npos) << materials;
}

// Face by face, each OFF face carries the colour of the plane its corners lie
// in, and each OBJ face a material of that colour: the viewer's colours. The
// mirror's faces lie in the opposite planes and take their colours.
TEST_F(MeshFilesTest, EachFaceHasItsPlanesColourInOffAndObj) {
    const std::vector<std::string> selections[] = {
        {"--preset", "1"}, {"--preset", "31"}, {"--preset", "59"}, {"--preset", "47", "--mirror"}};
    for (const std::vector<std::string>& selection : selections) {
        SCOPED_TRACE(selection[1]);
        std::vector<std::string> arguments = selection;
        arguments.insert(arguments.end(), {"c.off", "c.obj"});
        const ToolRun run = RunTool(arguments, folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;

        const OffMesh off = ReadOff(ReadFile(folder.Path("c.off")));
        ASSERT_FALSE(off.faces.empty());
        std::vector<std::string> wrong;
        std::map<int, int> planes;
        for (std::size_t f = 0; f < off.faces.size(); ++f) {
            const int plane = PlaneOf(off, off.faces[f]);
            planes[plane] += 1;
            if (!IsColourOf(off.colours[f], plane)) wrong.push_back(Describe(f, plane, off.colours[f]));
        }
        EXPECT_EQ(wrong, std::vector<std::string>{}) << "in the OFF file";
        // Every stellation has faces in all 20 planes.
        EXPECT_EQ(planes.size(), 20U);

        const ObjMesh obj = ReadObj(ReadFile(folder.Path("c.obj")));
        const auto materials = ReadMaterials(ReadFile(folder.Path("c.mtl")));
        ASSERT_EQ(obj.mesh.faces.size(), off.faces.size());
        wrong.clear();
        for (std::size_t f = 0; f < obj.mesh.faces.size(); ++f) {
            const int plane = PlaneOf(obj.mesh, obj.mesh.faces[f]);
            const auto material = materials.find(obj.materials[f]);
            const std::array<double, 3> colour =
                material != materials.end() ? material->second : std::array<double, 3>{-1.0, -1.0, -1.0};
            if (!IsColourOf(colour, plane)) wrong.push_back(Describe(f, plane, colour) + " (" + obj.materials[f] + ")");
        }
        EXPECT_EQ(wrong, std::vector<std::string>{}) << "in the OBJ file";
    }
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
