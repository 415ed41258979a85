/*
 * Turns a SolidMesh into the text or bytes of three formats, returned as strings for the caller to
 * write. OFF puts each face's colour on its own line. OBJ names a material per face id, and
 * MtlText defines those same materials, so the two must be written from the same mesh for every
 * usemtl line to find its entry. STL has no colour: it triangulates the faces with
 * AppendFaceTriangles and writes little-endian floats. FaceColors is read by faceId, so every
 * faceId must be a valid index into it.
 */
#include "export/mesh_writers.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>

namespace {

// The callers pass patterns of three numbers, which stay well under 128 characters; snprintf would
// cut a longer line short rather than overrun.
std::string Format(const char* format, double a, double b, double c) {
    char line[128];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

// ObjText and MtlText both name materials here, so their names always agree.
std::string MaterialName(int faceId) {
    return "face" + std::to_string(faceId);
}

// STL is little-endian whatever the machine: the bytes are put one by one,
// into a string sized once.
char* PutUint32(char* at, std::uint32_t value) {
    at[0] = static_cast<char>(value & 0xFF);
    at[1] = static_cast<char>((value >> 8) & 0xFF);
    at[2] = static_cast<char>((value >> 16) & 0xFF);
    at[3] = static_cast<char>((value >> 24) & 0xFF);
    return at + 4;
}

// The double is narrowed to float, as STL stores it, and memcpy takes its bits without breaking
// aliasing rules. For example, 1.0 becomes 0x3F800000 and is written as 00 00 80 3F.
char* PutFloat(char* at, double value) {
    const float f = static_cast<float>(value);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return PutUint32(at, bits);
}

}  // namespace

std::string OffText(const SolidMesh& mesh) {
    // The third count is edges, which OFF allows to be 0.
    std::string out = "OFF\n" + std::to_string(mesh.vertices.size()) + " " + std::to_string(mesh.faces.size()) + " 0\n";
    for (const Vec3& v : mesh.vertices) out += Format("%.9g %.9g %.9g\n", v.x, v.y, v.z);
    for (const SolidFace& face : mesh.faces) {
        out += std::to_string(face.corners.size());
        for (int corner : face.corners) out += " " + std::to_string(corner);
        const float* colour = FaceColors[face.faceId];
        out += Format(" %.3g %.3g %.3g\n", colour[0], colour[1], colour[2]);
    }
    return out;
}

std::string ObjText(const SolidMesh& mesh, const std::string& materialFile) {
    std::string out = "mtllib " + materialFile + "\n";
    for (const Vec3& v : mesh.vertices) out += Format("v %.9g %.9g %.9g\n", v.x, v.y, v.z);
    // OBJ groups are numbered from 1. The material is reset to -1 for each piece, so each group
    // opens with a usemtl. After that, a new one is emitted only when the face id changes from the
    // previous face.
    for (int piece = 0; piece < mesh.pieceCount; ++piece) {
        out += "g piece" + std::to_string(piece + 1) + "\n";
        int material = -1;
        for (const SolidFace& face : mesh.faces) {
            if (face.piece != piece) continue;
            if (face.faceId != material) {
                material = face.faceId;
                out += "usemtl " + MaterialName(material) + "\n";
            }
            out += "f";
            // OBJ indices start at 1, while the mesh's corners start at 0.
            for (int corner : face.corners) out += " " + std::to_string(corner + 1);
            out += "\n";
        }
    }
    return out;
}

std::string MtlText(const SolidMesh& mesh) {
    // The set drops repeated ids and sorts them, so each colour is defined once, in ascending id
    // order.
    std::set<int> used;
    for (const SolidFace& face : mesh.faces) used.insert(face.faceId);
    std::string out;
    for (int faceId : used) {
        const float* colour = FaceColors[faceId];
        out += "newmtl " + MaterialName(faceId) + "\n";
        out += Format("Kd %.4g %.4g %.4g\n", colour[0], colour[1], colour[2]);
    }
    return out;
}

std::string StlBytes(const SolidMesh& mesh, const std::string& title) {
    std::size_t facets = 0;
    // This count only sizes the reservation, as 1 for a triangle and one per corner otherwise (4
    // for a quad). The count written to the file is the real triangles.size().
    for (const SolidFace& face : mesh.faces) facets += face.corners.size() == 3 ? 1 : face.corners.size();
    std::vector<SolidTriangle> triangles;
    triangles.reserve(facets);
    for (const SolidFace& face : mesh.faces) AppendFaceTriangles(mesh, face, triangles);
    // The 80-byte header must not start with "solid", which marks text STL;
    // then the count and 50 bytes a facet.
    std::string out = "morvat-export " + title;
    // A title too long is cut off at byte 80. Two triangles give 84 + 2 × 50 = 184 bytes.
    out.resize(80, ' ');
    out.resize(84 + 50 * triangles.size());
    char* at = PutUint32(out.data() + 80, static_cast<std::uint32_t>(triangles.size()));
    for (const SolidTriangle& t : triangles) {
        // The normal follows the corners' order by the right-hand rule.
        const Vec3 normal = Normalized(Cross(t.corner[1] - t.corner[0], t.corner[2] - t.corner[0]));
        for (double value : {normal.x, normal.y, normal.z}) at = PutFloat(at, value);
        for (const Vec3& corner : t.corner) {
            for (double value : {corner.x, corner.y, corner.z}) at = PutFloat(at, value);
        }
        *at++ = '\0';  // attribute byte count
        *at++ = '\0';
    }
    return out;
}
