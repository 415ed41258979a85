/*
 * Implements the picture program's writers. PictureView is where every picture's view is chosen:
 * the request's view as given, or with its distance replaced by FrameSolid's when framing is asked
 * for. CanFramePictures runs the same framing as DrawRequestedPictures without drawing, so a solid
 * that cannot be framed is refused before any file is made. DrawRequestedPictures renders one
 * picture shared by all PNG outputs, then the sheet, appending the bytes to `files`. DrawNetPdf
 * does the same for the net through NetPdf, and the caller writes everything afterwards.
 */
#include "export/pictures.h"

#include <string>

#include "export/exit_codes.h"
#include "export/framing.h"
#include "export/net_pdf.h"
#include "export/offscreen_view.h"
#include "export/picture_png.h"
#include "render/view_state.h"

namespace {

// Cells are 192 × 192 unless --size is given; then every cell takes the request's width and
// height.
constexpr int SheetCellSide = 192;

int SheetCellWidth(const ExportRequest& request) { return request.sizeGiven ? request.width : SheetCellSide; }
int SheetCellHeight(const ExportRequest& request) { return request.sizeGiven ? request.height : SheetCellSide; }

// The request's view, moved to the distance that frames the flagged tiles
// in a width x height picture when `framed`; false with a message naming
// the solid when no distance does.
bool PictureView(const ExportRequest& request, bool framed, const std::array<unsigned char, TileCount>& flags,
                 const char* caption, int width, int height, ExportView& view, std::string& error) {
    view = request.view;
    if (!framed) return true;
    // The view constants are set here as well, because CanFramePictures reaches FrameSolid before
    // any offscreen view has been opened.
    InitViewConstants();
    const Framing framing = FrameSolid(flags, request.view, width, height);
    const std::string failure = std::string("no distance shows the whole of '") + caption + "' ";
    switch (framing.outcome) {
        case FramingOutcome::Framed: view.distance = framing.distance; return true;
        case FramingOutcome::CentreOutOfSight:
            error = failure + "from this view: --yaw and --pitch turn the gaze off its centre; give --distance N";
            return false;
        case FramingOutcome::BeyondFarPlane:
            error = failure + "between the near and the far plane in a " + std::to_string(width) + "x" +
                    std::to_string(height) + " picture: give --distance N, or a wider --size or a smaller --clip";
            return false;
    }
    // Reached only for an outcome value outside the listed ones.
    return false;
}

// Each cell frames its own solid, so a small one fills its cell as a large
// one does, unless --distance asks for one distance for all.
bool SheetCells(const ExportRequest& request, std::array<SheetCell, PresetCount>& cells, std::string& error) {
    for (int k = 0; k < PresetCount; ++k) {
        SheetCell& cell = cells[k];
        cell.flags = PresetFlags(PresetTable[k].letters);
        // A mirrored request shows every preset in its other hand, as the main selection is.
        if (request.mirror) cell.flags = OtherHand(cell.flags);
        cell.caption = PresetTable[k].caption;
        // A cell is framed only when no --distance was given. The first cell that cannot be framed
        // stops the loop with its message.
        if (!PictureView(request, !request.distanceGiven, cell.flags, cell.caption, SheetCellWidth(request),
                         SheetCellHeight(request), cell.view, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool CanFramePictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                      std::string& error) {
    ExportView view;
    // The framed view is thrown away; only whether framing succeeds matters here.
    if (Asks(request, OutputKind::Png) && !PictureView(request, request.fit, flags, request.caption.c_str(),
                                                       request.width, request.height, view, error)) {
        return false;
    }
    // The cells are filled only to run the sheet's framing check.
    std::array<SheetCell, PresetCount> cells{};
    return request.sheet.empty() || SheetCells(request, cells, error);
}

int DrawRequestedPictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                          std::vector<FileToWrite>& files, std::string& error) {
    if (Asks(request, OutputKind::Png)) {
        ExportView view;
        if (!PictureView(request, request.fit, flags, request.caption.c_str(), request.width, request.height, view,
                         error)) {
            return ExitBadInput;
        }
        // One picture is rendered at the request size, and every PNG output encodes that same
        // picture.
        if (!OpenOffscreenView(request.width, request.height, error)) return ExitCannotDraw;
        const Picture picture = RenderOffscreen(flags, view);
        // The view is closed before the sheet, which opens its own at the cell size.
        CloseOffscreenView();
        for (const Output& output : request.outputs) {
            if (output.kind != OutputKind::Png) continue;
            FileToWrite file{output.path, {}};
            // Files already appended stay in `files`, but RunExport returns on a nonzero code
            // before writing any of them.
            if (!PicturePng(picture, output.path, file.bytes, error)) return ExitBadInput;
            files.push_back(std::move(file));
        }
    }
    if (!request.sheet.empty()) {
        std::array<SheetCell, PresetCount> cells{};
        if (!SheetCells(request, cells, error)) return ExitBadInput;
        FileToWrite file{request.sheet, {}};
        const int code =
            SheetPng(cells, SheetCellWidth(request), SheetCellHeight(request), request.sheet, file.bytes, error);
        // SheetPng's own code passes through: ExitCannotDraw when no offscreen view opens,
        // ExitBadInput when the sheet cannot be made or encoded.
        if (code != 0) return code;
        files.push_back(std::move(file));
    }
    return 0;
}

int DrawNetPdf(const Net& net, const std::string& path, std::vector<FileToWrite>& files, std::string& error) {
    FileToWrite file{path, {}};
    // NetPdf fills the bytes; `path` only names the file in its message.
    if (!NetPdf(net, path, file.bytes, error)) return ExitBadInput;
    files.push_back(std::move(file));
    return ExitDone;
}
