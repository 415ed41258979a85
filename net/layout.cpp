// The net from the mesh to the pages: the surface's faces, the cutting that
// leaves the fewest pieces and kinds, the pieces' marks, and the pieces
// laid on pages in rows, each turned to take the least room.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

#include "geometry/model.h"
#include "net/net_steps.h"

namespace {

constexpr double MarginMillimetres = 10.0;
constexpr double FooterHeight = 12.0;  // scale bar and the page's caption, every page
constexpr double LegendHeight = 16.0;  // page 1
constexpr double PieceGap = 3.0;
// A kind of piece more is one more drawing to print and to tell apart: it
// is worth two pieces more to cut.
constexpr int KindWeight = 2;

// The piece area of a page: below the legend on page 1, above the footer.
double PiecesTop(const Net& net, int page) { return net.margin + (page == 0 ? LegendHeight + PieceGap : 0.0); }
double PiecesBottom(const Net& net) { return net.paperHeight - net.margin - FooterHeight - PieceGap; }

// Every face must fit the room with a tab's reach around it; false with the
// largest edge at which each does.
bool FacesFit(const NetSurface& surface, const NetPaperRoom& room, const NetOptions& options, std::string& error) {
    double largest = std::numeric_limits<double>::max();
    bool fit = true;
    for (const NetFace& face : surface.faces) {
        const std::vector<Point2> hull = ConvexHull(face.flat);
        const double scale = LargestFitScale(hull, room.width - 2.0 * room.tabReach, room.height - 2.0 * room.tabReach);
        largest = std::min(largest, scale * options.edgeMillimetres);
        fit = fit && scale >= 1.0;
    }
    if (fit) return true;
    const double down = std::floor(largest * 10.0) / 10.0;
    error = "a face of '" + options.caption + "' does not fit " + PaperName(options.paper) + " paper at --edge-mm " +
            MillimetresText(options.edgeMillimetres) + ": give --edge-mm " + MillimetresText(down) +
            " or less, or larger --paper";
    return false;
}

// Of every group and order tried, the cutting with the fewest pieces, kinds
// weighed in.
void ChooseCutting(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetPaperRoom& room,
                   NetCutting& best, NetKinds& bestKinds) {
    int bestCost = std::numeric_limits<int>::max();
    for (const std::vector<int>& group : CuttingGroups(symmetries)) {
        for (const FoldOrder order : FoldOrders) {
            NetCutting cutting = CutSurface(surface, symmetries, group, room, order);
            NetKinds kinds = FindKinds(surface, symmetries, cutting);
            const int cost = cutting.pieces + KindWeight * kinds.kinds;
            if (cost >= bestCost) continue;
            bestCost = cost;
            best = std::move(cutting);
            bestKinds = std::move(kinds);
        }
    }
}

std::string KindLetter(int kind) {
    std::string letters;
    for (int k = kind + 1; k > 0; k = (k - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (k - 1) % 26));
    return letters;
}

std::string CopiesText(int copies, int mirrored) {
    const std::string times = "\u00d7";
    if (mirrored == 0) return times + std::to_string(copies);
    return times + std::to_string(copies - mirrored) + " + " + times + std::to_string(mirrored) + " mirrored";
}

// A piece ready to lay out: its drawing, turned, and its box.
struct Drawn {
    NetPage marks;
    double turn;
    Box2 box;
};

enum class WithTabs { No, Yes };

// The convex hull of a piece's faces, and of its tabs too with WithTabs::Yes,
// in the piece's own frame.
std::vector<Point2> PieceHull(const NetPage& marks, WithTabs tabs) {
    std::vector<Point2> points;
    for (const NetFaceDrawing& face : marks.faces) {
        for (const PagePoint& p : face.corners) points.push_back(PaperFromPage(p));
    }
    if (tabs == WithTabs::Yes) {
        for (const NetTabDrawing& tab : marks.tabs) {
            for (const PagePoint& p : tab.corners) points.push_back(PaperFromPage(p));
        }
    }
    return ConvexHull(points);
}

// The turn that fits the room with the smallest box, lying flat rather than
// standing where both fit, for rows of pieces. The cutting made sure the
// faces fit with a tab's reach all round at one of the turns it tried.
double TurnFor(const NetPage& marks, const NetPaperRoom& room) {
    const std::vector<Point2> hull = PieceHull(marks, WithTabs::Yes);
    const double width = room.width;
    double turn = 0.0;
    if (!BestTurnToFit(hull, width, room.height, turn)) {
        BestTurnToFit(PieceHull(marks, WithTabs::No), width - 2.0 * room.tabReach, room.height - 2.0 * room.tabReach,
                      turn);
        return turn;
    }
    const Box2 box = BoxOf(Moved(Turn(turn), hull));
    if (box.top - box.bottom > box.right - box.left && box.top - box.bottom <= width) turn += std::numbers::pi / 2.0;
    return turn;
}

// A point of a piece where the piece, turned by `motion`, lies on its page
// with the top-left of its box at `at`.
PagePoint Place(const Motion2& motion, const Box2& box, PagePoint at, PagePoint p) {
    const Point2 q = Apply(motion, PaperFromPage(p));
    return {at.x + (q.x - box.left), at.y + (box.top - q.y)};
}

// Moves a piece's marks onto its page at `at` (the top-left of its box).
void PutOnPage(const Drawn& piece, PagePoint at, NetPage& page) {
    const Motion2 motion = Turn(piece.turn);
    const auto place = [&](PagePoint p) { return Place(motion, piece.box, at, p); };
    for (NetFaceDrawing face : piece.marks.faces) {
        for (PagePoint& p : face.corners) p = place(p);
        page.faces.push_back(face);
    }
    for (NetEdgeDrawing edge : piece.marks.edges) {
        for (PagePoint& p : edge.points) p = place(p);
        page.edges.push_back(edge);
    }
    for (NetTabDrawing tab : piece.marks.tabs) {
        for (PagePoint& p : tab.corners) p = place(p);
        page.tabs.push_back(tab);
    }
    for (NetText text : piece.marks.texts) {
        text.at = place(text.at);
        // The piece turns counter-clockwise by piece.turn; the text's turn is clockwise.
        text.turn -= piece.turn * 180.0 / std::numbers::pi;
        text.turn -= 360.0 * std::floor((text.turn + 180.0) / 360.0);
        if (text.label && std::fabs(text.turn) > 90.0) {
            // Upside down: turned about the text's middle instead.
            const double radians = text.turn * std::numbers::pi / 180.0;
            const PagePoint up{std::sin(radians), -std::cos(radians)};
            text.at = {text.at.x + up.x * text.size * 0.7, text.at.y + up.y * text.size * 0.7};
            text.turn += text.turn > 0.0 ? -180.0 : 180.0;
        }
        page.texts.push_back(text);
    }
}

// Rows of pieces, tallest first, each on the first row or page with room.
void LayOut(std::vector<Drawn>& pieces, Net& net) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const Drawn& a, const Drawn& b) {
        return a.box.top - a.box.bottom > b.box.top - b.box.bottom + PaperTolerance;
    });
    struct Row {
        int page;
        double top;
        double height;
        double x;
    };
    std::vector<Row> rows;
    std::vector<double> used;  // per page, the lowest row's bottom
    const double left = net.margin;
    const double right = net.paperWidth - net.margin;
    for (const Drawn& piece : pieces) {
        const double width = piece.box.right - piece.box.left;
        const double height = piece.box.top - piece.box.bottom;
        Row* row = nullptr;
        for (Row& candidate : rows) {
            if (candidate.height >= height && candidate.x + width <= right + PaperTolerance) {
                row = &candidate;
                break;
            }
        }
        if (row == nullptr) {
            int page = 0;
            for (;; ++page) {
                if (page == static_cast<int>(used.size())) used.push_back(PiecesTop(net, page));
                if (used[page] + height <= PiecesBottom(net) + PaperTolerance) break;
            }
            rows.push_back({page, used[page], height, left});
            used[page] += height + PieceGap;
            row = &rows.back();
        }
        if (static_cast<int>(net.pages.size()) <= row->page) net.pages.resize(row->page + 1);
        PutOnPage(piece, {row->x, row->top}, net.pages[row->page]);
        row->x += width + PieceGap;
    }
}

