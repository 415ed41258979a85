/*
 * Checks a net drawn as SVG against the mesh it was cut from. RefoldError turns each face's paper
 * frame across its folds and paired cut sides, breadth-first from a root face, and moves each part
 * onto the mesh by a rigid motion taken from three root corners. It then requires every joint to
 * close. FacesAgainstMesh matches each face outline to the boundary of its facets. Triangles
 * ear-clips outlines for Overlaps and TabsOverlappingUnderAFace, which test triangle pairs with
 * separating axes. UntabbedCuts reads the cut edges' tab flags and CutsNamedUntabbed reads the
 * page notes, so the two lists can be compared.
 */
#include "tests/export/net_checks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <utility>

// The z part of (a − o) × (b − o): positive when o, a, b turn counterclockwise. For o = (0,0), a =
// (1,0), b = (0,1) it is 1.
double Cross2(P2 o, P2 a, P2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

namespace {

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
    // In degrees; 180 leaves face b flat in face a's plane, since Turned then turns by zero.
    double dihedral;
    P2 a0;
    P2 a1;
    P2 b0;
    P2 b1;
};

// Face b's frame, turned about the edge from face a's by the dihedral.
Frame Turned(const Frame& a, const Joint& joint) {
    // The edge runs from a0 to a1 in a's frame. Its direction d and a's normal give `across`,
    // which points into b's side within a's plane.
    const V3 start = InSpace(a, joint.a0);
    const V3 d = Unit(InSpace(a, joint.a1) - start);
    const V3 normal = Unit(Cross(a.u, a.v));
    const V3 across = Cross(d, normal);  // into b, were the paper flat
    // At 180 the turn is 0 and intoB equals across. At 90 the turn is π/2 and intoB is −normal, so
    // b stands square to a, off the side opposite a's normal.
    const double turn = (180.0 - joint.dihedral) * M_PI / 180.0;
    const V3 intoB = across * std::cos(turn) - normal * std::sin(turn);
    // The unit direction e of b's run and `left`, which is e turned a quarter counterclockwise,
    // span b's paper about the edge.
    const P2 run{joint.b1.x - joint.b0.x, joint.b1.y - joint.b0.y};
    const double length = std::hypot(run.x, run.y);
    const P2 e{run.x / length, run.y / length};
    const P2 left{-e.y, e.x};
    Frame b{};
    // Chosen so that paper direction e maps to −d, because b runs the edge the other way, and left
    // maps to intoB. Expanding b.u·e.x + b.v·e.y gives −d, because left·e = 0.
    b.u = (d * -e.x) + intoB * left.x;
    b.v = (d * -e.y) + intoB * left.y;
    // b0, where b's run starts, is where a's run ends, so the origin is set to put b0 at a1 in
    // space.
    b.origin = InSpace(a, joint.a1) - (b.u * joint.b0.x + b.v * joint.b0.y);
    return b;
}

// Each fold gives one joint whose b run is its own points reversed. Cut sides are grouped by
// number. A number with other than two sides is noted in `trouble` and dropped. Two sides with
// differing angles are noted but still joined, using the first side's angle. Side order follows
// net.edges.
std::vector<Joint> JointsOf(const SvgNet& net, std::string& trouble) {
    std::vector<Joint> joints;
    std::map<int, std::vector<const SvgEdge*>> sides;
    for (const SvgEdge& edge : net.edges) {
        if (edge.fold) {
            // Both faces share a fold's points, so b's run is the same two points reversed.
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
        // Each cut side is drawn on its own face, so b's run comes from the other side's points as
        // drawn there.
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

// Applies the turn row by row, then the shift.
V3 Move(const Motion3& m, const V3& p) { return V3{Dot(m.row[0], p), Dot(m.row[1], p), Dot(m.row[2], p)} + m.shift; }

// Each triple gets a right-handed orthonormal frame: an axis along p0→p1, the triangle's normal,
// and their cross product. R = B Aᵀ takes from's axes onto to's axes. Both frames are
// right-handed, so R has determinant +1.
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
    // The shift makes from[0] land exactly on to[0]. The other two points land only as well as the
    // triangles agree in shape.
    m.shift = to[0] - V3{Dot(m.row[0], from[0]), Dot(m.row[1], from[0]), Dot(m.row[2], from[0])};
    return m;
}

// Interiors meet: no side of either is a separating line. Paper within a
// micrometre counts as touching.
bool TrianglesOverlap(const Triangle& a, const Triangle& b) {
    // Separating axes: both triangles are projected onto the normal of each of the six sides.
    // Intervals that overlap by at most 1e-6 mean the triangles are apart. Two triangles sharing a
    // side project to intervals that touch with zero overlap, so they do not count as overlapping.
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

// A face or tab outline, triangulated for overlap tests, with its page and bounding box for a
// quick rejection.
struct Shape {
    std::string name;
    int page;
    std::vector<Triangle> triangles;
    double left, right, bottom, top;
};

Shape ShapeOf(const std::string& name, int page, const std::vector<P2>& outline) {
    // The box starts inverted at ±1e300, so the first outline point sets every bound.
    Shape shape{name, page, Triangles(outline), 1e300, -1e300, 1e300, -1e300};
    for (const P2& p : outline) {
        shape.left = std::min(shape.left, p.x);
        shape.right = std::max(shape.right, p.x);
        shape.bottom = std::min(shape.bottom, p.y);
        shape.top = std::max(shape.top, p.y);
    }
    return shape;
}

}  // namespace

// Every joint is stored at both faces; the copy at b has its roles swapped. Each unplaced face
// roots a part. The root's frame is the paper itself. Each face the search reaches is turned from
// the face that reached it.
double RefoldError(const SvgNet& net, const NetMesh& mesh, std::string& trouble) {
    std::map<int, int> indexOf;
    // Maps face ids to indices. at() below throws if a joint names a face id not in the net.
    for (std::size_t k = 0; k < net.faces.size(); ++k) indexOf[net.faces[k].id] = static_cast<int>(k);
    std::vector<std::vector<std::pair<int, Joint>>> around(net.faces.size());
    for (const Joint& joint : JointsOf(net, trouble)) {
        const int a = indexOf.at(joint.a);
        const int b = indexOf.at(joint.b);
        around[a].push_back({b, joint});
        // Stored with a and b swapped, so that Turned always works from the face already placed.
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
        // Breadth-first: `part` grows as it is read, and ends up holding every face this root
        // reaches.
        for (std::size_t next = 0; next < part.size(); ++next) {
            for (const auto& [other, joint] : around[part[next]]) {
                if (placed[other]) continue;
                frames[other] = Turned(frames[part[next]], joint);
                placed[other] = true;
                part.push_back(other);
            }
        }
        const auto folded = [&](std::size_t f, std::size_t k) {
            // Corners in space are divided by millimetresPerUnit, so the errors come out in model
            // units.
            return InSpace(frames[f], net.faces[f].corners[k]) * (1.0 / net.millimetresPerUnit);
        };
        // The root face's first corner and the two that span most with it.
        const SvgFace& first = net.faces[root];
        // Stays at corners 1 and 2 if every span is zero. Otherwise the pair giving the largest
        // cross product, which is twice the largest triangle with corner 0, keeps the motion's
        // frame well conditioned.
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
                // Every corner of every face in the part is measured against its own mesh vertex
                // after the motion.
                worst = std::max(worst, Length(Move(onto, folded(f, k)) - mesh.vertices.at(net.faces[f].vertices[k])));
            }
        }
    }
    // The faces were placed across a spanning tree of the joints; every other
    // joint (most cuts) must close on its own: face b, turned from face a
    // about their edge by its angle, lands where the tree put it.
    for (std::size_t a = 0; a < net.faces.size(); ++a) {
        for (const auto& [b, joint] : around[a]) {
            const Frame turned = Turned(frames[a], joint);
            for (const P2& corner : net.faces[b].corners) {
                // Joints on the tree close by construction and add about zero. Only the others can
                // show a gap.
                const double apart = Length(InSpace(turned, corner) - InSpace(frames[b], corner));
                worst = std::max(worst, apart / net.millimetresPerUnit);
            }
        }
    }
    return worst;
}

// For each face, the directed sides of its facets are counted. A side whose reverse is absent lies
// on the outline. `next` links each outline start to its end, and walking face.vertices must
// follow `next` exactly and cover it.
std::string FacesAgainstMesh(const SvgNet& net, const NetMesh& mesh) {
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
            // If two outline sides start at one vertex, `next` keeps only one, so its size falls
            // short and the face is reported.
            if (sides.count({side.second, side.first}) == 0) next[side.first] = side.second;
        }
        bool same = next.size() == face.vertices.size();
        for (std::size_t k = 0; same && k < face.vertices.size(); ++k) {
            const auto step = next.find(face.vertices[k]);
            same = step != next.end() && step->second == face.vertices[(k + 1) % face.vertices.size()];
        }
        if (!same) trouble += "face " + std::to_string(face.id) + " outline; ";
    }
    // Every mesh facet must belong to exactly one face.
    for (std::size_t f = 0; f < drawn.size(); ++f) {
        if (drawn[f] != 1) trouble += "facet " + std::to_string(f) + " drawn " + std::to_string(drawn[f]) + " times; ";
    }
    return trouble;
}

