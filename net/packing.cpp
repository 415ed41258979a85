// Pieces packed onto pages by their own outlines, not their boxes: each
// piece is drawn into a grid of millimetre cells, grown by half the gap
// that keeps pieces apart, in the turn it was given and the turns that lay
// its longest hull sides along the page's, each with its quarter turns;
// then, largest first, each is put on the first page where it fits, at the
// first place (from the top left) where its cells meet none of the pieces
// already there, in the turn whose cells' middle lies highest on the page.
// A small piece so finds the room left beside a larger one, and a piece
// turned half round nests head to tail with its neighbour.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "net/net_steps.h"

namespace {

constexpr double Cell = 2.0;  // millimetres
// Besides the turn a piece was given, the turns that lay this many of its
// hull's longest sides along the page's sides; sides shorter than this
// share of the hull's length (a tab's corner) are passed over.
constexpr int HullSidesToLay = 4;
constexpr double ShortestHullSide = 0.05;

// Cells counted from lengths that two systems' arithmetic may give a last
// bit apart (Linux's and Windows' sines, say): a length a hair short of or
// past a whole number of cells counts as that number, so that a piece
// covers the same cells, and lands in the same place, on every system.
constexpr double Hair = 1e-7;  // of a cell
int CellsDown(double cells) { return static_cast<int>(std::floor(cells + Hair)); }
int CellsUp(double cells) { return static_cast<int>(std::ceil(cells - Hair)); }

// Cells in rows, 64 to a word, bit b of word k being cell 64 k + b.
struct Grid {
    int width = 0;
    int height = 0;
    int words = 0;  // per row
    std::vector<std::uint64_t> bits;

