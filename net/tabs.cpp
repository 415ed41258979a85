// The glue tabs: which side of each cut carries one and how large, so that
// no tab overlaps its own piece or another tab on the paper, nor another
// tab glued under the same face of the solid.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "net/net_steps.h"

namespace {

// The sizes offered in turn, the largest first. A lower tab still glues
// well; a narrower one, bare near the cut's ends, keeps clear of the
// corners, where the tabs under one face and the piece's own faces crowd.
struct TabSize {
    double height;
    double inset;  // of the span, left bare at each end
};
constexpr TabSize TabSizes[] = {
    {TabHeight, 0.0},       {TabHeight, 0.15},       {TabHeight, 0.3},
    {TabHeight / 2.0, 0.0}, {TabHeight / 2.0, 0.15}, {TabHeight / 2.0, 0.3},
    {TabHeight / 4.0, 0.0}, {TabHeight / 4.0, 0.15}, {TabHeight / 4.0, 0.3},
};

TabSpan Narrowed(TabSpan span, double inset) {
    const double bare = (span.end - span.start) * inset;
    return {span.start + bare, span.end - bare};
}

bool Clear(const std::vector<Point2>& shape, const std::vector<std::vector<Point2>>& taken) {
    const Box2 box = BoxOf(shape);
    return std::none_of(taken.begin(), taken.end(), [&](const std::vector<Point2>& other) {
        return BoxesMeet(box, BoxOf(other), -PaperTolerance) && ConvexOverlap(shape, other);
    });
}

// The side whose whole tab is the larger; on a tie the lower face's, which
// the mirror image of the surface numbers alike.
int LargerSide(const NetSurface& surface, int edge) {
    const double on0 = std::fabs(PolygonArea(TabShape(surface, edge, 0, WholeRun, TabHeight)));
    const double on1 = std::fabs(PolygonArea(TabShape(surface, edge, 1, WholeRun, TabHeight)));
    if (std::fabs(on1 - on0) > PaperTolerance) return on1 > on0 ? 1 : 0;
    const NetEdge& run = surface.edges[edge];
    return run.faces[1] < run.faces[0] ? 1 : 0;
}

// Cuts whose tabs are decided together, with the side each offers first
// (BothHalves where a symmetry swaps the sides).
struct CutGroup {
    std::vector<int> edges;
    std::vector<int> firstSide;
    // Per edge: whether only a reflection takes the first edge onto it. Such
    // a copy is the first one turned over, which runs the cut the other way:
    // its half tabs are on the other half of its run.
    std::vector<bool> turnedOver;
    // Whether a reflection also takes the first edge onto itself (or onto a
    // copy a rotation reaches): no half of the run is then the same on every
    // copy, and a half tab is centred on the cut, where every copy has it.
    bool centred = false;
};

// One tab to place: a side of a cut, over a span of it.
struct TabPlace {
    int edge;
    int side;
    TabSpan span;
};

class TabPlacer {
public:
    TabPlacer(const NetSurface& surface, const NetCutting& cutting, NetTabs& tabs)
        : surface_(surface),
          cutting_(cutting),
          tabs_(tabs),
          onPiece_(cutting.pieces),
          underFace_(surface.faces.size()) {
        for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
            for (const std::vector<Point2>& part : surface.faces[f].convexParts) {
                onPiece_[cutting.pieceOfFace[f]].push_back(Moved(cutting.placement[f], part));
            }
        }
    }

    // Places every tab asked for, or none: the tabs of symmetric cuts must
    // fit together, and may crowd one another.
    bool PlaceAll(const std::vector<TabPlace>& places, double height) {
        std::vector<std::vector<Point2>> shapes;
        std::size_t placed = 0;
        for (; placed < places.size(); ++placed) {
            const TabPlace& place = places[placed];
            const NetEdge& edge = surface_.edges[place.edge];
            const int face = edge.faces[place.side];
            const int piece = cutting_.pieceOfFace[face];
            const int partner = edge.faces[1 - place.side];
            std::vector<Point2> shape = TabShape(surface_, place.edge, place.side, place.span, height);
            if (shape.empty()) break;
            std::vector<Point2> onPaper = Moved(cutting_.placement[face], shape);
            std::vector<Point2> under = TabUnderFace(surface_, place.edge, place.side, shape);
            if (!Clear(onPaper, onPiece_[piece]) || !Clear(under, underFace_[partner])) break;
            onPiece_[piece].push_back(std::move(onPaper));
            underFace_[partner].push_back(std::move(under));
            shapes.push_back(std::move(shape));
        }
        if (placed == places.size()) {
            for (std::size_t k = 0; k < places.size(); ++k) {
                tabs_.shape[places[k].edge][places[k].side] = std::move(shapes[k]);
            }
            return true;
        }
        // Taken back, the last first, as each went on the back of its list.
        while (placed-- > 0) {
            const NetEdge& edge = surface_.edges[places[placed].edge];
            onPiece_[cutting_.pieceOfFace[edge.faces[places[placed].side]]].pop_back();
            underFace_[edge.faces[1 - places[placed].side]].pop_back();
        }
        return false;
    }

