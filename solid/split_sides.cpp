// No T-junctions: where a corner of one polygon lies on a side of another,
// that side gets the corner too, so every side is shared vertex for vertex.
#include <algorithm>
#include <map>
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

// The vertices strictly between a and b, in order from a.
std::vector<int> VerticesOnSide(const PolygonSoup& soup, const ByX& byX, int a, int b) {
    const Vec3 start = soup.vertices[a];
    const Vec3 along = soup.vertices[b] - start;
    const double lengthSquared = Dot(along, along);
    const Vec3 low{std::min(start.x, soup.vertices[b].x) - WeldTolerance,
                   std::min(start.y, soup.vertices[b].y) - WeldTolerance,
                   std::min(start.z, soup.vertices[b].z) - WeldTolerance};
    const Vec3 high{std::max(start.x, soup.vertices[b].x) + WeldTolerance,
                    std::max(start.y, soup.vertices[b].y) + WeldTolerance,
                    std::max(start.z, soup.vertices[b].z) + WeldTolerance};
    std::vector<OnSide> found;
    const auto first = std::lower_bound(byX.x.begin(), byX.x.end(), low.x);
    const auto last = std::upper_bound(first, byX.x.end(), high.x);
    for (auto it = first; it != last; ++it) {
        const int v = byX.order[static_cast<std::size_t>(it - byX.x.begin())];
        const Vec3 p = soup.vertices[v];
        if (v == a || v == b || p.y < low.y || p.y > high.y || p.z < low.z || p.z > high.z) continue;
        const double t = Dot(p - start, along) / lengthSquared;
        if (t <= 0.0 || t >= 1.0) continue;
        if (Length(start + along * t - p) <= WeldTolerance) found.push_back({t, v});
    }
    // By place along the side; equal places (never, for welded corners) by index,
    // so that the order does not hang on the search's.
    std::sort(found.begin(), found.end(),
              [](const OnSide& x, const OnSide& y) { return x.t < y.t || (x.t == y.t && x.vertex < y.vertex); });
    std::vector<int> vertices;
    vertices.reserve(found.size());
    for (const OnSide& entry : found) vertices.push_back(entry.vertex);
    return vertices;
}

}  // namespace

void SplitSides(PolygonSoup& soup) {
    const ByX byX = SortByX(soup);
    // Most sides belong to two polygons: each is searched once, from its
    // lower vertex index.
    std::map<std::pair<int, int>, std::vector<int>> searched;
    for (std::vector<int>& polygon : soup.polygons) {
        std::vector<int> split;
        const std::size_t n = polygon.size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = polygon[k];
            const int b = polygon[(k + 1) % n];
            split.push_back(a);
            const std::pair<int, int> side{std::min(a, b), std::max(a, b)};
            auto found = searched.find(side);
            if (found == searched.end()) {
                found = searched.emplace(side, VerticesOnSide(soup, byX, side.first, side.second)).first;
            }
            if (a < b) {
                split.insert(split.end(), found->second.begin(), found->second.end());
            } else {
                split.insert(split.end(), found->second.rbegin(), found->second.rend());
            }
        }
        polygon = std::move(split);
    }
}
