/*
 * Turns Pictures into PNG bytes with cairo. PicturePng copies one picture into an RGB24 image
 * surface and encodes it. SheetPng lays the presets out in a grid of SheetColumns columns, each
 * cell with a caption strip under it. It renders every cell through one offscreen view opened at
 * the cell size, closes that view, draws all captions and then encodes the whole surface. The
 * bytes go into the caller's string through AppendCairoBytes; `path` only names the file in
 * messages.
 */
#include "export/picture_png.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "export/cairo_bytes.h"
#include "export/exit_codes.h"

namespace {

// With the 60 presets the header names, the grid has 10 columns of 6 rows. The static_assert
// refuses a count that would leave a partial row.
constexpr int SheetColumns = 10;
constexpr int SheetRows = PresetCount / SheetColumns;
static_assert(SheetColumns * SheetRows == PresetCount);
// For a 192-pixel cell, the strip is int(192 × 0.16) + 8 = 30 + 8 = 38 pixels.
constexpr double CaptionHeightShare = 0.16;  // of a cell picture's height, for the caption line
constexpr const char* CaptionFont = "DejaVu Sans";

// Copies the picture into the surface at (left, top).
void PutPicture(cairo_surface_t* surface, const Picture& picture, int left, int top) {
    // Flushing before writing into the data directly, and marking the surface dirty after, keeps
    // cairo's view of the pixels in step with these raw writes.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are found through the stride, which can exceed width × 4 bytes. `left` counts
        // pixels, not bytes. The picture must lie wholly inside the surface, since nothing is
        // clipped.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(top + y) * stride);
        std::memcpy(row + left, picture.pixels.data() + static_cast<std::size_t>(y) * picture.width,
                    static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t));
    }
    cairo_surface_mark_dirty(surface);
}

bool EncodeSurface(cairo_surface_t* surface, const std::string& path, std::string& bytes, std::string& error) {
    // The stream callback appends, so earlier contents of `bytes` are dropped first.
    bytes.clear();
    if (cairo_surface_write_to_png_stream(surface, AppendCairoBytes, &bytes) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write '" + path + "': the picture could not be encoded as PNG";
        return false;
    }
    return true;
}

// Centred under the picture; a caption wider than the cell is made smaller.
void DrawCaption(cairo_t* cairo, const char* caption, double centreX, double baseline, double size, double widest) {
    cairo_set_font_size(cairo, size);
    cairo_text_extents_t extents = {};
    cairo_text_extents(cairo, caption, &extents);
    if (extents.width > widest) {
        // The font shrinks in proportion. Size 20.9 with text 240 wide and widest 182.4 gives 20.9
        // × 182.4 / 240 ≈ 15.9, so the text just fits.
        cairo_set_font_size(cairo, size * widest / extents.width);
        cairo_text_extents(cairo, caption, &extents);
    }
    // Subtracting x_bearing centres the inked text rather than its origin.
    cairo_move_to(cairo, centreX - (extents.width / 2 + extents.x_bearing), baseline);
    cairo_show_text(cairo, caption);
}

}  // namespace

bool PicturePng(const Picture& picture, const std::string& path, std::string& bytes, std::string& error) {
    // RGB24 keeps each pixel as 0x00RRGGBB, exactly as the picture holds it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    // cairo reports failure through the surface's status rather than a null pointer, so even a
    // failed surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + " picture";
        cairo_surface_destroy(surface);
        return false;
    }
    PutPicture(surface, picture, 0, 0);
    const bool encoded = EncodeSurface(surface, path, bytes, error);
    cairo_surface_destroy(surface);
    return encoded;
}

int SheetPng(const std::array<SheetCell, PresetCount>& cells, int cellWidth, int cellHeight, const std::string& path,
             std::string& bytes, std::string& error) {
    // With 192 × 192 cells: caption 38, row height 230, and a sheet of 1920 × 1380 pixels for 6
    // rows.
    const int captionHeight = static_cast<int>(cellHeight * CaptionHeightShare) + 8;
    const int rowHeight = cellHeight + captionHeight;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, SheetColumns * cellWidth, SheetRows * rowHeight);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a sheet of " + std::to_string(cellWidth) + "x" + std::to_string(cellHeight) + " cells";
        cairo_surface_destroy(surface);
        return ExitBadInput;
    }
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1.0, 1.0, 1.0);
    // White shows only in the caption strips, since every picture area is overwritten by
    // PutPicture.
    cairo_paint(cairo);
    // The view is opened at the cell size, so each rendered picture is exactly cellWidth ×
    // cellHeight, as PutPicture's copy assumes. On failure both cairo objects are freed.
    if (!OpenOffscreenView(cellWidth, cellHeight, error)) {
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        return ExitCannotDraw;
    }
    for (int k = 0; k < PresetCount; ++k) {
        const Picture picture = RenderOffscreen(cells[k].flags, cells[k].view);
        // Cell k sits at column k % 10 and row k / 10. For k = 23 with 192-pixel cells and rows of
        // 230, that is left 576 and top 460.
        const int left = (k % SheetColumns) * cellWidth;
        const int top = (k / SheetColumns) * rowHeight;
        PutPicture(surface, picture, left, top);
    }
    // The view is closed before the captions, which are drawn with cairo alone.
    CloseOffscreenView();
    cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
    cairo_select_font_face(cairo, CaptionFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    const double fontSize = captionHeight * 0.55;
    for (int k = 0; k < PresetCount; ++k) {
        const double centreX = (k % SheetColumns) * cellWidth + cellWidth / 2.0;
        const int top = (k / SheetColumns) * rowHeight;
        const double baseline = top + cellHeight + captionHeight * 0.7;
        // Allowing 95% of the cell width leaves a gap between neighbouring captions.
        DrawCaption(cairo, cells[k].caption, centreX, baseline, fontSize, cellWidth * 0.95);
    }
    cairo_destroy(cairo);
    const bool encoded = EncodeSurface(surface, path, bytes, error);
    cairo_surface_destroy(surface);
    // The captions' font stays cached in cairo and fontconfig for the whole
    // process otherwise; the sheet is the last thing drawn.
    cairo_debug_reset_static_data();
    FcFini();
    // An encoding failure is reported as ExitBadInput with EncodeSurface's message.
    return encoded ? ExitDone : ExitBadInput;
}
