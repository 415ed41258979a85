// The steps from the clean mesh to a net, shared by the net's own files:
// the faces and edges of the surface, its symmetries, the 2D geometry of
// the paper, and the cutting of the surface into pieces.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "net/net.h"
#include "solid/solid.h"

// The paper's name as the footer and messages give it: A4, A3, letter.
const char* PaperName(Paper paper);
// Millimetres to one decimal, as messages and the footer give them.
std::string MillimetresText(double value);
// Page 1's legend, from its top-left corner.
NetLegend Legend(PagePoint topLeft);
// A page's footer, from its top-left corner, once every page is laid out.
NetFooter Footer(const Net& net, int page, PagePoint topLeft);
// The note under a page's footer caption naming its cuts (by number) that
// no glue tab fits; the footer's top-left corner as for Footer.
NetCaption UntabbedNote(const std::vector<int>& cuts, PagePoint topLeft);

// Millimetres on the paper, x to the right and y up, as the printed side is
// seen: every face runs counter-clockwise, as it does seen from outside. The
// geometry of cutting works in this frame; what is drawn (PagePoint) has y
// down, and the two meet only in PageFromPaper and PaperFromPage.
struct Point2 {
    double x;
    double y;
};

// The same place in the other frame: y turned over, x kept.
inline PagePoint PageFromPaper(Point2 p) { return {p.x, -p.y}; }
inline Point2 PaperFromPage(PagePoint p) { return {p.x, -p.y}; }

