// Where a tabbed cut is cut and where it is folded. A tab's base starts at
// its cut's first point and runs along it; where the tab spans only part of
// the cut, the rest is an outline of the piece like any other cut, and a
// plotter that scored it only would leave the piece hanging there.
#include <cmath>

#include "net/net.h"

namespace {

// Points within this of each other, millimetres, are one: both ends come
// from the same corner moved the same way.
constexpr double SamePoint = 1e-6;

bool Same(PagePoint a, PagePoint b) { return std::hypot(a.x - b.x, a.y - b.y) < SamePoint; }

}  // namespace

std::vector<PagePoint> CutBeyondTab(const NetPage& page, const NetEdgeDrawing& edge) {
    if (edge.mark != EdgeMark::Cut || !edge.tabbed || edge.points.size() < 2) return {};
    for (const NetTabDrawing& tab : page.tabs) {
        if (tab.number != edge.number || tab.face != edge.faces[0] || tab.corners.size() < 2) continue;
        if (!Same(tab.corners.front(), edge.points.front())) continue;
        const PagePoint baseEnd = tab.corners.back();
        if (Same(baseEnd, edge.points.back())) return {};
        return {baseEnd, edge.points.back()};
    }
    return {};
}
