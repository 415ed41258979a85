// Page 1's picture of the solid to build, each face marked with the letter
// of the kind of piece it is cut in, so that a builder sees where each
// piece goes. A line drawing from one view for every preset: the faces
// turned towards the eye, the farthest first so that nearer ones cover
// them, shaded by how squarely they face the light.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "net/net_steps.h"

namespace {

// The letters' sizes in millimetres, the larger where it has room.
constexpr double LetterSizes[] = {2.5, 2.0};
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

// Where a face's letter may stand, the likeliest first: the middle of its
// corners, then halfway from there towards each corner.
std::vector<Point2> LetterSpots(const std::vector<Point2>& face) {
    Point2 middle{0.0, 0.0};
    for (const Point2& p : face) middle = middle + p;
    middle = middle * (1.0 / static_cast<double>(face.size()));
    std::vector<Point2> spots{middle};
    for (const Point2& corner : face) spots.push_back((middle + corner) * 0.5);
    return spots;
}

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
    // Each face as seen, in millimetres with y up, for placing its letter.
    const double height = (box.top - box.bottom) * scale;
    std::vector<std::vector<Point2>> seenFaces;
    for (const Drawn& drawn : facing) {
        const NetFace& face = surface.faces[drawn.face];
        NetAssemblyFace shown;
        std::vector<Point2> seen;
        for (const int v : face.corners) {
            const Point2 p = Seen(view, surface.vertices[v]);
            seen.push_back({(p.x - box.left) * scale, (p.y - box.bottom) * scale});
            shown.corners.push_back(onPage(p));
        }
        shown.shade = 0.55 + 0.45 * std::max(0.0, Dot(face.normal, light));
        picture.faces.push_back(shown);
        seenFaces.push_back(std::move(seen));
    }
    // The letters, the nearest faces first: each where it is seen, inside
    // its face and under no nearer one, clear of the letters placed before
    // it. A kind none of whose faces has such room gets its letter where
    // its middle is seen, on the first of its faces where that is clear of
    // the other letters; other faces go without.
    std::vector<RoomShape> letters;
    std::vector<bool> kindShown(kinds.copies.size(), false);
    const auto place = [&](std::size_t k, bool wholly) {
        const std::vector<Point2>& seen = seenFaces[k];
        const int kind = kinds.kindOfPiece[cutting.pieceOfFace[facing[k].face]];
        const std::string letter = KindLetter(kind);
        const auto nearer = [&](const auto& meets) {
            return std::any_of(seenFaces.begin() + static_cast<std::ptrdiff_t>(k) + 1, seenFaces.end(), meets);
        };
        for (const double size : LetterSizes) {
            for (const Point2 spot : LetterSpots(seen)) {
                // The baseline below the spot, so that the letter's middle is on it.
                const Point2 at = spot - Point2{0.0, (TextAscent - TextDescent) / 2.0 * size};
                std::vector<Point2> corners = TextBox(at, {1.0, 0.0}, size, TextWidth(letter, size));
                const RoomShape taken{corners, BoxOf(corners)};
                const bool seenThere =
                    wholly ? BoxWithin(taken, seen) &&
                                 !nearer([&](const std::vector<Point2>& face) { return PolygonMeetsBox(face, taken); })
                           : PointInPolygon(spot, seen) &&
                                 !nearer([&](const std::vector<Point2>& face) { return PointInPolygon(spot, face); });
                const bool crowded = std::any_of(letters.begin(), letters.end(), [&](const RoomShape& other) {
                    return BoxesMeet(other.box, taken.box, 0.0) && ConvexOverlap(other.points, taken.points);
                });
                if (!seenThere || crowded) continue;
                letters.push_back(taken);
                picture.faces[k].letter = {{left + at.x, top + height - at.y}, size, letter, true};
                kindShown[kind] = true;
                return;
            }
        }
    };
    for (std::size_t k = facing.size(); k-- > 0;) {
        if (std::fabs(PolygonArea(seenFaces[k])) >= SmallestLabelled) place(k, true);
    }
    for (std::size_t k = facing.size(); k-- > 0;) {
        const int kind = kinds.kindOfPiece[cutting.pieceOfFace[facing[k].face]];
        if (!kindShown[kind]) place(k, false);
    }
    return picture;
}
