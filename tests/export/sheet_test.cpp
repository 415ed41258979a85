// Framing: without --distance each cell of the sheet shows its whole solid
// filling the cell, the small ones as large as the large; --distance gives
// every cell that one distance; --fit frames a single picture the same way.
// Solid pixels are told from the background by its colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

namespace {

constexpr std::uint32_t Background = 0x404040;  // the start background, 25 per cent grey
constexpr int SheetColumns = 10;
constexpr int SheetRows = 6;

// The presets on the sheet by their numbers, in its order.
const std::vector<std::string>& PresetNumbers() {
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> all;
        for (int k = 1; k <= 59; ++k) all.push_back(std::to_string(k));
        all.emplace_back("47l");
        return all;
    }();
    return numbers;
}

int CellOf(const std::string& number) {
    const auto& numbers = PresetNumbers();
    return static_cast<int>(std::find(numbers.begin(), numbers.end(), number) - numbers.begin());
}

// Where one picture lies in a PNG: the whole file, or a cell of the sheet.
struct Area {
    int left;
    int top;
    int width;
    int height;
};

Area SheetCell(const PngPicture& sheet, int cell, int width, int height) {
    return {(cell % SheetColumns) * width, (cell / SheetColumns) * (sheet.height / SheetRows), width, height};
}

std::uint32_t PixelAt(const PngPicture& picture, const Area& area, int x, int y) {
    return picture.pixels[static_cast<std::size_t>(area.top + y) * picture.width + area.left + x];
}

// The smallest box around the solid's pixels, in the area's own pixels.
struct SolidBox {
    int pixels = 0;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
};

