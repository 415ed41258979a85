// Nets for paper models: the clean mesh cut into flat pieces that print,
// cut out, fold and glue back into the solid. Pure geometry and layout: the
// SVG and the PDF writers draw what this lays out.
#pragma once

#include <string>
#include <vector>

#include "solid/solid.h"

enum class Paper { A4, A3, Letter };

struct NetOptions {
    double edgeMillimetres = 50.0;  // the icosahedron's edge on paper
    Paper paper = Paper::A4;
    bool allCopies = true;  // every piece drawn, not each kind once
    bool fill = true;       // faces in their planes' colours
    std::string caption;    // the preset or tile list, on every piece
    // The mesh is the other hand's turned over (p -> -p): its net is laid
    // out as that hand's, turned over, so that the two hands' nets are
    // mirror images page for page.
    bool mirrored = false;
    // With `mirrored`, that hand's mesh, not turned over: the cutting is
    // chosen by how that hand's pieces pack, so that both hands are cut
    // alike however their pieces happen to pack.
    const SolidMesh* unmirrored = nullptr;
};

// Millimetres from the paper's top-left corner, y down, as the printed side
// is seen.
struct PagePoint {
    double x;
    double y;
};

struct NetFaceDrawing {
    int number;  // the face's number in the net
    int piece;   // the piece's number in the net, 1 up
    int plane;   // the face plane, for its colour
    std::vector<PagePoint> corners;
    std::vector<int> vertices;  // the mesh vertex at each corner
    std::vector<int> facets;    // the mesh faces it is made of
    int copies;                 // of its piece, counting mirrored ones
    int mirrored;               // of those, the ones cut turned over
};

enum class EdgeMark { Mountain, Valley, Flat, Cut };

// How a line is printed: solid, in a fold's dashes, or not at all.
enum class LineStyle { Cut, Mountain, Valley, None };

struct NetEdgeDrawing {
    EdgeMark mark;
    double dihedral;  // degrees, between the faces through the solid
    int faces[2];     // a fold: both faces, the first running the points in order; a cut: its face and -1
    int number;       // a cut's number, 0 for a fold
    bool tabbed;      // a cut with a glue tab on this side
    // A fold as its mark says (a flat one not at all), a cut solid; but
    // under a tab the cut is where the tab folds back: a mountain fold.
    LineStyle style;
    std::vector<PagePoint> points;
};

struct NetTabDrawing {
    int number;  // of its cut edge
    int face;    // the face it hangs from
    std::vector<PagePoint> corners;
};

struct NetText {
    PagePoint at;  // the middle of the text's baseline
    double size;   // millimetres
    double turn;   // degrees clockwise on the page
    std::string text;
    bool label;               // a piece's label, not a cut's number
    int cut = 0;              // a cut's number: the cut it marks
    int piece = 0;            // a label: its piece's number in the net, 1 up
    bool underlined = false;  // a number that reads as another one upside down
};

// A thin line from a mark printed beside its piece to the middle of the
// cut it names (for a label, the cut it stands at).
struct NetLeader {
    int cut = 0;       // the cut it leads to
    int piece = 0;     // a label's piece, 0 for a cut's number
    PagePoint from{};  // on the cut
    PagePoint to{};    // at the text
};

// The legend's and the footer's lines and texts.
struct NetLine {
    LineStyle style = LineStyle::Cut;
    PagePoint from{};
    PagePoint to{};
};

struct NetCaption {
    PagePoint at{};     // the start of the text's baseline, or its middle when centred
    double size = 0.0;  // millimetres
    std::string text;
    bool centred = false;
};

// Each page's footer: a scale bar that shows a printer's scaling, its
// length under it, and the page's caption beside it.
struct NetFooter {
    double scaleBarMillimetres = 0.0;
    std::vector<NetLine> scaleBar;  // the bar, then its ticks
    NetCaption length;
    NetCaption caption;
};

// Page 1's legend: a sample of each line with its name, a tab with its
// name, and lines of text on how to build the model.
struct NetLegend {
    std::vector<NetLine> samples;
    std::vector<NetCaption> sampleNames;
    std::vector<PagePoint> tabSample;
    NetCaption tabName;
    std::vector<NetCaption> lines;
};

// One face of the solid in page 1's picture of it: its outline as seen,
// its grey (0 black to 1 white), and the letter of the kind of piece it is
// cut in (empty where the face shows too small for one).
struct NetAssemblyFace {
    std::vector<PagePoint> corners;
    double shade = 1.0;
    NetCaption letter;
};

