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

std::string Text(double x, double y, double size, double turn, const std::string& text, const std::string& anchor) {
    std::string out = "<text x=\"" + Fixed(x, 3) + "\" y=\"" + Fixed(y, 3) + "\" font-size=\"" + Fixed(size, 3) + "\"";
    if (turn != 0.0) out += " transform=\"rotate(" + Fixed(turn, 3) + " " + Fixed(x, 3) + " " + Fixed(y, 3) + ")\"";
    if (anchor != "middle") out += " text-anchor=\"" + anchor + "\"";
    return out + ">" + Escaped(text) + "</text>\n";
}

std::string Stroke(LineStyle style) {
    const auto width = [](double millimetres) {
        return "stroke=\"#000000\" stroke-width=\"" + Fixed(millimetres, 2) + "\"";
    };
    switch (style) {
        case LineStyle::Cut: return width(CutLineWidth);
        case LineStyle::Mountain:
            return width(FoldLineWidth) + " stroke-dasharray=\"" + Dashes(MountainDashes, 4) + "\"";
        case LineStyle::Valley: return width(FoldLineWidth) + " stroke-dasharray=\"" + Dashes(ValleyDashes, 2) + "\"";
        case LineStyle::None: break;
    }
    return "stroke=\"none\"";
}

std::string Line(const NetLine& line, double top) {
    return "<line x1=\"" + Fixed(line.from.x, 3) + "\" y1=\"" + Fixed(line.from.y + top, 3) + "\" x2=\"" +
           Fixed(line.to.x, 3) + "\" y2=\"" + Fixed(line.to.y + top, 3) + "\" " + Stroke(line.style) + "/>\n";
}

std::string Caption(const NetCaption& caption, double top) {
    return Text(caption.at.x, caption.at.y + top, caption.size, 0.0, caption.text,
                caption.centred ? "middle" : "start");
}

std::string EdgeElement(const NetEdgeDrawing& edge, double top) {
    std::string out = "<polyline";
    if (edge.mark == EdgeMark::Cut) {
        out += " data-cut=\"" + std::to_string(edge.number) + "\" data-face=\"" + std::to_string(edge.faces[0]) +
               "\" data-dihedral=\"" + Fixed(edge.dihedral, 9) + "\" data-tabbed=\"" + (edge.tabbed ? "1" : "0") +
               "\" ";
    } else {
        out += " data-fold=\"" + Fixed(edge.dihedral, 9) + "\" data-faces=\"" + std::to_string(edge.faces[0]) + " " +
               std::to_string(edge.faces[1]) + "\" ";
    }
    return out + Stroke(edge.style) + " points=\"" + Points(edge.points, top) + "\"/>\n";
}

std::string Legend(const NetLegend& legend, double top) {
    std::string out = "<g data-legend=\"1\" fill=\"none\">\n";
    for (std::size_t k = 0; k < legend.samples.size(); ++k) {
        out += Line(legend.samples[k], top);
        out += "<g fill=\"#000000\" stroke=\"none\">" + Caption(legend.sampleNames[k], top) + "</g>\n";
    }
    const double grey[3] = {TabGrey, TabGrey, TabGrey};
    out += "<polygon fill=\"" + Colour(grey) + "\" " + Stroke(LineStyle::Cut) + " points=\"";
    for (std::size_t k = 0; k < legend.tabSample.size(); ++k) {
        out += (k == 0 ? "" : " ") + Fixed(legend.tabSample[k].x, 3) + "," + Fixed(legend.tabSample[k].y + top, 3);
    }
    out += "\"/>\n<g fill=\"#000000\" stroke=\"none\">" + Caption(legend.tabName, top);
    for (const NetCaption& line : legend.lines) out += Caption(line, top);
    return out + "</g>\n</g>\n";
}

std::string Footer(const NetFooter& footer, double top) {
    std::string out = "<g data-scale-bar=\"" + Fixed(footer.scaleBarMillimetres, 0) + "\">\n";
    for (const NetLine& line : footer.scaleBar) out += Line(line, top);
    out += "<g fill=\"#000000\">" + Caption(footer.length, top) + Caption(footer.caption, top);
    return out + "</g>\n</g>\n";
}

