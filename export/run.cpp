#include "export/run.h"

#include <cstdio>
#include <string>

#include "export/atomic_file.h"
#include "export/diagram_svg.h"
#include "export/exit_codes.h"
#include "export/help_text.h"
#include "export/mesh_writers.h"
#include "net/net.h"
#include "export/net_svg.h"
#include "export/pictures.h"
#include "export/request.h"
#include "geometry/arrangements.h"
#include "geometry/model.h"
#include "geometry/tiles.h"

namespace {


int Complain(const std::string& message, int code) {
    std::fprintf(stderr, "morvat-export: %s\n", message.c_str());
    return code;
}

// "dir/h.obj" -> "dir/h.mtl"; the .obj names it without the folder.
std::string MaterialPathOf(const std::string& objPath) {
    return objPath.substr(0, objPath.find_last_of('.')) + ".mtl";
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool CheckTargets(const ExportRequest& request, std::string& error) {
    for (const Output& output : request.outputs) {
        if (!CanWriteAt(output.path, error)) return false;
        if (output.kind == OutputKind::Obj && !CanWriteAt(MaterialPathOf(output.path), error)) return false;
    }
    return request.sheet.empty() || CanWriteAt(request.sheet, error);
}

bool AsksMesh(const ExportRequest& request) {
    return Asks(request, OutputKind::Off) || Asks(request, OutputKind::Obj) || Asks(request, OutputKind::Stl);
}

// What the picture program draws: PNG files, the sheet, and the net as PDF
// (with cairo).
bool AsksPictures(const ExportRequest& request) {
    return Asks(request, OutputKind::Png) || !request.sheet.empty() || Asks(request, OutputKind::NetPdf);
}

// A picture asked of a build that draws none: the first one named.
bool RefusePictures(const ExportRequest& request, std::string& error) {
    if (PicturesAvailable()) return false;
    std::string picture = request.sheet;
    for (const Output& output : request.outputs) {
        if (picture.empty() && output.kind == OutputKind::Png) picture = output.path;
    }
    if (!picture.empty()) {
        error = "cannot write '" + picture +
                "': PNG pictures and the sheet are drawn only by the Linux build; here write .off, .obj, .stl or .svg";
        return true;
    }
    for (const Output& output : request.outputs) {
        if (output.kind != OutputKind::NetPdf) continue;
        error = "cannot write '" + output.path +
                "': the net as PDF is drawn only by the Linux build; here write it as SVG with --net FILE.svg";
        return true;
    }
    return false;
}

bool WriteMesh(const Output& output, const SolidMesh& mesh, const std::string& caption, std::string& error) {
    switch (output.kind) {
        case OutputKind::Off:
            return WriteFileAtomically(output.path, OffText(mesh), error);
        case OutputKind::Obj: {
            const std::string material = MaterialPathOf(output.path);
            return WriteFileAtomically(material, MtlText(mesh), error) &&
                   WriteFileAtomically(output.path, ObjText(mesh, BaseName(material)), error);
        }
        default:
            return WriteFileAtomically(output.path, StlBytes(mesh, caption), error);
    }
}

}  // namespace

int RunExport(int argc, const char* const argv[]) {
    ExportRequest request;
    std::string error;
    if (!ParseCommandLine(argc, argv, request, error)) return Complain(error, ExitBadInput);
    if (request.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (request.version) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }
    if (request.list) {
        std::fputs(PresetListText().c_str(), stdout);
        return 0;
    }
    if (HandPicturesOver(AsksPictures(request), argv, error)) {
        return Complain(error, ExitCannotDraw);
    }
    if (RefusePictures(request, error) || !CheckTargets(request, error)) return Complain(error, ExitBadInput);

    InitModelConstants();
    // The single-precision corner table is what pictures are drawn and
    // framed from; meshes, diagrams and nets cross the planes in double
    // themselves, so a call that draws nothing leaves the table unbuilt.
    ComputeFaceNormals();
    GenerateArrangements();
    if (Asks(request, OutputKind::Png) || !request.sheet.empty()) BuildTileVertices();
    const auto pictureFlags = request.mirror ? OtherHand(request.flags) : request.flags;
    if (!CanFramePictures(request, pictureFlags, error)) return Complain(error, ExitBadInput);
    const bool asksNet = Asks(request, OutputKind::NetSvg) || Asks(request, OutputKind::NetPdf);
    SolidMesh mesh;
    if (AsksMesh(request) || asksNet) {
        // A chiral selection and its mirror image are one solid in two hands.
        // Both are built from the same hand's tiles (the hand whose first tile
        // that differs between them is an r), the other hand mirrored, so
        // that their meshes list faces alike and their nets are cut alike:
        // as mirror images.
        const auto otherHand = OtherHand(request.flags);
        const bool fromOtherHand = otherHand > request.flags;
        mesh = fromOtherHand ? BuildSolid(otherHand.data(), !request.mirror)
                             : BuildSolid(request.flags.data(), request.mirror);
    }
    // The net is laid out before anything is written: a selection that is
    // not closed, or a face too large for the paper, writes nothing.
    Net net;
    if (asksNet) {
        NetOptions options;
        options.edgeMillimetres = request.edgeMillimetres;
        options.paper = request.paper;
        options.allCopies = request.allCopies;
        options.fill = request.fill;
        options.caption = request.caption + (request.mirror ? " mirrored" : "");
        if (!BuildNet(mesh, options, net, error)) return Complain(error, ExitBadInput);
    }
    if (AsksMesh(request)) {
        if (mesh.openEdges > 0) {
            std::fprintf(stderr, "morvat-export: warning: '%s' is not a closed surface: %d open edges\n",
                         request.caption.c_str(), mesh.openEdges);
        }
        for (const Output& output : request.outputs) {
            if (output.kind != OutputKind::Off && output.kind != OutputKind::Obj && output.kind != OutputKind::Stl) {
                continue;
            }
            if (!WriteMesh(output, mesh, request.caption, error)) return Complain(error, ExitBadInput);
        }
    }
    for (const Output& output : request.outputs) {
        if (output.kind != OutputKind::Diagram) continue;
        const std::string diagram = DiagramSvg(pictureFlags, request.face, request.edgeMillimetres);
        if (diagram.empty()) {
            return Complain("no face plane " + std::to_string(request.face) + ": give a face number from 0 to " +
                                std::to_string(FaceCount - 1),
                            ExitBadInput);
        }
        if (!WriteFileAtomically(output.path, diagram, error)) return Complain(error, ExitBadInput);
    }
    for (const Output& output : request.outputs) {
        if (output.kind != OutputKind::NetSvg) continue;
        if (!WriteFileAtomically(output.path, NetSvg(net), error)) return Complain(error, ExitBadInput);
    }
    if (Asks(request, OutputKind::Png) || !request.sheet.empty()) {
        const int code = WriteRequestedPictures(request, pictureFlags, error);
        if (code != 0) return Complain(error, code);
    }
    for (const Output& output : request.outputs) {
        if (output.kind != OutputKind::NetPdf) continue;
        const int code = WriteNetPdf(net, output.path, error);
        if (code != 0) return Complain(error, code);
    }
    return 0;
}