// Page 1's picture of the solid to build, in a square of `side`
// millimetres; its faces in the order they are drawn, the farthest first.
struct NetAssembly {
    PagePoint topLeft{};
    double side = 0.0;
    std::vector<NetAssemblyFace> faces;
};

struct NetPage {
    std::vector<NetFaceDrawing> faces;
    std::vector<NetEdgeDrawing> edges;
    std::vector<NetTabDrawing> tabs;
    std::vector<NetText> texts;
    std::vector<NetLeader> leaders;
    // What is printed beside the pieces, outside their faces and tabs: the
    // boxes of the texts there and their leaders, which take room on the
    // page as the pieces do.
    std::vector<std::vector<PagePoint>> besides;
    NetFooter footer;
    // Under the footer's caption: the cuts on the page that no glue tab
    // fits, to be glued another way.
    std::vector<NetCaption> notes;
};

struct Net {
    double paperWidth = 0.0;  // millimetres
    double paperHeight = 0.0;
    double margin = 0.0;
    double edgeMillimetres = 0.0;
    double millimetresPerUnit = 0.0;
    std::string caption;
    std::string paperName;  // A4, A3, letter
    bool fill = true;
    bool allCopies = false;
    bool mirrored = false;  // laid out as the other hand's net, turned over
    int kinds = 0;
    int pieces = 0;     // of the whole model, copies counted
    int cuttingRoom = 0;  // which of the rooms tried the surface was cut for
    double area = 0.0;  // of the model's surface, square millimetres
    // The share of the pages' printable area that the pieces and their tabs
    // cover, 0 to 1.
    double printedShare = 0.0;
    NetLegend legend;      // on page 1
    NetAssembly assembly;  // on page 1
    std::vector<NetPage> pages;
    std::vector<int> untabbedCuts;  // the numbers of the cuts no glue tab fits, in order
};

// Lays out the net of `mesh`; false with one line in `error` when the mesh
// is not closed or a face does not fit the paper at this scale.
bool BuildNet(const SolidMesh& mesh, const NetOptions& options, Net& net, std::string& error);

// The paper's size in millimetres, portrait.
void PaperSize(Paper paper, double& width, double& height);

// The colour a face plane is printed in: the viewer's, made light enough to
// print, or white with --no-fill.
void PrintedColour(const Net& net, int plane, double rgb[3]);

// A tabbed cut's run beyond its tab's base, where the tab hangs from only
// part of the cut (along the first half, where a symmetry swaps the cut's
// sides): from the base's end to the cut's end, cut there like any other
// cut so that a plotter frees the piece. Empty when the tab spans the cut.
std::vector<PagePoint> CutBeyondTab(const NetPage& page, const NetEdgeDrawing& edge);

// The printed text's measures in the writers' font, DejaVu Sans, as
// fractions of its size (the em): how far its tallest letters reach above
// the baseline and its deepest below, and where a number's underline runs.
inline constexpr double TextAscent = 1556.0 / 2048.0;
inline constexpr double TextDescent = 483.0 / 2048.0;
inline constexpr double UnderlineDepth = 0.13;
inline constexpr double UnderlineWidth = 0.07;
// No mark or label is printed smaller than this (millimetres, the em).
inline constexpr double SmallestTextSize = 2.0;
inline constexpr double LeaderLineWidth = 0.15;

// How long a text prints at `size` millimetres, from its characters'
// advances in DejaVu Sans.
double TextWidth(const std::string& text, double size);
// A number's underline, as long as the number, under its baseline.
void UnderlineOf(const NetText& text, PagePoint& from, PagePoint& to);

// How the lines are drawn, in millimetres, alike in the SVG and the PDF.
inline constexpr double CutLineWidth = 0.3;
inline constexpr double FoldLineWidth = 0.25;
inline constexpr double MountainDashes[] = {3.0, 1.0, 0.5, 1.0};  // dash, dot
inline constexpr double ValleyDashes[] = {2.0, 1.2};
inline constexpr double TabGrey = 0.9;
// How far apart (red, green and blue from 0 to 1, the straight distance)
// a face's fill stands from the tabs' grey at least.
inline constexpr double ClearlyOtherColour = 0.15;
inline constexpr double AssemblyLineWidth = 0.15;  // the picture of the solid's outlines
