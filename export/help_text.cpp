/*
 * Builds the texts morvat-export prints for --help, --version and --list. The help is assembled
 * from raw-string pieces in a fixed order, and the picture-only pieces are skipped when
 * drawsPictures is false, so the usage, file, view and exit-code sections describe only what the
 * build can do. The preset list walks PresetTable once and writes one aligned line per preset with
 * its caption, its tile labels and a chiral mark.
 */
#include "export/help_text.h"

#include <cstring>

#include "export/request.h"
#include "geometry/selection.h"

#ifndef MORVAT_VERSION
// A build may set the version from outside through MORVAT_VERSION; this default applies only when
// it does not.
#define MORVAT_VERSION "1.2"
#endif

// What a build that draws no pictures leaves out: the PNG files, the sheet,
// the net as PDF and the view options, which only pictures use.
std::string HelpText(bool drawsPictures) {
    // The usage lines come before all sections; the --sheet line is inserted between them only for
    // picture builds, so the --list line always comes last.
    std::string text = R"(Usage: morvat-export SELECTION [OPTIONS] FILE...
)";
    if (drawsPictures) text += "       morvat-export [OPTIONS] --sheet FILE.png\n";
    text += R"(       morvat-export --list | --help | --version

Writes a stellation of the icosahedron as files; the kind of each FILE is
chosen by its extension, and several files may be named in one call.

Selection:
  --preset N        a preset by the number on its button: 1 to 59, or 47l
                      morvat-export --preset 24 out.stl
  --tiles LIST      tile labels as in the selector, comma-separated
                      morvat-export --tiles 0,2r,13l out.off
  --mirror          the mirror image (every corner p -> -p): the other hand
                    of a chiral stellation
                      morvat-export --preset 47 --mirror left.obj
  --list            the 60 presets with their captions and tiles, and which
                    are chiral
                      morvat-export --list

Files:
  FILE.off  FILE.obj (+ FILE.mtl)  FILE.stl
                    the solid as a clean closed mesh, faces pointing out
                      morvat-export --preset 8 h.off h.obj h.stl
)";
    // PNG appears among the file kinds only where pictures can be rendered.
    if (drawsPictures) {
        text += R"(  FILE.png          the picture the viewer draws, rendered offscreen
                      morvat-export --preset 24 --latitude 30 24.png
)";
    }
    text += R"(  FILE.svg          the stellation diagram of one face plane in millimetres,
                    a template for one face of a paper model
                      morvat-export --preset 26 --edge-mm 40 diagram.svg
  --net FILE.svg    the net of a paper model: the surface cut into pieces
                    that print, cut out, fold and glue back into the solid,
                    on pages one under another (for a cutting plotter)
                      morvat-export --preset 26 --edge-mm 30 --net 26-net.svg
)";
    // The PDF net, the sheet and the whole View section share one picture-only piece, since every
    // view option affects only pictures.
    if (drawsPictures) {
        text += R"(  FILE.pdf          the same net on pages to print, each with a 50 mm scale
                    bar that shows a printer's scaling
                      morvat-export --preset 8 --edge-mm 30 h-net.pdf
  --sheet FILE.png  all 60 presets on one sheet, each with its caption and
                    each framed to fill its cell (unless --distance is given)
                      morvat-export --sheet all.png

View (for pictures; the viewer's names, units and limits):
  --latitude N      degrees, -90 to 90 (start 0)      --latitude 30
  --longitude N     degrees, -179 to 180 (start 0)    --longitude -45
  --distance N      tenths of a unit, -1000000 to 1000000 (start 80)   --distance 120
  --fit             the distance at which the whole solid fills the picture,
                    as each cell of the sheet is framed; not with --distance
                      morvat-export --preset 8 --fit h.png
  --yaw N           degrees, -179 to 180 (start 0)    --yaw 10
  --pitch N         degrees, -90 to 90 (start 0)      --pitch -5
  --roll N          degrees, -179 to 180 (start 0)    --roll 90
  --clip N          tenths of a unit, 1 to 999 (start 1)   --clip 66
  --background G    0 (black), 25 or 75 per cent grey (start 25)   --background 75
  --size WxH        picture size in pixels (512x512; for --sheet each cell,
                    192x192)                          --size 1024x1024
)";
    }
    // The diagram and net sections are written for both builds, because the SVG outputs need no
    // rendering.
    text += R"(
Diagram:
  --edge-mm X       the icosahedron's edge on paper, millimetres (50)   --edge-mm 30
  --face N          the face plane drawn, 0 to 19; the selected regions
                    take its colour (13, orange)                   --face 1

Net (the edge on paper is --edge-mm too; a face too large for the paper
is refused with the largest --edge-mm that fits):
  --paper P         a4, a3 or letter, portrait, 10 mm margins (a4)  --paper a3
  --all-copies      every piece to cut drawn, each labelled with its kind
                    and copy (A 3/12), packed onto the pages (the default)
  --each-kind-once  each kind of piece drawn once with its count (x12, or
                    x6 + x6 mirrored), as a template to cut the copies by
                      morvat-export --preset 3 --each-kind-once --net c.svg
  --no-fill         faces white, rather than in their planes' colours
  --plotter         the SVG net for a cutting plotter: only the cut lines and
                    the fold lines to score, no fills, text, legend or scale
                    bar (either way each kind of line is in its own layer)
                      morvat-export --preset 26 --edge-mm 30 --plotter --net 26-cut.svg

  --help            this text
  --version         the version

Exit codes: 0 done (a selection that is not a closed surface is still
written, with a warning, but has no net); )";
    // The exit-code sentence is left open by the previous piece and finished here: code 1 is
    // listed only where a picture can fail to be drawn.
    if (drawsPictures) {
        text += "1 a picture could not be drawn (no offscreen OpenGL);\n2 bad input, with nothing written.\n";
    } else {
        // Without pictures only code 2 is listed, and a closing note says which outputs this build
        // leaves out.
        text +=
            "2 bad input, with nothing written.\nPNG pictures, the sheet and PDF nets are drawn only by the Linux "
            "build.\n";
    }
    return text;
}

std::string VersionText() {
    return std::string("morvat-export ") + MORVAT_VERSION + "\n";
}

std::string PresetListText() {
    std::string out;
    for (const Preset& preset : PresetTable) {
        // The flags are built only for the chirality test; the labels below come straight from the
        // letters.
        const std::array<unsigned char, TileCount> flags = PresetFlags(preset.letters);
        std::string tiles;
        for (const char* c = preset.letters; *c != '\0'; ++c) {
            // Each letter indexes TileLabels with 'A' as 0, and the labels are joined by commas
            // with none before the first.
            tiles += (tiles.empty() ? "" : ",") + std::string(TileLabels[*c - 'A']);
        }
        // A preset whose other hand gives different flags is chiral; an achiral one maps onto
        // itself.
        const bool chiral = OtherHand(flags) != flags;
        std::string line = preset.caption;
        // The caption is padded to 17 characters and always gets at least one space: a 5-character
        // caption gets 12 spaces, while a 20-character one gets just one and pushes the tiles to
        // the right.
        line.resize(std::max<std::size_t>(line.size() + 1, 17), ' ');
        line += tiles;
        if (chiral) {
            // The chiral mark is aligned at column 52 in the same way; an achiral line ends right
            // after its tiles, with no trailing spaces.
            line.resize(std::max<std::size_t>(line.size() + 1, 52), ' ');
            line += "chiral";
        }
        out += line + "\n";
    }
    return out;
}
