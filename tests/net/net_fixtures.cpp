/*
 * Builds the net tests' starting data: a preset's mesh from a flag for each of its caption's
 * letters, that mesh's surface scaled to millimetres, and a face corner moved to where its piece
 * lies.
 */
#include "tests/net/net_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "geometry/model.h"
#include "geometry/selection.h"
#include "tests/geometry/geometry_support.h"

SolidMesh PresetMesh(const char* caption) {
    EnsureGeometryBuilt();
    for (const Preset& preset : PresetTable) {
        if (std::strcmp(preset.caption, caption) != 0) continue;
        std::array<unsigned char, TileCount> flags{};
        // Letter 'A' sets tile 0, 'B' tile 1, and so on.
        for (const char* c = preset.letters; *c != '\0'; ++c) flags[*c - 'A'] = 1;
        return BuildSolid(flags.data(), false);
    }
    // An unknown caption fails the test yet returns an empty mesh, so the caller runs on.
    ADD_FAILURE() << "no preset " << caption;
    return {};
}

// The scale is millimetres per model unit: 50 mm asked gives 50 / (2 Tau).
NetSurface PresetSurface(const char* caption, double edgeMillimetres) {
    const SolidMesh mesh = PresetMesh(caption);  // builds the model, Tau with it
    // The icosahedron's edge is 2 Tau model units.
    return BuildNetSurface(mesh, edgeMillimetres / (2.0 * Tau));
}

Point2 PlacedCorner(const NetSurface& surface, const NetCutting& cutting, int face, int vertex) {
    return Apply(cutting.placement[face], FlatCorner(surface.faces[face], vertex));
}
