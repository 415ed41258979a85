// The net for paper models, proved from the SVG alone: folded back along
// its folds by the stated angles and glued along its numbered cuts it is
// the mesh the same call exports, every face in place; its faces' areas,
// copies counted, add up to the surface's; and nothing on a page overlaps
// anything else or leaves the printable area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/export/net_checks.h"
#include "tests/export/net_reading.h"
#include "tests/export/tool_run.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

double RunLength(const SvgEdge& edge) {
    return std::hypot(edge.points.back().x - edge.points.front().x, edge.points.back().y - edge.points.front().y);
}

// ---- The table -------------------------------------------------------------

struct NetCase {
    const char* name;
    std::vector<std::string> selection;
    double edgeMillimetres;
};

const NetCase Cases[] = {
    {"1: A", {"--preset", "1"}, 50.0},
    {"3: C", {"--preset", "3"}, 50.0},
    {"8: H", {"--preset", "8", "--edge-mm", "30"}, 30.0},
    {"26: Ef1g1 on letter", {"--preset", "26", "--paper", "letter"}, 50.0},
    {"47: Ef1r", {"--preset", "47"}, 50.0},
    {"47l: Ef1l on A3", {"--preset", "47l", "--paper", "a3", "--edge-mm", "70"}, 70.0},
    {"20 pieces touching at edges", {"--tiles", "3,5r,5l", "--edge-mm", "40"}, 40.0},
};

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

