// The net for paper models, proved from the SVG alone: folded back along
// its folds by the stated angles and glued along its numbered cuts it is
// the mesh the same call exports, every face in place; its faces' areas,
// copies counted, add up to the surface's; and nothing on a page overlaps
// anything else or leaves the printable area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

namespace {

// ---- Reading the SVG and the OFF file ----------------------------------------

// The value of the attribute `name` in the element starting at `at`.
std::string Attribute(const std::string& svg, std::size_t at, const std::string& name) {
    const std::size_t end = svg.find('>', at);
    const std::size_t start = svg.find(" " + name + "=\"", at);
    if (start == std::string::npos || start > end) return "";
    const std::size_t value = start + name.size() + 3;
    return svg.substr(value, svg.find('"', value) - value);
}

std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    const char* at = text.c_str();
    while (*at != '\0') {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        if (end == at) break;
        numbers.push_back(value);
        at = end;
        while (*at == ',' || *at == ' ') ++at;
    }
    return numbers;
}

std::vector<int> Integers(const std::string& text) {
    std::vector<int> values;
    for (const double v : Numbers(text)) values.push_back(static_cast<int>(v));
    return values;
}

// Paper points with y up, as the printed side is seen: the SVG's y turned.
struct P2 {
    double x;
    double y;
};

std::vector<P2> PointsOf(const std::string& text) {
    const std::vector<double> n = Numbers(text);
    std::vector<P2> points;
    for (std::size_t k = 0; k + 1 < n.size(); k += 2) points.push_back({n[k], -n[k + 1]});
    return points;
}

struct SvgFace {
    int id;
    int piece;
    int copies;
    std::vector<P2> corners;
    std::vector<int> vertices;
    std::vector<int> facets;
    std::string fill;
};

struct SvgEdge {
    bool fold;
    double dihedral;
    int faces[2];  // a cut: its face and -1
    int number;
    std::vector<P2> points;
    std::string dashes;  // stroke-dasharray, "none" when not drawn
};

struct SvgTab {
    int number;
    int face;
    std::vector<P2> corners;
};

struct Rect {
    double left;
    double top;  // y up: the larger y
    double right;
    double bottom;
};

struct SvgText {
    P2 at;
    double reach;  // about half its length, millimetres
};

struct SvgNet {
    std::map<std::string, std::string> legendDashes;  // by the name beside each sample line
    std::vector<SvgText> texts;
    std::vector<int> pageOfText;
    P2 scaleBarFrom{};  // page 1's, the SVG's y turned
    P2 scaleBarTo{};
    double millimetresPerUnit = 0.0;
    double area = 0.0;
    int kinds = 0;
    int pieces = 0;
    std::vector<SvgFace> faces;
    std::vector<SvgEdge> edges;
    std::vector<SvgTab> tabs;
    std::vector<Rect> printable;  // per page
    std::vector<int> pageOfFace;  // per faces entry
    std::vector<int> pageOfTab;
};

