// The net drawn on PDF pages with cairo, in millimetres: the same marks as
// the SVG, each page with its footer and page 1 with the legend.
#include "export/net_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <numbers>

#include "export/cairo_bytes.h"

namespace {

// There are 72 points to the inch and 25.4 mm to the inch, about 2.835 points per millimetre. The
// surface is sized in points, and each page is scaled by this so the net's coordinates are drawn
// in millimetres.
constexpr double PointsPerMillimetre = 72.0 / 25.4;
constexpr const char* TextFont = "DejaVu Sans";

// cairo_line_to with no current point acts as move_to, so the first point starts the path without
// a separate call.
void Path(cairo_t* cairo, const std::vector<PagePoint>& points, bool closed) {
    cairo_new_path(cairo);
    for (const PagePoint& p : points) cairo_line_to(cairo, p.x, p.y);
    if (closed) cairo_close_path(cairo);
}

// Sets the pen for a line of this style; false for one not drawn.
bool Pen(cairo_t* cairo, LineStyle style) {
    // The colour is set on each call because the fills change the source between strokes.
    cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
    switch (style) {
        case LineStyle::Cut:
            cairo_set_line_width(cairo, CutLineWidth);
            cairo_set_dash(cairo, nullptr, 0, 0.0);
            return true;
        case LineStyle::Mountain:
            cairo_set_line_width(cairo, FoldLineWidth);
            // The counts 4 and 2 here and in the SVG writer must match the lengths of
            // MountainDashes and ValleyDashes.
            cairo_set_dash(cairo, MountainDashes, 4, 0.0);
            return true;
        case LineStyle::Valley:
            cairo_set_line_width(cairo, FoldLineWidth);
            cairo_set_dash(cairo, ValleyDashes, 2, 0.0);
            return true;
        // A line of style None leaves the pen unchanged, and the false result tells callers to
        // skip the stroke.
        case LineStyle::None: break;
    }
    return false;
}

// Centred on `at` (or starting there), turned `turn` degrees clockwise.
void Text(cairo_t* cairo, PagePoint at, double size, double turn, const std::string& text, bool centred) {
    // The save and restore keep the translate and rotate from affecting later drawing.
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
    cairo_set_font_size(cairo, size);
    cairo_translate(cairo, at.x, at.y);
    cairo_rotate(cairo, turn * std::numbers::pi / 180.0);
    cairo_text_extents_t extents = {};
    cairo_text_extents(cairo, text.c_str(), &extents);
    // Centring moves left by half the ink's width plus its bearing, with the baseline on at.y. For
    // example, a width of 10 and a bearing of 1 start the text at -6, so the ink runs from -5 to
    // 5.
    cairo_move_to(cairo, centred ? -(extents.width / 2.0 + extents.x_bearing) : 0.0, 0.0);
    cairo_show_text(cairo, text.c_str());
    cairo_restore(cairo);
}

void Line(cairo_t* cairo, const NetLine& line) {
    if (!Pen(cairo, line.style)) return;
    cairo_new_path(cairo);
    cairo_move_to(cairo, line.from.x, line.from.y);
    cairo_line_to(cairo, line.to.x, line.to.y);
    cairo_stroke(cairo);
}

void Caption(cairo_t* cairo, const NetCaption& caption) {
    Text(cairo, caption.at, caption.size, 0.0, caption.text, caption.centred);
}

// A tab as the pieces' tabs are drawn: filled, its free sides cut and its
// base a mountain fold.
void TabSample(cairo_t* cairo, const std::vector<PagePoint>& corners) {
    // With fewer than two corners there is no side to draw.
    if (corners.size() < 2) return;
    Path(cairo, corners, true);
    cairo_set_source_rgb(cairo, TabGrey, TabGrey, TabGrey);
    cairo_fill(cairo);
    Pen(cairo, LineStyle::Cut);
    // The open outline is stroked as a cut, then the closing side from the last corner back to the
    // first is stroked as the mountain fold.
    Path(cairo, corners, false);
    cairo_stroke(cairo);
    Line(cairo, {LineStyle::Mountain, corners.back(), corners.front()});
}

void Legend(cairo_t* cairo, const NetLegend& legend) {
    // sampleNames[k] is read for every sample, so there must be at least as many names as samples.
    for (std::size_t k = 0; k < legend.samples.size(); ++k) {
        Line(cairo, legend.samples[k]);
        Caption(cairo, legend.sampleNames[k]);
    }
    TabSample(cairo, legend.tabSample);
    Caption(cairo, legend.tabName);
    for (const NetCaption& line : legend.lines) Caption(cairo, line);
}

void Assembly(cairo_t* cairo, const NetAssembly& picture) {
    // Faces are painted in list order, so later faces cover earlier ones. fill_preserve keeps the
    // path so its outline can be stroked.
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const NetAssemblyFace& face : picture.faces) {
        Path(cairo, face.corners, true);
        cairo_set_source_rgb(cairo, face.shade, face.shade, face.shade);
        cairo_fill_preserve(cairo);
        cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
        // The dash is cleared for each face, because the legend's tab sample leaves the mountain
        // dashes set just before this runs.
        cairo_set_line_width(cairo, AssemblyLineWidth);
        cairo_set_dash(cairo, nullptr, 0, 0.0);
        cairo_stroke(cairo);
        if (!face.letter.text.empty()) Caption(cairo, face.letter);
    }
}

