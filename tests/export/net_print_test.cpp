// What the net prints, read back from the printed marks rather than from
// the data attributes: the numbers beside the cuts, the PDF's dashes against
// its own legend, the scale bar's length on paper, the empty margins, the
// counts in the pieces' labels, and the SVG's layers for a plotter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/export/net_checks.h"
#include "tests/export/net_reading.h"
#include "tests/export/tool_run.h"

namespace {

constexpr double MillimetresPerPoint = 25.4 / 72.0;
constexpr double CutLineWidthOnPaper = 0.3;  // millimetres, the README's solid line

// Paper millimetres from the page's top-left corner, y down, as pdftotext
// and the rendered pictures have them.
struct OnPage {
    double x;
    double y;
};

OnPage PageOf(const SvgNet& net, int page, P2 p) { return {p.x, net.paperTop.at(page) - p.y}; }

double Apart(OnPage a, OnPage b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// ---- The PDF's words, with pdftotext -bbox ----------------------------------

struct PdfWord {
    std::string text;
    OnPage centre;
};

// The words of every page, in millimetres.
std::vector<std::vector<PdfWord>> PdfWords(const std::string& folder, const std::string& pdf) {
    const ToolRun run = RunProgram({"pdftotext", "-bbox", pdf, "-"}, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::vector<PdfWord>> pages;
    const std::string& html = run.out;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 6, "<page ") == 0) pages.emplace_back();
        if (html.compare(at, 6, "<word ") != 0 || pages.empty()) continue;
        const auto number = [&](const char* name) {
            return std::strtod(Attribute(html, at, name).c_str(), nullptr) * MillimetresPerPoint;
        };
        const std::size_t start = html.find('>', at) + 1;
        pages.back().push_back({html.substr(start, html.find('<', start) - start),
                                {(number("xMin") + number("xMax")) / 2.0, (number("yMin") + number("yMax")) / 2.0}});
    }
    return pages;
}

// ---- The PDF's strokes, with pdftocairo -svg ---------------------------------

struct PdfStroke {
    std::string dashes;  // as pdftocairo gives them, empty for a solid line
    std::vector<std::vector<OnPage>> runs;  // each subpath's points, closed ones back to their start
};

std::string StyleValue(const std::string& style, const std::string& name) {
    const std::size_t at = style.find(name + ":");
    if (at == std::string::npos) return "";
    const std::size_t start = at + name.size() + 1;
    return style.substr(start, style.find(';', start) - start);
}

// The stroked paths of one page, in millimetres on the page.
std::vector<PdfStroke> PdfStrokes(const std::string& folder, const std::string& pdf, int page) {
    const std::string number = std::to_string(page + 1);
    const ToolRun run =
        RunProgram({"pdftocairo", "-svg", "-f", number, "-l", number, pdf, "page-" + number + ".svg"}, folder);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadFile(folder + "/page-" + number + ".svg");
    std::vector<PdfStroke> strokes;
    for (std::size_t at = svg.find("<path "); at != std::string::npos; at = svg.find("<path ", at + 1)) {
        const std::string style = Attribute(svg, at, "style");
        const std::string stroke = StyleValue(style, "stroke");
        if (stroke.empty() || stroke == "none") continue;
        // The path data are the page's own points; the transform pdftocairo
        // puts on every path (a scale of about 0.999) is its fitting of the
        // page to its own, no part of the PDF.
        PdfStroke path;
        path.dashes = StyleValue(style, "stroke-dasharray");
        if (path.dashes == "none") path.dashes = "";
        const std::string d = Attribute(svg, at, "d");
        std::size_t k = 0;
        while (k < d.size()) {
            const char command = d[k];
            std::size_t next = d.find_first_of("MLCZ", k + 1);
            if (next == std::string::npos) next = d.size();
            const std::vector<double> n = NumbersIn(d.substr(k + 1, next - k - 1));
            if (command == 'M') path.runs.emplace_back();
            if (command == 'Z' && !path.runs.empty() && !path.runs.back().empty()) {
                path.runs.back().push_back(path.runs.back().front());
            }
            if ((command == 'M' || command == 'L' || command == 'C') && n.size() >= 2 && !path.runs.empty()) {
                const double x = n[n.size() - 2];
                const double y = n[n.size() - 1];
                path.runs.back().push_back({x * MillimetresPerPoint, y * MillimetresPerPoint});
            }
            k = next;
        }
        strokes.push_back(path);
    }
    return strokes;
}

