// Kinds of piece, the numbers of the cut edges and the side of each cut
// that carries the glue tab, all decided once for every set of symmetric
// places, so that a piece drawn once stands for each of its copies with the
// same numbers and tabs.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "net/net_steps.h"

namespace {

bool KeepsFolds(const NetSymmetry& symmetry, const NetCutting& cutting) {
    for (std::size_t e = 0; e < cutting.fold.size(); ++e) {
        if (cutting.fold[e] && !cutting.fold[symmetry.edgeImage[e]]) return false;
    }
    return true;
}

void FindPieceKinds(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetCutting& cutting,
                    NetKinds& kinds) {
    std::vector<int> firstFace(cutting.pieces, -1);
    std::vector<int> size(cutting.pieces, 0);
    for (int f = static_cast<int>(surface.faces.size()) - 1; f >= 0; --f) {
        firstFace[cutting.pieceOfFace[f]] = f;
        ++size[cutting.pieceOfFace[f]];
    }
    // The largest pieces first, so that kind A is the largest.
    std::vector<int> order(cutting.pieces);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size[a] > size[b]; });
    kinds.kindOfPiece.assign(cutting.pieces, -1);
    for (const int piece : order) {
        if (kinds.kindOfPiece[piece] >= 0) continue;
        const int kind = kinds.kinds++;
        std::vector<int> members;
        std::vector<bool> byRotation(cutting.pieces, false);
        for (const int s : kinds.symmetries) {
            const int image = cutting.pieceOfFace[symmetries[s].faceImage[firstFace[piece]]];
            if (kinds.kindOfPiece[image] < 0) members.push_back(image);
            kinds.kindOfPiece[image] = kind;
            byRotation[image] = byRotation[image] || symmetries[s].rotation;
        }
        kinds.representative.push_back(piece);
        kinds.copies.push_back(static_cast<int>(members.size()));
        kinds.mirrored.push_back(static_cast<int>(
            std::count_if(members.begin(), members.end(), [&](int member) { return !byRotation[member]; })));
    }
}

// Cut classes, and each class's sides: side k of edge e is 2 e + k.
void FindCutClasses(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetCutting& cutting,
                    NetKinds& kinds) {
    const int edgeCount = static_cast<int>(surface.edges.size());
    DisjointSets edgeSets(edgeCount);
    DisjointSets sideSets(2 * edgeCount);
    for (const int s : kinds.symmetries) {
        const NetSymmetry& symmetry = symmetries[s];
        for (int e = 0; e < edgeCount; ++e) {
            if (cutting.fold[e]) continue;
            const int image = symmetry.edgeImage[e];
            edgeSets.JoinInto(edgeSets.Root(e), edgeSets.Root(image));
            const int turned = surface.edges[image].faces[0] == symmetry.faceImage[surface.edges[e].faces[0]] ? 0 : 1;
            sideSets.JoinInto(sideSets.Root(2 * e), sideSets.Root(2 * image + turned));
            sideSets.JoinInto(sideSets.Root(2 * e + 1), sideSets.Root(2 * image + 1 - turned));
        }
    }
    // Each set of sides as the faces on them and across, pairs in order:
    // what breaks a tie between a class's two sides, being the same in the
    // mirror image of the surface, where the edges are numbered in another
    // order. (A face may lie on both sets, but not with the same faces
    // across.)
    std::vector<std::vector<int>> facesOfSides(2 * surface.edges.size());
    for (int e = 0; e < edgeCount; ++e) {
        if (cutting.fold[e]) continue;
        const int faces = static_cast<int>(surface.faces.size());
        for (int k = 0; k < 2; ++k) {
            const NetEdge& edge = surface.edges[e];
            facesOfSides[sideSets.Root(2 * e + k)].push_back(edge.faces[k] * faces + edge.faces[1 - k]);
        }
    }
    for (std::vector<int>& faces : facesOfSides) std::sort(faces.begin(), faces.end());
    kinds.cutClass.assign(edgeCount, -1);
    kinds.tabSide.assign(edgeCount, -1);
    std::vector<int> classOfRoot(edgeCount, -1);
    std::vector<int> tabbedSideRoot;
    int classes = 0;
    for (int e = 0; e < edgeCount; ++e) {
        if (cutting.fold[e]) continue;
        int& number = classOfRoot[edgeSets.Root(e)];
        if (number < 0) {
            number = classes++;
            // The first edge of the class offers first the side with the
            // larger tab.
            int side = 0;
            if (sideSets.Root(2 * e) == sideSets.Root(2 * e + 1)) {
                side = BothHalves;
            } else {
                const double on0 = std::fabs(PolygonArea(TabShape(surface, e, 0, WholeRun, TabHeight)));
                const double on1 = std::fabs(PolygonArea(TabShape(surface, e, 1, WholeRun, TabHeight)));
                const bool tie = std::fabs(on1 - on0) <= PaperTolerance;
                side = on1 > on0 + PaperTolerance ||
                               (tie && facesOfSides[sideSets.Root(2 * e + 1)] < facesOfSides[sideSets.Root(2 * e)])
                           ? 1
                           : 0;
            }
            tabbedSideRoot.push_back(side == BothHalves ? -1 : sideSets.Root(2 * e + side));
        }
        kinds.cutClass[e] = number;
        const int root = tabbedSideRoot[number];
        kinds.tabSide[e] = root < 0 ? BothHalves : (sideSets.Root(2 * e) == root ? 0 : 1);
    }
}

}  // namespace

NetKinds FindKinds(const NetSurface& surface, const std::vector<NetSymmetry>& symmetries, const NetCutting& cutting) {
    NetKinds kinds;
    for (int s = 0; s < static_cast<int>(symmetries.size()); ++s) {
        if (KeepsFolds(symmetries[s], cutting)) kinds.symmetries.push_back(s);
    }
    FindPieceKinds(surface, symmetries, cutting, kinds);
    FindCutClasses(surface, symmetries, cutting, kinds);
    return kinds;
}
