// Reading the command line. Every value is checked before anything is
// written, so bad input never leaves a file behind.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "export/request.h"

namespace {

// One bounded whole-number option: its flag, the ExportView member it sets through a pointer to
// member, its inclusive limits, and the unit its error message names.
struct IntegerOption {
    const char* name;
    int ExportView::*field;
    long low;
    long high;
    const char* unit;
};

// The viewer's view variables, their units and the limits its keys keep.
// distance has no bound in the viewer; here it stays far inside the 32-bit
// range the frame's near-plane arithmetic works in (from 2075 on only the
// background shows anyway).
constexpr IntegerOption ViewOptions[] = {
    {"--latitude", &ExportView::latitude, -90, 90, "degrees"},
    {"--longitude", &ExportView::longitude, -179, 180, "degrees"},
    {"--distance", &ExportView::distance, -1000000, 1000000, "tenths of a unit"},
    {"--yaw", &ExportView::yaw, -179, 180, "degrees"},
    {"--pitch", &ExportView::pitch, -90, 90, "degrees"},
    {"--roll", &ExportView::roll, -179, 180, "degrees"},
    {"--clip", &ExportView::clip, 1, 999, "tenths of a unit"},
};

// Largest width or height that --size accepts, in pixels; each side is checked on its own.
constexpr int MaxSide = 4096;

// Accepts only a base-10 whole number that fills the whole text. strtol stops at the first
// non-digit, so '12x' leaves end on 'x' and fails. errno catches values beyond the range of long.
// Leading whitespace is refused by hand, because strtol would otherwise skip it.
bool ReadLong(const std::string& text, long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != nullptr && *end == '\0' && !std::isspace(static_cast<unsigned char>(text[0]));
}

// Folds case one byte at a time, casting to unsigned char first so that bytes above 127 never
// reach tolower as negative values.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Takes the kind from the text after the last dot, in any case, so 'A.STL' gives Stl. A dot before
// the last slash belongs to a folder, so 'out.d/model' has no extension and fails. On failure,
// kind is left as it was.
bool KindOfPath(const std::string& path, OutputKind& kind) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
    const std::string extension = Lower(path.substr(dot));
    const struct {
        const char* extension;
        OutputKind kind;
    } kinds[] = {{".off", OutputKind::Off}, {".obj", OutputKind::Obj}, {".stl", OutputKind::Stl},
                 {".png", OutputKind::Png}, {".svg", OutputKind::Diagram}, {".pdf", OutputKind::NetPdf}};
    for (const auto& entry : kinds) {
        if (extension == entry.extension) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

// Splits at the first lowercase 'x': '512x512' gives 512 by 512, while '512X512', 'x512' and
// '0x10' fail. The request, sizeGiven included, changes only when both sides lie within 1 to
// MaxSide.
bool ReadSize(const std::string& text, ExportRequest& request, std::string& error) {
    const std::size_t x = text.find('x');
    long width = 0;
    long height = 0;
    if (x == std::string::npos || !ReadLong(text.substr(0, x), width) || !ReadLong(text.substr(x + 1), height) ||
        width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        error = "bad --size '" + text + "': give WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(MaxSide) +
                " (for example 512x512)";
        return false;
    }
    request.width = static_cast<int>(width);
    request.height = static_cast<int>(height);
    request.sizeGiven = true;
    return true;
}

// Unlike ReadLong, this takes decimals such as 25.5. The empty check is needed because strtod on
// '' leaves end at the terminator, which would pass the end test. The negated range test also
// refuses NaN, since every comparison with NaN is false.
bool ReadEdge(const std::string& text, ExportRequest& request, std::string& error) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end == nullptr || *end != '\0' || !(value >= 1.0 && value <= 1000.0)) {
        error = "bad --edge-mm '" + text + "': give the icosahedron's edge in millimetres, 1 to 1000";
        return false;
    }
    request.edgeMillimetres = value;
    return true;
}