SvgNet ReadNet(const std::string& svg) {
    SvgNet net;
    const std::size_t root = svg.find("<svg ");
    net.millimetresPerUnit = std::strtod(Attribute(svg, root, "data-mm-per-unit").c_str(), nullptr);
    net.area = std::strtod(Attribute(svg, root, "data-area").c_str(), nullptr);
    net.kinds = std::atoi(Attribute(svg, root, "data-kinds").c_str());
    net.pieces = std::atoi(Attribute(svg, root, "data-pieces").c_str());
    int page = -1;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        if (svg.compare(at, 6, "<rect ") == 0 && !Attribute(svg, at, "data-printable").empty()) {
            const double x = std::strtod(Attribute(svg, at, "x").c_str(), nullptr);
            const double y = std::strtod(Attribute(svg, at, "y").c_str(), nullptr);
            const double w = std::strtod(Attribute(svg, at, "width").c_str(), nullptr);
            const double h = std::strtod(Attribute(svg, at, "height").c_str(), nullptr);
            net.printable.push_back({x, -y, x + w, -(y + h)});
            ++page;
        } else if (svg.compare(at, 9, "<polygon ") == 0 && !Attribute(svg, at, "data-face").empty() &&
                   Attribute(svg, at, "data-tab").empty()) {
            net.faces.push_back({std::atoi(Attribute(svg, at, "data-face").c_str()),
                                 std::atoi(Attribute(svg, at, "data-piece").c_str()),
                                 std::atoi(Attribute(svg, at, "data-copies").c_str()),
                                 PointsOf(Attribute(svg, at, "points")), Integers(Attribute(svg, at, "data-vertices")),
                                 Integers(Attribute(svg, at, "data-facets")), Attribute(svg, at, "fill")});
            net.pageOfFace.push_back(page);
        } else if (svg.compare(at, 9, "<polygon ") == 0 && !Attribute(svg, at, "data-tab").empty()) {
            net.tabs.push_back({std::atoi(Attribute(svg, at, "data-tab").c_str()),
                                std::atoi(Attribute(svg, at, "data-face").c_str()),
                                PointsOf(Attribute(svg, at, "points"))});
            net.pageOfTab.push_back(page);
        } else if (svg.compare(at, 10, "<polyline ") == 0) {
            SvgEdge edge{};
            edge.fold = !Attribute(svg, at, "data-fold").empty();
            edge.points = PointsOf(Attribute(svg, at, "points"));
            edge.dashes = Attribute(svg, at, "stroke") == "none" ? "none" : Attribute(svg, at, "stroke-dasharray");
            if (edge.fold) {
                edge.dihedral = std::strtod(Attribute(svg, at, "data-fold").c_str(), nullptr);
                const std::vector<int> faces = Integers(Attribute(svg, at, "data-faces"));
                edge.faces[0] = faces.at(0);
                edge.faces[1] = faces.at(1);
            } else {
                edge.dihedral = std::strtod(Attribute(svg, at, "data-dihedral").c_str(), nullptr);
                edge.faces[0] = std::atoi(Attribute(svg, at, "data-face").c_str());
                edge.faces[1] = -1;
                edge.number = std::atoi(Attribute(svg, at, "data-cut").c_str());
            }
            net.edges.push_back(edge);
        } else if (svg.compare(at, 6, "<text ") == 0) {
            const double x = std::strtod(Attribute(svg, at, "x").c_str(), nullptr);
            const double y = std::strtod(Attribute(svg, at, "y").c_str(), nullptr);
            const double size = std::strtod(Attribute(svg, at, "font-size").c_str(), nullptr);
            const std::size_t start = svg.find('>', at) + 1;
            const double characters = static_cast<double>(svg.find('<', start) - start);
            net.texts.push_back({{x, -y}, size * (0.4 * characters + 1.0)});
            net.pageOfText.push_back(page);
        } else if (svg.compare(at, 16, "<g data-scale-ba") == 0 && page == 0) {
            const std::size_t line = svg.find("<line ", at);
            net.scaleBarFrom = {std::strtod(Attribute(svg, line, "x1").c_str(), nullptr),
                                -std::strtod(Attribute(svg, line, "y1").c_str(), nullptr)};
            net.scaleBarTo = {std::strtod(Attribute(svg, line, "x2").c_str(), nullptr),
                              -std::strtod(Attribute(svg, line, "y2").c_str(), nullptr)};
        }
    }
    const std::size_t legend = svg.find("<g data-legend");
    for (std::size_t at = svg.find("<line ", legend);
         legend != std::string::npos && at < svg.find("</g>\n</g>", legend); at = svg.find("<line ", at + 1)) {
        const std::size_t text = svg.find('>', svg.find("<text ", at)) + 1;
        net.legendDashes[svg.substr(text, svg.find('<', text) - text)] = Attribute(svg, at, "stroke-dasharray");
    }
    return net;
}

struct V3 {
    double x;
    double y;
    double z;
};

