// Which way each polygon faces is decided by the solid, not by its plane: on
// many stellations part of the surface looks towards the centre. A point just
// off the polygon is inside the material when a ray from it crosses the
// surface an odd number of times.
#include <algorithm>
#include <array>

#include "solid/solid_steps.h"

namespace {

// How far off the polygon the probe point sits, and how near a ray may pass
// to a side before the crossing counts as unsure and another ray is taken.
constexpr double ProbeOffset = 1e-5;
constexpr double SideMargin = 1e-9;

// Directions that no side or plane of the diagram lines up with.
constexpr std::array<Vec3, 5> RayDirections = {{
    {0.2718281828, 0.5772156649, 0.7702723457},
    {-0.6180339887, 0.1414213562, 0.7732050807},
    {0.3010299957, -0.8414709848, 0.4487212707},
    {-0.4342944819, -0.3678794412, -0.8221680184},
    {0.9092974268, 0.2302585093, -0.3465735903},
}};

struct Plane {
    Vec3 normal;  // unit, following the polygon's corner order
    double offset;
};

enum class Crossing { Miss, Hit, Unsure };

Crossing RayCrosses(const PolygonSoup& soup, const std::vector<int>& polygon, const Plane& plane,
                    const Vec3& origin, const Vec3& direction) {
    const double facing = Dot(plane.normal, direction);
    if (facing > -1e-12 && facing < 1e-12) return Crossing::Miss;
    const double t = (plane.offset - Dot(plane.normal, origin)) / facing;
    if (t <= 0.0) return Crossing::Miss;
    const Vec3 hit = origin + direction * t;
    const std::size_t n = polygon.size();
    bool nearSide = false;
    for (std::size_t k = 0; k < n; ++k) {
        const Vec3 a = soup.vertices[polygon[k]];
        const Vec3 side = soup.vertices[polygon[(k + 1) % n]] - a;
        // Distance of the hit inside the side's line, positive towards the
        // polygon's interior (the polygons are convex).
        const double inward = Dot(Cross(side, hit - a), plane.normal) / Length(side);
        if (inward < -SideMargin) return Crossing::Miss;
        nearSide = nearSide || inward < SideMargin;
    }
    return nearSide ? Crossing::Unsure : Crossing::Hit;
}

bool IsInside(const PolygonSoup& soup, const std::vector<Plane>& planes, const Vec3& point) {
    bool inside = false;
    for (const Vec3& raw : RayDirections) {
        const Vec3 direction = Normalized(raw);
        int crossings = 0;
        bool unsure = false;
        for (std::size_t i = 0; i < soup.polygons.size() && !unsure; ++i) {
            const Crossing crossing = RayCrosses(soup, soup.polygons[i], planes[i], point, direction);
            unsure = crossing == Crossing::Unsure;
            crossings += crossing == Crossing::Hit ? 1 : 0;
        }
        inside = crossings % 2 == 1;
        if (!unsure) return inside;
    }
    return inside;  // every ray grazed a side: the last count stands
}

}  // namespace

Vec3 PolygonNormal(const PolygonSoup& soup, const std::vector<int>& polygon) {
    Vec3 normal{0.0, 0.0, 0.0};
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        normal = normal + Cross(soup.vertices[polygon[k]], soup.vertices[polygon[(k + 1) % n]]);
    }
    return normal;
}

Vec3 PolygonCentre(const PolygonSoup& soup, const std::vector<int>& polygon) {
    Vec3 sum{0.0, 0.0, 0.0};
    for (int v : polygon) sum = sum + soup.vertices[v];
    return sum * (1.0 / static_cast<double>(polygon.size()));
}

void OrientOutward(PolygonSoup& soup) {
    std::vector<Plane> planes;
    for (const std::vector<int>& polygon : soup.polygons) {
        const Vec3 normal = Normalized(PolygonNormal(soup, polygon));
        planes.push_back({normal, Dot(normal, soup.vertices[polygon[0]])});
    }
    std::vector<bool> reverse(soup.polygons.size());
    for (std::size_t i = 0; i < soup.polygons.size(); ++i) {
        const Vec3 probe = PolygonCentre(soup, soup.polygons[i]) + planes[i].normal * ProbeOffset;
        reverse[i] = IsInside(soup, planes, probe);
    }
    for (std::size_t i = 0; i < soup.polygons.size(); ++i) {
        if (reverse[i]) std::reverse(soup.polygons[i].begin(), soup.polygons[i].end());
    }
}
