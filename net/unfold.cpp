// Cutting the surface into pieces. Every face starts as a piece of its own;
// pieces are joined along one edge at a time, in a fixed order of edges, as
// long as the joined piece lies flat without overlapping itself and fits the
// page (Kruskal's way to a spanning forest, each join checked). A join is
// made in all the places a group of rotations takes it to at once, so the
// pieces come out in sets of congruent ones.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "net/net_steps.h"

namespace {

// A face where its piece lays it: its facets and their bounding boxes.
struct PlacedFace {
    std::vector<std::vector<Point2>> parts;
    std::vector<Box2> partBoxes;
    Box2 box{};
};

struct Piece {
    std::vector<int> faces;
    std::vector<Point2> hull;
    Box2 box{};
};

struct CuttingState {
    const NetSurface& surface;
    DisjointSets pieceOf;  // faces joined into pieces, the root naming the piece
    std::vector<Motion2> placement;
    std::vector<PlacedFace> placed;
    std::map<int, Piece> pieces;  // by root
    std::vector<bool> fold;
};

// Convex parts moved by the motion, with their boxes and the whole's.
PlacedFace MovedParts(const std::vector<std::vector<Point2>>& parts, const Motion2& motion) {
    PlacedFace placed;
    std::vector<Point2> all;
    for (const std::vector<Point2>& part : parts) {
        std::vector<Point2> moved = Moved(motion, part);
        placed.partBoxes.push_back(BoxOf(moved));
        all.insert(all.end(), moved.begin(), moved.end());
        placed.parts.push_back(moved);
    }
    placed.box = BoxOf(all);
    return placed;
}

PlacedFace PlaceFace(const NetFace& face, const Motion2& motion) { return MovedParts(face.convexParts, motion); }

PlacedFace MovePlaced(const PlacedFace& face, const Motion2& motion) { return MovedParts(face.parts, motion); }

bool FacesOverlap(const PlacedFace& a, const PlacedFace& b) {
    if (!BoxesMeet(a.box, b.box, -PaperTolerance)) return false;
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        for (std::size_t j = 0; j < b.parts.size(); ++j) {
            if (BoxesMeet(a.partBoxes[i], b.partBoxes[j], -PaperTolerance) && ConvexOverlap(a.parts[i], b.parts[j])) {
                return true;
            }
        }
    }
    return false;
}

// One piece of a join, moved into the frame of the join's first piece.
struct MovedPiece {
    int root;
    Motion2 motion;
    std::vector<PlacedFace> faces;
    Box2 box;
};

Point2 PlacedCorner(const CuttingState& state, int face, int vertex) {
    return Apply(state.placement[face], FlatCorner(state.surface.faces[face], vertex));
}

// Lays the pieces that `edges` join into one frame, each piece turned about
// the edge that reaches it, as long as `accept` takes each piece beside
// those laid before it; empty when it refuses one.
template <typename Accept>
std::vector<MovedPiece> LayJoin(CuttingState& state, const std::vector<int>& edges, Accept accept) {
    const int start = state.pieceOf.Root(state.surface.edges[edges[0]].faces[0]);
    std::vector<MovedPiece> moved(1, {start, Motion2{}, {}, state.pieces.at(start).box});
    for (const int f : state.pieces.at(start).faces) moved[0].faces.push_back(state.placed[f]);
    std::map<int, Motion2> motionOf = {{start, Motion2{}}};
    bool grew = true;
    while (grew) {
        grew = false;
        for (const int e : edges) {
            const NetEdge& edge = state.surface.edges[e];
            int a = edge.faces[0];
            int b = edge.faces[1];
            if (motionOf.count(state.pieceOf.Root(a)) == 0) std::swap(a, b);
            const int rootA = state.pieceOf.Root(a);
            const int rootB = state.pieceOf.Root(b);
            if (motionOf.count(rootA) == 0 || motionOf.count(rootB) != 0) continue;
            const Motion2& toA = motionOf[rootA];
            const Point2 first = Apply(toA, PlacedCorner(state, a, edge.vertices.front()));
            const Point2 last = Apply(toA, PlacedCorner(state, a, edge.vertices.back()));
            const Motion2 motion = MotionOnto(PlacedCorner(state, b, edge.vertices.front()),
                                              PlacedCorner(state, b, edge.vertices.back()), first, last);
            MovedPiece piece{rootB, motion, {}, {}};
            std::vector<Point2> corners;
            for (const int f : state.pieces.at(rootB).faces) {
                piece.faces.push_back(MovePlaced(state.placed[f], motion));
                corners.push_back({piece.faces.back().box.left, piece.faces.back().box.bottom});
                corners.push_back({piece.faces.back().box.right, piece.faces.back().box.top});
            }
            piece.box = BoxOf(corners);
            if (!accept(piece, moved)) return {};
            motionOf[rootB] = motion;
            moved.push_back(piece);
            grew = true;
        }
    }
    return moved;
}

