// The net's printed marks as a builder reads them: every number and label
// measured with cairo in the font the page is printed in, each clear of
// every other text and of every line but its own, none smaller than 2 mm;
// each cut's number on its two sides and no other; and a number that reads
// as another one upside down underlined, in the SVG and in the PDF.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "tests/export/net_reading.h"
#include "tests/export/tool_run.h"

// (A namespace of its own: the net tests are built as one file.)
namespace printed_marks {
namespace {

constexpr double SmallestTextMillimetres = 2.0;
constexpr double MillimetresPerPoint = 25.4 / 72.0;
constexpr double PageSpacing = 10.0;  // between the SVG's pages

struct Point {
    double x;
    double y;
};

// A printed text as the SVG gives it: where it stands, its size and turn,
// and what it marks.
struct PrintedText {
    std::string text;
    double x = 0.0;
    double y = 0.0;
    double size = 0.0;
    double turn = 0.0;  // degrees clockwise
    bool centred = false;
    std::string mark;            // data-mark: the cut it numbers
    std::string label;           // data-label: the piece it names
    bool picture = false;        // a letter in page 1's picture of the solid
    std::array<Point, 4> ink{};  // its ink's box on the page
};

// A line drawn on the page: a cut, a fold, a tab's outline, a leader, an
// underline; with what it belongs to.
struct DrawnLine {
    std::vector<Point> points;
    std::string cut;          // data-cut or data-tab: the cut it is part of
    std::string leader;       // data-leader: the cut whose number it leads to
    std::string labelLeader;  // data-leader-label: the piece whose label it leads to
    std::string underline;    // data-underline: the number it underlines
};

struct Page {
    std::vector<PrintedText> texts;
    std::vector<DrawnLine> lines;
};

// Measures texts with cairo in the printed font, as the PDF writer sets it.
class FontMeasure {
public:
    FontMeasure()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4), cairo_surface_destroy),
          cairo_(cairo_create(surface_.get()), cairo_destroy) {
        cairo_select_font_face(cairo_.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        // Measured as the PDF prints, not fitted to a screen's pixels.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cairo_.get(), options);
        cairo_font_options_destroy(options);
    }
    // The ink's box, with the text anchored as the SVG anchors it.
    void Ink(PrintedText& text) {
        // At a hundred times the size, far above any rounding to pixels.
        constexpr double Up = 100.0;
        cairo_set_font_size(cairo_.get(), text.size * Up);
        cairo_text_extents_t extents{};
        cairo_text_extents(cairo_.get(), text.text.c_str(), &extents);
        extents.x_bearing /= Up;
        extents.y_bearing /= Up;
        extents.width /= Up;
        extents.height /= Up;
        extents.x_advance /= Up;
        const double start = text.centred ? -extents.x_advance / 2.0 : 0.0;
        const double left = start + extents.x_bearing;
        const double right = left + extents.width;
        const double top = extents.y_bearing;
        const double bottom = top + extents.height;
        const double radians = text.turn * std::numbers::pi / 180.0;
        const double c = std::cos(radians);
        const double s = std::sin(radians);
        const auto place = [&](double u, double v) { return Point{text.x + u * c - v * s, text.y + u * s + v * c}; };
        text.ink = {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
    }

private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo_;
};

// cairo and fontconfig keep the measured font cached for the whole process;
// it is let go when the tests are through, as the PDF writer lets it go, so
// that a leak check sees only what is ours.
class FontCacheRelease : public ::testing::Environment {
public:
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};
[[maybe_unused]] const ::testing::Environment* const fontCacheRelease =
    ::testing::AddGlobalTestEnvironment(new FontCacheRelease);

double Number(const std::string& svg, std::size_t at, const char* name) {
    return std::strtod(Attribute(svg, at, name).c_str(), nullptr);
}

// The SVG's pages: their texts (ink measured) and lines, in millimetres
// from each page's top-left corner.
std::vector<Page> ReadPages(const std::string& svg) {
    const std::size_t root = svg.find("<svg ");
    const int pages = std::atoi(Attribute(svg, root, "data-pages").c_str());
    const double height = std::strtod(Attribute(svg, root, "height").c_str(), nullptr);
    const double pageHeight = (height - (pages - 1) * PageSpacing) / pages;
    const auto pageOf = [&](double y) { return static_cast<int>(std::floor(y / (pageHeight + PageSpacing))); };
    std::vector<Page> out(static_cast<std::size_t>(pages));
    FontMeasure measure;
    int pictureDepth = 0;  // groups open inside page 1's picture
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        if (svg.compare(at, 3, "<g ") == 0 && (pictureDepth > 0 || svg.compare(at, 17, "<g data-assembly=") == 0))
            ++pictureDepth;
        if (svg.compare(at, 4, "</g>") == 0 && pictureDepth > 0) --pictureDepth;
        const bool inPicture = pictureDepth > 0;
        if (svg.compare(at, 6, "<text ") == 0) {
            PrintedText text;
            const std::size_t start = svg.find('>', at) + 1;
            text.text = svg.substr(start, svg.find('<', start) - start);
            for (std::size_t amp = text.text.find("&amp;"); amp != std::string::npos; amp = text.text.find("&amp;"))
                text.text.replace(amp, 5, "&");
            text.x = Number(svg, at, "x");
            text.y = Number(svg, at, "y");
            text.size = Number(svg, at, "font-size");
            const std::string transform = Attribute(svg, at, "transform");
            if (!transform.empty()) text.turn = std::strtod(transform.c_str() + transform.find('(') + 1, nullptr);
            // Anchored in the middle where it or its group says so.
            const std::size_t group = svg.rfind("<g ", at);
            const std::string anchor = Attribute(svg, at, "text-anchor");
            text.centred = anchor == "middle" || (anchor.empty() && Attribute(svg, group, "text-anchor") == "middle");
            text.mark = Attribute(svg, at, "data-mark");
            text.label = Attribute(svg, at, "data-label");
            text.picture = inPicture;
            const int page = pageOf(text.y);
            text.y -= page * (pageHeight + PageSpacing);
            measure.Ink(text);
            out.at(page).texts.push_back(text);
            continue;
        }
        DrawnLine line;
        if (svg.compare(at, 10, "<polyline ") == 0) {
            if (Attribute(svg, at, "stroke") == "none") continue;
            const std::vector<double> n = NumbersIn(Attribute(svg, at, "points"));
            for (std::size_t k = 0; k + 1 < n.size(); k += 2) line.points.push_back({n[k], n[k + 1]});
        } else if (svg.compare(at, 6, "<line ") == 0) {
            line.points = {{Number(svg, at, "x1"), Number(svg, at, "y1")},
                           {Number(svg, at, "x2"), Number(svg, at, "y2")}};
        } else {
            continue;
        }
        line.cut = Attribute(svg, at, "data-cut");
        if (line.cut.empty()) line.cut = Attribute(svg, at, "data-tab");
        line.leader = Attribute(svg, at, "data-leader");
        if (!line.leader.empty()) line.cut = line.leader;
        line.labelLeader = Attribute(svg, at, "data-leader-label");
        if (!line.labelLeader.empty()) line.cut = Attribute(svg, at, "data-leader-cut");
        line.underline = Attribute(svg, at, "data-underline");
        const int page = pageOf(line.points.front().y);
        for (Point& p : line.points) p.y -= page * (pageHeight + PageSpacing);
        out.at(page).lines.push_back(line);
    }
    return out;
}

// Whether two convex outlines share more than a hair of area: a separating
// line looked for along every side of both.
bool Overlap(const std::vector<Point>& a, const std::vector<Point>& b) {
    constexpr double Hair = 0.02;  // millimetres
    for (const std::vector<Point>* outline : {&a, &b}) {
        for (std::size_t k = 0; k < outline->size(); ++k) {
            const Point p = (*outline)[k];
            const Point q = (*outline)[(k + 1) % outline->size()];
            const double length = std::hypot(q.x - p.x, q.y - p.y);
            if (length == 0.0) continue;
            const Point axis{-(q.y - p.y) / length, (q.x - p.x) / length};
            double lowA = 1e300;
            double highA = -1e300;
            double lowB = 1e300;
            double highB = -1e300;
            for (const Point& v : a) {
                lowA = std::min(lowA, v.x * axis.x + v.y * axis.y);
                highA = std::max(highA, v.x * axis.x + v.y * axis.y);
            }
            for (const Point& v : b) {
                lowB = std::min(lowB, v.x * axis.x + v.y * axis.y);
                highB = std::max(highB, v.x * axis.x + v.y * axis.y);
            }
            if (highA <= lowB + Hair || highB <= lowA + Hair) return false;
        }
    }
    return true;
}

std::vector<Point> InkOf(const PrintedText& text) { return {text.ink.begin(), text.ink.end()}; }

std::string Named(const PrintedText& text) {
    return "'" + text.text + "'" + (text.mark.empty() ? "" : " (cut " + text.mark + ")");
}

// A line a text may touch: its own underline and leader.
bool Own(const DrawnLine& line, const PrintedText& text) {
    if (!text.mark.empty()) return line.underline == text.mark || line.leader == text.mark;
    if (!text.label.empty()) return line.labelLeader == text.label;
    return false;
}

// Every text on every page against every other and against every line it
// does not own; every mark and label at least 2 mm high. Returns what
// meets what, one line each.
std::string Trouble(const std::vector<Page>& pages, int& marks) {
    std::string trouble;
    const auto note = [&](int page, const std::string& what) {
        if (trouble.size() < 4000) trouble += "page " + std::to_string(page + 1) + ": " + what + "\n";
    };
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
        const Page& page = pages[p];
        for (std::size_t k = 0; k < page.texts.size(); ++k) {
            const PrintedText& text = page.texts[k];
            const bool marked = !text.mark.empty() || !text.label.empty();
            marks += marked ? 1 : 0;
            if (marked && text.size < SmallestTextMillimetres)
                note(p, Named(text) + " is " + std::to_string(text.size) + " mm high");
            for (std::size_t j = k + 1; j < page.texts.size(); ++j) {
                if (Overlap(InkOf(text), InkOf(page.texts[j]))) note(p, Named(text) + " on " + Named(page.texts[j]));
            }
            if (text.picture) continue;
            for (const DrawnLine& line : page.lines) {
                if (Own(line, text)) continue;
                for (std::size_t s = 0; s + 1 < line.points.size(); ++s) {
                    if (!Overlap(InkOf(text), {line.points[s], line.points[s + 1]})) continue;
                    note(p, Named(text) + " on a line of cut '" + line.cut + "'");
                    break;
                }
            }
        }
        // A leader meets no line but its own cut's and its own tab's.
        for (const DrawnLine& leader : page.lines) {
            if (leader.leader.empty() && leader.labelLeader.empty()) continue;
            const std::vector<Point> segment{leader.points[0], leader.points[1]};
            // Shortened by a hair at the cut, which it touches.
            const Point way{segment[1].x - segment[0].x, segment[1].y - segment[0].y};
            const double length = std::hypot(way.x, way.y);
            const std::vector<Point> clear{{segment[0].x + way.x * 0.05 / length, segment[0].y + way.y * 0.05 / length},
                                           segment[1]};
            for (const DrawnLine& line : page.lines) {
                if (&line == &leader || !line.underline.empty() || line.cut == leader.cut) continue;
                for (std::size_t s = 0; s + 1 < line.points.size(); ++s) {
                    if (Overlap(clear, {line.points[s], line.points[s + 1]})) {
                        note(p, "the leader to cut " + leader.cut + " crosses a line of cut '" + line.cut + "'");
                        break;
                    }
                }
            }
        }
    }
    return trouble;
}

