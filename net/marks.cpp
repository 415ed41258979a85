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
// The sizes a text is tried at, the largest first, down to the smallest
// that reads (millimetres); beside its piece, one size.
constexpr double NumberSizes[] = {3.0, 2.5, SmallestTextSize};
constexpr double TabNumberSizes[] = {2.5, SmallestTextSize};
constexpr double LabelSizes[] = {3.5, 3.0, 2.5, SmallestTextSize};
constexpr double BesideSize = 2.5;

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

// A direction on the paper as a drawn text's turn: degrees clockwise, as
// the page has y down.
double ClockwiseDegrees(Point2 direction) { return -(std::atan2(direction.y, direction.x) * 180.0 / std::numbers::pi); }

// One side of a cut on the piece, in the piece's frame: its run from a to
// b (its face on the left), its tab's index in the room (-1 for none), and
// its number.
struct CutSide {
    int face;
    Point2 a;
    Point2 b;
    int tab;
    int number;
};

// How far a tab reaches out from the line through a and b.
double TabReach(const std::vector<Point2>& tab, Point2 a, Point2 b) {
    const Point2 along = (b - a) * (1.0 / std::hypot(b.x - a.x, b.y - a.y));
    double reach = 0.0;
    for (const Point2& p : tab) reach = std::max(reach, std::fabs(Cross2(along, p - a)));
    return reach;
}

// A text beside its cut: past the cut's tab when the tab is on this side.
PlacedText BesideCut(PieceRoom& room, const CutSide& side, const std::string& text, double size, bool force) {
    const RoomShape* tab = side.tab >= 0 ? &room.tabs[side.tab] : nullptr;
    const double reach = tab != nullptr ? TabReach(tab->points, side.a, side.b) : 0.0;
    return PlaceBeside(room, side.a, side.b, reach, tab, text, size, force);
}

// What a text placed beside the piece takes on the page: its box and its
// leader.
void TakeRoomBeside(const PlacedText& placed, const std::string& text, NetPage& page) {
    std::vector<PagePoint> box;
    for (const Point2& p : TextBox(placed.at, placed.along, placed.size, TextWidth(text, placed.size)))
        box.push_back(PageFromPaper(p));
    page.besides.push_back(std::move(box));
    page.besides.push_back({PageFromPaper(placed.from), PageFromPaper(placed.to)});
}

// Each cut's number inside its face along the cut, read from the face;
// where the face has no room, on the cut's tab; else beside the cut. The
// sides are taken in `order` at each step.
std::vector<PlacedText> PlaceNumbers(PieceRoom& room, const std::vector<CutSide>& sides,
                                     const std::map<int, RoomShape>& outlines, const std::vector<std::size_t>& order) {
    std::vector<PlacedText> placed(sides.size());
    for (const std::size_t k : order) {
        const CutSide& side = sides[k];
        placed[k] =
            PlaceAlong(room, outlines.at(side.face), side.a, side.b, false, std::to_string(side.number), NumberSizes);
    }
    for (const std::size_t k : order) {
        const CutSide& side = sides[k];
        if (placed[k].found || side.tab < 0) continue;
        placed[k] =
            PlaceAlong(room, room.tabs[side.tab], side.a, side.b, true, std::to_string(side.number), TabNumberSizes);
    }
    for (const std::size_t k : order) {
        if (!placed[k].found) placed[k] = BesideCut(room, sides[k], std::to_string(sides[k].number), BesideSize, false);
    }
    // Where no room is beside the cut either (in a notch of the piece), in
    // the face with a leader; else beside the cut, nearest it.
    for (const std::size_t k : order) {
        const CutSide& side = sides[k];
        if (placed[k].found) continue;
        for (const double size : TabNumberSizes) {
            if (!placed[k].found)
                placed[k] =
                    PlaceInFace(room, outlines.at(side.face), side.a, side.b, std::to_string(side.number), size);
        }
        if (!placed[k].found) placed[k] = BesideCut(room, side, std::to_string(side.number), SmallestTextSize, false);
        if (!placed[k].found) placed[k] = BesideCut(room, side, std::to_string(side.number), BesideSize, true);
    }
    return placed;
}