bool ReadBackground(const std::string& text, ExportRequest& request, std::string& error) {
    const struct {
        const char* name;
        float grey;
    } greys[] = {{"0", 0.0f}, {"black", 0.0f}, {"25", 0.25f}, {"75", 0.75f}};
    for (const auto& entry : greys) {
        if (Lower(text) == entry.name) {
            request.view.grey = entry.grey;
            return true;
        }
    }
    error = "bad --background '" + text + "': give 0 (black), 25 or 75 (per cent grey), as the viewer's menu";
    return false;
}

// Matches the paper name in any case against the three table entries; the request is changed only
// on a match.
bool ReadPaper(const std::string& text, ExportRequest& request, std::string& error) {
    const struct {
        const char* name;
        Paper paper;
    } papers[] = {{"a4", Paper::A4}, {"a3", Paper::A3}, {"letter", Paper::Letter}};
    for (const auto& entry : papers) {
        if (Lower(text) == entry.name) {
            request.paper = entry.paper;
            return true;
        }
    }
    error = "bad --paper '" + text + "': give a4, a3 or letter";
    return false;
}

// Options that take a value; false with a message when the value is bad.
bool ApplyValue(const std::string& name, const std::string& value, ExportRequest& request, std::string& error) {
    // The bounded view options are tried first. The range check is inclusive, so --latitude 90
    // passes and 91 fails, and the value is then written through the member pointer.
    for (const IntegerOption& option : ViewOptions) {
        if (name != option.name) continue;
        long number = 0;
        if (!ReadLong(value, number) || number < option.low || number > option.high) {
            error = "bad " + name;
            error += " '" + value + "': give a whole number of ";
            error += option.unit;
            error += " from " + std::to_string(option.low) + " to " + std::to_string(option.high);
            return false;
        }
        request.view.*option.field = static_cast<int>(number);
        // Once any --distance has been read, distanceGiven stays true, so ParseCommandLine can
        // refuse it alongside --fit whatever order the two came in.
        request.distanceGiven = request.distanceGiven || option.field == &ExportView::distance;
        return true;
    }
    if (name == "--preset" || name == "--tiles") {
        // Once a selection has been made by either option, any further --preset or --tiles is
        // refused.
        if (request.selected) {
            error = "give one selection: --preset N or --tiles LIST, once";
            return false;
        }
        return name == "--preset" ? SelectPreset(value, request, error) : SelectTiles(value, request, error);
    }
    if (name == "--size") return ReadSize(value, request, error);
    if (name == "--edge-mm") return ReadEdge(value, request, error);
    if (name == "--background") return ReadBackground(value, request, error);
    if (name == "--paper") return ReadPaper(value, request, error);
    if (name == "--net") {
        // A .svg file named alone is a diagram; after --net it is the net.
        OutputKind kind = OutputKind::Off;
        // Only a path ending in .svg is accepted here, and it is stored as NetSvg rather than
        // Diagram.
        if (!KindOfPath(value, kind) || kind != OutputKind::Diagram) {
            error = "bad --net '" + value + "': the net as SVG is a file ending in .svg (as PDF, name a .pdf file)";
            return false;
        }
        request.outputs.push_back({value, OutputKind::NetSvg});
        return true;
    }
    if (name == "--face") {
        long face = 0;
        // Refuses negative faces and faces at or beyond FaceCount before the number is stored for
        // later indexing.
        if (!ReadLong(value, face) || face < 0 || face >= FaceCount) {
            error = "bad --face '" + value + "': give a face number from 0 to 19";
            return false;
        }
        request.face = static_cast<int>(face);
        return true;
    }
    // --sheet
    OutputKind kind = OutputKind::Off;
    // Every other name that TakesValue admits is handled above, so reaching this point means
    // --sheet, whose path must end in .png.
    if (!KindOfPath(value, kind) || kind != OutputKind::Png) {
        error = "bad --sheet '" + value + "': the sheet is a picture, give a file ending in .png";
        return false;
    }
    request.sheet = value;
    return true;
}