V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(const V3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(const V3& a, const V3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
V3 Unit(const V3& a) { return a * (1.0 / Length(a)); }

struct OffMesh {
    std::vector<V3> vertices;
    std::vector<std::vector<int>> faces;
};

OffMesh ReadOff(const std::string& text) {
    std::istringstream in(text);
    std::string magic;
    std::size_t vertices = 0;
    std::size_t faces = 0;
    std::size_t edges = 0;
    in >> magic >> vertices >> faces >> edges;
    OffMesh mesh;
    for (std::size_t v = 0; v < vertices; ++v) {
        V3 p{};
        in >> p.x >> p.y >> p.z;
        mesh.vertices.push_back(p);
    }
    for (std::size_t f = 0; f < faces; ++f) {
        std::size_t n = 0;
        in >> n;
        std::vector<int> corners(n);
        for (int& c : corners) in >> c;
        double colour = 0.0;
        for (int c = 0; c < 3; ++c) in >> colour;
        mesh.faces.push_back(corners);
    }
    return mesh;
}

double MeshArea(const OffMesh& mesh) {
    double twice = 0.0;
    for (const std::vector<int>& face : mesh.faces) {
        V3 normal{0.0, 0.0, 0.0};
        for (std::size_t k = 0; k < face.size(); ++k) {
            normal = normal + Cross(mesh.vertices[face[k]], mesh.vertices[face[(k + 1) % face.size()]]);
        }
        twice += Length(normal);
    }
    return twice / 2.0;
}

// ---- Folding back ----------------------------------------------------------

// Where a face lies in space: paper point (x, y) goes to origin + x u + y v;
// u x v is the face's outward normal.
struct Frame {
    V3 origin;
    V3 u;
    V3 v;
};

V3 InSpace(const Frame& frame, const P2& p) { return frame.origin + frame.u * p.x + frame.v * p.y; }

// A fold, or the two sides of a cut: face a runs its side from a0 to a1,
// face b runs its own from b0 to b1, the same edge the other way.
struct Joint {
    int a;
    int b;
    double dihedral;
    P2 a0;
    P2 a1;
    P2 b0;
    P2 b1;
};

// Face b's frame, turned about the edge from face a's by the dihedral.
Frame Turned(const Frame& a, const Joint& joint) {
    const V3 start = InSpace(a, joint.a0);
    const V3 d = Unit(InSpace(a, joint.a1) - start);
    const V3 normal = Unit(Cross(a.u, a.v));
    const V3 across = Cross(d, normal);  // into b, were the paper flat
    const double turn = (180.0 - joint.dihedral) * M_PI / 180.0;
    const V3 intoB = across * std::cos(turn) - normal * std::sin(turn);
    const P2 run{joint.b1.x - joint.b0.x, joint.b1.y - joint.b0.y};
    const double length = std::hypot(run.x, run.y);
    const P2 e{run.x / length, run.y / length};
    const P2 left{-e.y, e.x};
    Frame b{};
    b.u = (d * -e.x) + intoB * left.x;
    b.v = (d * -e.y) + intoB * left.y;
    b.origin = InSpace(a, joint.a1) - (b.u * joint.b0.x + b.v * joint.b0.y);
    return b;
}

std::vector<Joint> JointsOf(const SvgNet& net, std::string& trouble) {
    std::vector<Joint> joints;
    std::map<int, std::vector<const SvgEdge*>> sides;
    for (const SvgEdge& edge : net.edges) {
        if (edge.fold) {
            joints.push_back({edge.faces[0], edge.faces[1], edge.dihedral, edge.points.front(), edge.points.back(),
                              edge.points.back(), edge.points.front()});
        } else {
            sides[edge.number].push_back(&edge);
        }
    }
    for (const auto& [number, pair] : sides) {
        if (pair.size() != 2) {
            trouble += "cut " + std::to_string(number) + " has " + std::to_string(pair.size()) + " sides; ";
            continue;
        }
        if (std::fabs(pair[0]->dihedral - pair[1]->dihedral) > 1e-6)
            trouble += "cut " + std::to_string(number) + " angles differ; ";
        joints.push_back({pair[0]->faces[0], pair[1]->faces[0], pair[0]->dihedral, pair[0]->points.front(),
                          pair[0]->points.back(), pair[1]->points.front(), pair[1]->points.back()});
    }
    return joints;
}

// The rigid motion that takes three points of the folded face onto the
// mesh's: a turn and a shift, never a reflection.
struct Motion3 {
    V3 row[3];
    V3 shift;
};

V3 Move(const Motion3& m, const V3& p) { return V3{Dot(m.row[0], p), Dot(m.row[1], p), Dot(m.row[2], p)} + m.shift; }

Motion3 MotionOnto(const V3 from[3], const V3 to[3]) {
    const auto frame = [](const V3 p[3], V3 axes[3]) {
        axes[0] = Unit(p[1] - p[0]);
        axes[2] = Unit(Cross(p[1] - p[0], p[2] - p[0]));
        axes[1] = Cross(axes[2], axes[0]);
    };
    V3 a[3];
    V3 b[3];
    frame(from, a);
    frame(to, b);
    Motion3 m{};
    // R = B A^T: row i of R is sum_k b[k].i a[k].
    for (int i = 0; i < 3; ++i) {
        const auto component = [&](const V3& v) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); };
        m.row[i] = a[0] * component(b[0]) + a[1] * component(b[1]) + a[2] * component(b[2]);
    }
    m.shift = to[0] - V3{Dot(m.row[0], from[0]), Dot(m.row[1], from[0]), Dot(m.row[2], from[0])};
    return m;
}