// Shoelace sum, positive for counterclockwise. The unit square (0,0),(1,0),(1,1),(0,1) sums to
// 0+1+1+0 = 2, giving 1.
double SignedArea(const std::vector<P2>& p) {
    double twice = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        twice += p[k].x * p[(k + 1) % p.size()].y - p[(k + 1) % p.size()].x * p[k].y;
    }
    return twice / 2.0;
}

std::vector<Triangle> Triangles(std::vector<P2> polygon) {
    // Made counterclockwise so that a convex corner has Cross2 > 0.
    if (SignedArea(polygon) < 0.0) std::reverse(polygon.begin(), polygon.end());
    // Corners lying on a line through their neighbours are dropped while more than three remain. k
    // is not advanced after an erase, so the corner that moves into place k is checked too.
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
            // Reflex and flat corners cannot be ears.
            if (Cross2(a, b, c) <= 0.0) continue;
            // Another corner inside the ear or on its sides (the cut from a to
            // c would run through it) forbids the ear.
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                const P2 p = polygon[j];
                if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
                // A point equal to a or c, where the outline touches itself, does not block the
                // ear.
                const bool atCorner = (p.x == a.x && p.y == a.y) || (p.x == c.x && p.y == c.y);
                empty = atCorner || !(Cross2(a, b, p) > -1e-9 && Cross2(b, c, p) > -1e-9 && Cross2(c, a, p) > -1e-9);
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            polygon.erase(polygon.begin() + static_cast<long>(k));
            clipped = true;
        }
        // A pass with no ear ends triangulation.
        if (!clipped) return {};  // not a simple polygon
    }
    triangles.push_back({polygon[0], polygon[1], polygon[2]});
    return triangles;
}