// Must name exactly the options that ApplyValue handles. A name added here and not there falls
// through to the --sheet branch; a name added there and not here is reported as unknown.
bool TakesValue(const std::string& name) {
    for (const IntegerOption& option : ViewOptions) {
        if (name == option.name) return true;
    }
    return name == "--preset" || name == "--tiles" || name == "--size" || name == "--edge-mm" ||
           name == "--background" || name == "--face" || name == "--sheet" || name == "--paper" || name == "--net";
}

}  // namespace

// Reads the arguments left to right into request and stops at the first bad one with its message.
// Then, unless help, version or list was asked for, it checks the combinations of options.
bool ParseCommandLine(int argc, const char* const argv[], ExportRequest& request, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        std::string value;
        bool inlineValue = false;
        // Only arguments that start with '--' are split, at their first '=', so '--tiles=a=b'
        // keeps 'a=b' as its value. A flag such as '--mirror=1' becomes '--mirror', and its value
        // is ignored.
        if (argument.rfind("--", 0) == 0 && argument.find('=') != std::string::npos) {
            value = argument.substr(argument.find('=') + 1);
            argument.resize(argument.find('='));
            inlineValue = true;
        }
        if (argument == "--help" || argument == "-h") {
            request.help = true;
        } else if (argument == "--version") {
            request.version = true;
        } else if (argument == "--list") {
            request.list = true;
        } else if (argument == "--mirror") {
            request.mirror = true;
        } else if (argument == "--fit") {
            request.fit = true;
        } else if (argument == "--all-copies") {
            request.allCopies = true;  // what is drawn without --each-kind-once; kept for scripts that say so
        } else if (argument == "--each-kind-once") {
            request.allCopies = false;
        } else if (argument == "--no-fill") {
            request.fill = false;
        } else if (argument == "--plotter") {
            request.plotter = true;
        } else if (TakesValue(argument)) {
            if (!inlineValue) {
                // A value taken from the next argument is used as given, even when it starts with
                // '--': '--preset --mirror' reads '--mirror' as the preset.
                if (i + 1 >= argc) {
                    error = argument + " needs a value (see --help)";
                    return false;
                }
                value = argv[++i];
            }
            if (!ApplyValue(argument, value, request, error)) return false;
        } else if (argument.size() > 1 && argument[0] == '-') {
            error = "unknown option '" + argument + "' (see --help for the options)";
            return false;
        } else {
            Output output{argument, OutputKind::Off};
            if (!KindOfPath(argument, output.kind)) {
                error = "unknown kind of file '" + argument +
                        "': give a name ending in .off, .obj, .stl, .png, .svg or .pdf";
                return false;
            }
            request.outputs.push_back(output);
        }
    }
    // Help, version and list skip every check below, so they succeed with no output and no
    // selection.
    if (request.help || request.version || request.list) return true;
    // Both name the distance; letting either win silently would draw a
    // picture the person did not ask for.
    if (request.fit && request.distanceGiven) {
        error = "give --fit or --distance N, not both: --fit chooses the distance that frames the whole solid";
        return false;
    }
    // A --sheet alone is enough to have something to write.
    if (request.outputs.empty() && request.sheet.empty()) {
        error =
            "nothing to write: name an output file (.off, .obj, .stl, .png, .svg, .pdf), --net FILE.svg or "
            "--sheet FILE.png";
        return false;
    }
    // Only the SVG net has a plotter's form; taking --plotter for a PDF or
    // a diagram would write something other than what was asked.
    if (request.plotter && !Asks(request, OutputKind::NetSvg)) {
        error = "--plotter is for the net as SVG: give --net FILE.svg with it";
        return false;
    }
    // A sheet alone needs no selection, but any output file does.
    if (!request.outputs.empty() && !request.selected) {
        error = "nothing selected: give --preset N (1 to 59, 47l) or --tiles LIST (for example 0,2r,13l)";
        return false;
    }
    return true;
}
