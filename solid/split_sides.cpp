// No T-junctions: where a corner of one polygon lies on a side of another,
// that side gets the corner too, so every side is shared vertex for vertex.
#include <algorithm>
#include <utility>

#include "solid/solid_steps.h"

namespace {

struct OnSide {
    double t;  // where along the side, 0 at its start, 1 at its end
    int vertex;
};

// The vertices strictly between a and b, in order from a.
std::vector<int> VerticesOnSide(const PolygonSoup& soup, int a, int b) {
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
    for (int v = 0; v < static_cast<int>(soup.vertices.size()); ++v) {
        const Vec3 p = soup.vertices[v];
        if (v == a || v == b || p.x < low.x || p.x > high.x || p.y < low.y || p.y > high.y ||
            p.z < low.z || p.z > high.z) {
            continue;
        }
        const double t = Dot(p - start, along) / lengthSquared;
        if (t <= 0.0 || t >= 1.0) continue;
        if (Length(start + along * t - p) <= WeldTolerance) found.push_back({t, v});
    }
    std::sort(found.begin(), found.end(), [](const OnSide& x, const OnSide& y) { return x.t < y.t; });
    std::vector<int> vertices;
    vertices.reserve(found.size());
    for (const OnSide& entry : found) vertices.push_back(entry.vertex);
    return vertices;
}

}  // namespace

void SplitSides(PolygonSoup& soup) {
    for (std::vector<int>& polygon : soup.polygons) {
        std::vector<int> split;
        const std::size_t n = polygon.size();
        for (std::size_t k = 0; k < n; ++k) {
            const int a = polygon[k];
            const int b = polygon[(k + 1) % n];
            split.push_back(a);
            const std::vector<int> between = VerticesOnSide(soup, a, b);
            split.insert(split.end(), between.begin(), between.end());
        }
        polygon = std::move(split);
    }
}