// How far p lies from the straight line through a and b.
double OffLine(OnPage p, OnPage a, OnPage b) {
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / Apart(a, b);
}

// The stroke with a straight run from `a` to `b` (either way, through any
// points between, as an edge's run through its corners); null when none
// has. A tab's outline also runs from one end of its cut to the other, but
// not straight.
const PdfStroke* StrokeAlong(const std::vector<PdfStroke>& strokes, OnPage a, OnPage b) {
    constexpr double Near = 0.05;  // millimetres
    for (const PdfStroke& stroke : strokes) {
        for (const std::vector<OnPage>& run : stroke.runs) {
            if (run.size() < 2) continue;
            if (!(Apart(run.front(), a) < Near && Apart(run.back(), b) < Near) &&
                !(Apart(run.front(), b) < Near && Apart(run.back(), a) < Near))
                continue;
            bool straight = true;
            for (const OnPage& p : run) straight = straight && OffLine(p, a, b) < Near;
            if (straight) return &stroke;
        }
    }
    return nullptr;
}

// Whether any solid stroke has a segment from `a` to `b`, either way.
bool SolidSegment(const std::vector<PdfStroke>& strokes, OnPage a, OnPage b) {
    constexpr double Near = 0.05;
    for (const PdfStroke& stroke : strokes) {
        if (!stroke.dashes.empty()) continue;
        for (const std::vector<OnPage>& run : stroke.runs) {
            for (std::size_t k = 0; k + 1 < run.size(); ++k) {
                if ((Apart(run[k], a) < Near && Apart(run[k + 1], b) < Near) ||
                    (Apart(run[k], b) < Near && Apart(run[k + 1], a) < Near))
                    return true;
            }
        }
    }
    return false;
}

struct Written {
    std::string svg;
    SvgNet net;
};

// The net as SVG and PDF from one call, in `folder`.
Written WriteBoth(const std::vector<std::string>& selection, const ScratchFolder& folder) {
    std::vector<std::string> arguments = selection;
    arguments.insert(arguments.end(), {"--net", "net.svg", "net.pdf"});
    const ToolRun run = RunTool(arguments, folder.Path(""));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Written written;
    written.svg = ReadFile(folder.Path("net.svg"));
    written.net = ReadNet(written.svg);
    return written;
}

// A few nets on each paper, with kinds drawn once and with every copy.
const std::vector<std::string> Calls[] = {
    {"--preset", "47", "--edge-mm", "30", "--each-kind-once"},
    {"--preset", "8", "--edge-mm", "30", "--each-kind-once"},
    {"--preset", "3", "--all-copies"},
    {"--preset", "26", "--paper", "letter", "--each-kind-once"},
    {"--preset", "47l", "--paper", "a3", "--edge-mm", "70", "--each-kind-once"},
};

std::string Named(const std::vector<std::string>& call) {
    std::string name;
    for (const std::string& part : call) name += (name.empty() ? "" : " ") + part;
    return name;
}

P2 Middle(const SvgEdge& edge) {
    return {(edge.points.front().x + edge.points.back().x) / 2.0,
            (edge.points.front().y + edge.points.back().y) / 2.0};
}