void Footer(cairo_t* cairo, const NetFooter& footer) {
    for (const NetLine& line : footer.scaleBar) Line(cairo, line);
    Caption(cairo, footer.length);
    Caption(cairo, footer.caption);
}

void DrawPage(cairo_t* cairo, const Net& net, int index) {
    const NetPage& page = net.pages[index];
    // Tab and face fills go down first so that every line and text drawn after lies on top of
    // them.
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    for (const NetTabDrawing& tab : page.tabs) {
        Path(cairo, tab.corners, true);
        cairo_set_source_rgb(cairo, TabGrey, TabGrey, TabGrey);
        cairo_fill(cairo);
    }
    for (const NetFaceDrawing& face : page.faces) {
        double rgb[3];
        PrintedColour(net, face.plane, rgb);
        Path(cairo, face.corners, true);
        cairo_set_source_rgb(cairo, rgb[0], rgb[1], rgb[2]);
        cairo_fill(cairo);
    }
    // A tab's outline is open where it hangs from its cut: that stretch is
    // the tab's fold, drawn with the edges, and only a dash-dot there.
    Pen(cairo, LineStyle::Cut);
    for (const NetTabDrawing& tab : page.tabs) {
        Path(cairo, tab.corners, false);
        cairo_stroke(cairo);
    }
    for (const NetEdgeDrawing& edge : page.edges) {
        if (Pen(cairo, edge.style)) {
            Path(cairo, edge.points, false);
            cairo_stroke(cairo);
        }
        // Whatever CutBeyondTab returns for the edge is stroked as a cut after the edge's own
        // line.
        const std::vector<PagePoint> beyond = CutBeyondTab(page, edge);
        if (!beyond.empty() && Pen(cairo, LineStyle::Cut)) {
            Path(cairo, beyond, false);
            cairo_stroke(cairo);
        }
    }
    // The dash is cleared so that the text, underlines and leaders are not drawn with a fold's
    // dashes.
    cairo_set_dash(cairo, nullptr, 0, 0.0);
    for (const NetText& text : page.texts) Text(cairo, text.at, text.size, text.turn, text.text, true);
    // A number's underline and the leaders of the marks beside the pieces.
    cairo_save(cairo);
    cairo_set_source_rgb(cairo, 0.0, 0.0, 0.0);
    // Butt caps end an underline at its end points instead of running past them with round caps.
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_BUTT);
    for (const NetText& text : page.texts) {
        if (!text.underlined) continue;
        PagePoint from{};
        PagePoint to{};
        UnderlineOf(text, from, to);
        // The underline's thickness is a share of its text's size.
        cairo_set_line_width(cairo, UnderlineWidth * text.size);
        Path(cairo, {from, to}, false);
        cairo_stroke(cairo);
    }
    cairo_set_line_width(cairo, LeaderLineWidth);
    for (const NetLeader& leader : page.leaders) {
        Path(cairo, {leader.from, leader.to}, false);
        cairo_stroke(cairo);
    }
    cairo_restore(cairo);
    // The legend and the assembly picture appear only on the first page.
    if (index == 0) {
        Legend(cairo, net.legend);
        Assembly(cairo, net.assembly);
    }
    Footer(cairo, page.footer);
    for (const NetCaption& note : page.notes) Caption(cairo, note);
}

bool DrawPdf(const Net& net, std::string& bytes) {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        AppendCairoBytes, &bytes, net.paperWidth * PointsPerMillimetre, net.paperHeight * PointsPerMillimetre);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, ("Net of " + net.caption).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "morvat-export");
    cairo_t* cairo = cairo_create(surface);
    // The font is chosen once and stays for every page.
    cairo_select_font_face(cairo, TextFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (std::size_t k = 0; k < net.pages.size(); ++k) {
        cairo_save(cairo);
        // The scale is applied inside save and restore, so it does not multiply from page to page.
        cairo_scale(cairo, PointsPerMillimetre, PointsPerMillimetre);
        DrawPage(cairo, net, static_cast<int>(k));
        cairo_restore(cairo);
        cairo_show_page(cairo);
    }
    // The status must be read before cairo_destroy, since a drawing error stays recorded on the
    // context until then.
    const bool drawn = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    // Finishing flushes the PDF to AppendCairoBytes, so the surface's status after finish also
    // catches a failed write.
    cairo_surface_finish(surface);
    const bool written = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace

bool NetPdf(const Net& net, const std::string& path, std::string& bytes, std::string& error) {
    // The PDF is appended to `bytes` as cairo produces it.
    const bool drawn = DrawPdf(net, bytes);
    // The fonts stay cached in cairo and fontconfig for the whole process
    // otherwise; the PDF is the last thing drawn.
    cairo_debug_reset_static_data();
    FcFini();
    // On failure the caller gets only this message, whatever is left in `bytes`.
    if (!drawn) {
        error = "cannot write '" + path + "': the PDF could not be drawn";
        return false;
    }
    return true;
}