    // The largest size at which every place takes its tab.
    bool PlaceAtAnySize(const std::vector<TabPlace>& places) {
        for (const TabSize& size : TabSizes) {
            std::vector<TabPlace> narrowed = places;
            for (TabPlace& place : narrowed) place.span = Narrowed(place.span, size.inset);
            if (PlaceAll(narrowed, size.height)) return true;
        }
        return false;
    }

private:
    const NetSurface& surface_;
    const NetCutting& cutting_;
    NetTabs& tabs_;
    std::vector<std::vector<std::vector<Point2>>> onPiece_;    // per piece: facets and tabs, in its frame
    std::vector<std::vector<std::vector<Point2>>> underFace_;  // per face: the tabs glued under it, in its frame
};

TabSpan OtherHalf(TabSpan half) { return half.start == FirstHalf.start ? SecondHalf : FirstHalf; }

// The half of its run a copy takes, for the half the first edge takes.
TabSpan HalfOf(const CutGroup& group, std::size_t k, TabSpan half) {
    if (group.centred) return CentredHalf;
    return group.turnedOver[k] ? OtherHalf(half) : half;
}

std::vector<TabPlace> Places(const CutGroup& group, bool firstSide, TabSpan span, bool halves) {
    std::vector<TabPlace> places;
    for (std::size_t k = 0; k < group.edges.size(); ++k) {
        const int side = firstSide ? group.firstSide[k] : 1 - group.firstSide[k];
        places.push_back({group.edges[k], side, halves ? HalfOf(group, k, span) : span});
    }
    return places;
}

// The faces with a corner at a mesh vertex, in order of their numbers.
std::vector<int> FacesAround(const NetSurface& surface, int vertex) {
    std::vector<int> faces;
    for (int f = 0; f < static_cast<int>(surface.faces.size()); ++f) {
        const std::vector<int>& corners = surface.faces[f].corners;
        if (std::find(corners.begin(), corners.end(), vertex) != corners.end()) faces.push_back(f);
    }
    return faces;
}

// Which half of its run each side of the group's cuts takes: both sides
// the same half as each runs the cut, so that the halves meet end to end.
// The half where the side offered first has the larger tab; the mirror
// image of the surface runs every cut the other way, and so chooses the
// mirror image of this half.
TabSpan HalfToTake(const NetSurface& surface, const CutGroup& group) {
    const int side = group.firstSide[0] == BothHalves ? 0 : group.firstSide[0];
    const int e = group.edges[0];
    const double first = std::fabs(PolygonArea(TabShape(surface, e, side, FirstHalf, TabHeight)));
    const double second = std::fabs(PolygonArea(TabShape(surface, e, side, SecondHalf, TabHeight)));
    if (std::fabs(second - first) > PaperTolerance) return second > first ? SecondHalf : FirstHalf;
    // On a tie, the half at the corner whose faces around it come first by
    // number, which the mirror image numbers alike.
    const NetEdge& run = surface.edges[e];
    const int from = side == 0 ? run.vertices.front() : run.vertices.back();
    const int to = side == 0 ? run.vertices.back() : run.vertices.front();
    return FacesAround(surface, to) < FacesAround(surface, from) ? SecondHalf : FirstHalf;
}

