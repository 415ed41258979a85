// Packing pieces onto pages by their outlines: pieces that share a page
// only when laid along their own sides and nested head to tail do share
// one, at least the gap apart and inside the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "net/net_steps.h"

namespace {

// A4's room below a 10 mm margin, above the footer: 190 x 262 mm.
const PackingRoom Room{10.0, 190.0, 10.0, 10.0, 272.0, 3.0, {10.0, 10.0}};

// A right triangle with legs `across` and `down`, drawn in its own frame.
NetPage RightTriangle(double across, double down) {
    NetPage page;
    NetFaceDrawing face{};
    face.corners = {{0.0, 0.0}, {across, 0.0}, {0.0, down}};
    page.faces.push_back(face);
    return page;
}

// A piece's corners where its place puts them on its page.
std::vector<Point2> Placed(const NetPage& piece, const PiecePlace& place) {
    const Motion2 motion = Turn(place.turn);
    std::vector<Point2> corners;
    for (const PagePoint& p : piece.faces[0].corners) {
        const Point2 q = Apply(motion, PaperFromPage(p));
        corners.push_back({place.at.x + (q.x - place.box.left), place.at.y + (place.box.top - q.y)});
    }
    return corners;
}

double DistanceToSide(Point2 p, Point2 a, Point2 b) {
    const Point2 side = b - a;
    const double along = std::clamp(Dot2(p - a, side) / Dot2(side, side), 0.0, 1.0);
    const Point2 nearest = a + side * along;
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

// Two convex polygons' distance (0 when they overlap).
double Distance(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    if (ConvexOverlap(a, b)) return 0.0;
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (const Point2& p : *from) {
            for (std::size_t k = 0; k < to->size(); ++k)
                nearest = std::min(nearest, DistanceToSide(p, (*to)[k], (*to)[(k + 1) % to->size()]));
        }
    }
    return nearest;
}

TEST(NetPackingTest, HalvesOfARectangleShareAPageLaidAlongTheirSidesHeadToTail) {
    // 170 x 200 mm halves: two fit a page only as one rectangle, their legs
    // along the page's sides, whatever turn they were given.
    const struct {
        const char* name;
        int copies;
        double turn;  // the one the pieces are given
        int pages;
    } cases[] = {
        {"two, given square to the page", 2, 0.0, 1},
        {"two, given tilted", 2, 0.3, 1},
        {"two, given tilted the other way", 2, -1.1, 1},
        {"three, given tilted", 3, 0.3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<NetPage> pieces(c.copies, RightTriangle(170.0, 200.0));
        const std::vector<PiecePlace> places =
            PackPieces(pieces, std::vector<double>(c.copies, c.turn), Room, std::numeric_limits<int>::max());
        ASSERT_EQ(places.size(), pieces.size());
        int pages = 0;
        for (const PiecePlace& place : places) pages = std::max(pages, place.page + 1);
        EXPECT_EQ(pages, c.pages);
        for (std::size_t k = 0; k < places.size(); ++k) {
            for (const Point2& p : Placed(pieces[k], places[k])) {
                EXPECT_GE(p.x, Room.left - PaperTolerance) << "piece " << k;
                EXPECT_LE(p.x, Room.left + Room.width + PaperTolerance) << "piece " << k;
                EXPECT_GE(p.y, Room.top - PaperTolerance) << "piece " << k;
                EXPECT_LE(p.y, Room.bottom + PaperTolerance) << "piece " << k;
            }
            for (std::size_t j = 0; j < k; ++j) {
                if (places[j].page != places[k].page) continue;
                EXPECT_GE(Distance(Placed(pieces[j], places[j]), Placed(pieces[k], places[k])), Room.gap - 1e-9)
                    << "pieces " << j << " and " << k;
            }
        }
    }
}

// A sheet limit the pieces need more than gives no places at all.
TEST(NetPackingTest, GivesUpPastTheSheetsAllowed) {
    const std::vector<NetPage> pieces(3, RightTriangle(170.0, 200.0));
    EXPECT_TRUE(PackPieces(pieces, std::vector<double>(3, 0.0), Room, 1).empty());
    EXPECT_EQ(PackPieces(pieces, std::vector<double>(3, 0.0), Room, 2).size(), 3U);
}

}  // namespace
