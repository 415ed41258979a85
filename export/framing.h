// Framing a solid in a picture: the distance at which the whole solid fills
// it, found from the tile corners of the selection projected with the
// renderer's own camera, projection and near plane.
#pragma once

#include <array>

#include "export/request.h"
#include "geometry/tiles.h"

// How much of the picture's width or height a framed solid may span; the
// rest is a margin shared by the two sides.
inline constexpr double FramedShare = 0.92;

// Why no distance frames a solid, or that one does.
enum class FramingOutcome {
    Framed,
    // --yaw or --pitch turn the gaze so far off the solid's centre that the
    // centre is outside the framed part of the picture at every distance.
    CentreOutOfSight,
    // Every distance that frames it puts part of it beyond the far plane:
    // the picture is too narrow for it (or its centre too near the edge).
    BeyondFarPlane,
};

struct Framing {
    FramingOutcome outcome;
    int distance;  // tenths of a unit, when framed
};

// The least distance from which every corner of the flagged tiles, seen
// with the view's angles, lies inside a width x height picture within
// FramedShare of it, in front of the near plane the view's clip gives at
// that distance and before the far plane. Needs the geometry built
// (BuildGeometry) and InitViewConstants run.
Framing FrameSolid(const std::array<unsigned char, TileCount>& flags, const ExportView& view, int width, int height);