// A whole tab on the side offered first, else on the other, at the largest
// size either takes; else half a tab on each side that takes one.
void TabGroup(TabPlacer& placer, const NetSurface& surface, const CutGroup& group) {
    const TabSpan half = HalfToTake(surface, group);
    if (group.firstSide[0] == BothHalves) {
        for (const TabSpan taken : {half, OtherHalf(half)}) {
            std::vector<TabPlace> places;
            for (std::size_t k = 0; k < group.edges.size(); ++k) {
                places.push_back({group.edges[k], 0, HalfOf(group, k, taken)});
                places.push_back({group.edges[k], 1, HalfOf(group, k, taken)});
            }
            if (placer.PlaceAtAnySize(places)) return;
        }
        return;
    }
    for (const TabSize& size : TabSizes) {
        for (const bool first : {true, false}) {
            if (placer.PlaceAll(Places(group, first, Narrowed(WholeRun, size.inset), false), size.height)) return;
        }
    }
    // Each side its own half, the one offered first or else the other.
    for (const bool first : {true, false}) {
        if (!placer.PlaceAtAnySize(Places(group, first, half, true)))
            placer.PlaceAtAnySize(Places(group, first, OtherHalf(half), true));
    }
}

}  // namespace

std::vector<Point2> TabUnderFace(const NetSurface& surface, int edge, int side, const std::vector<Point2>& tab) {
    const NetEdge& run = surface.edges[edge];
    const NetFace& face = surface.faces[run.faces[side]];
    const NetFace& partner = surface.faces[run.faces[1 - side]];
    // Glued, the tab turns about the cut onto the partner: the run's ends
    // go onto the partner's same corners.
    const int from = side == 0 ? run.vertices.front() : run.vertices.back();
    const int to = side == 0 ? run.vertices.back() : run.vertices.front();
    return Moved(
        MotionOnto(FlatCorner(face, from), FlatCorner(face, to), FlatCorner(partner, from), FlatCorner(partner, to)),
        tab);
}

NetTabs ChooseTabs(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetCutting& cutting,
                   const NetKinds& kinds, bool everyCutItsOwn) {
    const int edgeCount = static_cast<int>(surface.edges.size());
    NetTabs tabs;
    tabs.shape.resize(edgeCount);
    std::vector<CutGroup> groups;
    std::vector<int> groupOfClass;
    for (int e = 0; e < edgeCount; ++e) {
        if (cutting.fold[e]) continue;
        if (everyCutItsOwn) {
            const int side = kinds.tabSide[e] == BothHalves ? LargerSide(surface, e) : kinds.tabSide[e];
            groups.push_back({{e}, {side}, {false}});
            continue;
        }
        const int cutClass = kinds.cutClass[e];
        if (static_cast<int>(groupOfClass.size()) <= cutClass) groupOfClass.resize(cutClass + 1, -1);
        if (groupOfClass[cutClass] < 0) {
            groupOfClass[cutClass] = static_cast<int>(groups.size());
            groups.push_back({});
        }
        groups[groupOfClass[cutClass]].edges.push_back(e);
        groups[groupOfClass[cutClass]].firstSide.push_back(kinds.tabSide[e]);
    }
    if (!everyCutItsOwn) {
        std::vector<int> byRotation(edgeCount, 0);  // 1: a rotation reaches it, 2: a reflection, 3: both
        for (CutGroup& group : groups) {
            for (const int s : kinds.symmetries)
                byRotation[symmetries[s].edgeImage[group.edges[0]]] |= symmetries[s].rotation ? 1 : 2;
            for (const int e : group.edges) {
                group.turnedOver.push_back(byRotation[e] == 2);
                group.centred = group.centred || byRotation[e] == 3;
            }
        }
    }
    // The longest cuts first, which most want a tab; among equals by their
    // faces, which the mirror image numbers alike, where it numbers the edges
    // in another order. Lengths are compared to a tenth of a micrometre, below
    // which the two hands' arithmetic may differ.
    const auto order = [&](const CutGroup& group) {
        std::tuple<long, int, int> key{0, surface.faces.size(), surface.faces.size()};
        for (const int e : group.edges) {
            const NetEdge& edge = surface.edges[e];
            const int low = std::min(edge.faces[0], edge.faces[1]);
            const int high = std::max(edge.faces[0], edge.faces[1]);
            key = std::min(key, std::tuple<long, int, int>{-std::lround(edge.length * 1e4), low, high});
        }
        return key;
    };
    std::stable_sort(groups.begin(), groups.end(),
                     [&](const CutGroup& a, const CutGroup& b) { return order(a) < order(b); });
    TabPlacer placer(surface, cutting, tabs);
    for (const CutGroup& group : groups) TabGroup(placer, surface, group);
    for (int e = 0; e < edgeCount; ++e) {
        if (!cutting.fold[e] && tabs.shape[e][0].empty() && tabs.shape[e][1].empty()) tabs.untabbed.push_back(e);
    }
    return tabs;
}
