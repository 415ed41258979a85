#include "export/run.h"

#include <cstdio>
#include <string>
#include <vector>

#include "export/atomic_file.h"
#include "export/diagram_svg.h"
#include "export/exit_codes.h"
#include "export/help_text.h"
#include "export/mesh_writers.h"
#include "export/net_svg.h"
#include "export/request.h"
#include "geometry/arrangements.h"
#include "geometry/model.h"
#include "geometry/tiles.h"
#include "net/net.h"

namespace {

int Complain(const std::string& message, int code) {
    std::fprintf(stderr, "morvat-export: %s\n", message.c_str());
    return code;
}

// "dir/h.obj" -> "dir/h.mtl"; the .obj names it without the folder.
std::string MaterialPathOf(const std::string& objPath) { return objPath.substr(0, objPath.find_last_of('.')) + ".mtl"; }

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The request's files by what writes them, each list in the order named.
struct SortedOutputs {
    std::vector<Output> meshes;  // .off, .obj (with its .mtl), .stl
    std::vector<std::string> diagrams;
    std::vector<std::string> netSvgs;
    std::vector<std::string> pngs;
    std::string sheet;  // empty when not asked for
    std::vector<std::string> netPdfs;
    // Every file to be written, in the order named (an .obj's .mtl after
    // it, the sheet last): checked in that order, so that the first target
    // that cannot be written is the one named.
    std::vector<std::string> targets;
};

SortedOutputs SortOutputs(const ExportRequest& request) {
    SortedOutputs sorted;
    for (const Output& output : request.outputs) {
        sorted.targets.push_back(output.path);
        switch (output.kind) {
            case OutputKind::Off:
            case OutputKind::Stl: sorted.meshes.push_back(output); break;
            case OutputKind::Obj:
                sorted.meshes.push_back(output);
                sorted.targets.push_back(MaterialPathOf(output.path));
                break;
            case OutputKind::Diagram: sorted.diagrams.push_back(output.path); break;
            case OutputKind::NetSvg: sorted.netSvgs.push_back(output.path); break;
            case OutputKind::Png: sorted.pngs.push_back(output.path); break;
            case OutputKind::NetPdf: sorted.netPdfs.push_back(output.path); break;
        }
    }
    sorted.sheet = request.sheet;
    if (!sorted.sheet.empty()) sorted.targets.push_back(sorted.sheet);
    return sorted;
}

// The PNG files and the sheet: frames of the viewer's renderer, offscreen.
bool RendersFrames(const SortedOutputs& outputs) { return !outputs.pngs.empty() || !outputs.sheet.empty(); }

// What only the picture program draws: the rendered frames, and the net as
// PDF (with cairo). Everything else is written without OpenGL, EGL or cairo.
bool NeedsPictureProgram(const SortedOutputs& outputs) { return RendersFrames(outputs) || !outputs.netPdfs.empty(); }

// The refusal of a build that draws no pictures, naming the first picture
// asked for: the sheet or a PNG file before a PDF.
std::string PictureRefusal(const SortedOutputs& outputs) {
    if (RendersFrames(outputs)) {
        const std::string& picture = outputs.sheet.empty() ? outputs.pngs.front() : outputs.sheet;
        return "cannot write '" + picture +
               "': PNG pictures and the sheet are drawn only by the Linux build; here write .off, .obj, .stl or .svg";
    }
    return "cannot write '" + outputs.netPdfs.front() +
           "': the net as PDF is drawn only by the Linux build; here write it as SVG with --net FILE.svg";
}

bool CheckTargets(const std::vector<std::string>& targets, std::string& error) {
    for (const std::string& target : targets) {
        if (!CanWriteAt(target, error)) return false;
    }
    return true;
}

void AddMesh(const Output& output, const SolidMesh& mesh, const std::string& caption, std::vector<FileToWrite>& files) {
    switch (output.kind) {
        case OutputKind::Off: files.push_back({output.path, OffText(mesh)}); break;
        case OutputKind::Obj: {
            const std::string material = MaterialPathOf(output.path);
            files.push_back({material, MtlText(mesh)});
            files.push_back({output.path, ObjText(mesh, BaseName(material))});
            break;
        }
        default: files.push_back({output.path, StlBytes(mesh, caption)}); break;
    }
}

}  // namespace

