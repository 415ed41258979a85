/*
 * Reads an exported net's SVG and an OFF mesh back into plain structs for the net tests. ReadNet
 * walks every tag in document order and sorts rect, polygon, polyline, text and group tags by
 * their data- attributes. A running page index, raised at each printable rect, tags each face, tab
 * and text that follows it. Every SVG y is negated so points come out y up. NumbersIn splits
 * attribute lists into numbers, and MeshArea sums face areas of the read mesh.
 */
#include "tests/export/net_reading.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// strtol in base 10 gives 0 for text with no leading number and ignores anything after the digits,
// so "3px" reads as 3.
int Integer(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

std::vector<int> Integers(const std::string& text) {
    std::vector<int> values;
    // Each number is truncated toward zero, so "1.9 -2.5" gives 1 and -2.
    for (const double v : NumbersIn(text)) values.push_back(static_cast<int>(v));
    return values;
}

std::vector<P2> PointsOf(const std::string& text) {
    const std::vector<double> n = NumbersIn(text);
    std::vector<P2> points;
    // Numbers pair up as x then y, and a lone trailing number is dropped: "1,2 3,4 5" gives (1,-2)
    // and (3,-4).
    for (std::size_t k = 0; k + 1 < n.size(); k += 2) points.push_back({n[k], -n[k + 1]});
    return points;
}

}  // namespace