SolidBox SolidBoxIn(const PngPicture& picture, const Area& area) {
    SolidBox box;
    box.left = area.width;
    box.top = area.height;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            if (PixelAt(picture, area, x, y) == Background) continue;
            ++box.pixels;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The solid is whole: no pixel of it on the area's border, where the
// picture would cut it off.
SolidBox ExpectWhole(const PngPicture& picture, const Area& area) {
    const SolidBox box = SolidBoxIn(picture, area);
    EXPECT_GT(box.pixels, 0);
    EXPECT_GT(box.left, 0);
    EXPECT_GT(box.top, 0);
    EXPECT_LT(box.right, area.width - 1);
    EXPECT_LT(box.bottom, area.height - 1);
    return box;
}

// Whole, and filling at least half the area's width or height.
void ExpectFramed(const PngPicture& picture, const Area& area) {
    const SolidBox box = ExpectWhole(picture, area);
    const bool wideEnough = 2 * (box.right - box.left + 1) >= area.width;
    const bool highEnough = 2 * (box.bottom - box.top + 1) >= area.height;
    EXPECT_TRUE(wideEnough || highEnough) << "the solid spans " << box.right - box.left + 1 << "x"
                                          << box.bottom - box.top + 1 << " of " << area.width << "x" << area.height;
}

int CountDifferent(const PngPicture& a, const Area& inA, const PngPicture& b, const Area& inB) {
    int different = 0;
    for (int y = 0; y < inA.height; ++y) {
        for (int x = 0; x < inA.width; ++x) different += PixelAt(a, inA, x, y) != PixelAt(b, inB, x, y) ? 1 : 0;
    }
    return different;
}

Area Whole(const PngPicture& picture) { return {0, 0, picture.width, picture.height}; }

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class SheetTest : public testing::Test {
protected:
    PngPicture Export(const std::vector<std::string>& arguments) {
        const ToolRun run = RunTool(arguments, folder.Path(""));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        PngPicture picture;
        EXPECT_TRUE(ReadPng(folder.Path(arguments.back()), picture)) << arguments.back();
        return picture;
    }

    ScratchFolder folder;
};

// Small cells keep the runs short; wide and tall cells and other view
// angles show the framing follows the picture's aspect and the camera.
struct SheetCase {
    int cellWidth;
    int cellHeight;
    std::vector<std::string> view;
};

const SheetCase SheetCases[] = {
    {64, 64, {}},
    {96, 48, {"--latitude", "30", "--longitude", "-45"}},
    {48, 96, {"--roll", "30"}},
    {64, 64, {"--mirror", "--pitch", "5", "--yaw", "-4"}},
};

std::string SizeOf(const SheetCase& sheet) {
    return std::to_string(sheet.cellWidth) + "x" + std::to_string(sheet.cellHeight);
}

// Every cell, among them the smallest solid (1: A), middle ones (15: e2,
// 6: F) and the largest (8: H), which the start distance cuts off.
TEST_F(SheetTest, EveryCellShowsItsWholeSolidFillingTheCell) {
    for (const SheetCase& sheetCase : SheetCases) {
        SCOPED_TRACE(SizeOf(sheetCase));
        const PngPicture sheet =
            Export(Joined({"--size", SizeOf(sheetCase)}, Joined(sheetCase.view, {"--sheet", "s.png"})));
        ASSERT_EQ(sheet.width, SheetColumns * sheetCase.cellWidth);
        for (const std::string& number : PresetNumbers()) {
            SCOPED_TRACE(number);
            ExpectFramed(sheet, SheetCell(sheet, CellOf(number), sheetCase.cellWidth, sheetCase.cellHeight));
        }
    }
}

// The same calls without framing: the largest solid is cut off at the
// border, the smallest does not fill half the cell; so the check above can
// tell a framed cell from one that is not.
TEST_F(SheetTest, WithoutFramingTheCheckFails) {
    const PngPicture large = Export({"--preset", "8", "--size", "64x64", "h.png"});
    const SolidBox largeBox = SolidBoxIn(large, Whole(large));
    EXPECT_TRUE(largeBox.left == 0 || largeBox.right == 63 || largeBox.top == 0 || largeBox.bottom == 63);
    const PngPicture small = Export({"--preset", "1", "--distance", "260", "--size", "64x64", "a.png"});
    const SolidBox smallBox = SolidBoxIn(small, Whole(small));
    EXPECT_GT(smallBox.pixels, 0);
    EXPECT_LT(2 * (smallBox.right - smallBox.left + 1), 64);
    EXPECT_LT(2 * (smallBox.bottom - smallBox.top + 1), 64);
}

// With --distance every cell is the preset's own picture from that distance,
// which is not the distance that frames any of these.
TEST_F(SheetTest, DistanceGivesEveryCellThatDistance) {
    const PngPicture sheet = Export({"--size", "64x64", "--distance", "400", "--sheet", "s.png"});
    const PngPicture fitted = Export({"--size", "64x64", "--sheet", "f.png"});
    for (const char* number : {"1", "5", "8", "47l"}) {
        SCOPED_TRACE(number);
        const Area cell = SheetCell(sheet, CellOf(number), 64, 64);
        const PngPicture alone = Export({"--preset", number, "--distance", "400", "--size", "64x64", "one.png"});
        EXPECT_EQ(CountDifferent(sheet, cell, alone, Whole(alone)), 0);
        EXPECT_GT(CountDifferent(sheet, cell, fitted, cell), 200);
    }
}

// --fit draws a single picture as the sheet draws the preset's cell, from
// the same view; without it the picture keeps the viewer's start distance.
TEST_F(SheetTest, FitFramesASinglePictureAsTheSheetDoesItsCell) {
    const struct {
        const char* number;
        std::vector<std::string> view;
    } cases[] = {
        {"1", {}},
        {"6", {"--latitude", "30", "--longitude", "-45"}},
        {"8", {"--roll", "30"}},
        {"47l", {"--clip", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const PngPicture sheet = Export(Joined({"--size", "80x48"}, Joined(c.view, {"--sheet", "s.png"})));
        const PngPicture fitted =
            Export(Joined({"--preset", c.number, "--fit", "--size", "80x48"}, Joined(c.view, {"fit.png"})));
        const Area cell = SheetCell(sheet, CellOf(c.number), 80, 48);
        EXPECT_EQ(CountDifferent(fitted, Whole(fitted), sheet, cell), 0);
        ExpectFramed(fitted, Whole(fitted));
        const PngPicture start =
            Export(Joined({"--preset", c.number, "--size", "80x48"}, Joined(c.view, {"start.png"})));
        EXPECT_GT(CountDifferent(fitted, Whole(fitted), start, Whole(start)), 200);
    }
}

// A framing that cannot be had is bad input: one line, exit 2, and nothing
// written, not even the files named before the picture.
TEST_F(SheetTest, FramingThatCannotBeHadIsRefused) {
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"--preset", "8", "--fit", "--distance", "120", "h.png"}, "give --fit or --distance N, not both"},
        {{"--fit", "--distance", "120", "--sheet", "s.png"}, "give --fit or --distance N, not both"},
        {{"--yaw", "30", "--sheet", "s.png"},
         "no distance shows the whole of '1: A' from this view: --yaw and --pitch"},
        {{"--preset", "8", "--pitch", "-40", "--fit", "h.stl", "h.png"}, "no distance shows the whole of '8: H' from"},
        {{"--preset", "8", "--fit", "--size", "4x400", "h.off", "h.png"},
         "no distance shows the whole of '8: H' between the near and the far plane in a 4x400 picture"},
        {{"--clip", "999", "--size", "64x64", "--sheet", "s.png"}, "a smaller --clip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ScratchFolder scratch;
        const ToolRun run = RunTool(c.arguments, scratch.Path(""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("morvat-export: ", 0), 0U) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(scratch.Entries().empty());
    }
    // Turned less, the gaze keeps the centre in the picture and a distance
    // shows the whole solid, off the middle and so smaller.
    const PngPicture turned = Export({"--preset", "8", "--pitch", "-10", "--fit", "h.png"});
    ExpectWhole(turned, Whole(turned));
}

TEST(SheetHelpTest, HelpShowsFitWithAnExample) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"--help"}, folder.Path(""));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\n  --fit "), std::string::npos);
    EXPECT_NE(run.out.find("morvat-export --preset 8 --fit h.png"), std::string::npos);
}

}  // namespace
