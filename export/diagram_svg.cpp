/*
 * Draws one face plane's stellation diagram as SVG in millimetres. FrameOf sets up a 2D frame on
 * the plane, and RegionsOf projects the face's own triangle and each tile's polygon in that plane
 * into it. DiagramSvg takes their bounding box plus a margin as the view box, fills the regions of
 * selected tiles with the face's colour, and centres a label in each region, sized by LabelSize.
 */
#include "export/diagram_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/selection.h"
#include "solid/vec3.h"

namespace {

constexpr double MarginMillimetres = 5.0;
constexpr double OutlineMillimetres = 0.2;
constexpr double LargestLabelMillimetres = 4.0;
constexpr double SmallestLabelMillimetres = 0.6;

// x and y run in parallel, one pair per corner, in the order the outline is drawn; tile 0 is the
// face's own triangle.
struct Region {
    int tile;
    std::vector<double> x;  // millimetres, x to the right
    std::vector<double> y;  // millimetres, y down the page
};

Vec3 FromArray(const double p[3]) {
    return {p[0], p[1], p[2]};
}

// The plane's own frame: origin at the face's centre, first axis towards its
// first vertex, second axis so that the diagram reads as seen from outside.
struct PlaneFrame {
    Vec3 centre;
    Vec3 across;
    Vec3 up;
    double scale;  // millimetres per model unit
};

// up points from the face centre to the face's first vertex, and across is up crossed with the
// normal. scale maps 2·Tau model units to edgeMillimetres, the length this code takes as the
// icosahedron's edge.
PlaneFrame FrameOf(int face, double edgeMillimetres) {
    const Vec3 normal = FromArray(FaceNormals[face]);
    PlaneFrame frame{};
    frame.centre = normal * PlaneDistance;
    // The loop does not stop at the first match, so if several entries share this id, the last one
    // sets up.
    for (const FaceEntry& entry : FaceTable) {
        if (entry.id != face) continue;
        frame.up = Normalized(FromArray(IcosaVertices[entry.vertex[0]]) - frame.centre);
    }
    frame.across = Cross(frame.up, normal);
    frame.scale = edgeMillimetres / (2.0 * Tau);
    return frame;
}

void AddCorner(Region& region, const PlaneFrame& frame, const Vec3& p) {
    const Vec3 offset = p - frame.centre;
    region.x.push_back(Dot(offset, frame.across) * frame.scale);
    // y is negated because SVG's y runs down the page while up points up the plane.
    region.y.push_back(-Dot(offset, frame.up) * frame.scale);
}

// The face's own triangle comes first as tile 0. Each later tile gives one region for every
// arrangement whose first entry lies on this face.
std::vector<Region> RegionsOf(int face, const PlaneFrame& frame) {
    std::vector<Region> regions;
    for (const FaceEntry& entry : FaceTable) {
        if (entry.id != face) continue;
        Region own{0, {}, {}};
        for (int corner = 0; corner < 3; ++corner) AddCorner(own, frame, FromArray(IcosaVertices[entry.vertex[corner]]));
        regions.push_back(own);
    }
    for (int tile = 1; tile < TileCount; ++tile) {
        const std::int8_t* side = TileTable[tile - 1].side;
        // A fourth side of 0 marks a triangle. Corner k is where sides k and k+1 meet, wrapping
        // back to side 0, so three or four planes give three or four corners.
        const int sides = side[3] == 0 ? 3 : 4;
        for (int j = 0; j < ArrangementCount; ++j) {
            if (ArrangementTable[j].entry[0].id != face) continue;
            Region region{tile, {}, {}};
            for (int k = 0; k < sides; ++k) {
                double corner[3];
                IntersectPlanesExact(FaceNormals[face], j, side[k], side[(k + 1) % sides], corner);
                AddCorner(region, frame, FromArray(corner));
            }
            regions.push_back(region);
        }
    }
    return regions;
}

// Three decimals of a millimetre is micrometre precision, enough for any printer or plotter.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

std::string ColourOf(int face) {
    char text[8];
    // Each 0 to 1 channel is rounded to 0 to 255, so 0.5 gives 128 and is written as '80'. The
    // eight bytes hold '#', six digits and the terminator.
    const auto channel = [&](int i) { return static_cast<int>(std::lround(FaceColors[face][i] * 255.0f)); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(0), channel(1), channel(2));
    return text;
}

// A label fits a region when it is about as tall as the region is wide
// inside: twice its area over its perimeter.
double LabelSize(const Region& region) {
    double area = 0.0;
    double perimeter = 0.0;
    const std::size_t n = region.x.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        area += region.x[k] * region.y[next] - region.x[next] * region.y[k];
        perimeter += std::hypot(region.x[next] - region.x[k], region.y[next] - region.y[k]);
    }
    const double inner = std::fabs(area) / perimeter;  // twice the area halved: the inradius of a triangle
    // For an equilateral triangle of side 10, the loop sums twice the area, 86.6, over a perimeter
    // of 30, giving 2.887, the inradius. Scaled by 0.9 this gives a 2.6 mm label, kept between 0.6
    // and 4 mm.
    return std::clamp(inner * 0.9, SmallestLabelMillimetres, LargestLabelMillimetres);
}

}  // namespace

