// A net's SVG and an OFF mesh read back, as a program that checks the net
// would read them: faces, folds, cuts, tabs and pages in millimetres with y
// up (as the printed side is seen), and the mesh's vertices and faces.
#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

// Paper points with y up, as the printed side is seen: the SVG's y turned.
struct P2 {
    double x;
    double y;
};

struct SvgFace {
    int id;
    int piece;
    int copies;
    std::vector<P2> corners;
    std::vector<int> vertices;
    std::vector<int> facets;
    std::string fill;
    int mirrored;
};

struct SvgEdge {
    bool fold;
    double dihedral;
    int faces[2];  // a cut: its face and -1
    int number;
    bool tabbed;  // a cut with its tab on this side
    std::vector<P2> points;
    std::string dashes;  // stroke-dasharray, "none" when not drawn
};

struct SvgTab {
    int number;
    int face;
    std::vector<P2> corners;
};

struct Rect {
    double left;
    double top;  // y up: the larger y
    double right;
    double bottom;
};

struct SvgText {
    P2 at;         // the middle of its baseline
    double reach;  // about half its length, millimetres
    std::string text;
};

struct SvgNet {
    std::map<std::string, std::string> legendDashes;  // by the name beside each sample line
    std::vector<SvgText> texts;
    std::vector<int> pageOfText;
    P2 scaleBarFrom{};  // page 1's, the SVG's y turned
    P2 scaleBarTo{};
    double millimetresPerUnit = 0.0;
    double area = 0.0;
    int kinds = 0;
    int pieces = 0;
    std::vector<SvgFace> faces;
    std::vector<SvgEdge> edges;
    std::vector<SvgTab> tabs;
    std::vector<Rect> printable;  // per page
    std::vector<double> paperTop;  // per page: its paper's top edge, the SVG's y turned
    std::vector<int> pageOfFace;  // per faces entry
    std::vector<int> pageOfTab;
    std::vector<std::string> notes;  // the pages' notes, as printed
};

struct V3 {
    double x;
    double y;
    double z;
};

// The exported mesh as the net checks read it: corners as V3.
struct NetMesh {
    std::vector<V3> vertices;
    std::vector<std::vector<int>> faces;
};

inline V3 operator+(const V3& a, const V3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(const V3& a, const V3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(const V3& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Dot(const V3& a, const V3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(const V3& a, const V3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(const V3& a) { return std::sqrt(Dot(a, a)); }
inline V3 Unit(const V3& a) { return a * (1.0 / Length(a)); }

SvgNet ReadNet(const std::string& svg);
NetMesh ReadNetMesh(const std::string& offText);
double MeshArea(const NetMesh& mesh);

// Every number in a text, whatever stands between them ("1,2 3" or a path's
// "M 1 2 L 3 4").
std::vector<double> NumbersIn(const std::string& text);