bool PiecesOverlap(const MovedPiece& piece, const MovedPiece& other) {
    if (!BoxesMeet(other.box, piece.box, -PaperTolerance)) return false;
    for (const PlacedFace& p : piece.faces) {
        for (const PlacedFace& q : other.faces) {
            if (FacesOverlap(p, q)) return true;
        }
    }
    return false;
}

// The join laid out when it lies flat, no piece over another, and the whole
// fits the room; empty when not.
std::vector<MovedPiece> LayJoinIfFlat(CuttingState& state, const std::vector<int>& edges, const NetPaperRoom& room) {
    std::vector<MovedPiece> moved =
        LayJoin(state, edges, [](const MovedPiece& piece, const std::vector<MovedPiece>& laid) {
            return std::none_of(laid.begin(), laid.end(),
                                [&](const MovedPiece& other) { return PiecesOverlap(piece, other); });
        });
    if (moved.empty()) return {};
    std::vector<Point2> hull;
    for (const MovedPiece& piece : moved) {
        for (const Point2& p : state.pieces.at(piece.root).hull) hull.push_back(Apply(piece.motion, p));
    }
    double turn = 0.0;
    if (!BestTurnToFit(ConvexHull(hull), room.width - 2.0 * room.tabReach, room.height - 2.0 * room.tabReach, turn)) {
        return {};
    }
    return moved;
}

// A join that a symmetry takes from one that lies flat: it lies flat too.
std::vector<MovedPiece> LayImageJoin(CuttingState& state, const std::vector<int>& edges) {
    return LayJoin(state, edges, [](const MovedPiece&, const std::vector<MovedPiece>&) { return true; });
}

void Commit(CuttingState& state, const std::vector<int>& edges, const std::vector<MovedPiece>& moved) {
    const int root = moved[0].root;
    Piece joined = state.pieces.at(root);
    std::vector<Point2> hull;
    for (const MovedPiece& piece : moved) {
        const Piece& old = state.pieces.at(piece.root);
        for (const Point2& p : old.hull) hull.push_back(Apply(piece.motion, p));
        if (piece.root == root) continue;
        for (std::size_t k = 0; k < old.faces.size(); ++k) {
            const int f = old.faces[k];
            state.placement[f] = Compose(piece.motion, state.placement[f]);
            state.placed[f] = piece.faces[k];
            joined.faces.push_back(f);
        }
        state.pieceOf.JoinInto(piece.root, root);
        state.pieces.erase(piece.root);
    }
    joined.hull = ConvexHull(hull);
    joined.box = BoxOf(joined.hull);
    state.pieces[root] = joined;
    for (const int e : edges) state.fold[e] = true;
}

// The orbits of the edges under the group, in the order they are offered as
// folds.
std::vector<std::vector<int>> EdgeOrbits(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries,
                                         const std::vector<int>& group, FoldOrder order) {
    std::vector<std::vector<int>> orbits;
    std::vector<bool> seen(surface.edges.size(), false);
    for (int e = 0; e < static_cast<int>(surface.edges.size()); ++e) {
        if (seen[e]) continue;
        std::vector<int> orbit;
        for (const int s : group) {
            const int image = symmetries[s].edgeImage[e];
            if (!seen[image]) orbit.push_back(image);
            seen[image] = true;
        }
        orbits.push_back(orbit);
    }
    const auto flatness = [&](const std::vector<int>& orbit) {
        return std::fabs(surface.edges[orbit[0]].dihedral - 180.0);
    };
    const auto length = [&](const std::vector<int>& orbit) { return surface.edges[orbit[0]].length; };
    std::stable_sort(orbits.begin(), orbits.end(), [&](const std::vector<int>& a, const std::vector<int>& b) {
        if (order == FoldOrder::Flattest && std::fabs(flatness(a) - flatness(b)) > 1e-9)
            return flatness(a) < flatness(b);
        return length(a) > length(b) + PaperTolerance;
    });
    return orbits;
}

