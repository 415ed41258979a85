// Prints every tile corner of every arrangement as the bits of its floats,
// one corner a line; the same source is built for Linux and for Windows, so
// that the two builds' geometry can be compared bit for bit.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "geometry/model.h"
#include "geometry/tiles.h"

int main() {
    InitModelConstants();
    BuildGeometry();
    for (int arrangement = 0; arrangement < ArrangementCount; ++arrangement) {
        for (int tile = 1; tile < TileCount; ++tile) {
            for (int corner = 0; corner < 4; ++corner) {
                std::printf("%d %d %d", arrangement, tile, corner);
                for (float value : TileVertices[arrangement][tile][corner]) {
                    std::uint32_t bits = 0;
                    std::memcpy(&bits, &value, sizeof bits);
                    std::printf(" %08x", static_cast<unsigned>(bits));
                }
                std::printf("\n");
            }
        }
    }
    return 0;
}
