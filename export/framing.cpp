// The eye moves out along one fixed ray as the distance grows, and the gaze
// keeps its direction, so the solid's centre stays at one place in the
// picture while the solid shrinks around it. Once the corners fit they fit
// from every larger distance (up to the far plane), which lets the least
// fitting distance be found by halving.
#include "export/framing.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "geometry/model.h"
#include "render/camera.h"
#include "render/frame.h"

namespace {

// From here on the near plane lies beyond the far plane and nothing shows.
constexpr int FarthestFramingDistance = 2075;
// A corner exactly on the near plane may come out either side of it.
constexpr double NearPlaneMargin = 1.01;

struct Point {
    double x, y, z;
};

double Dot(const Point& a, const Point& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point Cross(const Point& a, const Point& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point Unit(const Point& a) {
    const double length = std::sqrt(Dot(a, a));
    return {a.x / length, a.y / length, a.z / length};
}

// Every corner the scene list draws for the flags: the icosahedron's
// vertices for tile 0, all 60 copies of each other tile's corners.
std::vector<Point> SelectionCorners(const std::array<unsigned char, TileCount>& flags) {
    std::vector<Point> corners;
    if (flags[0] != 0) {
        for (const double* vertex : IcosaVertices) corners.push_back({vertex[0], vertex[1], vertex[2]});
    }
    for (int tile = 1; tile < TileCount; ++tile) {
        if (flags[tile] == 0) continue;
        const int cornerCount = TileTable[tile - 1].side[3] != 0 ? 4 : 3;
        for (const auto& arrangement : TileVertices) {
            for (int corner = 0; corner < cornerCount; ++corner) {
                const float* at = arrangement[tile][corner];
                corners.push_back({at[0], at[1], at[2]});
            }
        }
    }
    return corners;
}

// The camera's axes as gluLookAt builds them from eye, centre and up.
struct Sight {
    Point eye;
    Point forward;
    Point side;
    Point up;
};

Sight SightFrom(const Camera& camera) {
    Sight sight{};
    sight.eye = {camera.eye[0], camera.eye[1], camera.eye[2]};
    sight.forward =
        Unit({camera.centre[0] - camera.eye[0], camera.centre[1] - camera.eye[1], camera.centre[2] - camera.eye[2]});
    sight.side = Unit(Cross(sight.forward, {camera.up[0], camera.up[1], camera.up[2]}));
    sight.up = Cross(sight.side, sight.forward);
    return sight;
}

// The part of the field of view a framed solid may take.
struct FramedField {
    double halfWidth;   // tangent of half the horizontal field, times FramedShare
    double halfHeight;  // the same, vertically
};

// Whether every corner lies in the framed part of the picture and between
// the near plane and `farthestDepth`.
bool ShowsWhole(const std::vector<Point>& corners, const ExportView& view, const FramedField& field, int distance,
                double farthestDepth) {
    const Sight sight =
        SightFrom(ComputeCamera(view.latitude, view.longitude, view.yaw, view.pitch, view.roll, distance));
    const double nearest = NearPlane(distance, view.clip) * NearPlaneMargin;
    for (const Point& corner : corners) {
        const Point seen{corner.x - sight.eye.x, corner.y - sight.eye.y, corner.z - sight.eye.z};
        const double depth = Dot(seen, sight.forward);
        if (depth < nearest || depth > farthestDepth) return false;
        if (std::abs(Dot(seen, sight.side)) > depth * field.halfWidth) return false;
        if (std::abs(Dot(seen, sight.up)) > depth * field.halfHeight) return false;
    }
    return true;
}

}  // namespace

Framing FrameSolid(const std::array<unsigned char, TileCount>& flags, const ExportView& view, int width, int height) {
    const std::vector<Point> corners = SelectionCorners(flags);
    // The frame's projection: gluPerspective with the picture's own aspect.
    const double halfField = std::tan(FieldOfViewDegrees / 2 * std::numbers::pi / 180);
    const FramedField field{halfField * PictureAspect(width, height) * FramedShare, halfField * FramedShare};
    // Halving looks for the least distance that frames the corners and keeps
    // them off the near plane; the far plane only bounds the answer.
    constexpr double Unbounded = std::numeric_limits<double>::infinity();
    // The centre is seen at the same place from every distance.
    if (!ShowsWhole({{0.0, 0.0, 0.0}}, view, field, FarthestFramingDistance, Unbounded)) {
        return {FramingOutcome::CentreOutOfSight, 0};
    }
    if (!ShowsWhole(corners, view, field, FarthestFramingDistance, Unbounded)) {
        return {FramingOutcome::BeyondFarPlane, 0};
    }
    int tooNear = 0;
    int fits = FarthestFramingDistance;
    while (fits - tooNear > 1) {
        const int middle = tooNear + (fits - tooNear) / 2;
        (ShowsWhole(corners, view, field, middle, Unbounded) ? fits : tooNear) = middle;
    }
    if (!ShowsWhole(corners, view, field, fits, FarPlane)) return {FramingOutcome::BeyondFarPlane, 0};
    return {FramingOutcome::Framed, fits};
}