// Folds every piece and glues the pieces; for each closed part, moves the
// result onto the mesh by its first face and returns how far the farthest
// corner of any face lies from its mesh vertex (model units).
double RefoldError(const SvgNet& net, const OffMesh& mesh, std::string& trouble) {
    std::map<int, int> indexOf;
    for (std::size_t k = 0; k < net.faces.size(); ++k) indexOf[net.faces[k].id] = static_cast<int>(k);
    std::vector<std::vector<std::pair<int, Joint>>> around(net.faces.size());
    for (const Joint& joint : JointsOf(net, trouble)) {
        const int a = indexOf.at(joint.a);
        const int b = indexOf.at(joint.b);
        around[a].push_back({b, joint});
        around[b].push_back({a, Joint{joint.b, joint.a, joint.dihedral, joint.b0, joint.b1, joint.a0, joint.a1}});
    }
    std::vector<Frame> frames(net.faces.size());
    std::vector<bool> placed(net.faces.size(), false);
    double worst = 0.0;
    for (std::size_t root = 0; root < net.faces.size(); ++root) {
        if (placed[root]) continue;
        frames[root] = {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}};
        placed[root] = true;
        std::vector<int> part = {static_cast<int>(root)};
        for (std::size_t next = 0; next < part.size(); ++next) {
            for (const auto& [other, joint] : around[part[next]]) {
                if (placed[other]) continue;
                frames[other] = Turned(frames[part[next]], joint);
                placed[other] = true;
                part.push_back(other);
            }
        }
        const auto folded = [&](int f, std::size_t k) {
            return InSpace(frames[f], net.faces[f].corners[k]) * (1.0 / net.millimetresPerUnit);
        };
        // The root face's first corner and the two that span most with it.
        const SvgFace& first = net.faces[root];
        std::size_t far1 = 1;
        std::size_t far2 = 2;
        double widest = 0.0;
        for (std::size_t i = 1; i < first.corners.size(); ++i) {
            for (std::size_t j = i + 1; j < first.corners.size(); ++j) {
                const double span = Length(Cross(folded(root, i) - folded(root, 0), folded(root, j) - folded(root, 0)));
                if (span > widest) {
                    widest = span;
                    far1 = i;
                    far2 = j;
                }
            }
        }
        const V3 from[3] = {folded(root, 0), folded(root, far1), folded(root, far2)};
        const V3 to[3] = {mesh.vertices.at(first.vertices[0]), mesh.vertices.at(first.vertices[far1]),
                          mesh.vertices.at(first.vertices[far2])};
        const Motion3 onto = MotionOnto(from, to);
        for (const int f : part) {
            for (std::size_t k = 0; k < net.faces[f].corners.size(); ++k) {
                worst = std::max(worst, Length(Move(onto, folded(f, k)) - mesh.vertices.at(net.faces[f].vertices[k])));
            }
        }
    }
    return worst;
}