    Grid() = default;
    Grid(int w, int h) : width(w), height(h), words((w + 63) / 64), bits(static_cast<std::size_t>(words) * h, 0) {}
    std::uint64_t* Row(int y) { return bits.data() + static_cast<std::size_t>(y) * words; }
    const std::uint64_t* Row(int y) const { return bits.data() + static_cast<std::size_t>(y) * words; }
    bool At(int x, int y) const { return ((Row(y)[x / 64] >> (x % 64)) & 1U) != 0; }
    void Set(int x, int y) { Row(y)[x / 64] |= std::uint64_t{1} << (x % 64); }
};

// 64 cells of a row from cell `from` on; cells past the row read empty.
std::uint64_t Bits(const std::uint64_t* row, int words, int from) {
    const int k = from / 64;
    const int s = from % 64;
    const std::uint64_t low = k < words ? row[k] >> s : 0;
    const std::uint64_t high = s != 0 && k + 1 < words ? row[k + 1] << (64 - s) : 0;
    return low | high;
}

// One turn of a piece: its cells, grown by `grown` cells all round, and the
// box of the turned piece (paper frame, y up) that its place is given by.
struct Shape {
    double turn = 0.0;
    Box2 box{};
    Grid cells;
    int area = 0;  // cells
    // The middle of its grown cells, in cells from its grid's top-left.
    double middleAcross = 0.0;
    double middleDown = 0.0;
    // The rows, the fullest first: where pieces already lie, a full row
    // meets them soonest.
    std::vector<int> rowsToTry;
    // The same for shapes of the same cells: copies of a piece in the same
    // turn, which can share what a sheet has shown of them.
    std::uint64_t fingerprint = 0;
};

// The cells a polygon (paper frame, already turned) covers: those whose
// middle lies inside it, and those its sides pass through.
void Cover(const std::vector<Point2>& polygon, const Box2& box, int grown, Grid& grid) {
    const auto column = [&](double x) { return CellsDown((x - box.left) / Cell) + grown; };
    const auto row = [&](double y) { return CellsDown((box.top - y) / Cell) + grown; };
    const std::size_t n = polygon.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Point2 a = polygon[k];
        const Point2 b = polygon[(k + 1) % n];
        const int steps = 1 + CellsUp(4.0 * std::hypot(b.x - a.x, b.y - a.y) / Cell);
        for (int s = 0; s <= steps; ++s) {
            const Point2 p = a + (b - a) * (static_cast<double>(s) / steps);
            grid.Set(std::clamp(column(p.x), 0, grid.width - 1), std::clamp(row(p.y), 0, grid.height - 1));
        }
    }
    for (int y = 0; y < grid.height; ++y) {
        const double middle = box.top - (y - grown + 0.5) * Cell;
        std::vector<double> crossings;
        for (std::size_t k = 0; k < n; ++k) {
            const Point2 a = polygon[k];
            const Point2 b = polygon[(k + 1) % n];
            if ((a.y <= middle) != (b.y <= middle))
                crossings.push_back(a.x + (middle - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int first = std::max(0, CellsUp((crossings[k] - box.left) / Cell - 0.5) + grown);
            const int last = std::min(grid.width - 1,
                                      CellsDown((crossings[k + 1] - box.left) / Cell - 0.5) + grown);
            for (int x = first; x <= last; ++x) grid.Set(x, y);
        }
    }
}

// Every cell within `grown` cells (across or along) of a covered one.
Grid Grown(const Grid& grid, int grown) {
    Grid across(grid.width, grid.height);
    for (int y = 0; y < grid.height; ++y) {
        const std::uint64_t* row = grid.Row(y);
        std::uint64_t* out = across.Row(y);
        for (int k = 0; k < grid.words; ++k) {
            std::uint64_t word = row[k];
            for (int d = 1; d <= grown; ++d) {
                // The row moved d cells each way, across the words' borders.
                word |= row[k] << d | row[k] >> d;
                if (k > 0) word |= row[k - 1] >> (64 - d);
                if (k + 1 < grid.words) word |= row[k + 1] << (64 - d);
            }
            out[k] = word;
        }
        // Nothing past the row's last cell.
        if (grid.width % 64 != 0) out[grid.words - 1] &= (std::uint64_t{1} << (grid.width % 64)) - 1;
    }
    Grid grownGrid(grid.width, grid.height);
    for (int y = 0; y < grid.height; ++y) {
        for (int dy = -grown; dy <= grown; ++dy) {
            if (y + dy < 0 || y + dy >= grid.height) continue;
            for (int k = 0; k < grid.words; ++k) grownGrid.Row(y + dy)[k] |= across.Row(y)[k];
        }
    }
    return grownGrid;
}

// What a piece covers on paper (paper frame, y up, in its own frame): its
// faces and its tabs.
std::vector<std::vector<Point2>> Footprint(const NetPage& marks) {
    std::vector<std::vector<Point2>> polygons;
    const auto add = [&](const std::vector<PagePoint>& corners) {
        std::vector<Point2> polygon;
        polygon.reserve(corners.size());
        for (const PagePoint& p : corners) polygon.push_back(PaperFromPage(p));
        polygons.push_back(std::move(polygon));
    };
    for (const NetFaceDrawing& face : marks.faces) add(face.corners);
    for (const NetTabDrawing& tab : marks.tabs) add(tab.corners);
    for (const std::vector<PagePoint>& beside : marks.besides) add(beside);
    return polygons;
}

Shape ShapeAt(const std::vector<std::vector<Point2>>& footprint, double turn, int grown) {
    const Motion2 motion = Turn(turn);
    std::vector<std::vector<Point2>> polygons;
    std::vector<Point2> all;
    for (const std::vector<Point2>& polygon : footprint) {
        polygons.push_back(Moved(motion, polygon));
        all.insert(all.end(), polygons.back().begin(), polygons.back().end());
    }
    Shape shape;
    shape.turn = turn;
    shape.box = BoxOf(all);
    const int width = CellsUp((shape.box.right - shape.box.left) / Cell) + 1 + 2 * grown;
    const int height = CellsUp((shape.box.top - shape.box.bottom) / Cell) + 1 + 2 * grown;
    Grid covered(width, height);
    for (const std::vector<Point2>& polygon : polygons) Cover(polygon, shape.box, grown, covered);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) shape.area += covered.At(x, y) ? 1 : 0;
    }
    shape.cells = Grown(covered, grown);
    // Sums of whole numbers, divided once: the same on every system.
    std::int64_t across = 0;
    std::int64_t down = 0;
    std::int64_t cells = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!shape.cells.At(x, y)) continue;
            across += x;
            down += y;
            ++cells;
        }
    }
    shape.middleAcross = static_cast<double>(across) / static_cast<double>(std::max<std::int64_t>(cells, 1));
    shape.middleDown = static_cast<double>(down) / static_cast<double>(std::max<std::int64_t>(cells, 1));
    std::vector<int> filled(height, 0);
    for (int y = 0; y < height; ++y) {
        for (int k = 0; k < shape.cells.words; ++k) filled[y] += std::popcount(shape.cells.Row(y)[k]);
        shape.rowsToTry.push_back(y);
    }
    std::stable_sort(shape.rowsToTry.begin(), shape.rowsToTry.end(),
                     [&](int a, int b) { return filled[a] > filled[b]; });
    // FNV-1a over the size and the cells.
    shape.fingerprint = 1469598103934665603ULL;
    const auto mix = [&](std::uint64_t value) { shape.fingerprint = (shape.fingerprint ^ value) * 1099511628211ULL; };
    mix(static_cast<std::uint64_t>(width));
    mix(static_cast<std::uint64_t>(height));
    for (const std::uint64_t word : shape.cells.bits) mix(word);
    return shape;
}