int RunExport(int argc, const char* const argv[], const PictureSupport& pictures) {
    ExportRequest request;
    std::string error;
    if (!ParseCommandLine(argc, argv, request, error)) return Complain(error, ExitBadInput);
    if (request.help) {
        std::fputs(HelpText(pictures.writers != nullptr || pictures.handOver != nullptr).c_str(), stdout);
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
    const SortedOutputs outputs = SortOutputs(request);
    // Past this, a call that needs the picture program runs in a program
    // that has the picture writers.
    if (NeedsPictureProgram(outputs) && pictures.writers == nullptr) {
        if (pictures.handOver != nullptr) return Complain(pictures.handOver(argv), ExitCannotDraw);
        return Complain(PictureRefusal(outputs), ExitBadInput);
    }
    if (!CheckTargets(outputs.targets, error)) return Complain(error, ExitBadInput);

    InitModelConstants();
    // The single-precision corner table is what pictures are drawn and
    // framed from; meshes, diagrams and nets cross the planes in double
    // themselves, so a call that draws nothing leaves the table unbuilt.
    ComputeFaceNormals();
    GenerateArrangements();
    if (RendersFrames(outputs)) BuildTileVertices();
    const auto pictureFlags = request.mirror ? OtherHand(request.flags) : request.flags;
    if (RendersFrames(outputs) && !pictures.writers->canFrame(request, pictureFlags, error)) {
        return Complain(error, ExitBadInput);
    }
    const bool asksNet = !outputs.netSvgs.empty() || !outputs.netPdfs.empty();
    SolidMesh mesh;
    bool meshTurnedOver = false;  // the hand it is built from, mirrored
    if (!outputs.meshes.empty() || asksNet) {
        // A chiral selection and its mirror image are one solid in two hands.
        // Both are built from the same hand's tiles (the hand whose first tile
        // that differs between them is an r), the other hand mirrored, so
        // that their meshes list faces alike and their nets are cut alike:
        // as mirror images.
        const auto otherHand = OtherHand(request.flags);
        const bool fromOtherHand = otherHand > request.flags;
        meshTurnedOver = fromOtherHand ? !request.mirror : request.mirror;
        mesh = fromOtherHand ? BuildSolid(otherHand.data(), meshTurnedOver)
                             : BuildSolid(request.flags.data(), meshTurnedOver);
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
        options.mirrored = meshTurnedOver;
        // The hand turned over is cut as the other one is.
        SolidMesh unmirrored;
        if (meshTurnedOver) {
            const bool fromOtherHand = OtherHand(request.flags) > request.flags;
            unmirrored = fromOtherHand ? BuildSolid(OtherHand(request.flags).data(), false)
                                       : BuildSolid(request.flags.data(), false);
            options.unmirrored = &unmirrored;
        }
        options.caption = request.caption + (request.mirror ? " mirrored" : "");
        if (!BuildNet(mesh, options, net, error)) return Complain(error, ExitBadInput);
        std::printf("net of '%s': %zu %s sheet%s, the pieces covering %.0f %% of their printable area\n",
                    options.caption.c_str(), net.pages.size(), net.paperName.c_str(), net.pages.size() == 1 ? "" : "s",
                    net.printedShare * 100.0);
        if (!net.untabbedCuts.empty()) {
            std::string cuts;
            for (const int cut : net.untabbedCuts) cuts += (cuts.empty() ? "" : ", ") + std::to_string(cut);
            std::fprintf(stderr, "morvat-export: warning: no glue tab fits cut%s %s of the net of '%s'\n",
                         net.untabbedCuts.size() == 1 ? "" : "s", cuts.c_str(), options.caption.c_str());
        }
    }
    if (!outputs.meshes.empty() && mesh.openEdges > 0) {
        std::fprintf(stderr, "morvat-export: warning: '%s' is not a closed surface: %d open edges\n",
                     request.caption.c_str(), mesh.openEdges);
    }
    // Everything is made before anything is written, and then written all
    // together: a call that fails leaves every target as it was.
    std::vector<FileToWrite> files;
    for (const Output& output : outputs.meshes) AddMesh(output, mesh, request.caption, files);
    if (!outputs.diagrams.empty()) {
        const std::string diagram = DiagramSvg(pictureFlags, request.face, request.edgeMillimetres);
        if (diagram.empty()) {
            return Complain("no face plane " + std::to_string(request.face) + ": give a face number from 0 to " +
                                std::to_string(FaceCount - 1),
                            ExitBadInput);
        }
        for (const std::string& path : outputs.diagrams) files.push_back({path, diagram});
    }
    if (!outputs.netSvgs.empty()) {
        const std::string svg = NetSvg(net, request.plotter);
        for (const std::string& path : outputs.netSvgs) files.push_back({path, svg});
    }
    if (RendersFrames(outputs)) {
        const int code = pictures.writers->drawPictures(request, pictureFlags, files, error);
        if (code != 0) return Complain(error, code);
    }
    for (const std::string& path : outputs.netPdfs) {
        const int code = pictures.writers->drawNetPdf(net, path, files, error);
        if (code != 0) return Complain(error, code);
    }
    if (!WriteFilesTogether(files, error)) return Complain(error, ExitBadInput);
    return 0;
}