// Each face's corners are the outline of its facets, in order: the mesh's
// faces that are not drawn, or drawn twice, or drawn with another outline
// are named.
std::string FacesAgainstMesh(const SvgNet& net, const OffMesh& mesh) {
    std::string trouble;
    std::vector<int> drawn(mesh.faces.size(), 0);
    for (const SvgFace& face : net.faces) {
        if (face.corners.size() != face.vertices.size()) trouble += "face " + std::to_string(face.id) + " corners; ";
        std::map<std::pair<int, int>, int> sides;
        for (const int f : face.facets) {
            ++drawn.at(f);
            const std::vector<int>& c = mesh.faces[f];
            for (std::size_t k = 0; k < c.size(); ++k) sides[{c[k], c[(k + 1) % c.size()]}] += 1;
        }
        std::map<int, int> next;
        for (const auto& [side, count] : sides) {
            if (sides.count({side.second, side.first}) == 0) next[side.first] = side.second;
        }
        bool same = next.size() == face.vertices.size();
        for (std::size_t k = 0; same && k < face.vertices.size(); ++k) {
            const auto step = next.find(face.vertices[k]);
            same = step != next.end() && step->second == face.vertices[(k + 1) % face.vertices.size()];
        }
        if (!same) trouble += "face " + std::to_string(face.id) + " outline; ";
    }
    for (std::size_t f = 0; f < drawn.size(); ++f) {
        if (drawn[f] != 1) trouble += "facet " + std::to_string(f) + " drawn " + std::to_string(drawn[f]) + " times; ";
    }
    return trouble;
}

// ---- Overlap on the page ---------------------------------------------------

using Triangle = std::array<P2, 3>;

double Cross2(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double SignedArea(const std::vector<P2>& p) {
    double twice = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        twice += p[k].x * p[(k + 1) % p.size()].y - p[(k + 1) % p.size()].x * p[k].y;
    }
    return twice / 2.0;
}

// A simple polygon cut into triangles by clipping ears; corners in a
// straight line are left out first, as they add no area.
std::vector<Triangle> Triangles(std::vector<P2> polygon) {
    if (SignedArea(polygon) < 0.0) std::reverse(polygon.begin(), polygon.end());
    for (std::size_t k = 0; k < polygon.size() && polygon.size() > 3;) {
        const std::size_t n = polygon.size();
        if (std::fabs(Cross2(polygon[(k + n - 1) % n], polygon[k], polygon[(k + 1) % n])) < 1e-9) {
            polygon.erase(polygon.begin() + static_cast<long>(k));
        } else {
            ++k;
        }
    }
    std::vector<Triangle> triangles;
    while (polygon.size() > 3) {
        const std::size_t n = polygon.size();
        bool clipped = false;
        for (std::size_t k = 0; k < n && !clipped; ++k) {
            const P2 a = polygon[(k + n - 1) % n];
            const P2 b = polygon[k];
            const P2 c = polygon[(k + 1) % n];
            if (Cross2(a, b, c) <= 0.0) continue;
            // Another corner inside the ear or on its sides (the cut from a to
            // c would run through it) forbids the ear.
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                const P2 p = polygon[j];
                if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
                const bool atCorner = (p.x == a.x && p.y == a.y) || (p.x == c.x && p.y == c.y);
                empty = atCorner || !(Cross2(a, b, p) > -1e-9 && Cross2(b, c, p) > -1e-9 && Cross2(c, a, p) > -1e-9);
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            polygon.erase(polygon.begin() + static_cast<long>(k));
            clipped = true;
        }
        if (!clipped) return {};  // not a simple polygon
    }
    triangles.push_back({polygon[0], polygon[1], polygon[2]});
    return triangles;
}

// Interiors meet: no side of either is a separating line. Paper within a
// micrometre counts as touching.
bool TrianglesOverlap(const Triangle& a, const Triangle& b) {
    for (const Triangle* t : {&a, &b}) {
        for (int k = 0; k < 3; ++k) {
            const P2 p = (*t)[k];
            const P2 q = (*t)[(k + 1) % 3];
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            const P2 axis{-(q.y - p.y) / length, (q.x - p.x) / length};
            double lowA = 1e300;
            double highA = -1e300;
            double lowB = 1e300;
            double highB = -1e300;
            for (const P2& r : a) {
                lowA = std::min(lowA, r.x * axis.x + r.y * axis.y);
                highA = std::max(highA, r.x * axis.x + r.y * axis.y);
            }
            for (const P2& r : b) {
                lowB = std::min(lowB, r.x * axis.x + r.y * axis.y);
                highB = std::max(highB, r.x * axis.x + r.y * axis.y);
            }
            if (highA - lowB <= 1e-6 || highB - lowA <= 1e-6) return false;
        }
    }
    return true;
}

struct Shape {
    std::string name;
    int page;
    std::vector<Triangle> triangles;
    double left, right, bottom, top;
};