std::string Page(const Net& net, int index, double top) {
    const NetPage& page = net.pages[index];
    const std::string number = std::to_string(index + 1);
    std::string out = "<g data-page=\"" + number + "\">\n";
    out += "<rect data-paper=\"" + number + "\" x=\"0\" y=\"" + Fixed(top, 3) + "\" width=\"" +
           Fixed(net.paperWidth, 3) + "\" height=\"" + Fixed(net.paperHeight, 3) +
           "\" fill=\"#ffffff\" stroke=\"#c0c0c0\" stroke-width=\"0.2\"/>\n";
    out += "<rect data-printable=\"" + number + "\" x=\"" + Fixed(net.margin, 3) + "\" y=\"" +
           Fixed(top + net.margin, 3) + "\" width=\"" + Fixed(net.paperWidth - 2.0 * net.margin, 3) + "\" height=\"" +
           Fixed(net.paperHeight - 2.0 * net.margin, 3) + "\" fill=\"none\" stroke=\"none\"/>\n";
    out += "<g stroke=\"#000000\" stroke-width=\"" + Fixed(CutLineWidth, 2) + "\" stroke-linejoin=\"round\">\n";
    const double grey[3] = {TabGrey, TabGrey, TabGrey};
    for (const NetTabDrawing& tab : page.tabs) {
        out += "<polygon data-tab=\"" + std::to_string(tab.number) + "\" data-face=\"" + std::to_string(tab.face) +
               "\" fill=\"" + Colour(grey) + "\" points=\"" + Points(tab.corners, top) + "\"/>\n";
    }
    out += "</g>\n<g stroke=\"none\">\n";
    for (const NetFaceDrawing& face : page.faces) {
        double rgb[3];
        PrintedColour(net, face.plane, rgb);
        out += "<polygon data-face=\"" + std::to_string(face.number) + "\" data-piece=\"" + std::to_string(face.piece) +
               "\" data-copies=\"" + std::to_string(face.copies) + "\" data-mirrored=\"" +
               std::to_string(face.mirrored) + "\" data-vertices=\"" + Numbers(face.vertices) + "\" data-facets=\"" +
               Numbers(face.facets) + "\" fill=\"" + Colour(rgb) + "\" points=\"" + Points(face.corners, top) +
               "\"/>\n";
    }
    out += "</g>\n<g fill=\"none\" stroke-linecap=\"round\">\n";
    for (const NetEdgeDrawing& edge : page.edges) out += EdgeElement(edge, top);
    out += "</g>\n<g font-family=\"DejaVu Sans, sans-serif\" text-anchor=\"middle\" fill=\"#000000\">\n";
    for (const NetText& text : page.texts)
        out += Text(text.at.x, text.at.y + top, text.size, text.turn, text.text, "middle");
    out += "</g>\n<g font-family=\"DejaVu Sans, sans-serif\" stroke=\"none\">\n";
    if (index == 0) out += Legend(net.legend, top);
    out += Footer(page.footer, top);
    for (const NetCaption& note : page.notes)
        out += "<g data-note=\"1\" fill=\"#000000\">" + Caption(note, top) + "</g>\n";
    return out + "</g>\n</g>\n";
}

}  // namespace

std::string NetSvg(const Net& net) {
    const double pages = static_cast<double>(net.pages.size());
    const double height = pages * net.paperHeight + (pages - 1.0) * PageSpacing;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(net.paperWidth, 3) + "mm\" height=\"" +
           Fixed(height, 3) + "mm\" viewBox=\"0 0 " + Fixed(net.paperWidth, 3) + " " + Fixed(height, 3) + "\"";
    out += " data-caption=\"" + Escaped(net.caption) + "\" data-edge-mm=\"" + Fixed(net.edgeMillimetres, 3) +
           "\" data-mm-per-unit=\"" + Fixed(net.millimetresPerUnit, 12) + "\" data-area=\"" + Fixed(net.area, 6) +
           "\" data-kinds=\"" + std::to_string(net.kinds) + "\" data-pieces=\"" + std::to_string(net.pieces) +
           "\" data-pages=\"" + std::to_string(net.pages.size()) + "\">\n";
    out += "<title>Net of " + Escaped(net.caption) + ", edge " + Fixed(net.edgeMillimetres, 1) + " mm, " +
           std::to_string(net.pages.size()) + " " + net.paperName + " page" + (net.pages.size() == 1 ? "" : "s") +
           "</title>\n";
    for (std::size_t k = 0; k < net.pages.size(); ++k) {
        out += Page(net, static_cast<int>(k), static_cast<double>(k) * (net.paperHeight + PageSpacing));
    }
    return out + "</svg>\n";
}
