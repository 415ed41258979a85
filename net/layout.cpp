// The net from the mesh to the pages: the surface's faces, the cutting that
// leaves the fewest pieces and kinds, the pieces' marks, and the pieces
// laid on pages in rows, each turned to take the least room.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>

#include "geometry/model.h"
#include "net/net_steps.h"

namespace {

constexpr double MarginMillimetres = 10.0;
constexpr double FooterHeight = 12.0;  // scale bar and the page's caption, every page
constexpr double LegendHeight = 16.0;  // page 1
constexpr double AssemblySide = 45.0;  // page 1's picture of the solid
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
        for (const std::vector<PagePoint>& beside : marks.besides) {
            for (const PagePoint& p : beside) points.push_back(PaperFromPage(p));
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
// A mirrored net (the other hand's turned over) is laid out as that hand's
// net and turned over on the page: a piece's marks are turned over, placed
// as the other hand's, and the page turned over about its middle.
void PutOnPage(const Drawn& piece, PagePoint at, double paperWidth, bool mirrored, NetPage& page) {
    const Motion2 motion = Turn(piece.turn);
    const auto place = [&](PagePoint p) {
        if (!mirrored) return Place(motion, piece.box, at, p);
        const PagePoint placed = Place(motion, piece.box, at, {-p.x, p.y});
        return PagePoint{paperWidth - placed.x, placed.y};
    };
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
    for (NetLeader leader : piece.marks.leaders) {
        leader.from = place(leader.from);
        leader.to = place(leader.to);
        page.leaders.push_back(leader);
    }
    for (NetText text : piece.marks.texts) {
        text.at = place(text.at);
        // The piece turns counter-clockwise by piece.turn; the text's turn is
        // clockwise. Turned over, placed and turned over again, a direction
        // turns the other way.
        text.turn += (mirrored ? 1.0 : -1.0) * piece.turn * 180.0 / std::numbers::pi;
        text.turn -= 360.0 * std::floor((text.turn + 180.0) / 360.0);
        // Half a turn is 180, not -180, however the last bit fell.
        if (text.turn < -180.0 + 1e-9) text.turn += 360.0;
        if (text.label && std::fabs(text.turn) > 90.0) {
            // Upside down: turned half round about the middle of its box,
            // which so stays where it was placed.
            const double radians = text.turn * std::numbers::pi / 180.0;
            const PagePoint up{std::sin(radians), -std::cos(radians)};
            const double across = (TextAscent - TextDescent) * text.size;
            text.at = {text.at.x + up.x * across, text.at.y + up.y * across};
            text.turn += text.turn > 0.0 ? -180.0 : 180.0;
        }
        page.texts.push_back(text);
    }
}

double PageArea(const std::vector<PagePoint>& polygon) {
    std::vector<Point2> points;
    points.reserve(polygon.size());
    for (const PagePoint& p : polygon) points.push_back(PaperFromPage(p));
    return PolygonArea(points);
}

// The paper the faces and tabs drawn on a page cover.
double PiecesArea(const NetPage& page) {
    double area = 0.0;
    for (const NetFaceDrawing& face : page.faces) area += std::fabs(PageArea(face.corners));
    for (const NetTabDrawing& tab : page.tabs) area += std::fabs(PageArea(tab.corners));
    return area;
}

// The pieces packed onto pages by their outlines.
// The pieces packed onto pages by their outlines; those of a mirrored net
// as the other hand's, turned over.
std::vector<PiecePlace> Packed(const std::vector<Drawn>& pieces, const Net& net, const NetPaperRoom& turnRoom,
                               int mostSheets = std::numeric_limits<int>::max()) {
    std::vector<NetPage> marks;
    std::vector<double> turns;
    for (const Drawn& piece : pieces) {
        if (!net.mirrored) {
            marks.push_back(piece.marks);
            turns.push_back(piece.turn);
            continue;
        }
        NetPage turnedOver;
        for (NetFaceDrawing face : piece.marks.faces) {
            for (PagePoint& p : face.corners) p.x = -p.x;
            turnedOver.faces.push_back(face);
        }
        for (NetTabDrawing tab : piece.marks.tabs) {
            for (PagePoint& p : tab.corners) p.x = -p.x;
            turnedOver.tabs.push_back(tab);
        }
        for (std::vector<PagePoint> beside : piece.marks.besides) {
            for (PagePoint& p : beside) p.x = -p.x;
            turnedOver.besides.push_back(std::move(beside));
        }
        turns.push_back(TurnFor(turnedOver, turnRoom));
        marks.push_back(std::move(turnedOver));
    }
    const double pictureEnd = net.assembly.side + PieceGap;
    const PackingRoom room{net.margin,
                           net.paperWidth - 2.0 * net.margin,
                           PiecesTop(net, 0),
                           PiecesTop(net, 1),
                           PiecesBottom(net),
                           PieceGap,
                           {net.margin + pictureEnd, PiecesTop(net, 0) + pictureEnd}};
    return PackPieces(marks, turns, room, mostSheets);
}

int PagesOf(const std::vector<PiecePlace>& places) {
    int pages = 0;
    for (const PiecePlace& place : places) pages = std::max(pages, place.page + 1);
    return pages;
}

// Each piece moved onto its page, in its place.
void LayOut(const std::vector<Drawn>& pieces, const std::vector<PiecePlace>& places, Net& net) {
    net.pages.assign(static_cast<std::size_t>(PagesOf(places)), NetPage{});
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Drawn turned = pieces[k];
        turned.turn = places[k].turn;
        turned.box = places[k].box;
        PutOnPage(turned, places[k].at, net.paperWidth, net.mirrored, net.pages[places[k].page]);
    }
}

// The pieces of a cutting as drawn, labelled: every copy, or each kind once
// as a template with its count.
std::vector<Drawn> DrawPieces(const NetSurface& surface, const NetCutting& cutting, const NetKinds& kinds,
                              const NetTabs& tabs, const NetOptions& options, bool everyCopy, const NetPaperRoom& room,
                              std::map<int, int>& numbers) {
    std::vector<std::vector<int>> piecesOfKind(kinds.kinds);
    for (int kind = 0; kind < kinds.kinds; ++kind) piecesOfKind[kind].push_back(kinds.representative[kind]);
    for (int piece = 0; piece < cutting.pieces; ++piece) {
        if (kinds.representative[kinds.kindOfPiece[piece]] != piece)
            piecesOfKind[kinds.kindOfPiece[piece]].push_back(piece);
    }
    std::vector<Drawn> drawn;
    for (int kind = 0; kind < kinds.kinds; ++kind) {
        const int shown = everyCopy ? kinds.copies[kind] : 1;
        for (int copy = 0; copy < shown; ++copy) {
            const std::string kindAndCount =
                KindLetter(kind) + " " +
                (everyCopy ? std::to_string(copy + 1) + "/" + std::to_string(kinds.copies[kind])
                           : CopiesText(kinds.copies[kind], kinds.mirrored[kind]));
            const std::string label = options.caption + " \u00b7 " + kindAndCount;
            Drawn piece{MarkPiece(surface, cutting, kinds, tabs, piecesOfKind[kind][copy], {label, kindAndCount},
                                  everyCopy, numbers),
                        0.0,
                        {}};
            const int number = static_cast<int>(drawn.size()) + 1;
            for (NetText& text : piece.marks.texts) text.piece = text.label ? number : 0;
            for (NetLeader& leader : piece.marks.leaders) leader.piece = leader.piece != 0 ? number : 0;
            for (NetFaceDrawing& face : piece.marks.faces) {
                face.piece = number;
                face.copies = everyCopy ? 1 : kinds.copies[kind];
                face.mirrored = everyCopy ? 0 : kinds.mirrored[kind];
            }
            piece.turn = TurnFor(piece.marks, room);
            drawn.push_back(std::move(piece));
        }
    }
    return drawn;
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

std::string KindLetter(int kind) {
    std::string letters;
    for (int k = kind + 1; k > 0; k = (k - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (k - 1) % 26));
    return letters;
}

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

namespace {

// The net, its surface cut for the room numbered `onlyRoom` of those tried,
// or for the one whose pieces pack best when that is -1.
bool LayOutNet(const SolidMesh& mesh, const NetOptions& options, int onlyRoom, Net& net, std::string& error) {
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
    // Page 1's picture of the solid, at the top left of the pieces' room;
    // its faces are drawn once the cutting is chosen.
    net.assembly.side = AssemblySide;
    net.mirrored = options.mirrored;
    // (A mirrored net is the other hand's turned over: its picture stands
    // at the top right.)
    net.assembly.topLeft = {options.mirrored ? net.paperWidth - net.margin - AssemblySide : net.margin,
                            PiecesTop(net, 0)};

    const NetSurface surface = BuildNetSurface(mesh, net.millimetresPerUnit);
    // Every piece fits page 1, below the legend, so that no page is left
    // with the legend alone.
    const NetPaperRoom room{net.paperWidth - 2.0 * net.margin, PiecesBottom(net) - PiecesTop(net, 0), TabHeight};
    if (!FacesFit(surface, room, options, error)) return false;
    const std::vector<NetSymmetry> symmetries = SurfaceSymmetries(surface);
    // Pieces that fill the page leave its corners empty. The surface is cut
    // for the whole page's room, for half of it each way, for a quarter, a
    // sixth and a ninth, and the cutting whose every copy packs onto the
    // fewest sheets is kept (of those, the one with the fewest pieces, kinds
    // weighed in).
    const auto part = [&](int across, int down) {
        return NetPaperRoom{(room.width - (across - 1) * PieceGap) / across,
                            (room.height - (down - 1) * PieceGap) / down, room.tabReach};
    };
    const NetPaperRoom rooms[] = {room, part(1, 2), part(2, 1), part(2, 2), part(2, 3), part(3, 3)};
    NetCutting cutting;
    NetKinds kinds;
    NetTabs tabs;
    std::map<int, int> numbers;
    std::vector<Drawn> drawn;
    std::vector<PiecePlace> places;
    int bestSheets = 0;
    int bestCost = 0;
    std::vector<std::vector<bool>> cuttingsTried;
    for (int roomIndex = 0; roomIndex < static_cast<int>(std::size(rooms)); ++roomIndex) {
        if (onlyRoom >= 0 && roomIndex != onlyRoom) continue;
        const NetPaperRoom& tried = rooms[roomIndex];
        NetCutting triedCutting;
        NetKinds triedKinds;
        ChooseCutting(surface, symmetries, tried, triedCutting, triedKinds);
        // A smaller room often leaves the same cutting: packed already.
        if (std::find(cuttingsTried.begin(), cuttingsTried.end(), triedCutting.fold) != cuttingsTried.end()) continue;
        cuttingsTried.push_back(triedCutting.fold);
        NetTabs triedTabs = ChooseTabs(surface, symmetries, triedCutting, triedKinds, true);
        std::map<int, int> triedNumbers;
        std::vector<Drawn> triedDrawn =
            DrawPieces(surface, triedCutting, triedKinds, triedTabs, options, true, room, triedNumbers);
        // A cutting that takes more sheets than the best so far is given up
        // as soon as it does.
        std::vector<PiecePlace> triedPlaces =
            Packed(triedDrawn, net, room, drawn.empty() ? std::numeric_limits<int>::max() : bestSheets);
        if (triedPlaces.empty()) continue;
        const int sheets = PagesOf(triedPlaces);
        const int cost = triedCutting.pieces + KindWeight * triedKinds.kinds;
        if (!drawn.empty() && (sheets > bestSheets || (sheets == bestSheets && cost >= bestCost))) continue;
        bestSheets = sheets;
        bestCost = cost;
        net.cuttingRoom = roomIndex;
        cutting = std::move(triedCutting);
        kinds = std::move(triedKinds);
        tabs = std::move(triedTabs);
        numbers = std::move(triedNumbers);
        drawn = std::move(triedDrawn);
        places = std::move(triedPlaces);
        // No cutting packs onto fewer sheets than its pieces' area fills.
        double area = 0.0;
        for (const Drawn& piece : drawn) area += PiecesArea(piece.marks);
        const double sheet = (net.paperWidth - 2.0 * net.margin) * (PiecesBottom(net) - PiecesTop(net, 1));
        if (bestSheets <= static_cast<int>(std::ceil(area / sheet))) break;
    }
    net.assembly = AssemblyPicture(surface, cutting, kinds, net.assembly.topLeft, net.assembly.side);
    net.kinds = kinds.kinds;
    net.pieces = cutting.pieces;
    if (!options.allCopies) {
        tabs = ChooseTabs(surface, symmetries, cutting, kinds, false);
        numbers.clear();
        drawn = DrawPieces(surface, cutting, kinds, tabs, options, false, room, numbers);
        places = Packed(drawn, net, room);
    }
    LayOut(drawn, places, net);
    double covered = 0.0;
    for (const NetPage& page : net.pages) covered += PiecesArea(page);
    net.printedShare = covered / (static_cast<double>(net.pages.size()) * (net.paperWidth - 2.0 * net.margin) *
                                  (net.paperHeight - 2.0 * net.margin));
    for (std::size_t page = 0; page < net.pages.size(); ++page) {
        net.pages[page].footer =
            Footer(net, static_cast<int>(page), {net.margin, net.paperHeight - net.margin - FooterHeight});
    }
    NoteUntabbedCuts(tabs, options.allCopies ? std::vector<int>{} : kinds.cutClass, numbers, net,
                     {net.margin, net.paperHeight - net.margin - FooterHeight});
    return true;
}

}  // namespace

bool BuildNet(const SolidMesh& mesh, const NetOptions& options, Net& net, std::string& error) {
    if (!options.mirrored || options.unmirrored == nullptr) return LayOutNet(mesh, options, -1, net, error);
    // A mirrored net is cut for the room the other hand's is: the two pack
    // alike only up to the arithmetic's last bits.
    NetOptions otherHand = options;
    otherHand.mirrored = false;
    otherHand.unmirrored = nullptr;
    Net otherNet;
    if (!LayOutNet(*options.unmirrored, otherHand, -1, otherNet, error)) return false;
    return LayOutNet(mesh, options, otherNet.cuttingRoom, net, error);
}