std::string DiagramSvg(const std::array<unsigned char, TileCount>& flags, int face, double edgeMillimetres) {
    // The face indexes the model's tables.
    if (face < 0 || face >= FaceCount) return {};
    const PlaneFrame frame = FrameOf(face, edgeMillimetres);
    const std::vector<Region> regions = RegionsOf(face, frame);
    // The box starts at the face centre, the origin, so the centre is always inside it. Every
    // region has three or four corners, so min_element and max_element never see an empty list.
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    for (const Region& region : regions) {
        left = std::min(left, *std::min_element(region.x.begin(), region.x.end()));
        right = std::max(right, *std::max_element(region.x.begin(), region.x.end()));
        top = std::min(top, *std::min_element(region.y.begin(), region.y.end()));
        bottom = std::max(bottom, *std::max_element(region.y.begin(), region.y.end()));
    }
    left -= MarginMillimetres;
    top -= MarginMillimetres;
    // The margin is subtracted from left and top before width and height are taken, so adding it
    // once more pads the right and bottom as well: x from -10 to 10 becomes a view of -15 to 15,
    // width 30.
    const double width = right - left + MarginMillimetres;
    const double height = bottom - top + MarginMillimetres;

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(width) + "mm\" height=\"" +
           Number(height) + "mm\" viewBox=\"" + Number(left) + " " + Number(top) + " " + Number(width) + " " +
           Number(height) + "\">\n";
    out += "<title>Stellation diagram of face plane " + std::to_string(face) + ", edge " + Number(edgeMillimetres) +
           " mm</title>\n";
    out += "<g stroke=\"#000000\" stroke-width=\"" + Number(OutlineMillimetres) + "\" stroke-linejoin=\"round\">\n";
    const std::string fill = ColourOf(face);
    for (const Region& region : regions) {
        // Unselected tiles keep their outline and label, with no fill.
        out += "<polygon data-tile=\"" + std::string(TileLabels[region.tile]) + "\" fill=\"" +
               (flags[region.tile] != 0 ? fill : std::string("none")) + "\" points=\"";
        for (std::size_t k = 0; k < region.x.size(); ++k) {
            out += (k == 0 ? "" : " ") + Number(region.x[k]) + "," + Number(region.y[k]);
        }
        out += "\"/>\n";
    }
    out += "</g>\n<g font-family=\"DejaVu Sans, sans-serif\" text-anchor=\"middle\" fill=\"#000000\">\n";
    // The label sits at the mean of the corners, not at the region's area centroid.
    for (const Region& region : regions) {
        double x = 0.0;
        double y = 0.0;
        for (std::size_t k = 0; k < region.x.size(); ++k) {
            x += region.x[k];
            y += region.y[k];
        }
        x /= static_cast<double>(region.x.size());
        y /= static_cast<double>(region.y.size());
        const double size = LabelSize(region);
        // The baseline is lowered by 0.35 of the font size so that the text appears roughly
        // centred on that point.
        out += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + size * 0.35) + "\" font-size=\"" + Number(size) +
               "\">" + TileLabels[region.tile] + "</text>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}
