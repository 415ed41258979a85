// Which way each polygon faces is decided by the solid, not by its plane: on
// many stellations part of the surface looks towards the centre. A point just
// off the polygon is inside the material when a ray from it crosses the
// surface an odd number of times.
//
// On a closed surface one ray decides a whole sheet of polygons: across a
// side that only two polygons share, the material is on the same side of
// both, so each faces out when it runs the side the other way round. Only an
// open surface, where the count of crossings is not a clean inside and
// outside, has each polygon decided by its own ray.
#include <algorithm>
#include <array>
#include <utility>

#include "solid/solid_steps.h"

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


// Whether polygon i's normal points into the material: a point just off it
// on that side is inside.
bool FacesInward(const PolygonSoup& soup, const std::vector<Plane>& planes, std::size_t i) {
    const Vec3 probe = PolygonCentre(soup, soup.polygons[i]) + planes[i].normal * ProbeOffset;
    return IsInside(soup, planes, probe);
}

// Whether each polygon must turn for its normal to point out of the
// material: on a closed surface, a ray for the first polygon of each sheet
// joined through two-polygon sides, the rest following across those sides;
// false when the surface is open (or a sheet cannot be followed), and then
// nothing is decided.
bool FollowSheets(const PolygonSoup& soup, const std::vector<Plane>& planes, std::vector<bool>& reverse) {
    const std::vector<SideUse> uses = SideUses(soup);
    // Each two-polygon side, both ways: a polygon, its partner across the
    // side, and whether the partner runs the side the same way (then one of
    // them must turn); sorted by polygon, so each polygon's partners are one
    // run.
    struct Partner {
        int polygon;
        int partner;
        bool sameWay;
    };
    std::vector<Partner> partners;
    for (std::size_t run = 0, end = 0; run < uses.size(); run = end) {
        while (end < uses.size() && uses[end].side == uses[run].side) ++end;
        if ((end - run) % 2 == 1) return false;  // an open side
        if (end - run != 2) continue;
        const SideUse& one = uses[run];
        const SideUse& other = uses[run + 1];
        const bool sameWay = one.upward == other.upward;
        partners.push_back({one.polygon, other.polygon, sameWay});
        partners.push_back({other.polygon, one.polygon, sameWay});
    }
    std::sort(partners.begin(), partners.end(), [](const Partner& x, const Partner& y) {
        return x.polygon < y.polygon || (x.polygon == y.polygon && x.partner < y.partner);
    });
    std::vector<std::size_t> firstPartner(soup.polygons.size() + 1, 0);
    for (const Partner& p : partners) ++firstPartner[static_cast<std::size_t>(p.polygon) + 1];
    for (std::size_t i = 1; i < firstPartner.size(); ++i) firstPartner[i] += firstPartner[i - 1];
    std::vector<signed char> decided(soup.polygons.size(), -1);
    std::vector<int> sheet;
    for (std::size_t first = 0; first < soup.polygons.size(); ++first) {
        if (decided[first] >= 0) continue;
        decided[first] = FacesInward(soup, planes, first) ? 1 : 0;
        sheet.assign(1, static_cast<int>(first));
        while (!sheet.empty()) {
            const int p = sheet.back();
            sheet.pop_back();
            for (std::size_t k = firstPartner[p]; k < firstPartner[p + 1]; ++k) {
                const int partner = partners[k].partner;
                const signed char turn = static_cast<signed char>(partners[k].sameWay ? 1 - decided[p] : decided[p]);
                if (decided[partner] < 0) {
                    decided[partner] = turn;
                    sheet.push_back(partner);
                } else if (decided[partner] != turn) {
                    return false;  // not one orientable sheet: leave it to the rays
                }
            }
        }
    }
    for (std::size_t i = 0; i < soup.polygons.size(); ++i) reverse[i] = decided[i] == 1;
    return true;
}

}  // namespace

void OrientOutward(PolygonSoup& soup) {
    std::vector<Plane> planes;
    for (const std::vector<int>& polygon : soup.polygons) {
        const Vec3 normal = Normalized(PolygonNormal(soup, polygon));
        planes.push_back({normal, Dot(normal, soup.vertices[polygon[0]])});
    }
    std::vector<bool> reverse(soup.polygons.size());
    if (!FollowSheets(soup, planes, reverse)) {
        for (std::size_t i = 0; i < soup.polygons.size(); ++i) {
            reverse[i] = FacesInward(soup, planes, i);
        }
    }
    for (std::size_t i = 0; i < soup.polygons.size(); ++i) {
        if (reverse[i]) std::reverse(soup.polygons[i].begin(), soup.polygons[i].end());
    }
}