Shape ShapeOf(const std::string& name, int page, const std::vector<P2>& outline) {
    Shape shape{name, page, Triangles(outline), 1e300, -1e300, 1e300, -1e300};
    for (const P2& p : outline) {
        shape.left = std::min(shape.left, p.x);
        shape.right = std::max(shape.right, p.x);
        shape.bottom = std::min(shape.bottom, p.y);
        shape.top = std::max(shape.top, p.y);
    }
    return shape;
}

// Every face and tab that overlaps another, or lies outside its page's
// printable area or is not a simple polygon.
std::string Overlaps(const SvgNet& net) {
    std::vector<Shape> shapes;
    for (std::size_t k = 0; k < net.faces.size(); ++k) {
        shapes.push_back(ShapeOf("face " + std::to_string(net.faces[k].id), net.pageOfFace[k], net.faces[k].corners));
    }
    for (std::size_t k = 0; k < net.tabs.size(); ++k) {
        shapes.push_back(
            ShapeOf("tab " + std::to_string(net.tabs[k].number) + " of face " + std::to_string(net.tabs[k].face),
                    net.pageOfTab[k], net.tabs[k].corners));
    }
    std::string trouble;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& a = shapes[i];
        const Rect& room = net.printable.at(a.page);
        if (a.triangles.empty()) trouble += a.name + " is not simple; ";
        if (a.left < room.left - 1e-6 || a.right > room.right + 1e-6 || a.top > room.top + 1e-6 ||
            a.bottom < room.bottom - 1e-6) {
            trouble += a.name + " leaves the printable area; ";
        }
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const Shape& b = shapes[j];
            if (a.page != b.page || a.left >= b.right || b.left >= a.right || a.bottom >= b.top || b.bottom >= a.top)
                continue;
            bool overlap = false;
            for (const Triangle& s : a.triangles) {
                for (const Triangle& t : b.triangles) overlap = overlap || TrianglesOverlap(s, t);
            }
            if (overlap) trouble += a.name + " overlaps " + b.name + "; ";
        }
    }
    return trouble;
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

double RunLength(const SvgEdge& edge) {
    return std::hypot(edge.points.back().x - edge.points.front().x, edge.points.back().y - edge.points.front().y);
}

// ---- The table -------------------------------------------------------------

struct NetCase {
    const char* name;
    std::vector<std::string> selection;
    double edgeMillimetres;
};

