// What one call of morvat-export asks for, read from its command line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/net.h"
#include "geometry/tiles.h"

// The view, with the viewer's names, units and start values.
struct ExportView {
    int latitude = 0;   // degrees, -90..90
    int longitude = 0;  // degrees, -179..180
    int distance = 80;  // tenths of a model unit
    int yaw = 0;        // degrees, -179..180
    int pitch = 0;      // degrees, -90..90
    int roll = 0;       // degrees, -179..180
    int clip = 1;       // tenths of a model unit, 1..999
    float grey = 0.25f;  // background: 0, 0.25 or 0.75 grey
};

// Diagram (FILE.svg) is the stellation diagram of one face plane; NetSvg
// (--net FILE.svg) and NetPdf (FILE.pdf) the net of a paper model.
enum class OutputKind { Off, Obj, Stl, Png, Diagram, NetSvg, NetPdf };

struct Output {
    std::string path;
    OutputKind kind;
};

struct ExportRequest {
    bool help = false;
    bool version = false;
    bool list = false;
    bool selected = false;  // --preset or --tiles was given
    std::array<unsigned char, TileCount> flags{};
    std::string caption;  // the preset's caption, or the tile list as given
    bool mirror = false;
    ExportView view;
    bool distanceGiven = false;
    // --fit: the distance that frames the whole solid, for the PNG files; the
    // sheet's cells are framed so whenever no --distance is given.
    bool fit = false;
    int width = 512;
    int height = 512;
    bool sizeGiven = false;
    double edgeMillimetres = 50.0;
    // The face plane the diagram is drawn for. All planes carry the same
    // diagram; this one's colour (orange) shows the selection on white paper,
    // where face 0's white would not.
    int face = 13;
    std::vector<Output> outputs;
    std::string sheet;  // --sheet FILE.png, empty when not asked for
    // The net's paper (its pages), every piece drawn
    // rather than each kind once, faces in colour.
    Paper paper = Paper::A4;
    bool allCopies = true;
    bool fill = true;
    // The SVG net for a cutting plotter: its cut and fold lines only.
    bool plotter = false;
};

// Reads argv[1..]; on bad input returns false with one line in `error`
// that says what is wrong and what is accepted.
bool ParseCommandLine(int argc, const char* const argv[], ExportRequest& request, std::string& error);

// The selection by preset number ("1".."59", "47l") or by tile labels
// ("0,2r,13l"); false with a message when a name is unknown.
bool SelectPreset(const std::string& number, ExportRequest& request, std::string& error);
bool SelectTiles(const std::string& list, ExportRequest& request, std::string& error);

// The same selection in the other hand: every r tile becomes its l tile and
// the other way round, which is what the mirror p -> -p gives.
std::array<unsigned char, TileCount> OtherHand(const std::array<unsigned char, TileCount>& flags);

// Whether the request names a file of that kind.
inline bool Asks(const ExportRequest& request, OutputKind kind) {
    for (const Output& output : request.outputs) {
        if (output.kind == kind) return true;
    }
    return false;
}