// A page's cells, grown pieces on it, over the room pieces may take.
struct Sheet {
    Grid cells;
    int placesAcross = 0;  // the room's width and height in whole cells
    int placesDown = 0;
    double width = 0.0;  // the room's, millimetres
    double height = 0.0;
    int freeCells = 0;
    int pieces = 0;
    // Per shape's fingerprint, the place before which none fits (row, then
    // column): the sheet only fills, so a place refused stays refused.
    std::unordered_map<std::uint64_t, std::pair<int, int>> noneBefore;
};

constexpr std::uint64_t Full = ~std::uint64_t{0};  // a word of 64 filled cells

// The first cell of the run of filled cells in a row that holds cell `at`
// (filled), and the last.
int RunStart(const std::uint64_t* row, int at) {
    int k = at / 64;
    // Cell `at` moved to the word's top bit, the cells before it below.
    const std::uint64_t before = ~row[k] << (63 - at % 64);
    if (before != 0) return at - std::countl_zero(before) + 1;
    for (--k; k >= 0; --k) {
        if (row[k] != Full) return 64 * k + 64 - std::countl_zero(~row[k]);
    }
    return 0;
}

int RunEnd(const std::uint64_t* row, int words, int at) {
    int k = at / 64;
    const std::uint64_t after = ~row[k] >> (at % 64);
    if (after != 0) return at + std::countr_zero(after) - 1;
    for (++k; k < words; ++k) {
        if (row[k] != Full) return 64 * k + std::countr_zero(~row[k]) - 1;
    }
    return 64 * words - 1;
}

// 0 when the shape at (x, y) meets no cell on the sheet; otherwise how far
// right it must move at least to clear the first cell found in its way:
// the run of its own cells that meets it must pass the run of the sheet's
// that it meets, as no place between clears it.
int StepsToClear(const Sheet& sheet, const Shape& shape, int x, int y) {
    for (const int row : shape.rowsToTry) {
        const std::uint64_t* mine = shape.cells.Row(row);
        const std::uint64_t* there = sheet.cells.Row(y + row);
        for (int k = 0; k < shape.cells.words; ++k) {
            const std::uint64_t met = mine[k] & Bits(there, sheet.cells.words, x + 64 * k);
            if (met == 0) continue;
            const int cell = 64 * k + std::countr_zero(met);
            return RunEnd(there, sheet.cells.words, x + cell) + 1 - (x + RunStart(mine, cell));
        }
    }
    return 0;
}

void Put(Sheet& sheet, const Shape& shape, int x, int y) {
    const int width = std::min(shape.cells.width, sheet.cells.width - x);
    const int height = std::min(shape.cells.height, sheet.cells.height - y);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (shape.cells.At(column, row)) sheet.cells.Set(x + column, y + row);
        }
    }
    sheet.freeCells -= shape.area;
    ++sheet.pieces;
}

// The first place on the sheet, row by row, where the shape's box stays in
// the room and its cells meet none there; false when there is none.
bool FirstPlace(Sheet& sheet, const Shape& shape, int& x, int& y) {
    // The last cells the box may start at and still end within the room.
    const int across = CellsDown((sheet.width - (shape.box.right - shape.box.left)) / Cell);
    const int down = CellsDown((sheet.height - (shape.box.top - shape.box.bottom)) / Cell);
    const auto known = sheet.noneBefore.find(shape.fingerprint);
    const std::pair<int, int> from = known == sheet.noneBefore.end() ? std::pair<int, int>{0, 0} : known->second;
    for (y = from.first; y <= down; ++y) {
        for (x = y == from.first ? from.second : 0; x <= across;) {
            const int steps = StepsToClear(sheet, shape, x, y);
            if (steps == 0) {
                sheet.noneBefore[shape.fingerprint] = {y, x};
                return true;
            }
            x += steps;
        }
    }
    sheet.noneBefore[shape.fingerprint] = {down + 1, 0};
    return false;
}