std::string CallName(const std::vector<std::string>& call) {
    std::string name;
    for (const std::string& part : call) name += (name.empty() ? "" : " ") + part;
    return name;
}

// Nets chosen to be hard: the big presets, small faces and notches (35,
// 57), 10's hundred and twenty small pieces whose labels stand beside them,
// on A4 and letter at the README's 30 mm and the default 50; and a small
// edge, where every mark stands beside its cut.
TEST(NetMarksTest, MarksAndLabelsOverlapNothingAndAreAtLeast2MillimetresHigh) {
    // clang-format off
    const std::vector<std::string> calls[] = {
        {"--preset", "59", "--edge-mm", "30"},
        {"--preset", "59", "--paper", "letter"},
        {"--preset", "52", "--edge-mm", "30", "--paper", "letter"},
        {"--preset", "55"},
        {"--preset", "47", "--edge-mm", "30", "--paper", "letter"},
        {"--preset", "47", "--each-kind-once"},
        {"--preset", "35", "--edge-mm", "30"},
        {"--preset", "57", "--edge-mm", "30", "--paper", "letter"},
        {"--preset", "10", "--edge-mm", "50"},
        {"--preset", "26", "--edge-mm", "5"},
    };
    // clang-format on
    for (const std::vector<std::string>& call : calls) {
        SCOPED_TRACE(CallName(call));
        ScratchFolder folder;
        std::vector<std::string> arguments = call;
        arguments.insert(arguments.end(), {"--net", "net.svg"});
        const ToolRun run = RunTool(arguments, folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        int marks = 0;
        EXPECT_EQ(Trouble(ReadPages(ReadFile(folder.Path("net.svg"))), marks), "");
        EXPECT_GT(marks, 0);
    }
}

// What a number reads as turned half round: its digits in the other order,
// each turned; empty when a digit turned is none.
std::string TurnedHalfRound(const std::string& digits) {
    const std::map<char, char> turned{{'0', '0'}, {'1', '1'}, {'6', '9'}, {'8', '8'}, {'9', '6'}};
    std::string out;
    for (auto k = digits.rbegin(); k != digits.rend(); ++k) {
        if (turned.count(*k) == 0) return "";
        out += turned.at(*k);
    }
    return out;
}

// Every cut's number is printed on its two sides and on no other, and one
// that reads as another number upside down (6 and 9, 16 and 91, 68 and 89)
// is underlined, in the SVG and in the PDF; one that reads the same (8, 69,
// 88, 101) or as no number (7) is not.
TEST(NetMarksTest, EachNumberStandsOnItsTwoSidesAndUpsideDownOnesAreUnderlined) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"--preset", "59", "--edge-mm", "30", "--net", "net.svg", "net.pdf"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadFile(folder.Path("net.svg"));
    const std::vector<Page> pages = ReadPages(svg);
    std::map<std::string, int> sides;    // by cut number: the cut's drawn sides
    std::map<std::string, int> printed;  // by printed number
    std::map<std::string, bool> underlined;
    for (const Page& page : pages) {
        for (const PrintedText& text : page.texts) {
            if (text.mark.empty()) continue;
            EXPECT_EQ(text.text, text.mark);
            ++printed[text.text];
            bool under = false;
            for (const DrawnLine& line : page.lines) under = under || line.underline == text.mark;
            underlined[text.text] = under;
        }
    }
    for (std::size_t at = svg.find("<polyline data-cut=\""); at != std::string::npos;
         at = svg.find("<polyline data-cut=\"", at + 1))
        ++sides[Attribute(svg, at, "data-cut")];
    ASSERT_FALSE(sides.empty());
    for (const auto& [number, count] : sides) {
        EXPECT_EQ(count, 2) << "cut " << number;
        EXPECT_EQ(printed[number], 2) << "cut " << number << " printed";
    }
    EXPECT_EQ(printed.size(), sides.size());
    for (const auto& [number, under] : underlined) {
        const std::string turned = TurnedHalfRound(number);
        EXPECT_EQ(under, !turned.empty() && turned != number) << number;
    }
    // The cases that matter are in this net.
    for (const char* number : {"6", "9", "16", "68", "8", "69", "88", "101", "7"})
        EXPECT_EQ(underlined.count(number), 1U) << number;
    EXPECT_TRUE(underlined.at("6"));
    EXPECT_TRUE(underlined.at("9"));
    EXPECT_FALSE(underlined.at("69"));
    EXPECT_FALSE(underlined.at("88"));

    // The PDF draws each underline where the SVG has it: a solid straight
    // stroke with the same ends.
    for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
        const std::string number = std::to_string(p + 1);
        ASSERT_EQ(RunProgram({"pdftocairo", "-svg", "-f", number, "-l", number, "net.pdf", "page.svg"}, folder.Path(""))
                      .exitCode,
                  0);
        const std::string drawn = ReadFile(folder.Path("page.svg"));
        std::vector<std::array<Point, 2>> segments;
        for (std::size_t at = drawn.find("<path "); at != std::string::npos; at = drawn.find("<path ", at + 1)) {
            const std::string style = Attribute(drawn, at, "style");
            const bool stroked = style.find("stroke:rgb") != std::string::npos;
            const bool dashed = style.find("stroke-dasharray:") != std::string::npos &&
                                style.find("stroke-dasharray:none") == std::string::npos;
            if (!stroked || dashed) continue;
            const std::vector<double> n = NumbersIn(Attribute(drawn, at, "d"));
            if (n.size() != 4) continue;
            segments.push_back({Point{n[0] * MillimetresPerPoint, n[1] * MillimetresPerPoint},
                                Point{n[2] * MillimetresPerPoint, n[3] * MillimetresPerPoint}});
        }
        int seen = 0;
        for (const DrawnLine& line : pages[p].lines) {
            if (line.underline.empty()) continue;
            ++seen;
            bool found = false;
            for (const std::array<Point, 2>& s : segments) {
                const auto near = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.05; };
                found = found || (near(s[0], line.points[0]) && near(s[1], line.points[1])) ||
                        (near(s[1], line.points[0]) && near(s[0], line.points[1]));
            }
            EXPECT_TRUE(found) << "page " << p + 1 << ": the PDF lacks the underline of " << line.underline;
        }
        if (p == 0) {
            EXPECT_GT(seen, 0);
        }
    }
}

}  // namespace
}  // namespace printed_marks
