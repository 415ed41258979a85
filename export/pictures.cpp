#include "export/pictures.h"

#include "export/offscreen_view.h"
#include "export/picture_png.h"

namespace {

constexpr int CannotRender = 1;
constexpr int BadInput = 2;
constexpr int SheetCellSide = 192;

}  // namespace

bool PicturesAvailable() { return true; }

int WriteRequestedPictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                           std::string& error) {
    bool png = false;
    for (const Output& output : request.outputs) png = png || output.kind == OutputKind::Png;
    if (png) {
        if (!OpenOffscreenView(request.width, request.height, error)) return CannotRender;
        const Picture picture = RenderOffscreen(flags, request.view);
        CloseOffscreenView();
        for (const Output& output : request.outputs) {
            if (output.kind == OutputKind::Png && !WritePicturePng(picture, output.path, error)) return BadInput;
        }
    }
    if (!request.sheet.empty()) {
        const int cellWidth = request.sizeGiven ? request.width : SheetCellSide;
        const int cellHeight = request.sizeGiven ? request.height : SheetCellSide;
        if (!WriteSheetPng(request, cellWidth, cellHeight, request.sheet, error)) return BadInput;
    }
    return 0;
}
