// The net as SVG, for a cutting plotter or a browser: the PDF's pages one
// under another. Everything a program needs to fold it back is in data
// attributes (the README lists them): each face's mesh vertices, each fold's
// dihedral angle and faces, each cut's number.
#include "export/net_svg.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double PageSpacing = 10.0;  // between pages, millimetres

std::string Fixed(double value, int digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Corners to 1e-9 mm, so that a face folded back along a chain of folds
// still lands within a millionth of the edge of where the mesh has it.
std::string Coordinate(double value) { return Fixed(value, 9); }

std::string Points(const std::vector<PagePoint>& points, double top) {
    std::string out;
    for (const PagePoint& p : points) {
        out += (out.empty() ? "" : " ") + Coordinate(p.x) + "," + Coordinate(p.y + top);
    }
    return out;
}

std::string Colour(const double rgb[3]) {
    char text[8];
    const auto channel = [&](int i) { return static_cast<int>(std::lround(rgb[i] * 255.0)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(1), channel(2));
    return text;
}

std::string Dashes(const double* dashes, std::size_t count) {
    std::string out;
    for (std::size_t k = 0; k < count; ++k) out += (k == 0 ? "" : ",") + Fixed(dashes[k], 2);
    return out;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string Numbers(const std::vector<int>& values) {
    std::string out;
    for (const int v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

std::string Text(double x, double y, double size, double turn, const std::string& text, const std::string& anchor,
                 const std::string& data = "") {
    std::string out =
        "<text" + data + " x=\"" + Fixed(x, 3) + "\" y=\"" + Fixed(y, 3) + "\" font-size=\"" + Fixed(size, 3) + "\"";
    // Judged as printed: a turn a last bit from zero (as one system's sines
    // may leave it and another's not) is no turn.
    const std::string angle = Fixed(turn, 3);
    if (angle != "0.000" && angle != "-0.000") {
        out += " transform=\"rotate(" + angle + " " + Fixed(x, 3) + " " + Fixed(y, 3) + ")\"";
    }
    if (anchor != "middle") out += " text-anchor=\"" + anchor + "\"";
    return out + ">" + Escaped(text) + "</text>\n";
}

// Each kind of line in its own colour as well as its own dashes, so that a
// plotter's program can tell which to cut, which to score, and from which
// side, whatever it makes of the dashes.
constexpr const char* CutColour = "#000000";
constexpr const char* MountainColour = "#c00000";
constexpr const char* ValleyColour = "#0000c0";
constexpr const char* TextStyle = "font-family=\"DejaVu Sans, sans-serif\" fill=\"#000000\" stroke=\"none\"";

std::string Stroke(LineStyle style) {
    const auto pen = [](const char* colour, double millimetres) {
        return std::string("stroke=\"") + colour + "\" stroke-width=\"" + Fixed(millimetres, 2) + "\"";
    };
    switch (style) {
        case LineStyle::Cut: return pen(CutColour, CutLineWidth);
        case LineStyle::Mountain:
            return pen(MountainColour, FoldLineWidth) + " stroke-dasharray=\"" + Dashes(MountainDashes, 4) + "\"";
        case LineStyle::Valley:
            return pen(ValleyColour, FoldLineWidth) + " stroke-dasharray=\"" + Dashes(ValleyDashes, 2) + "\"";
        case LineStyle::None: break;
    }
    return "stroke=\"none\"";
}

std::string Line(const NetLine& line, double top, const std::string& data = "") {
    return "<line" + data + " x1=\"" + Fixed(line.from.x, 3) + "\" y1=\"" + Fixed(line.from.y + top, 3) + "\" x2=\"" +
           Fixed(line.to.x, 3) + "\" y2=\"" + Fixed(line.to.y + top, 3) + "\" " + Stroke(line.style) + "/>\n";
}

std::string Polyline(const std::string& data, LineStyle style, const std::vector<PagePoint>& points, double top) {
    return "<polyline" + data + " " + Stroke(style) + " points=\"" + Points(points, top) + "\"/>\n";
}

std::string Caption(const NetCaption& caption, double top) {
    return Text(caption.at.x, caption.at.y + top, caption.size, 0.0, caption.text,
                caption.centred ? "middle" : "start");
}

std::string EdgeData(const NetEdgeDrawing& edge) {
    if (edge.mark == EdgeMark::Cut) {
        return " data-cut=\"" + std::to_string(edge.number) + "\" data-face=\"" + std::to_string(edge.faces[0]) +
               "\" data-dihedral=\"" + Fixed(edge.dihedral, 9) + "\" data-tabbed=\"" + (edge.tabbed ? "1" : "0") + "\"";
    }
    return " data-fold=\"" + Fixed(edge.dihedral, 9) + "\" data-faces=\"" + std::to_string(edge.faces[0]) + " " +
           std::to_string(edge.faces[1]) + "\"";
}

// What a page draws, sorted by what a plotter does with it: cut, scored
// for a mountain fold, scored for a valley fold, or only printed (fills,
// text, and the flat folds that are not drawn but say how faces join).
struct Layers {
    std::string cut;
    std::string mountain;
    std::string valley;
    std::string print;

    std::string& Of(LineStyle style) {
        switch (style) {
            case LineStyle::Cut: return cut;
            case LineStyle::Mountain: return mountain;
            case LineStyle::Valley: return valley;
            case LineStyle::None: break;
        }
        return print;
    }
};

std::string Layer(const std::string& label, const std::string& attributes, const std::string& content) {
    if (content.empty()) return "";
    return "<g inkscape:groupmode=\"layer\" inkscape:label=\"" + label + "\"" + attributes + ">\n" + content + "</g>\n";
}

// The legend's samples go with the lines they stand for, each in its layer
// and named by data-sample; their names and the tab's fill are printed.
void Legend(const NetLegend& legend, double top, Layers& layers) {
    std::string printed = "<g data-legend=\"1\" " + std::string(TextStyle) + ">\n";
    for (std::size_t k = 0; k < legend.samples.size(); ++k) {
        const std::string name = k < legend.sampleNames.size() ? legend.sampleNames[k].text : "";
        layers.Of(legend.samples[k].style) += Line(legend.samples[k], top, " data-sample=\"" + Escaped(name) + "\"");
        if (k < legend.sampleNames.size()) printed += Caption(legend.sampleNames[k], top);
    }
    if (legend.tabSample.size() >= 2) {
        const double grey[3] = {TabGrey, TabGrey, TabGrey};
        printed += "<polygon fill=\"" + Colour(grey) + "\" points=\"" + Points(legend.tabSample, top) + "\"/>\n";
        layers.cut += Polyline("", LineStyle::Cut, legend.tabSample, top);
        layers.mountain += Line({LineStyle::Mountain, legend.tabSample.back(), legend.tabSample.front()}, top);
    }
    printed += Caption(legend.tabName, top);
    for (const NetCaption& line : legend.lines) printed += Caption(line, top);
    layers.print += printed + "</g>\n";
}

// Page 1's picture of the solid: printed only, it is no part of the model.
std::string Assembly(const NetAssembly& picture, double top) {
    std::string out = "<g data-assembly=\"1\" stroke=\"#000000\" stroke-width=\"" + Fixed(AssemblyLineWidth, 2) +
                      "\" stroke-linejoin=\"round\">\n";
    for (const NetAssemblyFace& face : picture.faces) {
        const double grey[3] = {face.shade, face.shade, face.shade};
        out += "<polygon fill=\"" + Colour(grey) + "\" points=\"" + Points(face.corners, top) + "\"/>\n";
        if (!face.letter.text.empty()) {
            out += "<g " + std::string(TextStyle) + " data-kind=\"" + Escaped(face.letter.text) + "\">" +
                   Caption(face.letter, top) + "</g>\n";
        }
    }
    return out + "</g>\n";
}

void Footer(const NetFooter& footer, double top, Layers& layers) {
    layers.cut += "<g data-scale-bar=\"" + Fixed(footer.scaleBarMillimetres, 0) + "\">\n";
    for (const NetLine& line : footer.scaleBar) layers.cut += Line(line, top);
    layers.cut += "</g>\n";
    layers.print +=
        "<g " + std::string(TextStyle) + ">" + Caption(footer.length, top) + Caption(footer.caption, top) + "</g>\n";
}

std::string Page(const Net& net, int index, double top, bool plotter) {
    const NetPage& page = net.pages[index];
    const std::string number = std::to_string(index + 1);
    Layers layers;
    std::string& print = layers.print;
    print += "<rect data-paper=\"" + number + "\" x=\"0\" y=\"" + Fixed(top, 3) + "\" width=\"" +
             Fixed(net.paperWidth, 3) + "\" height=\"" + Fixed(net.paperHeight, 3) +
             "\" fill=\"#ffffff\" stroke=\"#c0c0c0\" stroke-width=\"0.2\"/>\n";
    print += "<rect data-printable=\"" + number + "\" x=\"" + Fixed(net.margin, 3) + "\" y=\"" +
             Fixed(top + net.margin, 3) + "\" width=\"" + Fixed(net.paperWidth - 2.0 * net.margin, 3) + "\" height=\"" +
             Fixed(net.paperHeight - 2.0 * net.margin, 3) + "\" fill=\"none\" stroke=\"none\"/>\n";
    const double grey[3] = {TabGrey, TabGrey, TabGrey};
    print += "<g stroke=\"none\">\n";
    for (const NetTabDrawing& tab : page.tabs) {
        print += "<polygon fill=\"" + Colour(grey) + "\" points=\"" + Points(tab.corners, top) + "\"/>\n";
    }
    for (const NetFaceDrawing& face : page.faces) {
        double rgb[3];
        PrintedColour(net, face.plane, rgb);
        print += "<polygon data-face=\"" + std::to_string(face.number) + "\" data-piece=\"" +
                 std::to_string(face.piece) + "\" data-copies=\"" + std::to_string(face.copies) +
                 "\" data-mirrored=\"" + std::to_string(face.mirrored) + "\" data-vertices=\"" +
                 Numbers(face.vertices) + "\" data-facets=\"" + Numbers(face.facets) + "\" fill=\"" + Colour(rgb) +
                 "\" points=\"" + Points(face.corners, top) + "\"/>\n";
    }
    print += "</g>\n";
    // A tab is its three free sides, open where it hangs from its cut: the
    // cut is drawn there as the tab's fold, and a cut along it would cut
    // the tab off.
    for (const NetTabDrawing& tab : page.tabs) {
        layers.cut +=
            Polyline(" data-tab=\"" + std::to_string(tab.number) + "\" data-face=\"" + std::to_string(tab.face) + "\"",
                     LineStyle::Cut, tab.corners, top);
    }
    for (const NetEdgeDrawing& edge : page.edges) {
        layers.Of(edge.style) += Polyline(EdgeData(edge), edge.style, edge.points, top);
        const std::vector<PagePoint> beyond = CutBeyondTab(page, edge);
        if (!beyond.empty()) layers.cut += Polyline("", LineStyle::Cut, beyond, top);
    }
    print += "<g " + std::string(TextStyle) + " text-anchor=\"middle\">\n";
    for (const NetText& text : page.texts) {
        const std::string data = text.label ? " data-label=\"" + std::to_string(text.piece) + "\""
                                            : " data-mark=\"" + std::to_string(text.cut) + "\"";
        print += Text(text.at.x, text.at.y + top, text.size, text.turn, text.text, "middle", data);
    }
    print += "</g>\n";
    // A number's underline and a leader are printed with their text: no
    // part of the model's lines.
    std::string marks;
    for (const NetText& text : page.texts) {
        if (!text.underlined) continue;
        PagePoint from{};
        PagePoint to{};
        UnderlineOf(text, from, to);
        marks += "<line data-underline=\"" + std::to_string(text.cut) + "\" x1=\"" + Fixed(from.x, 3) + "\" y1=\"" +
                 Fixed(from.y + top, 3) + "\" x2=\"" + Fixed(to.x, 3) + "\" y2=\"" + Fixed(to.y + top, 3) +
                 "\" stroke-width=\"" + Fixed(UnderlineWidth * text.size, 3) + "\"/>\n";
    }
    for (const NetLeader& leader : page.leaders) {
        const std::string data =
            (leader.piece != 0 ? " data-leader-label=\"" + std::to_string(leader.piece) + "\" data-leader-cut=\""
                               : " data-leader=\"") +
            std::to_string(leader.cut) + "\"";
        marks += "<line" + data + " x1=\"" + Fixed(leader.from.x, 3) + "\" y1=\"" + Fixed(leader.from.y + top, 3) +
                 "\" x2=\"" + Fixed(leader.to.x, 3) + "\" y2=\"" + Fixed(leader.to.y + top, 3) + "\" stroke-width=\"" +
                 Fixed(LeaderLineWidth, 2) + "\"/>\n";
    }
    if (!marks.empty()) print += "<g stroke=\"#000000\" stroke-linecap=\"butt\">\n" + marks + "</g>\n";
    // The legend's and the scale bar's lines are no part of the model: a
    // plotter is given only the pieces.
    if (!plotter) {
        if (index == 0) {
            Legend(net.legend, top, layers);
            print += Assembly(net.assembly, top);
        }
        Footer(page.footer, top, layers);
        for (const NetCaption& note : page.notes) {
            print += "<g data-note=\"1\" " + std::string(TextStyle) + ">" + Caption(note, top) + "</g>\n";
        }
    }
    const std::string lines = " fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    std::string out =
        "<g data-page=\"" + number + "\" inkscape:groupmode=\"layer\" inkscape:label=\"page " + number + "\">\n";
    // Printed under the lines, and left out for a plotter, which would cut
    // or draw every path it is given.
    if (!plotter) out += Layer("print", "", print);
    out += Layer("cut", " stroke=\"" + std::string(CutColour) + "\"" + lines, layers.cut);
    out += Layer("mountain fold", " stroke=\"" + std::string(MountainColour) + "\"" + lines, layers.mountain);
    out += Layer("valley fold", " stroke=\"" + std::string(ValleyColour) + "\"" + lines, layers.valley);
    return out + "</g>\n";
}

}  // namespace

std::string NetSvg(const Net& net, bool plotter) {
    const double pages = static_cast<double>(net.pages.size());
    const double height = pages * net.paperHeight + (pages - 1.0) * PageSpacing;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" width=\"" +
        Fixed(net.paperWidth, 3) + "mm\" height=\"" + Fixed(height, 3) + "mm\" viewBox=\"0 0 " +
        Fixed(net.paperWidth, 3) + " " + Fixed(height, 3) + "\"";
    out += " data-caption=\"" + Escaped(net.caption) + "\" data-edge-mm=\"" + Fixed(net.edgeMillimetres, 3) +
           "\" data-mm-per-unit=\"" + Fixed(net.millimetresPerUnit, 12) + "\" data-area=\"" + Fixed(net.area, 6) +
           "\" data-kinds=\"" + std::to_string(net.kinds) + "\" data-pieces=\"" + std::to_string(net.pieces) +
           "\" data-pages=\"" + std::to_string(net.pages.size()) + "\" data-printed-share=\"" +
           Fixed(net.printedShare, 4) + "\">\n";
    out += "<title>Net of " + Escaped(net.caption) + ", edge " + Fixed(net.edgeMillimetres, 1) + " mm, " +
           std::to_string(net.pages.size()) + " " + net.paperName + " page" + (net.pages.size() == 1 ? "" : "s") +
           "</title>\n";
    for (std::size_t k = 0; k < net.pages.size(); ++k) {
        out += Page(net, static_cast<int>(k), static_cast<double>(k) * (net.paperHeight + PageSpacing), plotter);
    }
    return out + "</svg>\n";
}
