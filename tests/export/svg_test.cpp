// The stellation diagram: well-formed SVG, every region of the face plane
// outlined and labelled, the selected ones filled, drawn to scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class SvgExportTest : public ::testing::Test {
protected:
    std::string Diagram(const std::vector<std::string>& arguments) {
        const ToolRun run = RunTool(arguments, folder.Path(""));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ReadFile(folder.Path(arguments.back()));
    }
    ScratchFolder folder;
};

TEST_F(SvgExportTest, EveryRegionIsOutlinedAndLabelledAndTheSelectedAreFilled) {
    ASSERT_NE(RunProgram({"xmllint", "--version"}).exitCode, NotFound) << "xmllint is not installed (scripts/setup)";
    const struct {
        std::vector<std::string> arguments;
        int filled;
    } cases[] = {
        {{"--preset", "24", "d.svg"}, 8 * 3},        // 4r 4l 6r 6l 9r 9l 10r 10l, three copies each
        {{"--tiles", "0,1", "d.svg"}, 1 + 3},        // the face itself once, tile 1 three times
        {{"--preset", "8", "--face", "0", "d.svg"}, 3 * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const std::string svg = Diagram(c.arguments);
        const ToolRun lint = RunProgram({"xmllint", "--noout", folder.Path("d.svg")});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        EXPECT_EQ(Occurrences(svg, "<polygon "), 67);
        EXPECT_EQ(Occurrences(svg, "<text "), 67);
        EXPECT_EQ(Occurrences(svg, "fill=\"none\""), 67 - c.filled);
        EXPECT_EQ(Occurrences(svg, "data-tile=\"14\""), 3);
        EXPECT_EQ(Occurrences(svg, "data-tile=\"0\""), 1);
    }
    // The default plane is face 13, filled in its orange; face 0 is white.
    EXPECT_EQ(Occurrences(Diagram({"--preset", "24", "d.svg"}), "fill=\"#ff8000\""), 24);
    EXPECT_EQ(Occurrences(Diagram({"--preset", "24", "--face", "0", "d.svg"}), "fill=\"#ffffff\""), 24);
}

// The face itself is an equilateral triangle whose sides are the
// icosahedron's edge: --edge-mm long, in a drawing measured in millimetres.
TEST_F(SvgExportTest, EdgeOfTheFaceIsTheGivenLengthInMillimetres) {
    for (const double edge : {50.0, 30.0, 12.5}) {
        SCOPED_TRACE(edge);
        const std::string svg = Diagram({"--preset", "1", "--edge-mm", std::to_string(edge), "d.svg"});
        EXPECT_NE(svg.find("width=\""), std::string::npos);
        EXPECT_NE(svg.find("mm\" height=\""), std::string::npos);
        const std::size_t face = svg.find("data-tile=\"0\"");
        ASSERT_NE(face, std::string::npos);
        const std::size_t points = svg.find("points=\"", face) + 8;
        std::vector<double> xy;
        const char* at = svg.c_str() + points;
        for (int i = 0; i < 6; ++i) {
            char* end = nullptr;
            xy.push_back(std::strtod(at, &end));
            at = end + 1;  // past the comma or the space
        }
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t next = (k + 1) % 3;
            EXPECT_NEAR(std::hypot(xy[2 * next] - xy[2 * k], xy[2 * next + 1] - xy[2 * k + 1]), edge, 0.002);
        }
    }
}

}  // namespace