// Whether two lists of corners are the same, corner for corner, to well
// below a printer's dot.
bool SameCorners(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (std::fabs(a[k].x - b[k].x) > PaperTolerance || std::fabs(a[k].y - b[k].y) > PaperTolerance) return false;
    }
    return true;
}

// Whether a shape put at (x, y) lies higher on the page than another at
// (otherX, otherY), its cells' middle higher or, as high, further left.
// (A middle is a whole number plus a sum of whole numbers divided once,
// which every system's arithmetic rounds alike.)
bool Higher(const Shape& shape, int x, int y, const Shape& other, int otherX, int otherY) {
    const double down = y + shape.middleDown;
    const double otherDown = otherY + other.middleDown;
    if (down != otherDown) return down < otherDown;
    return x + shape.middleAcross < otherX + other.middleAcross;
}

// A turn as the same number in [0, quarter turn) whichever of its quarter
// turns, or whichever whole turn round, it was given as.
double QuarterTurnAngle(double turn) {
    const double quarterTurn = std::numbers::pi / 2.0;
    const double angle = std::fmod(std::fmod(turn, quarterTurn) + quarterTurn, quarterTurn);
    return angle > quarterTurn - 1e-9 ? 0.0 : angle;
}

// The turns a piece is packed in, besides their quarter turns: the one it
// was given, then those that lay its longest hull sides along the page's.
std::vector<double> TurnsToPackIn(const std::vector<std::vector<Point2>>& footprint, double given) {
    std::vector<double> turns{QuarterTurnAngle(given)};
    std::vector<Point2> points;
    for (const std::vector<Point2>& polygon : footprint) points.insert(points.end(), polygon.begin(), polygon.end());
    const std::vector<Point2> hull = ConvexHull(points);
    double hullLength = 0.0;
    for (std::size_t k = 0; k < hull.size(); ++k) {
        const Point2 side = hull[(k + 1) % hull.size()] - hull[k];
        hullLength += std::hypot(side.x, side.y);
    }
    std::vector<std::pair<double, double>> sides;  // length, the turn that lays it flat
    for (std::size_t k = 0; k < hull.size(); ++k) {
        const Point2 side = hull[(k + 1) % hull.size()] - hull[k];
        const double length = std::hypot(side.x, side.y);
        if (length < ShortestHullSide * hullLength) continue;
        sides.emplace_back(length, QuarterTurnAngle(-std::atan2(side.y, side.x)));
    }
    // Longest first, by whole micrometres: sides as long but for the
    // arithmetic's last bits (a symmetric piece's) come in the order of
    // their turns on every system.
    std::sort(sides.begin(), sides.end(), [](const auto& a, const auto& b) {
        const long long lengthA = std::llround(a.first * 1000.0);
        const long long lengthB = std::llround(b.first * 1000.0);
        return lengthA != lengthB ? lengthA > lengthB : a.second < b.second;
    });
    // Turns a hair apart are one turn: the sides of a symmetric piece, or a
    // side along the one the piece was given.
    const double hair = 1e-6;
    for (const auto& side : sides) {
        if (static_cast<int>(turns.size()) > HullSidesToLay) break;
        const bool known = std::any_of(turns.begin(), turns.end(), [&](double turn) {
            const double apart = std::fabs(turn - side.second);
            return apart < hair || apart > std::numbers::pi / 2.0 - hair;
        });
        if (!known) turns.push_back(side.second);
    }
    return turns;
}

}  // namespace