TEST(NetTest, EveryPieceFoldsBackIntoTheMesh) {
    const double unitEdge = std::sqrt(5.0) - 1.0;  // the icosahedron's edge in model units
    for (const NetCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ToolRun run =
            RunTool(With(c.selection, {"--all-copies", "--net", "all.svg", "mesh.off"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SvgNet net = ReadNet(ReadFile(folder.Path("all.svg")));
        const NetMesh mesh = ReadNetMesh(ReadFile(folder.Path("mesh.off")));
        ASSERT_FALSE(net.faces.empty());
        EXPECT_NEAR(net.millimetresPerUnit, c.edgeMillimetres / unitEdge, 1e-9);
        EXPECT_EQ(FacesAgainstMesh(net, mesh), "");
        std::string trouble;
        const double error = RefoldError(net, mesh, trouble);
        EXPECT_EQ(trouble, "");
        EXPECT_LT(error, 1e-6 * unitEdge);
        EXPECT_EQ(Overlaps(net), "");
        std::set<int> pieces;
        for (const SvgFace& face : net.faces) pieces.insert(face.piece);
        EXPECT_EQ(static_cast<int>(pieces.size()), net.pieces);
        // Each fold drawn as the legend says for its angle.
        ASSERT_EQ(net.legendDashes.size(), 3U);
        EXPECT_EQ(net.legendDashes.at("cut"), "");
        EXPECT_NE(net.legendDashes.at("mountain fold"), "");
        EXPECT_NE(net.legendDashes.at("valley fold"), "");
        EXPECT_NE(net.legendDashes.at("mountain fold"), net.legendDashes.at("valley fold"));
        for (const SvgEdge& edge : net.edges) {
            if (!edge.fold) continue;
            const char* kind = edge.dihedral < 180.0 - 1e-6   ? "mountain fold"
                               : edge.dihedral > 180.0 + 1e-6 ? "valley fold"
                                                              : nullptr;
            EXPECT_EQ(edge.dashes, kind == nullptr ? "none" : net.legendDashes.at(kind)) << edge.dihedral;
        }
    }
}

// By default every piece to cut is drawn, packed onto the pages: each kind
// as many times as the template drawing (--each-kind-once) counts it, each
// copy labelled once, 1 to N; nothing overlaps or leaves the printable area
// (the fold-back test above reads the same files); and the call reports
// the sheets it takes.
TEST(NetTest, EveryCopyIsDrawnAsOftenAsItsKindCounts) {
    // A label is the caption, a dot and the kind with its count, or where
    // a piece has no room for that, the kind and count alone.
    const std::regex copyLabel("(?:\u00b7 |>)([A-Z]+) ([0-9]+)/([0-9]+)<");
    const std::regex kindLabel("(?:\u00b7 |>)([A-Z]+) \u00d7([0-9]+)( \\+ \u00d7([0-9]+) mirrored)?<");
    for (const NetCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ToolRun all = RunTool(With(c.selection, {"--net", "all.svg"}), folder.Path(""));
        ASSERT_EQ(all.exitCode, 0) << all.err;
        const ToolRun kinds = RunTool(With(c.selection, {"--each-kind-once", "--net", "kinds.svg"}), folder.Path(""));
        ASSERT_EQ(kinds.exitCode, 0) << kinds.err;
        const std::string allSvg = ReadFile(folder.Path("all.svg"));
        const std::string kindsSvg = ReadFile(folder.Path("kinds.svg"));
        std::map<std::string, int> counted;
        for (std::sregex_iterator it(kindsSvg.begin(), kindsSvg.end(), kindLabel), end; it != end; ++it) {
            counted[(*it)[1]] = std::stoi((*it)[2]) + ((*it)[4].matched ? std::stoi((*it)[4]) : 0);
        }
        std::map<std::string, std::set<int>> drawn;
        for (std::sregex_iterator it(allSvg.begin(), allSvg.end(), copyLabel), end; it != end; ++it) {
            EXPECT_EQ(std::stoi((*it)[3]), counted[(*it)[1]]) << "kind " << (*it)[1];
            EXPECT_TRUE(drawn[(*it)[1]].insert(std::stoi((*it)[2])).second) << "kind " << (*it)[1] << " copy " << (*it)[2];
        }
        ASSERT_FALSE(counted.empty());
        for (const auto& [kind, copies] : counted) {
            ASSERT_EQ(static_cast<int>(drawn[kind].size()), copies) << "kind " << kind;
            EXPECT_EQ(*drawn[kind].begin(), 1);
            EXPECT_EQ(*drawn[kind].rbegin(), copies);
        }
        const SvgNet net = ReadNet(allSvg);
        EXPECT_EQ(Overlaps(net), "");
        const std::size_t pages = net.printable.size();
        const std::regex report("net of '[^']*': " + std::to_string(pages) + " (A4|A3|letter) sheets?, the pieces covering [0-9]+ % of their printable area\n");
        EXPECT_TRUE(std::regex_match(all.out, report)) << all.out;
    }
}

// Page 1 shows the solid to build, each kind's letter on its faces, with no
// piece drawn over the picture.
TEST(NetTest, PageOneShowsTheSolidWithEachKindsLetter) {
    const std::regex kindLabel("(?:\u00b7 |>)([A-Z]+) \u00d7");
    for (const NetCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        ASSERT_EQ(RunTool(With(c.selection, {"--each-kind-once", "--net", "kinds.svg"}), folder.Path("")).exitCode, 0);
        const std::string svg = ReadFile(folder.Path("kinds.svg"));
        std::set<std::string> kinds;
        for (std::sregex_iterator it(svg.begin(), svg.end(), kindLabel), end; it != end; ++it) kinds.insert((*it)[1]);
        const std::size_t picture = svg.find("<g data-assembly=\"1\"");
        ASSERT_NE(picture, std::string::npos);
        ASSERT_LT(picture, svg.find("data-page=\"2\""));
        const std::size_t end = svg.find("</g>\n</g>", picture);
        std::set<std::string> shown;
        double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
        int faces = 0;
        for (std::size_t at = svg.find('<', picture); at < end; at = svg.find('<', at + 1)) {
            if (svg.compare(at, 9, "<polygon ") == 0) {
                ++faces;
                std::istringstream points(Attribute(svg, at, "points"));
                double x = 0.0;
                double y = 0.0;
                char comma = 0;
                while (points >> x >> comma >> y) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            const std::string kind = Attribute(svg, at, "data-kind");
            if (!kind.empty()) shown.insert(kind);
        }
        EXPECT_GT(faces, 3);
        EXPECT_EQ(shown, kinds);
        // The pieces on page 1 keep off the picture.
        const SvgNet net = ReadNet(svg);
        for (std::size_t f = 0; f < net.faces.size(); ++f) {
            if (net.pageOfFace[f] != 0) continue;
            for (const P2& p : net.faces[f].corners) {
                EXPECT_FALSE(p.x > left && p.x < right && -p.y > top && -p.y < bottom)
                    << "face " << net.faces[f].id << " lies in the picture of the solid";
            }
        }
    }
}

TEST(NetTest, EachKindDrawnOnceWithItsCopiesCoversTheSurface) {
    for (const NetCase& c : Cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ToolRun run =
            RunTool(With(c.selection, {"--each-kind-once", "--net", "kinds.svg", "mesh.off"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SvgNet net = ReadNet(ReadFile(folder.Path("kinds.svg")));
        const NetMesh mesh = ReadNetMesh(ReadFile(folder.Path("mesh.off")));
        const double scale = net.millimetresPerUnit;
        double paper = 0.0;
        std::map<int, int> copiesOfPiece;
        for (const SvgFace& face : net.faces) {
            paper += SignedArea(face.corners) * face.copies;
            copiesOfPiece[face.piece] = face.copies;
        }
        EXPECT_NEAR(paper, MeshArea(mesh) * scale * scale, 1e-6 * paper);
        EXPECT_NEAR(net.area, MeshArea(mesh) * scale * scale, 1e-6 * paper);
        int pieces = 0;
        for (const auto& entry : copiesOfPiece) pieces += entry.second;
        EXPECT_EQ(static_cast<int>(copiesOfPiece.size()), net.kinds);
        EXPECT_EQ(pieces, net.pieces);
        EXPECT_EQ(Overlaps(net), "");
        // A number stands for symmetric cuts, all of one length and angle.
        std::map<int, std::vector<const SvgEdge*>> sides;
        for (const SvgEdge& edge : net.edges) {
            if (!edge.fold) sides[edge.number].push_back(&edge);
        }
        for (const auto& [number, list] : sides) {
            for (const SvgEdge* side : list) {
                EXPECT_NEAR(RunLength(*side), RunLength(*list[0]), 1e-6) << "cut " << number;
                EXPECT_NEAR(side->dihedral, list[0]->dihedral, 1e-6) << "cut " << number;
            }
        }
        EXPECT_FALSE(sides.empty());
    }
}

// The pixel at a point of the page (millimetres, y up) in a picture of it
// at 10 pixels a millimetre.
std::uint32_t PixelAt(const PngPicture& picture, P2 p) {
    const int x = static_cast<int>(p.x * 10.0);
    const int y = static_cast<int>(-p.y * 10.0);
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0xFFFFFFFFU;
    return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
}

bool NearColour(std::uint32_t pixel, const std::string& hex) {
    const std::uint32_t want = static_cast<std::uint32_t>(std::strtoul(hex.c_str() + 1, nullptr, 16));
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((want >> shift) & 0xFF);
        if (std::abs(a - b) > 4) return false;
    }
    return true;
}

bool Dark(std::uint32_t pixel) {
    return (pixel & 0xFF) < 96 && ((pixel >> 8) & 0xFF) < 96 && ((pixel >> 16) & 0xFF) < 96;
}

// A point well inside the face, away from every text on its page: the
// centre of the roomiest of its triangles; false when none is roomy enough.
bool InsidePoint(const SvgFace& face, const SvgNet& net, int page, P2& point) {
    double best = 1.5;  // millimetres from the nearest side, at least
    bool found = false;
    for (const Triangle& t : Triangles(face.corners)) {
        const P2 centre{(t[0].x + t[1].x + t[2].x) / 3.0, (t[0].y + t[1].y + t[2].y) / 3.0};
        double room = 1e300;
        for (std::size_t k = 0; k < face.corners.size(); ++k) {
            const P2 a = face.corners[k];
            const P2 b = face.corners[(k + 1) % face.corners.size()];
            room = std::min(room, std::fabs(Cross2(a, b, centre)) / std::hypot(b.x - a.x, b.y - a.y));
        }
        for (std::size_t k = 0; k < net.texts.size(); ++k) {
            const double away = std::hypot(net.texts[k].at.x - centre.x, net.texts[k].at.y - centre.y);
            if (net.pageOfText[k] == page && away < net.texts[k].reach) room = 0.0;
        }
        if (room > best) {
            best = room;
            point = centre;
            found = true;
        }
    }
    return found;
}

TEST(NetTest, ThePdfPrintsTheSvgsPagesToScale) {
    ScratchFolder folder;
    const ToolRun run = RunTool(
        {"--preset", "26", "--edge-mm", "30", "--paper", "letter", "net.pdf", "--net", "net.svg"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = ReadFile(folder.Path("net.svg"));
    const SvgNet net = ReadNet(svg);
    const int pages = std::atoi(Attribute(svg, svg.find("<svg "), "data-pages").c_str());
    // 254 dots an inch: 10 pixels a millimetre.
    ASSERT_EQ(RunProgram({"pdftoppm", "-r", "254", "-png", "net.pdf", "page"}, folder.Path("")).exitCode, 0);
    const ToolRun text = RunProgram({"pdftotext", "-layout", "net.pdf", "-"}, folder.Path(""));
    EXPECT_NE(text.out.find("mountain fold"), std::string::npos);
    EXPECT_NE(text.out.find("valley fold"), std::string::npos);
    int checked = 0;
    for (int page = 0; page < pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        PngPicture picture;
        ASSERT_TRUE(ReadPng(folder.Path("page-" + std::to_string(page + 1) + ".png"), picture));
        EXPECT_NEAR(picture.width, 2159, 1);  // letter, 215.9 x 279.4 mm
        EXPECT_NEAR(picture.height, 2794, 1);
        // The SVG's pages lie one under another: this one's top is its rect's.
        const double top = net.printable[page].top + 10.0;
        for (std::size_t k = 0; k < net.faces.size(); ++k) {
            P2 inside{};
            if (net.pageOfFace[k] != page || !InsidePoint(net.faces[k], net, page, inside)) continue;
            ++checked;
            EXPECT_TRUE(NearColour(PixelAt(picture, {inside.x, inside.y - top}), net.faces[k].fill))
                << "face " << net.faces[k].id << " at " << inside.x << ", " << -(inside.y - top);
        }
        // The scale bar, 50 mm long, and nothing just beyond it.
        const double y = net.scaleBarFrom.y;
        for (double x = net.scaleBarFrom.x + 0.5; x < net.scaleBarTo.x - 0.5; x += 1.0) {
            EXPECT_TRUE(Dark(PixelAt(picture, {x, y}))) << "scale bar at " << x;
        }
        EXPECT_FALSE(Dark(PixelAt(picture, {net.scaleBarTo.x + 1.0, y})));
        EXPECT_NEAR(net.scaleBarTo.x - net.scaleBarFrom.x, 50.0, 1e-9);
    }
    EXPECT_GE(checked, static_cast<int>(net.faces.size()) / 2);
    EXPECT_EQ(Occurrences(text.out, "50 mm"), pages);
}

TEST(NetTest, AFaceTooLargeForThePaperNamesTheLargestEdgeThatFits) {
    ScratchFolder folder;
    const ToolRun refused = RunTool({"--preset", "8", "--net", "h.svg"}, folder.Path(""));
    EXPECT_EQ(refused.exitCode, 2);
    const std::string says = "give --edge-mm ";
    const std::size_t at = refused.err.find(says);
    ASSERT_NE(at, std::string::npos) << refused.err;
    const double largest = std::strtod(refused.err.c_str() + at + says.size(), nullptr);
    EXPECT_GT(largest, 10.0);
    EXPECT_LT(largest, 50.0);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
    // The edge named fits, and a tenth of a millimetre more does not.
    char edge[32];
    std::snprintf(edge, sizeof edge, "%.1f", largest);
    EXPECT_EQ(RunTool({"--preset", "8", "--edge-mm", edge, "--net", "h.svg"}, folder.Path("")).exitCode, 0);
    std::snprintf(edge, sizeof edge, "%.1f", largest + 0.1);
    EXPECT_EQ(RunTool({"--preset", "8", "--edge-mm", edge, "--net", "h.svg"}, folder.Path("")).exitCode, 2);
    // On larger paper the default edge fits.
    EXPECT_EQ(RunTool({"--preset", "8", "--paper", "a3", "--net", "h.svg"}, folder.Path("")).exitCode, 0);
}

// The 60 presets' names, as --list gives them.
std::vector<std::string> PresetNames() {
    const ToolRun list = RunTool({"--list"}, ".");
    std::vector<std::string> names;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find_first_of(": ")));
    return names;
}

// Every cut of every preset, and of a selection of several closed parts,
// has a glue tab on one side or both, or is named on its page and in the
// warning as having none; and tabs glued under one face leave each other
// room there.
TEST(NetTest, EveryCutHasATabOrIsNamedAndNoTabsOverlapUnderAFace) {
    std::vector<std::vector<std::string>> selections;
    for (const std::string& name : PresetNames()) {
        // H's faces fit A4 only smaller than the default.
        selections.push_back(name == "8" ? std::vector<std::string>{"--preset", name, "--edge-mm", "40"}
                                         : std::vector<std::string>{"--preset", name});
    }
    ASSERT_EQ(selections.size(), 60U);
    selections.push_back({"--tiles", "3,5r,5l", "--edge-mm", "40"});
    ScratchFolder folder;
    int named = 0;
    for (const std::vector<std::string>& selection : selections) {
        SCOPED_TRACE(selection[1]);
        const ToolRun run = RunTool(With(selection, {"--all-copies", "--net", "net.svg"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SvgNet net = ReadNet(ReadFile(folder.Path("net.svg")));
        ASSERT_FALSE(net.edges.empty());
        const std::vector<int> untabbed = UntabbedCuts(net);
        EXPECT_EQ(CutsNamedUntabbed(net), untabbed);
        for (const int cut : untabbed) {
            EXPECT_NE(run.err.find(std::to_string(cut)), std::string::npos) << "cut " << cut << ": " << run.err;
        }
        EXPECT_EQ(run.err.find("no glue tab fits") != std::string::npos, !untabbed.empty()) << run.err;
        named += static_cast<int>(untabbed.size());
        EXPECT_EQ(TabsOverlappingUnderAFace(net), "");
        EXPECT_EQ(Overlaps(net), "");
    }
    // Only where no tab of any useful size fits: a few cuts in all.
    EXPECT_LT(named, 40);
}

// Where no tab fits, the cuts are named on the page, in the SVG and the PDF,
// and in a warning; where neither side of a cut takes a whole tab, each
// takes half of one, along its own half of the cut.
TEST(NetTest, UntabbedCutsAreNamedAndHalfTabsShareTheirCut) {
    struct Case {
        const char* name;
        std::vector<std::string> call;
        bool untabbed;  // some cut is left without a tab
        bool halves;    // some cut has half a tab on each side
    };
    const Case cases[] = {
        {"24: named untabbed", {"--preset", "24"}, true, false},
        {"24: named untabbed, each kind once", {"--preset", "24", "--each-kind-once"}, true, false},
        {"17: halves where neither side takes a whole tab", {"--preset", "17", "--each-kind-once"}, false, true},
        {"31: halves", {"--preset", "31", "--each-kind-once"}, false, true},
        {"49: whole tabs", {"--preset", "49"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const ToolRun run = RunTool(With(c.call, {"--net", "net.svg", "net.pdf"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const SvgNet net = ReadNet(ReadFile(folder.Path("net.svg")));
        const std::vector<int> untabbed = UntabbedCuts(net);
        EXPECT_EQ(!untabbed.empty(), c.untabbed);
        EXPECT_EQ(CutsNamedUntabbed(net), untabbed);
        const ToolRun text = RunProgram({"pdftotext", "net.pdf", "-"}, folder.Path(""));
        for (const int cut : untabbed) {
            const std::string number = std::to_string(cut);
            EXPECT_NE(run.err.find(" " + number), std::string::npos) << run.err;
            EXPECT_NE(text.out.find("No glue tab fits cut"), std::string::npos);
        }
        // Halves: every side of the cut tabbed, each tab's foot at most half
        // its side's run.
        std::map<int, int> halvesOfCut;
        std::map<int, int> sidesOfCut;
        for (const SvgEdge& edge : net.edges) {
            if (edge.fold) continue;
            ++sidesOfCut[edge.number];
            const P2 start = edge.points.front();
            for (const SvgTab& tab : net.tabs) {
                if (tab.number != edge.number || tab.face != edge.faces[0]) continue;
                const double from = std::hypot(tab.corners.front().x - start.x, tab.corners.front().y - start.y);
                const double to = std::hypot(tab.corners.back().x - start.x, tab.corners.back().y - start.y);
                if (from < to && to - from <= RunLength(edge) / 2.0 + 1e-6) {
                    EXPECT_TRUE(edge.tabbed);
                    ++halvesOfCut[edge.number];
                }
            }
        }
        int halved = 0;
        for (const auto& [number, halves] : halvesOfCut) halved += halves == sidesOfCut[number] ? 1 : 0;
        EXPECT_EQ(halved > 0, c.halves);
    }
}

}  // namespace

// The two hands of a chiral stellation are cut alike: 47l's net is 47's
// drawn mirrored, face for face, not another cutting of the same surface.
TEST(NetTest, TheTwoHandsOfAChiralStellationGiveMirroredNets) {
    ScratchFolder folder;
    for (const std::vector<std::string>& call :
         {std::vector<std::string>{"--preset", "47", "--net", "right.svg"},
          std::vector<std::string>{"--preset", "47l", "--net", "left.svg"},
          std::vector<std::string>{"--preset", "47", "--mirror", "--net", "mirrored.svg"},
          std::vector<std::string>{"--preset", "47", "--all-copies", "--net", "right-all.svg"},
          std::vector<std::string>{"--preset", "47", "--mirror", "--all-copies", "--net", "mirrored-all.svg"},
          // Cut classes whose two sides tie, with a face on both.
          std::vector<std::string>{"--preset", "49", "--net", "49.svg"},
          std::vector<std::string>{"--preset", "49", "--mirror", "--net", "49-mirrored.svg"},
          std::vector<std::string>{"--preset", "46", "--all-copies", "--net", "46.svg"},
          std::vector<std::string>{"--preset", "46", "--mirror", "--all-copies", "--net", "46-mirrored.svg"}}) {
        const ToolRun run = RunTool(With(call, {"--edge-mm", "30"}), folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const SvgNet right = ReadNet(ReadFile(folder.Path("right.svg")));
    const SvgNet left = ReadNet(ReadFile(folder.Path("left.svg")));
    const SvgNet mirrored = ReadNet(ReadFile(folder.Path("mirrored.svg")));
    EXPECT_EQ(left.kinds, right.kinds);
    EXPECT_EQ(left.pieces, right.pieces);
    EXPECT_EQ(left.printable.size(), right.printable.size());
    // 47l's faces and edges are those of 47 mirrored (only the captions, and
    // so the labels' room, differ), ...
    ASSERT_EQ(left.faces.size(), mirrored.faces.size());
    for (std::size_t k = 0; k < left.faces.size(); ++k) {
        const SvgFace& a = left.faces[k];
        const SvgFace& b = mirrored.faces[k];
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.piece, b.piece);
        EXPECT_EQ(a.copies, b.copies);
        ASSERT_EQ(a.corners.size(), b.corners.size()) << "face " << a.id;
        for (std::size_t c = 0; c < a.corners.size(); ++c) {
            EXPECT_NEAR(a.corners[c].x, b.corners[c].x, 1e-9) << "face " << a.id;
            EXPECT_NEAR(a.corners[c].y, b.corners[c].y, 1e-9) << "face " << a.id;
        }
    }
    ASSERT_EQ(left.edges.size(), mirrored.edges.size());
    for (std::size_t k = 0; k < left.edges.size(); ++k) {
        EXPECT_EQ(left.edges[k].fold, mirrored.edges[k].fold);
        EXPECT_EQ(left.edges[k].number, mirrored.edges[k].number);
        EXPECT_NEAR(left.edges[k].dihedral, mirrored.edges[k].dihedral, 1e-9);
    }
    // ... and 47 mirrored has 47's faces, each the same shape turned over:
    // the same area and sides, the sides met in the opposite turn. (The
    // pieces turned over pack otherwise onto the pages, so the faces are
    // matched by their numbers, not their order.)
    ASSERT_EQ(right.faces.size(), mirrored.faces.size());
    std::map<int, const SvgFace*> rightById;
    for (const SvgFace& face : right.faces) rightById[face.id] = &face;
    const auto sides = [](const SvgFace& face) {
        std::vector<long> lengths;
        for (std::size_t c = 0; c < face.corners.size(); ++c) {
            const P2& p = face.corners[c];
            const P2& q = face.corners[(c + 1) % face.corners.size()];
            lengths.push_back(std::lround(std::hypot(q.x - p.x, q.y - p.y) * 1e6));
        }
        return lengths;
    };
    for (const SvgFace& b : mirrored.faces) {
        ASSERT_EQ(rightById.count(b.id), 1U) << "face " << b.id << " of 47 mirrored is not one of 47's";
        const SvgFace& a = *rightById[b.id];
        EXPECT_NEAR(SignedArea(a.corners), SignedArea(b.corners), 1e-6) << "face " << a.id;
        std::vector<long> turned = sides(b);
        std::reverse(turned.begin(), turned.end());
        std::vector<long> own = sides(a);
        // The same cycle of sides read backwards, from any start.
        bool found = false;
        for (std::size_t start = 0; start < own.size() && !found; ++start) {
            std::rotate(own.begin(), own.begin() + 1, own.end());
            found = own == turned;
        }
        EXPECT_TRUE(found) << "face " << a.id << " is not 47's face mirrored";
    }
    // The tabs too: 47l's are those of 47 mirrored, and 47's, turned over,
    // hang from the same faces with the same shapes, drawn once per kind and
    // with every copy.
    ASSERT_EQ(left.tabs.size(), mirrored.tabs.size());
    for (std::size_t k = 0; k < left.tabs.size(); ++k) {
        EXPECT_EQ(left.tabs[k].face, mirrored.tabs[k].face);
        ASSERT_EQ(left.tabs[k].corners.size(), mirrored.tabs[k].corners.size());
        for (std::size_t c = 0; c < left.tabs[k].corners.size(); ++c) {
            EXPECT_NEAR(left.tabs[k].corners[c].x, mirrored.tabs[k].corners[c].x, 1e-9);
            EXPECT_NEAR(left.tabs[k].corners[c].y, mirrored.tabs[k].corners[c].y, 1e-9);
        }
    }
    for (const auto& [one, other] : {std::pair<std::string, std::string>{"right.svg", "mirrored.svg"},
                                     std::pair<std::string, std::string>{"right-all.svg", "mirrored-all.svg"},
                                     std::pair<std::string, std::string>{"49.svg", "49-mirrored.svg"},
                                     std::pair<std::string, std::string>{"46.svg", "46-mirrored.svg"}}) {
        SCOPED_TRACE(one);
        const SvgNet a = ReadNet(ReadFile(folder.Path(one)));
        const SvgNet b = ReadNet(ReadFile(folder.Path(other)));
        EXPECT_EQ(UntabbedCuts(a).size(), UntabbedCuts(b).size());
        ASSERT_EQ(a.tabs.size(), b.tabs.size());
        // Per face, the tabs hanging from it by area (to a micrometre squared).
        const auto tabsByFace = [](const SvgNet& net) {
            std::map<int, std::vector<long>> areas;
            for (const SvgTab& tab : net.tabs) areas[tab.face].push_back(std::lround(SignedArea(tab.corners) * 1e6));
            for (auto& entry : areas) std::sort(entry.second.begin(), entry.second.end());
            return areas;
        };
        EXPECT_EQ(tabsByFace(a), tabsByFace(b));
    }
}
