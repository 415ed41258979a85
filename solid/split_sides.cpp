// No T-junctions: where a corner of one polygon lies on a side of another,
// that side gets the corner too, so every side is shared vertex for vertex.
#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

#include "solid/solid_steps.h"

namespace {

struct OnSide {
    double t;  // where along the side, 0 at its start, 1 at its end
    int vertex;
};

// The vertices in order of their x, to find those within a side's reach
// without looking at every one.
struct ByX {
    std::vector<int> order;
    std::vector<double> x;  // x of order[i]
};

ByX SortByX(const PolygonSoup& soup) {
    ByX byX;
    byX.order.resize(soup.vertices.size());
    std::iota(byX.order.begin(), byX.order.end(), 0);
    std::sort(byX.order.begin(), byX.order.end(),
              [&](int a, int b) { return soup.vertices[a].x < soup.vertices[b].x; });
    for (int v : byX.order) byX.x.push_back(soup.vertices[v].x);
    return byX;
}

// Appends to `out` the vertices strictly between a and b, in order from a;
// `scratch` is the caller's, reused from side to side.
void AppendVerticesOnSide(const PolygonSoup& soup, const ByX& byX, int a, int b,
                          std::vector<OnSide>& scratch, std::vector<int>& out) {
    const Vec3 start = soup.vertices[a];
    const Vec3 along = soup.vertices[b] - start;
    const double lengthSquared = Dot(along, along);
    const Vec3 low{std::min(start.x, soup.vertices[b].x) - WeldTolerance,
                   std::min(start.y, soup.vertices[b].y) - WeldTolerance,
                   std::min(start.z, soup.vertices[b].z) - WeldTolerance};
    const Vec3 high{std::max(start.x, soup.vertices[b].x) + WeldTolerance,
                    std::max(start.y, soup.vertices[b].y) + WeldTolerance,
                    std::max(start.z, soup.vertices[b].z) + WeldTolerance};
    scratch.clear();
    const auto first = std::lower_bound(byX.x.begin(), byX.x.end(), low.x);
    const auto last = std::upper_bound(first, byX.x.end(), high.x);
    for (auto it = first; it != last; ++it) {
        const int v = byX.order[static_cast<std::size_t>(it - byX.x.begin())];
        const Vec3 p = soup.vertices[v];
        if (v == a || v == b || p.y < low.y || p.y > high.y || p.z < low.z || p.z > high.z) continue;
        const double t = Dot(p - start, along) / lengthSquared;
        if (t <= 0.0 || t >= 1.0) continue;
        if (Length(start + along * t - p) <= WeldTolerance) scratch.push_back({t, v});
    }
    // By place along the side; equal places (never, for welded corners) by index,
    // so that the order does not hang on the search's.
    std::sort(scratch.begin(), scratch.end(),
              [](const OnSide& x, const OnSide& y) { return x.t < y.t || (x.t == y.t && x.vertex < y.vertex); });
    for (const OnSide& entry : scratch) out.push_back(entry.vertex);
}

}  // namespace

void SplitSides(PolygonSoup& soup) {
    const ByX byX = SortByX(soup);
    // Most sides belong to two polygons: each side is searched once, from
    // its lower vertex index, and its finds kept in one list.
    const std::vector<SideUse> uses = SideUses(soup);
    std::vector<std::pair<int, int>> sides;
    std::vector<std::size_t> firstFound;  // side i's finds: found[firstFound[i] .. firstFound[i + 1])
    std::vector<int> found;
    std::vector<OnSide> scratch;
    for (const SideUse& use : uses) {
        if (!sides.empty() && sides.back() == use.side) continue;
        sides.push_back(use.side);
        firstFound.push_back(found.size());
        AppendVerticesOnSide(soup, byX, use.side.first, use.side.second, scratch, found);
    }
    firstFound.push_back(found.size());
    if (found.empty()) return;

    std::vector<int> split;
    for (std::vector<int>& polygon : soup.polygons) {
        split.clear();
        const std::size_t n = polygon.size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = polygon[k];
            const int b = polygon[(k + 1) % n];
            split.push_back(a);
            const std::pair<int, int> side{std::min(a, b), std::max(a, b)};
            const std::size_t i = static_cast<std::size_t>(std::lower_bound(sides.begin(), sides.end(), side) - sides.begin());
            const auto first = found.begin() + static_cast<std::ptrdiff_t>(firstFound[i]);
            const auto last = found.begin() + static_cast<std::ptrdiff_t>(firstFound[i + 1]);
            if (a < b) {
                split.insert(split.end(), first, last);
            } else {
                split.insert(split.end(), std::make_reverse_iterator(last), std::make_reverse_iterator(first));
            }
        }
        if (split.size() != n) polygon = split;
    }
}