const NetCase Cases[] = {
    {"1: A", {"--preset", "1"}, 50.0},
    {"3: C", {"--preset", "3"}, 50.0},
    {"8: H", {"--preset", "8", "--edge-mm", "30"}, 30.0},
    {"26: Ef1g1 on letter", {"--preset", "26", "--paper", "letter"}, 50.0},
    {"47: Ef1r", {"--preset", "47"}, 50.0},
    {"47l: Ef1l on A3", {"--preset", "47l", "--paper", "a3", "--edge-mm", "70"}, 70.0},
    {"20 pieces touching at edges", {"--tiles", "3,5r,5l", "--edge-mm", "40"}, 40.0},
};

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(NetTest, EveryPieceFoldsBackIntoTheMesh) {
    const double unitEdge = std::sqrt(5.0) - 1.0;  // the icosahedron's edge in model units
    for (const NetCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ToolRun run =
            RunTool(With(c.selection, {"--all-copies", "--net", "all.svg", "mesh.off"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SvgNet net = ReadNet(ReadFile(folder.Path("all.svg")));
        const OffMesh mesh = ReadOff(ReadFile(folder.Path("mesh.off")));
        ASSERT_FALSE(net.faces.empty());
        EXPECT_NEAR(net.millimetresPerUnit, c.edgeMillimetres / unitEdge, 1e-9);
        EXPECT_EQ(FacesAgainstMesh(net, mesh), "");
        std::string trouble;
        const double error = RefoldError(net, mesh, trouble);
        EXPECT_EQ(trouble, "");
        EXPECT_LT(error, 1e-6 * unitEdge);
        EXPECT_EQ(Overlaps(net), "");
        std::set<int> pieces;
        for (const SvgFace& face : net.faces) pieces.insert(face.piece);
        EXPECT_EQ(static_cast<int>(pieces.size()), net.pieces);
        // Each fold drawn as the legend says for its angle.
        ASSERT_EQ(net.legendDashes.size(), 3U);
        EXPECT_EQ(net.legendDashes.at("cut"), "");
        for (const SvgEdge& edge : net.edges) {
            if (!edge.fold) continue;
            const char* kind = edge.dihedral < 180.0 - 1e-6   ? "mountain fold"
                               : edge.dihedral > 180.0 + 1e-6 ? "valley fold"
                                                              : nullptr;
            EXPECT_EQ(edge.dashes, kind == nullptr ? "none" : net.legendDashes.at(kind)) << edge.dihedral;
        }
    }
}

TEST(NetTest, EachKindDrawnOnceWithItsCopiesCoversTheSurface) {
    for (const NetCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ToolRun run = RunTool(With(c.selection, {"--net", "kinds.svg", "mesh.off"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SvgNet net = ReadNet(ReadFile(folder.Path("kinds.svg")));
        const OffMesh mesh = ReadOff(ReadFile(folder.Path("mesh.off")));
        const double scale = net.millimetresPerUnit;
        double paper = 0.0;
        std::map<int, int> copiesOfPiece;
        for (const SvgFace& face : net.faces) {
            paper += SignedArea(face.corners) * face.copies;
            copiesOfPiece[face.piece] = face.copies;
        }
        EXPECT_NEAR(paper, MeshArea(mesh) * scale * scale, 1e-6 * paper);
        EXPECT_NEAR(net.area, MeshArea(mesh) * scale * scale, 1e-6 * paper);
        int pieces = 0;
        for (const auto& entry : copiesOfPiece) pieces += entry.second;
        EXPECT_EQ(static_cast<int>(copiesOfPiece.size()), net.kinds);
        EXPECT_EQ(pieces, net.pieces);
        EXPECT_EQ(Overlaps(net), "");
        // A number stands for symmetric cuts, all of one length and angle.
        std::map<int, std::vector<const SvgEdge*>> sides;
        for (const SvgEdge& edge : net.edges) {
            if (!edge.fold) sides[edge.number].push_back(&edge);
        }
        for (const auto& [number, list] : sides) {
            for (const SvgEdge* side : list) {
                EXPECT_NEAR(RunLength(*side), RunLength(*list[0]), 1e-6) << "cut " << number;
                EXPECT_NEAR(side->dihedral, list[0]->dihedral, 1e-6) << "cut " << number;
            }
        }
        EXPECT_FALSE(sides.empty());
    }
}

// The pixel at a point of the page (millimetres, y up) in a picture of it
// at 10 pixels a millimetre.
std::uint32_t PixelAt(const PngPicture& picture, P2 p) {
    const int x = static_cast<int>(p.x * 10.0);
    const int y = static_cast<int>(-p.y * 10.0);
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0xFFFFFFFFU;
    return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
}

bool NearColour(std::uint32_t pixel, const std::string& hex) {
    const std::uint32_t want = static_cast<std::uint32_t>(std::strtoul(hex.c_str() + 1, nullptr, 16));
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > 4) return false;
    }
    return true;
}

bool Dark(std::uint32_t pixel) {
    return (pixel & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 && ((pixel >> 16) & 0xFF) < 96;
}

// A point well inside the face, away from every text on its page: the
// centre of the roomiest of its triangles; false when none is roomy enough.
bool InsidePoint(const SvgFace& face, const SvgNet& net, int page, P2& point) {
    double best = 1.5;  // millimetres from the nearest side, at least
    bool found = false;
    for (const Triangle& t : Triangles(face.corners)) {
        const P2 centre{(t[0].x + t[1].x + t[2].x) / 3.0, (t[0].y + t[1].y + t[2].y) / 3.0};
        double room = 1e300;
        for (std::size_t k = 0; k < face.corners.size(); ++k) {
            const P2 a = face.corners[k];
            const P2 b = face.corners[(k + 1) % face.corners.size()];
            room = std::min(room, std::fabs(Cross2(a, b, centre)) / std::hypot(b.x - a.x, b.y - a.y));
        }
        for (std::size_t k = 0; k < net.texts.size(); ++k) {
            const double away = std::hypot(net.texts[k].at.x - centre.x, net.texts[k].at.y - centre.y);
            if (net.pageOfText[k] == page && away < net.texts[k].reach) room = 0.0;
        }
        if (room > best) {
            best = room;
            point = centre;
            found = true;
        }
    }
    return found;
}

TEST(NetTest, ThePdfPrintsTheSvgsPagesToScale) {
    ScratchFolder folder;
    const ToolRun run = RunTool(
        {"--preset", "26", "--edge-mm", "30", "--paper", "letter", "net.pdf", "--net", "net.svg"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadFile(folder.Path("net.svg"));
    const SvgNet net = ReadNet(svg);
    const int pages = std::atoi(Attribute(svg, svg.find("<svg "), "data-pages").c_str());
    // 254 dots an inch: 10 pixels a millimetre.
    ASSERT_EQ(RunProgram({"pdftoppm", "-r", "254", "-png", "net.pdf", "page"}, folder.Path("")).exitCode, 0);
    const ToolRun text = RunProgram({"pdftotext", "-layout", "net.pdf", "-"}, folder.Path(""));
    EXPECT_NE(text.out.find("mountain fold"), std::string::npos);
    EXPECT_NE(text.out.find("valley fold"), std::string::npos);
    int checked = 0;
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        PngPicture picture;
        ASSERT_TRUE(ReadPng(folder.Path("page-" + std::to_string(page + 1) + ".png"), picture));
        EXPECT_NEAR(picture.width, 2159, 1);  // letter, 215.9 x 279.4 mm
        EXPECT_NEAR(picture.height, 2794, 1);
        // The SVG's pages lie one under another: this one's top is its rect's.
        const double top = net.printable[page].top + 10.0;
        for (std::size_t k = 0; k < net.faces.size(); ++k) {
            P2 inside{};
            if (net.pageOfFace[k] != page || !InsidePoint(net.faces[k], net, page, inside)) continue;
            ++checked;
            EXPECT_TRUE(NearColour(PixelAt(picture, {inside.x, inside.y - top}), net.faces[k].fill))
                << "face " << net.faces[k].id << " at " << inside.x << ", " << -(inside.y - top);
        }
        // The scale bar, 50 mm long, and nothing just beyond it.
        const double y = net.scaleBarFrom.y;
        for (double x = net.scaleBarFrom.x + 0.5; x < net.scaleBarTo.x - 0.5; x += 1.0) {
            EXPECT_TRUE(Dark(PixelAt(picture, {x, y}))) << "scale bar at " << x;
        }
        EXPECT_FALSE(Dark(PixelAt(picture, {net.scaleBarTo.x + 1.0, y})));
        EXPECT_NEAR(net.scaleBarTo.x - net.scaleBarFrom.x, 50.0, 1e-9);
    }
    EXPECT_GE(checked, static_cast<int>(net.faces.size()) / 2);
    EXPECT_EQ(Occurrences(text.out, "50 mm"), pages);
}

TEST(NetTest, AFaceTooLargeForThePaperNamesTheLargestEdgeThatFits) {
    ScratchFolder folder;
    const ToolRun refused = RunTool({"--preset", "8", "--net", "h.svg"}, folder.Path(""));
    EXPECT_EQ(refused.exitCode, 2);
    const std::string says = "give --edge-mm ";
    const std::size_t at = refused.err.find(says);
    ASSERT_NE(at, std::string::npos) << refused.err;
    const double largest = std::strtod(refused.err.c_str() + at + says.size(), nullptr);
    EXPECT_GT(largest, 10.0);
    EXPECT_LT(largest, 50.0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
    // The edge named fits, and a tenth of a millimetre more does not.
    char edge[32];
    std::snprintf(edge, sizeof edge, "%.1f", largest);
    EXPECT_EQ(RunTool({"--preset", "8", "--edge-mm", edge, "--net", "h.svg"}, folder.Path("")).exitCode, 0);
    std::snprintf(edge, sizeof edge, "%.1f", largest + 0.1);
    EXPECT_EQ(RunTool({"--preset", "8", "--edge-mm", edge, "--net", "h.svg"}, folder.Path("")).exitCode, 2);
    // On larger paper the default edge fits.
    EXPECT_EQ(RunTool({"--preset", "8", "--paper", "a3", "--net", "h.svg"}, folder.Path("")).exitCode, 0);
}

}  // namespace