// Faces come first, then tabs. Each shape is checked for being simple and for staying inside its
// page's printable area with 1e-6 of slack. Pairs on one page are then tested triangle by
// triangle.
std::string Overlaps(const SvgNet& net) {
    std::vector<Shape> shapes;
    shapes.reserve(net.faces.size() + net.tabs.size());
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
        // at() throws for a page with no printable area.
        const Rect& room = net.printable.at(a.page);
        // Such a shape has no triangles, so it is never reported as overlapping anything.
        if (a.triangles.empty()) trouble += a.name + " is not simple; ";
        if (a.left < room.left - 1e-6 || a.right > room.right + 1e-6 || a.top > room.top + 1e-6 ||
            a.bottom < room.bottom - 1e-6) {
            trouble += a.name + " leaves the printable area; ";
        }
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            const Shape& b = shapes[j];
            // Boxes that only touch are skipped, as are shapes on different pages.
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

std::vector<int> UntabbedCuts(const SvgNet& net) {
    std::map<int, bool> tabbed;
    for (const SvgEdge& edge : net.edges) {
        // A cut counts as tabbed if any of its sides carries a tab. The map keeps the numbers in
        // ascending order.
        if (!edge.fold) tabbed[edge.number] = tabbed[edge.number] || edge.tabbed;
    }
    std::vector<int> untabbed;
    for (const auto& [number, any] : tabbed) {
        if (!any) untabbed.push_back(number);
    }
    return untabbed;
}

std::vector<int> CutsNamedUntabbed(const SvgNet& net) {
    std::set<int> named;
    for (const std::string& note : net.notes) {
        // Only the text before the first colon is read; with no colon, the whole note is read.
        // Non-digits become spaces, so every run of digits is a number. "fits cut 3, 7: ..." gives
        // 3 and 7. The set removes repeats and sorts the numbers.
        const std::size_t colon = note.find(':');
        std::string list = note.substr(0, colon);
        for (char& c : list) {
            if (c < '0' || c > '9') c = ' ';
        }
        std::istringstream numbers(list);
        for (int n = 0; numbers >> n;) named.insert(n);
    }
    return {named.begin(), named.end()};
}

std::string TabsOverlappingUnderAFace(const SvgNet& net) {
    std::map<int, std::vector<const SvgEdge*>> sides;
    for (const SvgEdge& edge : net.edges) {
        if (!edge.fold) sides[edge.number].push_back(&edge);
    }
    // Read through structured bindings below, which cppcheck does not follow.
    struct Glued {
        // cppcheck-suppress unusedStructMember
        int number;
        // cppcheck-suppress unusedStructMember
        std::vector<Triangle> triangles;
    };
    std::map<int, std::vector<Glued>> underFace;
    std::string trouble;
    for (const SvgTab& tab : net.tabs) {
        // operator[] gives an empty list for a tab number with no cut sides.
        const std::vector<const SvgEdge*>& pair = sides[tab.number];
        if (pair.size() != 2) {
            trouble += "tab " + std::to_string(tab.number) + " has no cut of two sides; ";
            continue;
        }
        // `own` is pair[0] when it lies on the tab's face, otherwise pair[1].
        const SvgEdge* own = pair[0]->faces[0] == tab.face ? pair[0] : pair[1];
        const SvgEdge* across = own == pair[0] ? pair[1] : pair[0];
        // The run's start on this side is the end of the run across.
        const P2 a = own->points.front();
        const P2 b = own->points.back();
        const P2 a2 = across->points.back();
        const P2 b2 = across->points.front();
        // The angle that takes own's run a→b onto the across run a2→b2.
        const double turn = std::atan2(b2.y - a2.y, b2.x - a2.x) - std::atan2(b.y - a.y, b.x - a.x);
        std::vector<P2> glued;
        // Each corner is turned about a by that angle and then shifted so that a lands on a2,
        // which places the tab in the across face's drawing.
        for (const P2& p : tab.corners) {
            const P2 d{p.x - a.x, p.y - a.y};
            glued.push_back({a2.x + std::cos(turn) * d.x - std::sin(turn) * d.y,
                             a2.y + std::sin(turn) * d.x + std::cos(turn) * d.y});
        }
        // Tabs are grouped by the id of the face they glue under.
        underFace[across->faces[0]].push_back({tab.number, Triangles(glued)});
    }
    // Only tabs under the same face are compared, and each pair is reported at most once.
    for (const auto& [face, glued] : underFace) {
        for (std::size_t i = 0; i < glued.size(); ++i) {
            for (std::size_t j = i + 1; j < glued.size(); ++j) {
                bool overlap = false;
                for (const Triangle& s : glued[i].triangles) {
                    for (const Triangle& t : glued[j].triangles) overlap = overlap || TrianglesOverlap(s, t);
                }
                if (overlap) {
                    trouble += "tabs " + std::to_string(glued[i].number) + " and " + std::to_string(glued[j].number) +
                               " under face " + std::to_string(face) + "; ";
                }
            }
        }
    }
    return trouble;
}