int Crowded(const std::vector<PlacedText>& placed) {
    return static_cast<int>(std::count_if(placed.begin(), placed.end(), [](const PlacedText& p) { return p.crowded; }));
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

bool ReadsAsAnotherUpsideDown(const std::string& digits) {
    std::string turned;
    for (auto k = digits.rbegin(); k != digits.rend(); ++k) {
        switch (*k) {
            case '0':
            case '1':
            case '8': turned += *k; break;
            case '6': turned += '9'; break;
            case '9': turned += '6'; break;
            default: return false;  // 2, 3, 4, 5 and 7 turned read as no digit
        }
    }
    return turned != digits;
}

NetPage MarkPiece(const NetSurface& surface, const NetCutting& cutting, const NetKinds& kinds, const NetTabs& tabs,
                  int piece, const PieceLabel& label, bool everyCutItsNumber, std::map<int, int>& numbers) {
    NetPage page;
    PieceRoom room;
    std::vector<CutSide> sides;
    std::vector<int> faces;
    for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
        if (cutting.pieceOfFace[f] == piece) faces.push_back(f);
    }
    std::map<int, RoomShape> outlines;  // by face
    for (const int f : faces) {
        const NetFace& face = surface.faces[f];
        const Motion2& place = cutting.placement[f];
        outlines[f] = {Moved(place, face.flat), {}};
        outlines[f].box = BoxOf(outlines[f].points);
        for (const std::vector<Point2>& part : face.convexParts) AddToRoom(room.faceParts, Moved(place, part));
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
            int tabIndex = -1;
            if (!tab.empty()) {
                NetTabDrawing drawn{line.number, f, {}};
                for (const Point2& p : tab) drawn.corners.push_back(PageFromPaper(Apply(place, p)));
                page.tabs.push_back(drawn);
                tabIndex = static_cast<int>(room.tabs.size());
                AddToRoom(room.tabs, Moved(place, tab));
                line.tabbed = true;
                line.style = LineStyle::Mountain;  // where the tab folds back
            }
            page.edges.push_back(line);
            sides.push_back({f, Apply(place, FlatCorner(face, run.front())), Apply(place, FlatCorner(face, run.back())),
                             tabIndex, line.number});
        }
    }
    // Numbers that found no clear place are placed first in another try.
    const PieceRoom clear = room;
    std::vector<std::size_t> order(sides.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::vector<PlacedText> placed = PlaceNumbers(room, sides, outlines, order);
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<std::size_t> first;
        std::vector<std::size_t> then;
        for (const std::size_t k : order) {
            if (placed[k].crowded)
                first.push_back(k);
            else
                then.push_back(k);
        }
        if (first.empty()) break;
        first.insert(first.end(), then.begin(), then.end());
        PieceRoom tried = clear;
        std::vector<PlacedText> again = PlaceNumbers(tried, sides, outlines, first);
        if (Crowded(again) >= Crowded(placed)) break;
        order = std::move(first);
        placed = std::move(again);
        room = std::move(tried);
    }
    for (std::size_t k = 0; k < sides.size(); ++k) {
        const std::string digits = std::to_string(sides[k].number);
        const PlacedText& at = placed[k];
        page.texts.push_back({PageFromPaper(at.at), at.size, ClockwiseDegrees(at.along), digits, false, sides[k].number,
                              0, ReadsAsAnotherUpsideDown(digits)});
        if (!at.leader) continue;
        page.leaders.push_back({sides[k].number, 0, PageFromPaper(at.from), PageFromPaper(at.to)});
        TakeRoomBeside(at, digits, page);
    }
    // The label in the roomiest face it fits, else beside the longest cut
    // that has room for it.
    std::vector<int> roomiest = faces;
    const auto room2 = [&](int f) {
        double perimeter = 0.0;
        const std::vector<Point2>& flat = surface.faces[f].flat;
        for (std::size_t k = 0; k < flat.size(); ++k) {
            const Point2 side = flat[(k + 1) % flat.size()] - flat[k];
            perimeter += std::hypot(side.x, side.y);
        }
        return 2.0 * surface.faces[f].area / perimeter;
    };
    std::stable_sort(roomiest.begin(), roomiest.end(),
                     [&](int p, int q) { return room2(p) > room2(q) + PaperTolerance; });
    PlacedText where;
    std::string text = label.whole;
    for (std::size_t k = 0; k < roomiest.size() && !where.found; ++k) {
        where = PlaceLabelInside(room, outlines[roomiest[k]].points, surface.faces[roomiest[k]].area, text, LabelSizes);
    }
    text = label.kind;
    for (std::size_t k = 0; k < roomiest.size() && !where.found; ++k) {
        where = PlaceLabelInside(room, outlines[roomiest[k]].points, surface.faces[roomiest[k]].area, text, LabelSizes);
    }
    std::vector<std::size_t> longest(sides.size());
    for (std::size_t k = 0; k < sides.size(); ++k) longest[k] = k;
    const auto length = [&](std::size_t k) {
        return std::hypot(sides[k].b.x - sides[k].a.x, sides[k].b.y - sides[k].a.y);
    };
    std::stable_sort(longest.begin(), longest.end(),
                     [&](std::size_t p, std::size_t q) { return length(p) > length(q); });
    int labelCut = 0;
    for (std::size_t k = 0; k < longest.size() && !where.found; ++k) {
        where = BesideCut(room, sides[longest[k]], text, BesideSize, k + 1 == longest.size());
        labelCut = sides[longest[k]].number;
    }
    if (where.found) {
        page.texts.push_back({PageFromPaper(where.at), where.size, ClockwiseDegrees(where.along), text, true});
        if (where.leader) {
            page.leaders.push_back({labelCut, piece + 1, PageFromPaper(where.from), PageFromPaper(where.to)});
            TakeRoomBeside(where, text, page);
        }
    }
    return page;
}