SvgNet ReadNet(const std::string& svg) {
    SvgNet net;
    const std::size_t root = svg.find("<svg ");
    net.millimetresPerUnit = std::strtod(Attribute(svg, root, "data-mm-per-unit").c_str(), nullptr);
    net.area = std::strtod(Attribute(svg, root, "data-area").c_str(), nullptr);
    net.kinds = Integer(Attribute(svg, root, "data-kinds"));
    net.pieces = Integer(Attribute(svg, root, "data-pieces"));
    // Starts at -1 so anything before the first printable rect gets page -1; the first printable
    // rect makes it 0.
    int page = -1;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        if (svg.compare(at, 6, "<rect ") == 0 && !Attribute(svg, at, "data-paper").empty()) {
            net.paperTop.push_back(-std::strtod(Attribute(svg, at, "y").c_str(), nullptr));
        } else if (svg.compare(at, 6, "<rect ") == 0 && !Attribute(svg, at, "data-printable").empty()) {
            const double x = std::strtod(Attribute(svg, at, "x").c_str(), nullptr);
            const double y = std::strtod(Attribute(svg, at, "y").c_str(), nullptr);
            const double w = std::strtod(Attribute(svg, at, "width").c_str(), nullptr);
            const double h = std::strtod(Attribute(svg, at, "height").c_str(), nullptr);
            // Top is -y and bottom -(y+h): y 10 and height 200 give top -10 and bottom -210, so
            // top is the larger y.
            net.printable.push_back({x, -y, x + w, -(y + h)});
            ++page;
        } else if (svg.compare(at, 9, "<polygon ") == 0 && !Attribute(svg, at, "data-face").empty()) {
            net.faces.push_back({Integer(Attribute(svg, at, "data-face")), Integer(Attribute(svg, at, "data-piece")),
                                 Integer(Attribute(svg, at, "data-copies")), PointsOf(Attribute(svg, at, "points")),
                                 Integers(Attribute(svg, at, "data-vertices")),
                                 Integers(Attribute(svg, at, "data-facets")), Attribute(svg, at, "fill"),
                                 Integer(Attribute(svg, at, "data-mirrored"))});
            net.pageOfFace.push_back(page);
        } else if (svg.compare(at, 10, "<polyline ") == 0 && !Attribute(svg, at, "data-tab").empty()) {
            net.tabs.push_back({Integer(Attribute(svg, at, "data-tab")), Integer(Attribute(svg, at, "data-face")),
                                PointsOf(Attribute(svg, at, "points"))});
            net.pageOfTab.push_back(page);
        } else if (svg.compare(at, 10, "<polyline ") == 0 &&
                   (!Attribute(svg, at, "data-fold").empty() || !Attribute(svg, at, "data-cut").empty())) {
            SvgEdge edge{};
            edge.fold = !Attribute(svg, at, "data-fold").empty();
            edge.points = PointsOf(Attribute(svg, at, "points"));
            // A stroke of "none" wins over any dash pattern; otherwise an absent dasharray reads
            // as the empty string.
            edge.dashes = Attribute(svg, at, "stroke") == "none" ? "none" : Attribute(svg, at, "stroke-dasharray");
            if (edge.fold) {
                edge.dihedral = std::strtod(Attribute(svg, at, "data-fold").c_str(), nullptr);
                const std::vector<int> faces = Integers(Attribute(svg, at, "data-faces"));
                // at() throws when data-faces holds fewer than two numbers, so a malformed fold
                // fails the test.
                edge.faces[0] = faces.at(0);
                edge.faces[1] = faces.at(1);
            } else {
                edge.dihedral = std::strtod(Attribute(svg, at, "data-dihedral").c_str(), nullptr);
                edge.faces[0] = Integer(Attribute(svg, at, "data-face"));
                // A cut names only its own face, and -1 fills the second slot.
                edge.faces[1] = -1;
                edge.number = Integer(Attribute(svg, at, "data-cut"));
                edge.tabbed = Attribute(svg, at, "data-tabbed") == "1";
            }
            net.edges.push_back(edge);
        } else if (svg.compare(at, 6, "<text ") == 0) {
            const double x = std::strtod(Attribute(svg, at, "x").c_str(), nullptr);
            const double y = std::strtod(Attribute(svg, at, "y").c_str(), nullptr);
            const double size = std::strtod(Attribute(svg, at, "font-size").c_str(), nullptr);
            const std::size_t start = svg.find('>', at) + 1;
            // Counts the bytes between the tag's '>' and the next '<', so an entity or a multibyte
            // character counts by its bytes.
            const double characters = static_cast<double>(svg.find('<', start) - start);
            // With font size 5 and 10 characters, reach is 5 × (0.4 × 10 + 1) = 25.
            net.texts.push_back({{x, -y}, size * (0.4 * characters + 1.0), svg.substr(start, svg.find('<', start) - start)});
            net.pageOfText.push_back(page);
        } else if (svg.compare(at, 13, "<g data-note=") == 0) {
            // The note's text is that of the first text tag after the group tag.
            const std::size_t start = svg.find('>', svg.find("<text ", at)) + 1;
            net.notes.push_back(svg.substr(start, svg.find('<', start) - start));
        } else if (svg.compare(at, 16, "<g data-scale-ba") == 0 && page == 0) {
            const std::size_t line = svg.find("<line ", at);
            net.scaleBarFrom = {std::strtod(Attribute(svg, line, "x1").c_str(), nullptr),
                                -std::strtod(Attribute(svg, line, "y1").c_str(), nullptr)};
            net.scaleBarTo = {std::strtod(Attribute(svg, line, "x2").c_str(), nullptr),
                              -std::strtod(Attribute(svg, line, "y2").c_str(), nullptr)};
        }
    }
    // A separate pass over line tags reads the legend samples; a later sample with the same name
    // overwrites an earlier one.
    for (std::size_t at = svg.find("<line "); at != std::string::npos; at = svg.find("<line ", at + 1)) {
        const std::string name = Attribute(svg, at, "data-sample");
        if (!name.empty()) net.legendDashes[name] = Attribute(svg, at, "stroke-dasharray");
    }
    return net;
}

NetMesh ReadNetMesh(const std::string& offText) {
    const OffMesh off = ReadOff(offText);
    NetMesh mesh;
    for (const auto& v : off.vertices) mesh.vertices.push_back({v[0], v[1], v[2]});
    mesh.faces = off.faces;
    return mesh;
}

double MeshArea(const NetMesh& mesh) {
    double twice = 0.0;
    for (const std::vector<int>& face : mesh.faces) {
        V3 normal{0.0, 0.0, 0.0};
        for (std::size_t k = 0; k < face.size(); ++k) {
            // Summing the cross products of consecutive corners gives twice the vector area of a
            // planar face. A unit square in z = 0 sums to (0,0,2), so it adds 2 to twice and the
            // result is 1.
            normal = normal + Cross(mesh.vertices[face[k]], mesh.vertices[face[(k + 1) % face.size()]]);
        }
        twice += Length(normal);
    }
    return twice / 2.0;
}

std::vector<double> NumbersIn(const std::string& text) {
    std::vector<double> numbers;
    const char* at = text.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        // When strtod consumes nothing, at a comma or a letter such as a path's M, one character
        // is skipped and the scan resumes.
        if (end == at) {
            ++at;
            continue;
        }
        numbers.push_back(value);
        at = end;
    }
    return numbers;
}
