// morvat-export's own work: the clean mesh of a small and of a busy preset,
// every preset written as binary STL, and the net of a paper model.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cmath>
#include <string>

#include "export/atomic_file.h"
#include "export/mesh_writers.h"
#include "net/net.h"
#include "export/net_svg.h"
#include "geometry/selection.h"
#include "solid/solid.h"

namespace {

std::array<unsigned char, TileCount> FlagsOf(const char* letters) {
    std::array<unsigned char, TileCount> flags{};
    for (const char* c = letters; *c != '\0'; ++c) flags[*c - 'A'] = 1;
    return flags;
}

void BuildOnce() {
    static const bool built = [] {
        InitModelConstants();
        BuildGeometry();
        return true;
    }();
    benchmark::DoNotOptimize(built);
}

// The mesh, the net laid out on A4 with the icosahedron's edge 30 mm (at
// which the faces of 8: H fit), and its SVG text.
bool NetOf(const char* letters, const char* caption, std::string& svg, std::string& error) {
    const SolidMesh mesh = BuildSolid(FlagsOf(letters).data(), false);
    NetOptions options;
    options.edgeMillimetres = 30.0;
    options.caption = caption;
    Net net;
    if (!BuildNet(mesh, options, net, error)) return false;
    svg = NetSvg(net, false);
    return true;
}

void BenchmarkMesh(benchmark::State& state, const char* letters) {
    BuildOnce();
    const auto flags = FlagsOf(letters);
    for ([[maybe_unused]] auto _ : state) {
        SolidMesh mesh = BuildSolid(flags.data(), false);
        benchmark::DoNotOptimize(mesh);
    }
}

}  // namespace

// The benchmark library fixes the signatures: the state is advanced by the loop.
// cppcheck-suppress constParameterCallback
static void BM_CleanMesh_8_H(benchmark::State& state) {
    BenchmarkMesh(state, "UVW");
}
BENCHMARK(BM_CleanMesh_8_H)->Unit(benchmark::kMillisecond);

// cppcheck-suppress constParameterCallback
static void BM_CleanMesh_59_Ef1rf2g2(benchmark::State& state) {
    BenchmarkMesh(state, "HJOPRS");
}
BENCHMARK(BM_CleanMesh_59_Ef1rf2g2)->Unit(benchmark::kMillisecond);

// Mesh, STL bytes and the file through its temporary, for all 60 presets.
// cppcheck-suppress constParameterCallback
static void BM_WriteAll60PresetsAsStl(benchmark::State& state) {
    BuildOnce();
    char folder[] = "/tmp/morvat-export-bench.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/preset.stl";
    for ([[maybe_unused]] auto _ : state) {
        for (const Preset& preset : PresetTable) {
            const SolidMesh mesh = BuildSolid(FlagsOf(preset.letters).data(), false);
            std::string error;
            if (!WriteFilesTogether({{path, StlBytes(mesh, preset.caption)}}, error)) {
                state.SkipWithError(error.c_str());
                break;
            }
        }
    }
    unlink(path.c_str());
    rmdir(folder);
}
BENCHMARK(BM_WriteAll60PresetsAsStl)->Unit(benchmark::kMillisecond);

// cppcheck-suppress constParameterCallback
static void BM_Net_8_H(benchmark::State& state) {
    BuildOnce();
    for ([[maybe_unused]] auto _ : state) {
        std::string svg;
        std::string error;
        if (!NetOf("UVW", "8: H", svg, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(svg);
    }
}
BENCHMARK(BM_Net_8_H)->Unit(benchmark::kMillisecond);

// The nets of all 60 presets, each from its mesh to its SVG text.
// cppcheck-suppress constParameterCallback
static void BM_NetAll60Presets(benchmark::State& state) {
    BuildOnce();
    for ([[maybe_unused]] auto _ : state) {
        for (const Preset& preset : PresetTable) {
            std::string svg;
            std::string error;
            if (!NetOf(preset.letters, preset.caption, svg, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            benchmark::DoNotOptimize(svg);
        }
    }
}
BENCHMARK(BM_NetAll60Presets)->Unit(benchmark::kMillisecond);

// Paper: every piece of all 60 presets at the default size on A4 packed
// onto sheets, against the sheets their area alone would fill (each
// preset's area over its pages' printable area, rounded up). A preset whose
// faces do not fit A4 at this size is left out and counted.
// cppcheck-suppress constParameterCallback
static void BM_NetSheetsAll60AtTheDefaultSize(benchmark::State& state) {
    BuildOnce();
    int sheets = 0;
    int areaSheets = 0;
    int refused = 0;
    for ([[maybe_unused]] auto _ : state) {
        sheets = 0;
        areaSheets = 0;
        refused = 0;
        for (const Preset& preset : PresetTable) {
            const SolidMesh mesh = BuildSolid(FlagsOf(preset.letters).data(), false);
            NetOptions options;
            options.caption = preset.caption;
            Net net;
            std::string error;
            if (!BuildNet(mesh, options, net, error)) {
                ++refused;
                continue;
            }
            const double pages = static_cast<double>(net.pages.size());
            sheets += static_cast<int>(net.pages.size());
            areaSheets += static_cast<int>(std::ceil(net.printedShare * pages - 1e-9));
        }
    }
    state.counters["sheets"] = sheets;
    state.counters["area_sheets"] = areaSheets;
    state.counters["ratio"] = areaSheets > 0 ? static_cast<double>(sheets) / areaSheets : 0.0;
    state.counters["refused"] = refused;
}
BENCHMARK(BM_NetSheetsAll60AtTheDefaultSize)->Unit(benchmark::kMillisecond);