// Each side of a cut carries its number just inside its face, so the
// printed number nearest the cut's middle is that cut's, in the SVG's text
// and in the PDF's words alike.
TEST(NetPrintTest, EachCutsPrintedNumberStandsAtTheCut) {
    for (const std::vector<std::string>& call : Calls) {
        SCOPED_TRACE(Named(call));
        ScratchFolder folder;
        const Written written = WriteBoth(call, folder);
        const SvgNet& net = written.net;
        const std::vector<std::vector<PdfWord>> words = PdfWords(folder.Path(""), "net.pdf");
        ASSERT_EQ(words.size(), net.paperTop.size());
        int checked = 0;
        for (const SvgEdge& edge : net.edges) {
            if (edge.fold) continue;
            const P2 middle = Middle(edge);
            int page = -1;
            for (std::size_t p = 0; p < net.printable.size(); ++p) {
                const Rect& room = net.printable[p];
                if (middle.y <= room.top && middle.y >= room.bottom) page = static_cast<int>(p);
            }
            ASSERT_GE(page, 0);
            const OnPage at = PageOf(net, page, middle);
            // In the SVG.
            const SvgText* nearest = nullptr;
            double best = 1e300;
            for (std::size_t k = 0; k < net.texts.size(); ++k) {
                const SvgText& text = net.texts[k];
                if (net.pageOfText[k] != page || !AllDigits(text.text)) continue;
                const double away = Apart(at, PageOf(net, page, text.at));
                if (away < best) {
                    best = away;
                    nearest = &text;
                }
            }
            ASSERT_NE(nearest, nullptr);
            EXPECT_EQ(nearest->text, std::to_string(edge.number)) << "SVG, cut " << edge.number << " at " << at.x
                                                                   << ", " << at.y;
            EXPECT_LT(best, 2.0) << "SVG, cut " << edge.number;
            // In the PDF, where a word's box centre stands half the digits'
            // height off the baseline.
            const PdfWord* word = nullptr;
            best = 1e300;
            for (const PdfWord& w : words[page]) {
                if (!AllDigits(w.text)) continue;
                if (Apart(at, w.centre) < best) {
                    best = Apart(at, w.centre);
                    word = &w;
                }
            }
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->text, std::to_string(edge.number)) << "PDF, cut " << edge.number << " at " << at.x << ", "
                                                               << at.y;
            EXPECT_LT(best, 3.0) << "PDF, cut " << edge.number;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// The PDF's folds against the PDF's own legend: each drawn fold in the
// dashes of the sample named for its kind, and a tab's base too, never
// under a solid line (the tab's outline is open there).
TEST(NetPrintTest, ThePdfDrawsEachFoldInItsLegendSamplesDashes) {
    for (const std::vector<std::string>& call : {Calls[0], Calls[1], Calls[3]}) {
        SCOPED_TRACE(Named(call));
        ScratchFolder folder;
        const Written written = WriteBoth(call, folder);
        const SvgNet& net = written.net;
        const std::vector<PdfStroke> strokes = PdfStrokes(folder.Path(""), "net.pdf", 0);
        std::map<std::string, std::string> legend;  // the PDF's dashes by the sample's name
        for (std::size_t at = written.svg.find("<line "); at != std::string::npos;
             at = written.svg.find("<line ", at + 1)) {
            const std::string name = Attribute(written.svg, at, "data-sample");
            if (name.empty()) continue;
            const auto value = [&](const char* attribute) {
                return std::strtod(Attribute(written.svg, at, attribute).c_str(), nullptr);
            };
            const PdfStroke* sample =
                StrokeAlong(strokes, {value("x1"), value("y1")}, {value("x2"), value("y2")});
            ASSERT_NE(sample, nullptr) << name;
            legend[name] = sample->dashes;
        }
        ASSERT_EQ(legend.size(), 3U);
        EXPECT_EQ(legend.at("cut"), "");
        EXPECT_NE(legend.at("mountain fold"), "");
        EXPECT_NE(legend.at("valley fold"), "");
        EXPECT_NE(legend.at("mountain fold"), legend.at("valley fold"));
        // Every page's lines against page 1's legend.
        std::map<std::string, int> seen;
        for (int page = 0; page < static_cast<int>(net.printable.size()); ++page) {
            const std::vector<PdfStroke> drawnHere = page == 0 ? strokes : PdfStrokes(folder.Path(""), "net.pdf", page);
            const Rect& room = net.printable[page];
            for (const SvgEdge& edge : net.edges) {
                const P2 middle = Middle(edge);
                if (edge.dashes == "none" || middle.y > room.top || middle.y < room.bottom) continue;
                // A tabbed cut is where its tab folds back: a mountain fold.
                const char* kind = !edge.fold              ? (edge.tabbed ? "mountain fold" : "cut")
                                   : edge.dihedral < 180.0 ? "mountain fold"
                                                           : "valley fold";
                const PdfStroke* drawn = StrokeAlong(drawnHere, PageOf(net, page, edge.points.front()),
                                                     PageOf(net, page, edge.points.back()));
                ASSERT_NE(drawn, nullptr) << (edge.fold ? "fold" : "cut ") << edge.number;
                EXPECT_EQ(drawn->dashes, legend.at(kind)) << kind << ", " << edge.dihedral << " degrees";
                ++seen[kind];
            }
            for (std::size_t k = 0; k < net.tabs.size(); ++k) {
                if (net.pageOfTab[k] != page) continue;
                const SvgTab& tab = net.tabs[k];
                EXPECT_FALSE(SolidSegment(drawnHere, PageOf(net, page, tab.corners.front()),
                                          PageOf(net, page, tab.corners.back())))
                    << "tab " << tab.number << "'s fold under a solid line";
            }
        }
        EXPECT_GT(seen["mountain fold"], 0);
        EXPECT_GT(seen["cut"], 0);
    }
}

bool Inked(std::uint32_t pixel, std::uint32_t below) {
    return (pixel & 0xFF) < below || ((pixel >> 8) & 0xFF) < below || ((pixel >> 16) & 0xFF) < below;
}

// The scale bar on the printed page: page 1 rendered at 20 pixels a
// millimetre around the bar, the bar's dark run along its middle, less the
// line's width its round ends add, and the distance between its end ticks
// above it; and "50 mm" printed under it.
TEST(NetPrintTest, TheScaleBarMeasures50MillimetresOnThePrintedPage) {
    ScratchFolder folder;
    const Written written = WriteBoth(Calls[0], folder);
    const SvgNet& net = written.net;
    const OnPage from = PageOf(net, 0, net.scaleBarFrom);
    constexpr double PixelsPerMillimetre = 20.0;
    const int left = static_cast<int>((from.x - 3.0) * PixelsPerMillimetre);
    const int top = static_cast<int>((from.y - 4.0) * PixelsPerMillimetre);
    ASSERT_EQ(RunProgram({"pdftoppm", "-r", "508", "-f", "1", "-l", "1", "-x", std::to_string(left), "-y",
                          std::to_string(top), "-W", std::to_string(static_cast<int>(60 * PixelsPerMillimetre)), "-H",
                          std::to_string(static_cast<int>(6 * PixelsPerMillimetre)), "-png", "-singlefile", "net.pdf",
                          "bar"},
                         folder.Path(""))
                  .exitCode,
              0);
    PngPicture picture;
    ASSERT_TRUE(ReadPng(folder.Path("bar.png"), picture));
    const auto row = [&](double y) {
        const int at = static_cast<int>(std::lround(y * PixelsPerMillimetre)) - top;
        std::vector<bool> dark;
        for (int x = 0; x < picture.width; ++x)
            dark.push_back(Inked(picture.pixels[static_cast<std::size_t>(at) * picture.width + x], 128));
        return dark;
    };
    const std::vector<bool> bar = row(from.y);
    int first = 0;
    while (first < picture.width && !bar[first]) ++first;
    int end = first;
    while (end < picture.width && bar[end]) ++end;
    EXPECT_NEAR((end - first) / PixelsPerMillimetre - CutLineWidthOnPaper, 50.0, 0.2);
    // 1.5 mm up, only the end ticks (2 mm tall) reach; the others are 1 mm.
    const std::vector<bool> ticks = row(from.y - 1.5);
    std::vector<double> centres;
    for (int x = 0; x < picture.width;) {
        if (!ticks[x]) {
            ++x;
            continue;
        }
        int stop = x;
        while (stop < picture.width && ticks[stop]) ++stop;
        centres.push_back((x + stop - 1) / 2.0);
        x = stop;
    }
    ASSERT_EQ(centres.size(), 2U);
    EXPECT_NEAR((centres[1] - centres[0]) / PixelsPerMillimetre, 50.0, 0.2);
    // The length printed under the bar's middle.
    const std::vector<std::vector<PdfWord>> words = PdfWords(folder.Path(""), "net.pdf");
    std::string under;
    for (const PdfWord& word : words.at(0)) {
        if (std::fabs(word.centre.y - (from.y + 3.0)) < 2.0 && std::fabs(word.centre.x - (from.x + 25.0)) < 6.0)
            under += (under.empty() ? "" : " ") + word.text;
    }
    EXPECT_EQ(under, "50 mm");
}

// Nothing printed within 10 mm of any edge of the paper, on each paper:
// every page rendered at 2 pixels a millimetre, and the band from the edge
// to 9.5 mm white (the last half millimetre allows for half a line's width
// on the printable area's edge, and a pixel of smoothing).
TEST(NetPrintTest, NothingIsPrintedWithin10MillimetresOfThePapersEdge) {
    for (const std::vector<std::string>& call : {Calls[2], Calls[3], Calls[4]}) {
        SCOPED_TRACE(Named(call));
        ScratchFolder folder;
        const Written written = WriteBoth(call, folder);
        ASSERT_EQ(RunProgram({"pdftoppm", "-r", "50.8", "-png", "net.pdf", "page"}, folder.Path("")).exitCode, 0);
        const std::size_t pages = written.net.paperTop.size();
        for (std::size_t page = 1; page <= pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            PngPicture picture;
            const std::string name = pages >= 10 && page < 10 ? "page-0" : "page-";
            ASSERT_TRUE(ReadPng(folder.Path(name + std::to_string(page) + ".png"), picture));
            const int band = 19;  // pixels: 9.5 mm
            int inked = 0;
            int firstX = -1;
            int firstY = -1;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    const bool border = x < band || y < band || x >= picture.width - band || y >= picture.height - band;
                    if (!border || !Inked(picture.pixels[static_cast<std::size_t>(y) * picture.width + x], 250))
                        continue;
                    if (inked++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                }
            }
            EXPECT_EQ(inked, 0) << "first at " << firstX / 2.0 << ", " << firstY / 2.0 << " mm";
        }
    }
}

// Each piece's label reads its count: "×N", or "×N + ×M mirrored", as the
// copies and mirrored copies its faces carry; one label a piece.
TEST(NetPrintTest, EachPiecesLabelPrintsItsCopies) {
    for (const std::vector<std::string>& call : {Calls[0], Calls[1], Calls[3]}) {
        SCOPED_TRACE(Named(call));
        ScratchFolder folder;
        const Written written = WriteBoth(call, folder);
        const SvgNet& net = written.net;
        const std::string times = "\u00d7";
        std::map<int, int> labels;  // by piece
        int mirroredSeen = 0;
        for (std::size_t k = 0; k < net.texts.size(); ++k) {
            const std::string& text = net.texts[k].text;
            const std::size_t at = text.find(times);
            if (at == std::string::npos || text.find("N:") != std::string::npos) continue;
            const SvgFace* face = nullptr;
            for (std::size_t f = 0; f < net.faces.size(); ++f) {
                if (net.pageOfFace[f] != net.pageOfText[k]) continue;
                for (const Triangle& t : Triangles(net.faces[f].corners)) {
                    const P2 p = net.texts[k].at;
                    if (Cross2(t[0], t[1], p) >= 0.0 && Cross2(t[1], t[2], p) >= 0.0 && Cross2(t[2], t[0], p) >= 0.0)
                        face = &net.faces[f];
                }
            }
            ASSERT_NE(face, nullptr) << text << " is on no face";
            ++labels[face->piece];
            const int first = std::atoi(text.c_str() + at + times.size());
            const std::size_t second = text.find(times, at + 1);
            const int mirrored = second == std::string::npos ? 0 : std::atoi(text.c_str() + second + times.size());
            EXPECT_EQ(mirrored == 0 ? std::string::npos : text.find(" mirrored"), text.find(" mirrored")) << text;
            EXPECT_EQ(first + mirrored, face->copies) << text;
            EXPECT_EQ(mirrored, face->mirrored) << text;
            mirroredSeen += mirrored;
        }
        std::map<int, int> pieces;
        for (const SvgFace& face : net.faces) pieces[face.piece] = 1;
        EXPECT_EQ(labels.size(), pieces.size());
        for (const auto& [piece, count] : labels) EXPECT_EQ(count, 1) << "piece " << piece;
        if (call == Calls[1]) {
            EXPECT_GT(mirroredSeen, 0);  // 8: H has mirrored copies
        }
    }
}

}  // namespace