// The cuts no tab fits, by number, in the net and under the footer of each
// page they are on. Numbered by class, or by edge when `cutClass` is empty.
void NoteUntabbedCuts(const NetTabs& tabs, const std::vector<int>& cutClass, const std::map<int, int>& numbers,
                      Net& net, PagePoint footerTopLeft) {
    for (const int e : tabs.untabbed) net.untabbedCuts.push_back(numbers.at(cutClass.empty() ? e : cutClass[e]));
    std::sort(net.untabbedCuts.begin(), net.untabbedCuts.end());
    net.untabbedCuts.erase(std::unique(net.untabbedCuts.begin(), net.untabbedCuts.end()), net.untabbedCuts.end());
    for (NetPage& page : net.pages) {
        std::vector<int> here;
        for (const NetEdgeDrawing& edge : page.edges) {
            if (edge.mark == EdgeMark::Cut &&
                std::binary_search(net.untabbedCuts.begin(), net.untabbedCuts.end(), edge.number))
                here.push_back(edge.number);
        }
        std::sort(here.begin(), here.end());
        here.erase(std::unique(here.begin(), here.end()), here.end());
        if (!here.empty()) page.notes.push_back(UntabbedNote(here, footerTopLeft));
    }
}

}  // namespace

void PaperSize(Paper paper, double& width, double& height) {
    // clang-format off
    const struct {
        Paper paper;
        double width;
        double height;
    } sizes[] = {
        {Paper::A4,     210.0, 297.0},
        {Paper::A3,     297.0, 420.0},
        {Paper::Letter, 215.9, 279.4},
    };
    // clang-format on
    for (const auto& size : sizes) {
        if (size.paper != paper) continue;
        width = size.width;
        height = size.height;
    }
}

