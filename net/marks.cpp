// What is drawn on one piece, in its own frame: its faces, its folds and
// cuts, the glue tabs chosen for them, the cuts' numbers and the
// piece's label.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "net/net_steps.h"

namespace {

// A tab leaves its edge at this angle at most, narrower where the face it
// is glued under has a sharper corner; one lower than this is not glued.
constexpr double TabAngle = 45.0 * std::numbers::pi / 180.0;
constexpr double SmallestTab = 0.8;
constexpr double NumberSize = 3.0;
constexpr double SmallestText = 0.6;
constexpr double NumberGap = 0.5;  // between a cut and its number
constexpr double LabelSize = 3.5;

// The inside angle of a face at one of its corners, 0 to 2 pi.
double CornerAngle(const NetFace& face, int vertex) {
    const std::size_t n = face.corners.size();
    const std::size_t k = CornerIndex(face, vertex);
    const Point2 here = face.flat[k];
    const Point2 next = face.flat[(k + 1) % n] - here;
    const Point2 previous = face.flat[(k + n - 1) % n] - here;
    const double angle = std::atan2(Cross2(next, previous), Dot2(next, previous));
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

// How far the face's corners reach from the line through a and b: the
// nearest one off the line, and the farthest.
void Reach(const NetFace& face, Point2 a, Point2 b, double& nearest, double& farthest) {
    const Point2 along = (b - a) * (1.0 / std::hypot(b.x - a.x, b.y - a.y));
    nearest = std::numeric_limits<double>::max();
    farthest = 0.0;
    for (const Point2& p : face.flat) {
        const double distance = std::fabs(Cross2(along, p - a));
        if (distance > PaperTolerance) nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
}

// The run's two ends as the face on `side` runs it.
void RunEnds(const NetEdge& edge, int side, int& from, int& to) {
    from = side == 0 ? edge.vertices.front() : edge.vertices.back();
    to = side == 0 ? edge.vertices.back() : edge.vertices.front();
}

Point2 Centroid(const std::vector<Point2>& polygon) {
    double twiceArea = 0.0;
    Point2 sum{0.0, 0.0};
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Point2 p = polygon[k];
        const Point2 q = polygon[(k + 1) % polygon.size()];
        const double cross = Cross2(p, q);
        twiceArea += cross;
        sum = sum + (p + q) * cross;
    }
    return sum * (1.0 / (3.0 * twiceArea));
}

// A direction on the paper as a drawn text's turn: degrees clockwise, as
// the page has y down.
double ClockwiseDegrees(Point2 direction) { return -(std::atan2(direction.y, direction.x) * 180.0 / std::numbers::pi); }

// The piece's label, along the longest side of its roomiest face.
NetText Label(const NetSurface& surface, const NetCutting& cutting, const std::vector<int>& faces,
              const std::string& text) {
    int best = faces[0];
    double bestRoom = -1.0;
    for (const int f : faces) {
        double perimeter = 0.0;
        const std::vector<Point2>& flat = surface.faces[f].flat;
        for (std::size_t k = 0; k < flat.size(); ++k) {
            const Point2 side = flat[(k + 1) % flat.size()] - flat[k];
            perimeter += std::hypot(side.x, side.y);
        }
        const double room = 2.0 * surface.faces[f].area / perimeter;
        if (room > bestRoom + PaperTolerance) {
            bestRoom = room;
            best = f;
        }
    }
    const std::vector<Point2> flat = Moved(cutting.placement[best], surface.faces[best].flat);
    Point2 longest{1.0, 0.0};
    for (std::size_t k = 0; k < flat.size(); ++k) {
        const Point2 side = flat[(k + 1) % flat.size()] - flat[k];
        if (Dot2(side, side) > Dot2(longest, longest)) longest = side;
    }
    const double length = std::hypot(longest.x, longest.y);
    const double characters = static_cast<double>(text.size());
    const double size = std::max(SmallestText, std::min({LabelSize, 1.2 * bestRoom, 1.1 * length / characters}));
    Point2 at = Centroid(flat);
    const Point2 up = Point2{-longest.y, longest.x} * (1.0 / length);
    at = at - up * (size * 0.35);
    return {PageFromPaper(at), size, ClockwiseDegrees(longest), text, true};
}

}  // namespace

std::vector<Point2> TabShape(const NetSurface& surface, int edge, int side, TabSpan span, double height) {
    const NetEdge& run = surface.edges[edge];
    const NetFace& face = surface.faces[run.faces[side]];
    const NetFace& partner = surface.faces[run.faces[1 - side]];
    int from = 0;
    int to = 0;
    RunEnds(run, side, from, to);
    const Point2 start = FlatCorner(face, from);
    const Point2 end = FlatCorner(face, to);
    const Point2 a = start + (end - start) * span.start;
    const Point2 b = start + (end - start) * span.end;
    // Each slanted side leaves the run no steeper than the partner's side
    // at the corner it leans away from, so that the tab stays inside the
    // partner there however far along the run it starts. A half's middle
    // end is far from any corner.
    double angleA = span.start >= 0.5 ? TabAngle : std::min(TabAngle, 0.9 * CornerAngle(partner, from));
    double angleB = span.end <= 0.5 ? TabAngle : std::min(TabAngle, 0.9 * CornerAngle(partner, to));
    angleA = std::min(angleA, std::numbers::pi / 2.0);
    angleB = std::min(angleB, std::numbers::pi / 2.0);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    double nearest = 0.0;
    double farthest = 0.0;
    Reach(partner, FlatCorner(partner, from), FlatCorner(partner, to), nearest, farthest);
    const double slant = 1.0 / std::tan(angleA) + 1.0 / std::tan(angleB);
    const double h = std::min({height, 0.9 * nearest, 0.95 * length / slant});
    if (h < SmallestTab) return {};
    const Point2 along = (b - a) * (1.0 / length);
    const Point2 out{along.y, -along.x};  // the face lies to the left of its run
    return {a, a + out * h + along * (h / std::tan(angleA)), b + out * h - along * (h / std::tan(angleB)), b};
}

NetPage MarkPiece(const NetSurface& surface, const NetCutting& cutting, const NetKinds& kinds, const NetTabs& tabs,
                  int piece, const std::string& label, bool everyCutItsNumber, std::map<int, int>& numbers) {
    NetPage page;
    std::vector<int> faces;
    for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
        if (cutting.pieceOfFace[f] == piece) faces.push_back(f);
    }
    for (const int f : faces) {
        const NetFace& face = surface.faces[f];
        const Motion2& place = cutting.placement[f];
        NetFaceDrawing drawing{f, piece, face.plane, {}, face.corners, face.facets, 0, 0};
        for (const Point2& p : face.flat) drawing.corners.push_back(PageFromPaper(Apply(place, p)));
        page.faces.push_back(drawing);
        for (const int e : face.edges) {
            const NetEdge& edge = surface.edges[e];
            const int side = edge.faces[0] == f ? 0 : 1;
            std::vector<int> run = edge.vertices;
            if (side == 1) std::reverse(run.begin(), run.end());
            NetEdgeDrawing line{EdgeMark::Cut, edge.dihedral, {f, -1}, 0, false, LineStyle::Cut, {}};
            for (const int v : run) line.points.push_back(PageFromPaper(Apply(place, FlatCorner(face, v))));
            if (cutting.fold[e]) {
                if (side == 1) continue;  // drawn once, from its first face
                line.faces[1] = edge.faces[1];
                line.mark = surface.faces[edge.faces[1]].plane == face.plane ? EdgeMark::Flat
                            : edge.dihedral < 180.0                          ? EdgeMark::Mountain
                                                                             : EdgeMark::Valley;
                line.style = line.mark == EdgeMark::Flat       ? LineStyle::None
                             : line.mark == EdgeMark::Mountain ? LineStyle::Mountain
                                                               : LineStyle::Valley;
                page.edges.push_back(line);
                continue;
            }
            const int key = everyCutItsNumber ? e : kinds.cutClass[e];
            if (numbers.count(key) == 0) {
                const int next = static_cast<int>(numbers.size()) + 1;
                numbers[key] = next;
            }
            line.number = numbers[key];
            const std::vector<Point2>& tab = tabs.shape[e][side];
            if (!tab.empty()) {
                NetTabDrawing drawn{line.number, f, {}};
                for (const Point2& p : tab) drawn.corners.push_back(PageFromPaper(Apply(place, p)));
                page.tabs.push_back(drawn);
                line.tabbed = true;
                line.style = LineStyle::Mountain;  // where the tab folds back
            }
            page.edges.push_back(line);
            // The number inside the face, along the cut, read from the face.
            const Point2 a = Apply(place, FlatCorner(face, run.front()));
            const Point2 b = Apply(place, FlatCorner(face, run.back()));
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            double nearest = 0.0;
            double farthest = 0.0;
            Reach(face, FlatCorner(face, run.front()), FlatCorner(face, run.back()), nearest, farthest);
            const std::string digits = std::to_string(line.number);
            const double size =
                std::max(SmallestText,
                         std::min({NumberSize, 0.4 * farthest, length / (0.7 * static_cast<double>(digits.size()))}));
            const Point2 along = (b - a) * (1.0 / length);
            const Point2 in{-along.y, along.x};
            const Point2 at = (a + b) * 0.5 + in * NumberGap;
            page.texts.push_back({PageFromPaper(at), size, ClockwiseDegrees(along), digits, false});
        }
    }
    page.texts.push_back(Label(surface, cutting, faces, label));
    return page;
}