// The joins one orbit of edges makes, each a list of edges; empty when the
// orbit would close a ring of pieces.
std::vector<std::vector<int>> JoinsOf(CuttingState& state, const std::vector<int>& orbit) {
    // The pieces each join holds together: sets of the pieces' roots.
    DisjointSets joined(static_cast<int>(state.surface.faces.size()));
    const auto joinOf = [&](int face) { return joined.Root(state.pieceOf.Root(face)); };
    for (const int e : orbit) {
        const int a = joinOf(state.surface.edges[e].faces[0]);
        const int b = joinOf(state.surface.edges[e].faces[1]);
        if (a == b) return {};
        joined.JoinInto(a, b);
    }
    std::map<int, std::vector<int>> joins;
    for (const int e : orbit) joins[joinOf(state.surface.edges[e].faces[0])].push_back(e);
    std::vector<std::vector<int>> result;
    // The join of the orbit's first edge first: it is the one checked.
    result.push_back(joins[joinOf(state.surface.edges[orbit[0]].faces[0])]);
    for (const auto& [root, edges] : joins) {
        if (edges != result[0]) result.push_back(edges);
    }
    return result;
}

// A cut between two faces of one piece that meet along it on the paper as
// well (around a corner whose faces add up to a full turn) would be a slit
// glued back without a tab: the paper is left whole there, as a fold.
void CloseSlits(CuttingState& state) {
    for (std::size_t e = 0; e < state.surface.edges.size(); ++e) {
        const NetEdge& edge = state.surface.edges[e];
        const int a = edge.faces[0];
        const int b = edge.faces[1];
        if (state.fold[e] || state.pieceOf.Root(a) != state.pieceOf.Root(b)) continue;
        bool meet = true;
        for (const int v : edge.vertices) {
            const Point2 p = PlacedCorner(state, a, v);
            const Point2 q = PlacedCorner(state, b, v);
            meet = meet && std::hypot(p.x - q.x, p.y - q.y) <= PaperTolerance;
        }
        state.fold[e] = meet;
    }
}

// How many faces the pieces of a join hold together.
int FacesJoined(CuttingState& state, const std::vector<int>& edges) {
    std::set<int> roots;
    for (const int e : edges) {
        roots.insert(state.pieceOf.Root(state.surface.edges[e].faces[0]));
        roots.insert(state.pieceOf.Root(state.surface.edges[e].faces[1]));
    }
    int faces = 0;
    for (const int root : roots) faces += static_cast<int>(state.pieces.at(root).faces.size());
    return faces;
}

}  // namespace

NetCutting CutSurface(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries,
                      const std::vector<int>& group, const NetPaperRoom& room, FoldOrder order) {
    const int faceCount = static_cast<int>(surface.faces.size());
    CuttingState state{surface,
                       DisjointSets(faceCount),
                       std::vector<Motion2>(faceCount),
                       {},
                       {},
                       std::vector<bool>(surface.edges.size(), false)};
    for (int f = 0; f < faceCount; ++f) {
        state.placed.push_back(PlaceFace(surface.faces[f], Motion2{}));
        Piece piece{{f}, ConvexHull(surface.faces[f].flat), {}};
        piece.box = BoxOf(piece.hull);
        state.pieces[f] = piece;
    }
    const std::vector<std::vector<int>> orbits = EdgeOrbits(surface, symmetries, group, order);
    // Compact pieces are joined in rounds: first into pieces of at most two
    // faces, then four, and so on; otherwise in one round.
    for (int most = order == FoldOrder::CompactLongest ? 2 : faceCount;; most *= 2) {
        for (const std::vector<int>& orbit : orbits) {
            const std::vector<std::vector<int>> joins = JoinsOf(state, orbit);
            if (joins.empty() || FacesJoined(state, joins[0]) > most) continue;
            std::vector<std::vector<MovedPiece>> moves(joins.size());
            // The joins are images of one another under the group: when the
            // first lies flat and fits, so do the others.
            moves[0] = LayJoinIfFlat(state, joins[0], room);
            if (moves[0].empty()) continue;
            for (std::size_t j = 1; j < joins.size(); ++j) moves[j] = LayImageJoin(state, joins[j]);
            for (std::size_t j = 0; j < joins.size(); ++j) Commit(state, joins[j], moves[j]);
        }
        if (most >= faceCount) break;
    }
    CloseSlits(state);
    NetCutting cutting;
    cutting.fold = state.fold;
    cutting.placement = state.placement;
    cutting.pieceOfFace.assign(faceCount, -1);
    std::map<int, int> number;
    for (int f = 0; f < faceCount; ++f) {
        const int root = state.pieceOf.Root(f);
        if (number.count(root) == 0) {
            const int next = static_cast<int>(number.size());
            number[root] = next;
        }
        cutting.pieceOfFace[f] = number[root];
    }
    cutting.pieces = static_cast<int>(number.size());
    return cutting;
}
