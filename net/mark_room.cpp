// Where a piece's texts go: each in a box of its own (its width from the
// font's advances, its height from the font's tallest and deepest letters,
// and a little room round it) that meets no line but its own and no other
// text. A cut's number stands inside its face along the cut, else on the
// cut's tab, else beside the cut outside the piece with a leader to the
// cut's middle; a piece's label inside its roomiest face, else beside a cut.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "net/net_steps.h"

namespace {

// Room kept between a text and any line: half a cut's width and as much
// again.
constexpr double Clearance = 0.3;
// Placed a hair further than the room asks, so that a box's edge on a line
// counts as clear of it.
constexpr double Hair = 0.01;

// Where along its line a text may stand, the middle first: fractions of the
// way, and further in from the line (millimetres).
constexpr double AlongTries[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
constexpr double InTries[] = {0.0, 0.5, 1.0};
// Beside a cut: further out (millimetres), and the leader's slant from
// straight out (degrees), the nearest and straightest first. Where a small
// piece has many cuts, their numbers stand in rings round it; in a notch,
// the leader slants out of it.
constexpr double OutTries[] = {0.0, 1.0, 2.0, 3.5, 5.0, 7.0, 9.5, 12.5, 16.0, 20.0};
constexpr double SlantTries[] = {0.0, -25.0, 25.0, -50.0, 50.0, -70.0, 70.0};

Point2 Unit(Point2 v) { return v * (1.0 / std::hypot(v.x, v.y)); }
Point2 Left(Point2 along) { return {-along.y, along.x}; }

RoomShape Shaped(std::vector<Point2> points) {
    const Box2 box = BoxOf(points);
    return {std::move(points), box};
}

bool Overlap(const RoomShape& a, const RoomShape& b) {
    return BoxesMeet(a.box, b.box, 0.0) && ConvexOverlap(a.points, b.points);
}

// Clear of every text placed and every leader drawn on the piece.
bool ClearOfTexts(const PieceRoom& room, const RoomShape& shape) {
    const auto meets = [&](const RoomShape& other) { return Overlap(other, shape); };
    return std::none_of(room.boxes.begin(), room.boxes.end(), meets) &&
           std::none_of(room.leaders.begin(), room.leaders.end(), meets);
}

// Clear of the piece's faces and tabs, but for the tab given (the one a
// text stands on, or a leader crosses to reach its cut).
bool ClearOfPiece(const PieceRoom& room, const RoomShape& shape, const RoomShape* ownTab) {
    for (const RoomShape& part : room.faceParts) {
        if (Overlap(part, shape)) return false;
    }
    for (const RoomShape& tab : room.tabs) {
        if (&tab != ownTab && Overlap(tab, shape)) return false;
    }
    return true;
}

}  // namespace

bool PointInPolygon(Point2 p, const std::vector<Point2>& polygon) {
    bool inside = false;
    for (std::size_t k = 0, j = polygon.size() - 1; k < polygon.size(); j = k++) {
        const Point2 a = polygon[k];
        const Point2 b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The box inside the polygon: its middle inside, and no side of the polygon
// through it.
bool BoxWithin(const RoomShape& box, const std::vector<Point2>& polygon) {
    const Point2 middle = (box.points[0] + box.points[2]) * 0.5;
    if (!PointInPolygon(middle, polygon)) return false;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        if (Overlap(Shaped({polygon[k], polygon[(k + 1) % polygon.size()]}), box)) return false;
    }
    return true;
}

bool PolygonMeetsBox(const std::vector<Point2>& polygon, const RoomShape& box) {
    if (!BoxesMeet(BoxOf(polygon), box.box, 0.0)) return false;
    if (PointInPolygon((box.points[0] + box.points[2]) * 0.5, polygon)) return true;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        if (PointInPolygon(polygon[k], box.points) ||
            Overlap(Shaped({polygon[k], polygon[(k + 1) % polygon.size()]}), box))
            return true;
    }
    return false;
}

std::vector<Point2> TextBox(Point2 at, Point2 along, double size, double width) {
    const Point2 up = Left(along);
    const double half = width / 2.0 + Clearance;
    const double low = TextDescent * size + Clearance;
    const double high = TextAscent * size + Clearance;
    return {at - along * half - up * low, at + along * half - up * low, at + along * half + up * high,
            at - along * half + up * high};
}

void AddToRoom(std::vector<RoomShape>& shapes, std::vector<Point2> points) {
    shapes.push_back(Shaped(std::move(points)));
}

PlacedText PlaceAlong(PieceRoom& room, const RoomShape& within, Point2 a, Point2 b, bool outward,
                      const std::string& text, std::span<const double> sizes) {
    const Point2 along = Unit(b - a);
    const Point2 up = Left(along);
    for (const double size : sizes) {
        const double width = TextWidth(text, size);
        // Inside, the text's foot towards the line; outside (on a tab), its
        // head.
        const double base = outward ? -(Clearance + TextAscent * size + Hair) : Clearance + TextDescent * size + Hair;
        for (const double in : InTries) {
            for (const double t : AlongTries) {
                const Point2 at = a + (b - a) * t + up * (outward ? base - in : base + in);
                RoomShape box = Shaped(TextBox(at, along, size, width));
                if (!BoxesMeet(box.box, within.box, 0.0) || !BoxWithin(box, within.points) ||
                    !ClearOfTexts(room, box) || (outward && !ClearOfPiece(room, box, &within)))
                    continue;
                room.boxes.push_back(std::move(box));
                return {true, at, along, size, false, {}, {}};
            }
        }
    }
    return {};
}

PlacedText PlaceBeside(PieceRoom& room, Point2 a, Point2 b, double reach, const RoomShape* ownTab,
                       const std::string& text, double size, bool force) {
    const Point2 along = Unit(b - a);
    const Point2 out = Left(along) * -1.0;
    const Point2 middle = (a + b) * 0.5;
    const double width = TextWidth(text, size);
    const double halfWidth = width / 2.0 + Clearance;
    const double halfHeight = (TextAscent + TextDescent) / 2.0 * size + Clearance;
    PlacedText first;
    for (const double further : OutTries) {
        for (const double slant : SlantTries) {
            // The leader from the cut's middle, slanting from straight out,
            // to the middle of the box's nearest side; the text upright as
            // the numbers inside the piece stand, its head towards the cut.
            const double radians = slant * std::numbers::pi / 180.0;
            const Point2 way = out * std::cos(radians) + along * std::sin(radians);
            const Point2 end = middle + way * ((reach + further + Hair) / std::cos(radians));
            const double acrossWay = std::fabs(Dot2(way, along));
            const double upWay = std::fabs(Dot2(way, out));
            const double toSide = std::min(acrossWay > 1e-9 ? halfWidth / acrossWay : 1e300, halfHeight / upWay);
            const Point2 centre = end + way * toSide;
            const Point2 at = centre + out * ((TextAscent - TextDescent) / 2.0 * size);
            const PlacedText place{true, at, along, size, true, middle, end};
            if (!first.found) first = place;
            RoomShape box = Shaped(TextBox(at, along, size, width));
            if (!ClearOfPiece(room, box, nullptr) || !ClearOfTexts(room, box)) continue;
            RoomShape leader = Shaped({middle + way * Hair, end});
            if (!ClearOfPiece(room, leader, ownTab) || !ClearOfTexts(room, leader)) continue;
            room.boxes.push_back(std::move(box));
            room.leaders.push_back(std::move(leader));
            return place;
        }
    }
    if (!force) return {};
    // Nowhere clear: where it is nearest its cut.
    AddToRoom(room.boxes, TextBox(first.at, along, size, width));
    AddToRoom(room.leaders, {first.from, first.to});
    first.crowded = true;
    return first;
}

PlacedText PlaceInFace(PieceRoom& room, const RoomShape& face, Point2 a, Point2 b, const std::string& text,
                       double size) {
    const Point2 along = Unit(b - a);
    const Point2 in = Left(along);
    const Point2 middle = (a + b) * 0.5;
    const double width = TextWidth(text, size);
    const double halfWidth = width / 2.0 + Clearance;
    const double halfHeight = (TextAscent + TextDescent) / 2.0 * size + Clearance;
    for (const double further : OutTries) {
        for (const double slant : SlantTries) {
            // As beside the cut, but into the face, the text's foot towards
            // the cut.
            const double radians = slant * std::numbers::pi / 180.0;
            const Point2 way = in * std::cos(radians) + along * std::sin(radians);
            const Point2 end = middle + way * ((Clearance + further + Hair) / std::cos(radians));
            const double acrossWay = std::fabs(Dot2(way, along));
            const double upWay = std::fabs(Dot2(way, in));
            const double toSide = std::min(acrossWay > 1e-9 ? halfWidth / acrossWay : 1e300, halfHeight / upWay);
            const Point2 at = end + way * toSide - in * ((TextAscent - TextDescent) / 2.0 * size);
            RoomShape box = Shaped(TextBox(at, along, size, width));
            if (!BoxesMeet(box.box, face.box, 0.0) || !BoxWithin(box, face.points) || !ClearOfTexts(room, box))
                continue;
            RoomShape leader = Shaped({middle + way * Hair, end});
            if (!ClearOfTexts(room, leader)) continue;
            bool crosses = false;
            for (std::size_t k = 0; k < face.points.size() && !crosses; ++k)
                crosses = Overlap(Shaped({face.points[k], face.points[(k + 1) % face.points.size()]}), leader);
            if (crosses) continue;
            room.boxes.push_back(std::move(box));
            room.leaders.push_back(std::move(leader));
            return {true, at, along, size, true, middle, end};
        }
    }
    return {};
}

PlacedText PlaceLabelInside(PieceRoom& room, const std::vector<Point2>& face, double area, const std::string& text,
                            std::span<const double> sizes) {
    // The face's sides, longest first: the text runs along one of them.
    std::vector<Point2> sides;
    sides.reserve(face.size());
    for (std::size_t k = 0; k < face.size(); ++k) sides.push_back(face[(k + 1) % face.size()] - face[k]);
    std::sort(sides.begin(), sides.end(), [](Point2 p, Point2 q) { return Dot2(p, p) > Dot2(q, q); });
    if (sides.size() > 3) sides.resize(3);
    Point2 centre{0.0, 0.0};
    double twiceArea = 0.0;
    for (std::size_t k = 0; k < face.size(); ++k) {
        const double cross = Cross2(face[k], face[(k + 1) % face.size()]);
        twiceArea += cross;
        centre = centre + (face[k] + face[(k + 1) % face.size()]) * cross;
    }
    centre = centre * (1.0 / (3.0 * twiceArea));
    const Box2 bounds = BoxOf(face);
    const double step = std::max(0.5, 0.15 * std::sqrt(area));
    // Round the middle, the nearest first.
    std::vector<std::array<int, 2>> offsets;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) offsets.push_back({i, j});
    }
    std::stable_sort(offsets.begin(), offsets.end(), [](const std::array<int, 2>& p, const std::array<int, 2>& q) {
        return std::abs(p[0]) + std::abs(p[1]) < std::abs(q[0]) + std::abs(q[1]);
    });
    for (const double size : sizes) {
        const double width = TextWidth(text, size);
        // A text longer than the face is across cannot fit it.
        if (width > std::hypot(bounds.right - bounds.left, bounds.top - bounds.bottom)) continue;
        for (const Point2 side : sides) {
            const Point2 along = Unit(side);
            const Point2 up = Left(along);
            for (const std::array<int, 2>& offset : offsets) {
                const Point2 middle = centre + along * (offset[0] * step) + up * (offset[1] * step);
                const Point2 at = middle - up * ((TextAscent - TextDescent) / 2.0 * size);
                RoomShape box = Shaped(TextBox(at, along, size, width));
                if (!BoxWithin(box, face) || !ClearOfTexts(room, box)) continue;
                room.boxes.push_back(std::move(box));
                return {true, at, along, size, false, {}, {}};
            }
        }
    }
    return {};
}