namespace {

// The layer each element of the SVG stands in: the label of the last
// layer opened before it (the pages' layers hold only layers).
std::string LayerAt(const std::string& svg, std::size_t at) {
    const std::string mark = "inkscape:label=\"";
    std::size_t label = svg.rfind(mark, at);
    while (label != std::string::npos && svg.compare(label + mark.size(), 5, "page ") == 0)
        label = label == 0 ? std::string::npos : svg.rfind(mark, label - 1);
    if (label == std::string::npos) return "";
    const std::size_t start = label + mark.size();
    return svg.substr(start, svg.find('"', start) - start);
}

// Cuts and tabs' outlines in the cut layer, tabbed cuts and mountain folds
// in the mountain layer, valley folds in the valley layer, each layer its
// colour; --plotter keeps those lines, point for point, and nothing else.
TEST(NetPrintTest, TheSvgsLayersSortTheLinesAndThePlottersHasOnlyThem) {
    ScratchFolder folder;
    ASSERT_EQ(RunTool({"--preset", "47", "--edge-mm", "30", "--net", "net.svg"}, folder.Path("")).exitCode, 0);
    ASSERT_EQ(RunTool({"--preset", "47", "--edge-mm", "30", "--plotter", "--net", "cut.svg"}, folder.Path("")).exitCode,
              0);
    const std::string svg = ReadFile(folder.Path("net.svg"));
    const std::string plotter = ReadFile(folder.Path("cut.svg"));
    for (const std::string* file : {&svg, &plotter}) {
        EXPECT_NE(file->find("xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\""), std::string::npos);
    }
    std::map<std::string, int> seen;
    std::map<std::string, std::string> colours;  // by layer
    std::vector<std::string> lines;              // each cut, fold and tab: its data and points
    for (std::size_t at = svg.find("<polyline "); at != std::string::npos; at = svg.find("<polyline ", at + 1)) {
        const std::string layer = LayerAt(svg, at);
        std::string want;
        if (!Attribute(svg, at, "data-tab").empty()) {
            want = "cut";
            const std::vector<double> n = NumbersIn(Attribute(svg, at, "points"));
            ASSERT_EQ(n.size(), 8U);  // open: four corners, not back to the first
        } else if (!Attribute(svg, at, "data-cut").empty()) {
            want = Attribute(svg, at, "data-tabbed") == "1" ? "mountain fold" : "cut";
        } else if (!Attribute(svg, at, "data-fold").empty()) {
            const double dihedral = std::strtod(Attribute(svg, at, "data-fold").c_str(), nullptr);
            want = Attribute(svg, at, "stroke") == "none" ? "print"
                   : dihedral < 180.0                     ? "mountain fold"
                                                          : "valley fold";
        } else {
            continue;
        }
        EXPECT_EQ(layer, want) << svg.substr(at, 80);
        if (want != "print") {
            colours.try_emplace(want, Attribute(svg, at, "stroke"));
            EXPECT_EQ(Attribute(svg, at, "stroke"), colours[want]) << svg.substr(at, 80);
            lines.push_back(svg.substr(at, svg.find('>', at) - at));
        }
        ++seen[want];
    }
    EXPECT_GT(seen["cut"], 0);
    EXPECT_GT(seen["mountain fold"], 0);
    EXPECT_GT(seen["valley fold"], 0);
    ASSERT_EQ(colours.size(), 3U);
    EXPECT_NE(colours["cut"], colours["mountain fold"]);
    EXPECT_NE(colours["cut"], colours["valley fold"]);
    EXPECT_NE(colours["mountain fold"], colours["valley fold"]);
    for (const char* element : {"<polygon data-face", "<text "}) {
        EXPECT_NE(svg.find(element), std::string::npos) << element;
        EXPECT_EQ(LayerAt(svg, svg.find(element)), "print") << element;
    }
    // The plotter's file: every line the printed one cuts or scores, and no
    // fill, text, legend or scale bar.
    for (const std::string& line : lines) EXPECT_NE(plotter.find(line), std::string::npos) << line;
    for (const char* absent : {"<text", "<polygon", "<rect", "data-legend", "data-scale-bar", "data-sample"}) {
        EXPECT_EQ(plotter.find(absent), std::string::npos) << absent;
    }
    for (std::size_t at = plotter.find(" fill=\""); at != std::string::npos; at = plotter.find(" fill=\"", at + 1)) {
        EXPECT_EQ(plotter.compare(at, 12, " fill=\"none\""), 0) << plotter.substr(at, 20);
    }
}

}  // namespace
