// The paper's geometry: motions of pieces, overlap of convex polygons, the
// turn at which a piece fits the page, and the sets pieces are joined in.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "net/net_steps.h"

namespace {

// Besides every side of the hull laid along the page's width or height,
// turns in steps of this many degrees are tried.
constexpr int TurnStepDegrees = 3;

// The hull's bounding box after a turn: width and height.
void TurnedExtent(const std::vector<Point2>& hull, double turn, double& width, double& height) {
    // Turns each hull point counterclockwise by `turn` and keeps the extremes; an empty hull
    // leaves the starting extremes, so width and height come out negative rather than zero.
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    double left = std::numeric_limits<double>::max();
    double right = -left;
    double bottom = left;
    double top = -left;
    for (const Point2& p : hull) {
        const double x = c * p.x - s * p.y;
        const double y = s * p.x + c * p.y;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    width = right - left;
    height = top - bottom;
}

// Turns from 0 up to 177 degrees are enough, since a half turn more gives the same box; a hull of
// n sides adds 2n more.
std::vector<double> TurnsToTry(const std::vector<Point2>& hull) {
    std::vector<double> turns;
    for (int degrees = 0; degrees < 180; degrees += TurnStepDegrees)
        turns.push_back(degrees * std::numbers::pi / 180.0);
    for (std::size_t k = 0; k < hull.size(); ++k) {
        const Point2 side = hull[(k + 1) % hull.size()] - hull[k];
        // A repeated hull point gives a side of no direction, whose atan2 would be meaningless.
        if (side.x == 0.0 && side.y == 0.0) continue;
        // Example: a side from (0, 0) to (1, 1) has atan2 of a quarter pi, so turning by minus a
        // quarter pi lays it along x, and the second push lays it along y.
        const double along = -std::atan2(side.y, side.x);  // the side turned onto the x axis
        turns.push_back(along);
        turns.push_back(along + std::numbers::pi / 2.0);
    }
    return turns;
}

}  // namespace

// Turns first, then shifts: the shift is applied in the already turned frame.
Point2 Apply(const Motion2& motion, Point2 p) {
    return {motion.cosine * p.x - motion.sine * p.y + motion.shift.x,
            motion.sine * p.x + motion.cosine * p.y + motion.shift.y};
}

// The result does `inner` first, then `outer`: angles add through the sum formulas, and inner's
// shift is carried by the whole of `outer`.
Motion2 Compose(const Motion2& outer, const Motion2& inner) {
    Motion2 result;
    result.cosine = outer.cosine * inner.cosine - outer.sine * inner.sine;
    result.sine = outer.sine * inner.cosine + outer.cosine * inner.sine;
    result.shift = Apply(outer, inner.shift);
    return result;
}

Motion2 Turn(double radians) {
    Motion2 motion;
    motion.cosine = std::cos(radians);
    motion.sine = std::sin(radians);
    return motion;
}

// Turns the direction from0->from1 onto to0->to1 by their signed angle, then shifts so from0 lands
// exactly on to0; from1 lands on to1 only when both pairs are the same distance apart.
Motion2 MotionOnto(Point2 from0, Point2 from1, Point2 to0, Point2 to1) {
    const Point2 a = from1 - from0;
    const Point2 b = to1 - to0;
    const double turn = std::atan2(Cross2(a, b), Dot2(a, b));
    Motion2 motion = Turn(turn);
    const Point2 turned = Apply(motion, from0);
    motion.shift = to0 - turned;
    return motion;
}

Box2 BoxOf(const std::vector<Point2>& points) {
    // An empty list keeps this inverted box, left past right and bottom above top.
    Box2 box{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    for (const Point2& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

bool BoxesMeet(const Box2& a, const Box2& b, double gap) {
    // Strict comparisons: boxes exactly `gap` apart do not meet.
    return a.left < b.right + gap && b.left < a.right + gap && a.bottom < b.top + gap && b.bottom < a.top + gap;
}

// Separating axes: the normal of every side of either polygon is tried, and any axis on which the
// projections overlap by no more than PaperTolerance separates them, so polygons that only touch
// along a side or corner do not overlap.
bool ConvexOverlap(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    for (const std::vector<Point2>* polygon : {&a, &b}) {
        const std::size_t n = polygon->size();
        for (std::size_t k = 0; k < n; ++k) {
            const Point2 side = (*polygon)[(k + 1) % n] - (*polygon)[k];
            const double length = std::hypot(side.x, side.y);
            if (length == 0.0) continue;
            const Point2 axis{-side.y / length, side.x / length};
            double lowA = std::numeric_limits<double>::max();
            double highA = -lowA;
            double lowB = lowA;
            double highB = -lowA;
            for (const Point2& p : a) {
                lowA = std::min(lowA, Dot2(p, axis));
                highA = std::max(highA, Dot2(p, axis));
            }
            for (const Point2& p : b) {
                lowB = std::min(lowB, Dot2(p, axis));
                highB = std::max(highB, Dot2(p, axis));
            }
            if (highA - lowB <= PaperTolerance || highB - lowA <= PaperTolerance) return false;
        }
    }
    return true;
}

std::vector<Point2> ConvexHull(std::vector<Point2> points) {
    // Monotone chain: the lower hull left to right, then the upper back; a cross of zero or less
    // pops, so points in line along a side are left out and the hull runs counterclockwise.
    std::sort(points.begin(), points.end(), [](Point2 p, Point2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    if (points.size() < 3) return points;
    std::vector<Point2> hull(2 * points.size());
    std::size_t k = 0;
    for (const Point2& p : points) {
        while (k >= 2 && Cross2(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0.0) --k;
        hull[k++] = p;
    }
    // The upper pass may not pop the finished lower hull's last point.
    const std::size_t lower = k + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (k >= lower && Cross2(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0.0) --k;
        hull[k++] = points[i];
    }
    // The last point pushed repeats the first.
    hull.resize(k - 1);
    return hull;
}

double PolygonArea(const std::vector<Point2>& polygon) {
    double twice = 0.0;
    // Shoelace sum: the area is positive for counterclockwise corners, negative for clockwise.
    for (std::size_t k = 0; k < polygon.size(); ++k) twice += Cross2(polygon[k], polygon[(k + 1) % polygon.size()]);
    return twice / 2.0;
}

bool BestTurnToFit(const std::vector<Point2>& hull, double width, double height, double& turn) {
    double smallest = std::numeric_limits<double>::max();
    for (const double candidate : TurnsToTry(hull)) {
        double w = 0.0;
        double h = 0.0;
        TurnedExtent(hull, candidate, w, h);
        // Of the turns that fit, the one with the smallest box area wins; `turn` is left as it was
        // when none fits.
        if (w > width || h > height || w * h >= smallest) continue;
        smallest = w * h;
        turn = candidate;
    }
    return smallest < std::numeric_limits<double>::max();
}

double LargestFitScale(const std::vector<Point2>& hull, double width, double height) {
    double best = 0.0;
    for (const double candidate : TurnsToTry(hull)) {
        double w = 0.0;
        double h = 0.0;
        TurnedExtent(hull, candidate, w, h);
        if (w <= 0.0 || h <= 0.0) continue;
        // The scale is limited by the tighter of the two sides; turns whose box has no width or
        // height are skipped, so the result may be 0.
        best = std::max(best, std::min(width / w, height / h));
    }
    return best;
}

std::vector<Point2> Moved(const Motion2& motion, const std::vector<Point2>& points) {
    std::vector<Point2> moved;
    moved.reserve(points.size());
    for (const Point2& p : points) moved.push_back(Apply(motion, p));
    return moved;
}

DisjointSets::DisjointSets(int count) : parent_(static_cast<std::size_t>(count)) {
    std::iota(parent_.begin(), parent_.end(), 0);
}

int DisjointSets::Root(int i) {
    // Path halving: each step points a node at its grandparent, shortening later walks.
    while (parent_[i] != i) {
        parent_[i] = parent_[parent_[i]];
        i = parent_[i];
    }
    return i;
}

// Makes no check: `root` must be a root, or part of its set is left behind.
void DisjointSets::JoinInto(int root, int into) { parent_[root] = into; }