inline Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
inline Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
inline Point2 operator*(Point2 a, double s) { return {a.x * s, a.y * s}; }
inline double Dot2(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross2(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

// A turn and a shift on the paper: p -> R p + shift. Never a reflection,
// so a piece is never turned over by being placed.
struct Motion2 {
    double cosine = 1.0;
    double sine = 0.0;
    Point2 shift{0.0, 0.0};
};

Point2 Apply(const Motion2& motion, Point2 p);
Motion2 Compose(const Motion2& outer, const Motion2& inner);  // outer after inner
// The motion that takes from0 to to0 and turns from1 - from0 along to1 - to0.
Motion2 MotionOnto(Point2 from0, Point2 from1, Point2 to0, Point2 to1);
Motion2 Turn(double radians);
// Every point of a polygon moved.
std::vector<Point2> Moved(const Motion2& motion, const std::vector<Point2>& points);

// Sets of the numbers 0 .. n - 1, joined one pair at a time (union-find).
class DisjointSets {
public:
    explicit DisjointSets(int count);
    // The number that names i's set, halving the path on the way.
    int Root(int i);
    // Joins the set named by `root` into the one named by `into`: `into`
    // names the joined set.
    void JoinInto(int root, int into);

private:
    std::vector<int> parent_;
};

struct Box2 {
    double left;
    double bottom;
    double right;
    double top;
};
Box2 BoxOf(const std::vector<Point2>& points);
bool BoxesMeet(const Box2& a, const Box2& b, double gap);

// Paper closer than this (millimetres) is touching, not overlapping: far
// below the printer's dot and far above the arithmetic's rounding.
inline constexpr double PaperTolerance = 1e-6;

// Whether two convex polygons share interior: a separating line is looked
// for along every side of both, which is exact for convex polygons.
bool ConvexOverlap(const std::vector<Point2>& a, const std::vector<Point2>& b);
std::vector<Point2> ConvexHull(std::vector<Point2> points);
double PolygonArea(const std::vector<Point2>& polygon);  // signed, positive counter-clockwise

// The turn (radians) at which the hull's bounding box is smallest while
// fitting width x height; false when no turn tried fits.
bool BestTurnToFit(const std::vector<Point2>& hull, double width, double height, double& turn);
// The largest factor by which the hull could be scaled and still fit.
double LargestFitScale(const std::vector<Point2>& hull, double width, double height);

// A face of the model: the mesh's facets of one plane that join along
// sides, one simple polygon.
struct NetFace {
    std::vector<int> corners;  // mesh vertices, counter-clockwise seen from outside
    std::vector<int> facets;   // the mesh faces it is made of
    int plane = 0;             // the face plane, for its colour
    Vec3 normal{};             // unit, outward
    Vec3 centre{};             // mean of the corners
    // In the face's own frame on paper (millimetres): its corners, and its
    // facets, which are convex and tile it.
    std::vector<Point2> flat;
    std::vector<std::vector<Point2>> convexParts;
    double area = 0.0;  // square millimetres
    // The edges around the face, in the order of its corners.
    std::vector<int> edges;
};

// Where two faces meet: a straight run of mesh sides (or, between two faces
// of one plane kept apart, any run).
struct NetEdge {
    int faces[2];               // faces[0] runs the edge from first to last, faces[1] back
    std::vector<int> vertices;  // first ... last, in faces[0]'s order
    double length = 0.0;        // millimetres, end to end
    // Between the faces through the material, degrees: below 180 the edge
    // stands out of the solid, above 180 it is a groove.
    double dihedral = 180.0;
};

struct NetSurface {
    std::vector<Vec3> vertices;  // the mesh's
    std::vector<NetFace> faces;
    std::vector<NetEdge> edges;
    double scale = 1.0;  // millimetres per model unit
};

// The faces and edges of a closed mesh, at `scale` millimetres per unit.
NetSurface BuildNetSurface(const SolidMesh& mesh, double scale);
// Which of a face's corners a mesh vertex is; the vertex must be one of
// them.
std::size_t CornerIndex(const NetFace& face, int vertex);
// Where a mesh vertex lies in a face's own frame.
Point2 FlatCorner(const NetFace& face, int vertex);

// A symmetry of the surface: which face and which edge each one goes to.
struct NetSymmetry {
    std::array<double, 9> matrix{};  // row by row
    std::vector<int> faceImage;
    std::vector<int> edgeImage;
    bool rotation = true;  // false: a reflection, which turns a piece over
};

// The rotations of the icosahedron that map the surface to itself, and the
// reflections when it has them (not for a chiral stellation); the identity
// first.
std::vector<NetSymmetry> SurfaceSymmetries(const NetSurface& surface);
// Groups of rotations to cut the surface by: the identity alone, rotations
// about one axis, the dihedral and tetrahedral groups and all 60. Each is a
// list of indices into the symmetries; groups the surface lacks are left
// out.
std::vector<std::vector<int>> CuttingGroups(const std::vector<NetSymmetry>& symmetries);

// The surface cut into pieces: which edges are folds, and each face's place
// in its piece's own frame.
struct NetCutting {
    std::vector<bool> fold;          // per edge
    std::vector<int> pieceOfFace;    // 0 .. pieces - 1
    std::vector<Motion2> placement;  // per face: its own frame into its piece's
    int pieces = 0;
};

// The usable area a piece (with its tabs) must fit in, and how far tabs may
// reach beyond the faces.
struct NetPaperRoom {
    double width;
    double height;
    double tabReach;
};

// The order in which edges are offered as folds: the longest first (the
// least to cut and glue); the longest first, but joining small pieces
// before large ones, which keeps pieces compact and fitting more of them
// together; the flattest first, which leaves the sharpest edges as cuts.
enum class FoldOrder { Longest, CompactLongest, Flattest };
inline constexpr FoldOrder FoldOrders[] = {FoldOrder::Longest, FoldOrder::CompactLongest, FoldOrder::Flattest};

// Cuts the surface into pieces that keep the symmetry `group` (indices into
// symmetries), joining faces greedily while each piece stays a simple
// polygon that fits the room.
NetCutting CutSurface(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries,
                      const std::vector<int>& group, const NetPaperRoom& room, FoldOrder order);

// Pieces that a symmetry of the cutting takes onto one another are one kind,
// drawn once; cut edges that one takes onto one another share a number.
struct NetKinds {
    std::vector<int> symmetries;  // those that map the folds onto the folds
    std::vector<int> kindOfPiece;
    std::vector<int> representative;  // per kind: the piece drawn for it
    std::vector<int> copies;          // per kind: its pieces
    std::vector<int> mirrored;        // per kind: those only a reflection reaches
    std::vector<int> cutClass;        // per edge: -1 for a fold
    // Per edge: the side (0 or 1) whose glue tab is offered first, the same
    // for every cut of a class; -1 for a fold, BothHalves when a symmetry
    // swaps the two sides, so that only half a tab on each side (along the
    // first half of its run) keeps the class alike.
    std::vector<int> tabSide;
    int kinds = 0;
};
inline constexpr int BothHalves = 2;

NetKinds FindKinds(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetCutting& cutting);

// Where along its cut a tab runs, as the side carrying it runs the cut:
// from `start` to `end`, fractions of the run.
struct TabSpan {
    double start;
    double end;
};
inline constexpr TabSpan WholeRun{0.0, 1.0};
inline constexpr TabSpan FirstHalf{0.0, 0.5};
inline constexpr TabSpan SecondHalf{0.5, 1.0};
inline constexpr TabSpan CentredHalf{0.25, 0.75};

// The glue tab on one side of a cut edge, in that side's face's own frame:
// a trapezoid outside the face over `span` of the run, at most `height`
// high, shaped to lie inside the face it is glued under. Empty when too
// small to glue.
std::vector<Point2> TabShape(const NetSurface& surface, int edge, int side, TabSpan span, double height);
inline constexpr double TabHeight = 5.0;  // millimetres

// The letter (A, B, ... Z, AA, ...) a kind of piece is named by.
std::string KindLetter(int kind);

// Page 1's picture of the solid, each face marked with its piece's kind's
// letter, in the square of `side` millimetres from `topLeft`.
NetAssembly AssemblyPicture(const NetSurface& surface, const NetCutting& cutting, const NetKinds& kinds,
                            PagePoint topLeft, double side);

// Where pieces may be put on a page, in millimetres from its top-left
// corner: across from `left`, `width` wide; down from `firstTop` on page 1
// (below the legend) and `top` on the others, to `bottom`; `gap` apart.
// On page 1 they keep off the box from (left, firstTop) to `firstTaken`
// (the picture of the solid; none when it is there).
struct PackingRoom {
    double left;
    double width;
    double firstTop;
    double top;
    double bottom;
    double gap;
    PagePoint firstTaken;
};

// Where a piece goes: its page, its turn (radians, counter-clockwise), the
// box of the turned piece (paper frame, y up) and where that box's top-left
// corner lies on the page.
struct PiecePlace {
    int page;
    double turn;
    Box2 box;
    PagePoint at;
};

// Packs the pieces (drawn in their own frames, y down) onto as few pages as
// it can, each tried in its turn, in the turns that lay its longest hull
// sides along the page's, and in the quarter turns of those; none when they
// take more than `mostSheets`.
std::vector<PiecePlace> PackPieces(const std::vector<NetPage>& pieces, const std::vector<double>& turns,
                                   const PackingRoom& room, int mostSheets);

// Where a tab of side `side` of the edge (in that side's face's frame) lies
// once glued: under the face across the cut, in that face's own frame.
std::vector<Point2> TabUnderFace(const NetSurface& surface, int edge, int side, const std::vector<Point2>& tab);

// The glue tabs of every cut: per edge and side, the tab in that side's
// face's own frame, empty where there is none; and the cuts left with no
// tab on either side, because none of any useful size fits.
struct NetTabs {
    std::vector<std::array<std::vector<Point2>, 2>> shape;
    std::vector<int> untabbed;  // edges
};

// Gives each cut a tab that neither overlaps its piece on the paper nor the
// other tabs glued under the same face: on the side offered first, else the
// other, then lower and narrower ones, then half a tab on each side. Decided
// for a whole cut class at once, so that a piece drawn once stands for its
// copies; with `everyCutItsOwn` for each cut alone.
NetTabs ChooseTabs(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetCutting& cutting,
                   const NetKinds& kinds, bool everyCutItsOwn);

// The room on a piece, in its own frame (paper, y up), that its texts are
// placed in: its faces' convex parts, its tabs, and the boxes and leaders
// of the texts placed so far.
struct RoomShape {
    std::vector<Point2> points;  // convex
    Box2 box{};
};
struct PieceRoom {
    std::vector<RoomShape> faceParts;
    std::vector<RoomShape> tabs;
    std::vector<RoomShape> boxes;
    std::vector<RoomShape> leaders;
};
void AddToRoom(std::vector<RoomShape>& shapes, std::vector<Point2> points);

// Where a text is placed: the middle of its baseline, its direction and
// size, and its leader from the cut's middle when it stands beside the cut.
struct PlacedText {
    bool found = false;
    Point2 at{};
    Point2 along{};
    double size = 0.0;
    bool leader = false;
    Point2 from{};
    Point2 to{};
    bool crowded = false;  // placed where it meets something: nowhere was clear
};

// The box a text takes, with the room kept round it.
std::vector<Point2> TextBox(Point2 at, Point2 along, double size, double width);
// Whether a point is inside a polygon of any shape.
bool PointInPolygon(Point2 p, const std::vector<Point2>& polygon);
// A box inside a polygon of any shape: its middle inside, and no side of the
// polygon through it.
bool BoxWithin(const RoomShape& box, const std::vector<Point2>& polygon);
// Whether a polygon of any shape and a box share any point.
bool PolygonMeetsBox(const std::vector<Point2>& polygon, const RoomShape& box);
// A text along the line from a to b within a polygon: inside the face on
// the line's left, its foot towards the line, or with `outward` on the
// line's right (on a tab), its head towards the line; at the first size
// that fits.
PlacedText PlaceAlong(PieceRoom& room, const RoomShape& within, Point2 a, Point2 b, bool outward,
                      const std::string& text, std::span<const double> sizes);
// A text beside the line from a to b, outside the piece on its right and
// `reach` beyond it (past a tab), with a leader from the line's middle.
// With `force`, placed nearest the line when nowhere is clear.
PlacedText PlaceBeside(PieceRoom& room, Point2 a, Point2 b, double reach, const RoomShape* ownTab,
                       const std::string& text, double size, bool force);
// A text inside its face away from its cut, with a leader from the cut's
// middle, where the face has no room for it along the cut; in one size.
PlacedText PlaceInFace(PieceRoom& room, const RoomShape& face, Point2 a, Point2 b, const std::string& text,
                       double size);
// A piece's label inside a face, along one of its longer sides, round its
// middle.
PlacedText PlaceLabelInside(PieceRoom& room, const std::vector<Point2>& face, double area, const std::string& text,
                            std::span<const double> sizes);

// Whether a number reads as another number turned upside down (0, 1, 6, 8
// and 9 turned half round, 6 and 9 into each other): such a number is
// underlined.
bool ReadsAsAnotherUpsideDown(const std::string& digits);

// One piece as drawn, in its own frame turned y down (PageFromPaper), which
// the layout only turns and shifts onto a page: its faces, folds, cuts with
// their numbers, the tabs chosen and its label. Cut numbers are
// taken from `numbers` (by cut class, or by edge with `everyCutItsNumber`),
// new ones given in the order they are met.
// The label is the whole one where a face has room for it, else the kind
// and count alone (the caption is on every page's footer): inside a face,
// or else beside a cut. What the caption says so never moves what else is
// drawn, and the two hands of a chiral stellation, captioned apart, pack
// alike.
struct PieceLabel {
    std::string whole;  // "47: Ef1r · A 3/12"
    std::string kind;   // "A 3/12"
};
NetPage MarkPiece(const NetSurface& surface, const NetCutting& cutting, const NetKinds& kinds, const NetTabs& tabs,
                  int piece, const PieceLabel& label, bool everyCutItsNumber, std::map<int, int>& numbers);