bool BuildNet(const SolidMesh& mesh, const NetOptions& options, Net& net, std::string& error) {
    if (mesh.openEdges > 0) {
        error = "'" + options.caption + "' is not a closed surface (" + std::to_string(mesh.openEdges) +
                " open edges): a net is made only of a selection that encloses a solid";
        return false;
    }
    net = Net{};
    PaperSize(options.paper, net.paperWidth, net.paperHeight);
    net.margin = MarginMillimetres;
    net.edgeMillimetres = options.edgeMillimetres;
    net.millimetresPerUnit = options.edgeMillimetres / (2.0 * Tau);
    net.caption = options.caption;
    net.fill = options.fill;
    net.allCopies = options.allCopies;
    net.paperName = PaperName(options.paper);
    net.area = SolidArea(mesh) * net.millimetresPerUnit * net.millimetresPerUnit;
    net.legend = Legend({net.margin, net.margin});

    const NetSurface surface = BuildNetSurface(mesh, net.millimetresPerUnit);
    // Every piece fits page 1, below the legend, so that no page is left
    // with the legend alone.
    const NetPaperRoom room{net.paperWidth - 2.0 * net.margin, PiecesBottom(net) - PiecesTop(net, 0), TabHeight};
    if (!FacesFit(surface, room, options, error)) return false;
    const std::vector<NetSymmetry> symmetries = SurfaceSymmetries(surface);
    NetCutting cutting;
    NetKinds kinds;
    ChooseCutting(surface, symmetries, room, cutting, kinds);
    const NetTabs tabs = ChooseTabs(surface, symmetries, cutting, kinds, options.allCopies);
    net.kinds = kinds.kinds;
    net.pieces = cutting.pieces;

    std::vector<std::vector<int>> piecesOfKind(kinds.kinds);
    for (int kind = 0; kind < kinds.kinds; ++kind) piecesOfKind[kind].push_back(kinds.representative[kind]);
    for (int piece = 0; piece < cutting.pieces; ++piece) {
        if (kinds.representative[kinds.kindOfPiece[piece]] != piece)
            piecesOfKind[kinds.kindOfPiece[piece]].push_back(piece);
    }
    std::map<int, int> numbers;
    std::vector<Drawn> drawn;
    for (int kind = 0; kind < kinds.kinds; ++kind) {
        const int shown = options.allCopies ? kinds.copies[kind] : 1;
        for (int copy = 0; copy < shown; ++copy) {
            std::string label = options.caption + " \u00b7 " + KindLetter(kind) + " ";
            label += options.allCopies ? std::to_string(copy + 1) + "/" + std::to_string(kinds.copies[kind])
                                       : CopiesText(kinds.copies[kind], kinds.mirrored[kind]);
            Drawn piece{
                MarkPiece(surface, cutting, kinds, tabs, piecesOfKind[kind][copy], label, options.allCopies, numbers),
                0.0,
                {}};
            for (NetFaceDrawing& face : piece.marks.faces) {
                face.piece = static_cast<int>(drawn.size()) + 1;
                face.copies = options.allCopies ? 1 : kinds.copies[kind];
                face.mirrored = options.allCopies ? 0 : kinds.mirrored[kind];
            }
            piece.turn = TurnFor(piece.marks, room);
            piece.box = BoxOf(Moved(Turn(piece.turn), PieceHull(piece.marks, WithTabs::Yes)));
            drawn.push_back(std::move(piece));
        }
    }
    LayOut(drawn, net);
    for (std::size_t page = 0; page < net.pages.size(); ++page) {
        net.pages[page].footer =
            Footer(net, static_cast<int>(page), {net.margin, net.paperHeight - net.margin - FooterHeight});
    }
    NoteUntabbedCuts(tabs, options.allCopies ? std::vector<int>{} : kinds.cutClass, numbers, net,
                     {net.margin, net.paperHeight - net.margin - FooterHeight});
    return true;
}