std::vector<PiecePlace> PackPieces(const std::vector<NetPage>& pieces, const std::vector<double>& turns,
                                   const PackingRoom& room, int mostSheets) {
    // Every point within half the gap of a piece lies in its grown cells:
    // its sides are walked in quarter cells, so a cell they cross but no step
    // lands in lies within a quarter cell of one marked.
    const int grown = CellsUp((room.gap / 2.0 + Cell / 4.0) / Cell);
    std::vector<std::vector<Shape>> shapes(pieces.size());
    const double quarterTurn = std::numbers::pi / 2.0;
    // Copies of a kind are drawn alike, though maybe turned: a piece that,
    // turned as it was given, is another one's outline shifted takes that
    // one's cells, and only its own turns and boxes.
    std::vector<std::vector<Point2>> lyingFlat(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const std::vector<std::vector<Point2>> footprint = Footprint(pieces[p]);
        std::vector<Point2> corners;
        for (const std::vector<Point2>& polygon : footprint)
            corners.insert(corners.end(), polygon.begin(), polygon.end());
        lyingFlat[p] = Moved(Turn(turns[p]), corners);
        const Box2 box = BoxOf(lyingFlat[p]);
        for (Point2& corner : lyingFlat[p]) corner = corner - Point2{box.left, box.bottom};
        std::size_t same = 0;
        while (same < p && !SameCorners(lyingFlat[same], lyingFlat[p])) ++same;
        if (same < p) {
            for (const Shape& shape : shapes[same]) {
                Shape copy = shape;
                copy.turn = shape.turn - turns[same] + turns[p];
                copy.box = BoxOf(Moved(Turn(copy.turn), corners));
                shapes[p].push_back(std::move(copy));
            }
            continue;
        }
        for (const double turn : TurnsToPackIn(footprint, turns[p])) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                shapes[p].push_back(ShapeAt(footprint, turn + quarter * quarterTurn, grown));
            }
        }
    }
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t p = 0; p < order.size(); ++p) order[p] = p;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return shapes[a][0].area > shapes[b][0].area; });

    const auto newSheet = [&](int page) {
        const double top = page == 0 ? room.firstTop : room.top;
        Sheet sheet;
        sheet.width = room.width;
        sheet.height = room.bottom - top;
        sheet.placesAcross = CellsDown(sheet.width / Cell);
        sheet.placesDown = CellsDown(sheet.height / Cell);
        sheet.cells = Grid(sheet.placesAcross + 2 + 2 * grown, sheet.placesDown + 2 + 2 * grown);
        sheet.freeCells = sheet.placesAcross * sheet.placesDown;
        if (page == 0) {
            const int across = CellsUp((room.firstTaken.x - room.left) / Cell);
            const int down = CellsUp((room.firstTaken.y - room.firstTop) / Cell);
            for (int y = 0; y < down && y < sheet.placesDown; ++y) {
                for (int x = 0; x < across && x < sheet.placesAcross; ++x) sheet.cells.Set(grown + x, grown + y);
            }
            sheet.freeCells -= std::max(0, across) * std::max(0, down);
        }
        return sheet;
    };
    std::vector<Sheet> sheets;
    std::vector<PiecePlace> places(pieces.size());
    for (const std::size_t p : order) {
        bool placed = false;
        for (int page = 0; !placed; ++page) {
            if (page == static_cast<int>(sheets.size())) {
                if (page == mostSheets) return {};
                sheets.push_back(newSheet(page));
            }
            Sheet& sheet = sheets[page];
            if (sheet.freeCells < shapes[p][0].area) continue;
            // Of the turns that fit here, the one whose cells' middle lies
            // highest, then furthest left: the piece that fills the room
            // nearest the top, rather than the one whose box ends there.
            int best = -1;
            int bestX = 0;
            int bestY = 0;
            for (int t = 0; t < static_cast<int>(shapes[p].size()); ++t) {
                int x = 0;
                int y = 0;
                if (!FirstPlace(sheet, shapes[p][t], x, y)) continue;
                if (best < 0 || Higher(shapes[p][t], x, y, shapes[p][best], bestX, bestY)) {
                    best = t;
                    bestX = x;
                    bestY = y;
                }
            }
            // (Page 1 is never empty: the picture of the solid is there.)
            const bool emptySheet = sheet.pieces == 0 && page > 0;
            if (best < 0 && !emptySheet) continue;
            // A piece that fits no empty page in any of its turns (its tabs
            // reach past the room the cutting allowed for) is put at the top
            // left in the turn it was given, in which its faces fit.
            const bool overflows = best < 0;
            // The turn the piece was given, which the cutting made sure its
            // faces fit in.
            if (overflows) {
                best = static_cast<int>(std::lround((turns[p] - shapes[p][0].turn) / quarterTurn)) % 4;
                if (best < 0) best += 4;
            }
            const Shape& shape = shapes[p][best];
            Put(sheet, shape, bestX, bestY);
            if (overflows) sheet.freeCells = 0;  // its page is its own
            const double top = page == 0 ? room.firstTop : room.top;
            places[p] = {page, shape.turn, shape.box, {room.left + bestX * Cell, top + bestY * Cell}};
            placed = true;
        }
    }
    return places;
}
