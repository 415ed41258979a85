// Page 1's picture of the solid to build, each face marked with the letter
// of the kind of piece it is cut in, so that a builder sees where each
// piece goes. A line drawing from one view for every preset: the faces
// turned towards the eye, the farthest first so that nearer ones cover
// them, shaded by how squarely they face the light.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "net/net_steps.h"

namespace {

constexpr double LetterSize = 2.5;        // millimetres
constexpr double SmallestLabelled = 6.0;  // square millimetres of face that take a letter

// The eye's directions: from 20 degrees above the equator and 30 degrees
// round, as a person looks at a model on a table.
struct View {
    Vec3 right;
    Vec3 up;
    Vec3 towardsEye;
};

View TableView() {
    const double latitude = 20.0 * std::numbers::pi / 180.0;
    const double longitude = 30.0 * std::numbers::pi / 180.0;
    const Vec3 towardsEye{std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                          std::cos(latitude) * std::cos(longitude)};
    const Vec3 right = Normalized(Cross({0.0, 1.0, 0.0}, towardsEye));
    return {right, Cross(towardsEye, right), towardsEye};
}

Point2 Seen(const View& view, const Vec3& p) { return {Dot(p, view.right), Dot(p, view.up)}; }

}  // namespace

NetAssembly AssemblyPicture(const NetSurface& surface, const NetCutting& cutting, const NetKinds& kinds,
                            PagePoint topLeft, double side) {
    const View view = TableView();
    std::vector<Point2> all;
    all.reserve(surface.vertices.size());
    for (const Vec3& v : surface.vertices) all.push_back(Seen(view, v));
    const Box2 box = BoxOf(all);
    const double scale = side / std::max(box.right - box.left, box.top - box.bottom);
    // Centred in the square, y down on the page.
    const double left = topLeft.x + (side - (box.right - box.left) * scale) / 2.0;
    const double top = topLeft.y + (side - (box.top - box.bottom) * scale) / 2.0;
    const auto onPage = [&](Point2 p) {
        return PagePoint{left + (p.x - box.left) * scale, top + (box.top - p.y) * scale};
    };

    struct Drawn {
        double depth;
        int face;
    };
    std::vector<Drawn> facing;
    for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
        const NetFace& face = surface.faces[f];
        if (Dot(face.normal, view.towardsEye) <= 0.0) continue;
        facing.push_back({Dot(face.centre, view.towardsEye), f});
    }
    std::stable_sort(facing.begin(), facing.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
    const Vec3 light = Normalized(view.towardsEye + view.up * 0.6 + view.right * -0.4);
    NetAssembly picture;
    picture.topLeft = topLeft;
    picture.side = side;
    for (const Drawn& drawn : facing) {
        const NetFace& face = surface.faces[drawn.face];
        NetAssemblyFace shown;
        std::vector<Point2> seen;
        for (const int v : face.corners) {
            seen.push_back(Seen(view, surface.vertices[v]));
            shown.corners.push_back(onPage(seen.back()));
        }
        shown.shade = 0.55 + 0.45 * std::max(0.0, Dot(face.normal, light));
        const double area = std::fabs(PolygonArea(seen)) * scale * scale;
        if (area >= SmallestLabelled) {
            Point2 middle{0.0, 0.0};
            for (const Point2& p : seen) middle = middle + p;
            middle = middle * (1.0 / static_cast<double>(seen.size()));
            const PagePoint at = onPage(middle);
            const int kind = kinds.kindOfPiece[cutting.pieceOfFace[drawn.face]];
            // The baseline below the middle, so that the letter stands on it.
            shown.letter = {{at.x, at.y + LetterSize * 0.35}, LetterSize, KindLetter(kind), true};
        }
        picture.faces.push_back(shown);
    }
    return picture;
}
