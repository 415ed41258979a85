// A PNG from morvat-export is the viewer's own frame: the viewer is run on
// the headless backend through its real start-up, selector and keys, its
// frame is read back, and the exported file must equal it pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/export/tool_run.h"
#include "tests/support/shell_session.h"

namespace {

constexpr int Side = 512;

std::vector<std::uint32_t> ViewerFrame() {
    std::vector<std::uint32_t> pixels;
    const HWND viewer = Viewer();
    for (int y = 0; y < HeadlessFrameHeight(viewer); ++y) {
        for (int x = 0; x < HeadlessFrameWidth(viewer); ++x) pixels.push_back(HeadlessPixel(viewer, x, y));
    }
    return pixels;
}

int CountDifferent(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int different = 0;
    for (std::size_t i = 0; i < a.size(); ++i) different += a[i] != b[i] ? 1 : 0;
    return different;
}

// The person picks a preset in the selector, confirms it, clicks into the
// picture and presses a key a number of times.
std::vector<Step> ChooseAndPress(int presetRow, WORD key, int presses) {
    return {
        [=] { ClickSelector(FirstPresetButton + presetRow); },
        [] { ClickSelector(IDOK); },
        [] { EXPECT_TRUE(HeadlessClickClient(Viewer())); },
        [=] { HeadlessPressKey(key, "", NoModifier, presses - 1); },
    };
}

class PngExportTest : public ShellSession {
protected:
    // Runs the viewer with the steps and returns its last frame.
    std::vector<std::uint32_t> ViewerPicture(std::vector<Step> steps) {
        std::vector<std::uint32_t> frame;
        steps.push_back([&] {
            EXPECT_EQ(HeadlessFrameWidth(Viewer()), Side);
            EXPECT_EQ(HeadlessFrameHeight(Viewer()), Side);
            frame = ViewerFrame();
        });
        steps.push_back(CloseViewer);
        EXPECT_EQ(Run(std::move(steps)), 0);
        return frame;
    }

    PngPicture Export(const std::vector<std::string>& arguments) {
        const ToolRun run = RunTool(arguments, folder.Path(""));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        PngPicture picture;
        EXPECT_TRUE(ReadPng(folder.Path(arguments.back()), picture)) << arguments.back();
        return picture;
    }

    ScratchFolder folder;
};

TEST_F(PngExportTest, StartViewEqualsTheViewersFirstFrame) {
    const std::vector<std::uint32_t> frame = ViewerPicture({});
    const PngPicture png = Export({"--preset", "1", "start.png"});
    ASSERT_EQ(png.width, Side);
    ASSERT_EQ(png.height, Side);
    EXPECT_EQ(CountDifferent(png.pixels, frame), 0);
}

TEST_F(PngExportTest, Preset24AtLatitude30EqualsTheViewersFrame) {
    const std::vector<std::uint32_t> frame = ViewerPicture(ChooseAndPress(23, VK_DOWN, 30));
    const PngPicture png = Export({"--preset", "24", "--latitude", "30", "24.png"});
    EXPECT_EQ(CountDifferent(png.pixels, frame), 0);
    // Not the start view: the key presses did move the eye.
    EXPECT_GT(CountDifferent(Export({"--preset", "24", "flat.png"}).pixels, frame), 1000);
}

TEST_F(PngExportTest, Preset5WithClip66EqualsTheViewersFrame) {
    const std::vector<std::uint32_t> frame = ViewerPicture(ChooseAndPress(4, 'Y', 65));
    const PngPicture png = Export({"--preset", "5", "--clip", "66", "5.png"});
    EXPECT_EQ(CountDifferent(png.pixels, frame), 0);
    EXPECT_GT(CountDifferent(Export({"--preset", "5", "whole.png"}).pixels, frame), 1000);
}

// Twice the size is the same picture at twice the pixels: away from the
// borders between faces, each pixel of the small picture is the colour of
// the large picture at the same place.
TEST_F(PngExportTest, LargerSizeIsTheSamePictureAtMorePixels) {
    const PngPicture small = Export({"--preset", "24", "--latitude", "30", "small.png"});
    const PngPicture large = Export({"--preset", "24", "--latitude", "30", "--size", "1024x1024", "large.png"});
    ASSERT_EQ(large.width, 2 * Side);
    ASSERT_EQ(large.height, 2 * Side);
    int same = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const std::uint32_t a = small.pixels[static_cast<std::size_t>(y) * Side + x];
            const std::uint32_t b =
                large.pixels[static_cast<std::size_t>(2 * y + 1) * 2 * Side + static_cast<std::size_t>(2 * x + 1)];
            same += a == b ? 1 : 0;
        }
    }
    EXPECT_GT(same, Side * Side * 97 / 100);
}

TEST_F(PngExportTest, MirrorOf47IsThePictureOf47l) {
    const PngPicture mirrored = Export({"--preset", "47", "--mirror", "m.png"});
    EXPECT_EQ(CountDifferent(mirrored.pixels, Export({"--preset", "47l", "l.png"}).pixels), 0);
    EXPECT_GT(CountDifferent(mirrored.pixels, Export({"--preset", "47", "r.png"}).pixels), 1000);
}

// Each view option against the viewer: the person picks preset 24, then
// moves the view with the keys (or picks the background in the menu) to the
// value given on the command line; the file must be the frame the viewer
// then shows, and not the start view.
struct ViewOptionRow {
    const char* option;
    const char* value;
    WORD key;      // pressed `presses` times, or
    UINT command;  // a menu command chosen once, when key is 0
    int presses;
};

void PrintTo(const ViewOptionRow& row, std::ostream* os) { *os << row.option << " " << row.value; }

class PngViewOptionTest : public PngExportTest, public ::testing::WithParamInterface<ViewOptionRow> {};

TEST_P(PngViewOptionTest, EqualsTheViewersFrameAfterTheSameKeysOrMenuChoice) {
    const ViewOptionRow& row = GetParam();
    std::vector<Step> steps;
    if (row.key != 0) {
        steps = ChooseAndPress(23, row.key, row.presses);
    } else {
        steps = {
            [] { ClickSelector(FirstPresetButton + 23); },
            [] { ClickSelector(IDOK); },
            [=] { ClickMenu(row.command); },
        };
    }
    const std::vector<std::uint32_t> frame = ViewerPicture(std::move(steps));
    const PngPicture png = Export({"--preset", "24", row.option, row.value, "view.png"});
    ASSERT_EQ(png.width, Side);
    ASSERT_EQ(png.height, Side);
    EXPECT_EQ(CountDifferent(png.pixels, frame), 0);
    EXPECT_GT(CountDifferent(Export({"--preset", "24", "start.png"}).pixels, frame), 1000);
}

// The keys step by 1 (the start step): Right lowers the longitude and Left
// raises it, Page Down moves the eye away and Page Up nearer, L raises the
// yaw, K lowers the pitch, O raises the roll.
INSTANTIATE_TEST_SUITE_P(EveryOption, PngViewOptionTest,
                         ::testing::Values(ViewOptionRow{"--longitude", "-45", VK_RIGHT, 0, 45},
                                           ViewOptionRow{"--longitude", "30", VK_LEFT, 0, 30},
                                           ViewOptionRow{"--distance", "120", VK_NEXT, 0, 40},
                                           ViewOptionRow{"--distance", "50", VK_PRIOR, 0, 30},
                                           ViewOptionRow{"--yaw", "10", 'L', 0, 10},
                                           ViewOptionRow{"--pitch", "-5", 'K', 0, 5},
                                           ViewOptionRow{"--roll", "90", 'O', 0, 90},
                                           ViewOptionRow{"--background", "75", 0, CommandBackGrey75, 0},
                                           ViewOptionRow{"--background", "0", 0, CommandBackBlack, 0},
                                           ViewOptionRow{"--background", "black", 0, CommandBackBlack, 0}));

// The sheet: 10 x 6 equal cells in preset order, each the preset's picture
// at the cell size, framed as --fit frames it, with its caption written
// under it.
TEST_F(PngExportTest, SheetHoldsEveryPresetsPictureWithItsCaption) {
    const PngPicture sheet = Export({"--size", "96x96", "--sheet", "sheet.png"});
    ASSERT_EQ(sheet.width, 10 * 96);
    ASSERT_EQ(sheet.height % 6, 0);
    const int rowHeight = sheet.height / 6;
    const struct {
        int row;
        const char* number;
    } cells[] = {{0, "1"}, {23, "24"}, {46, "47"}, {59, "47l"}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.number);
        const PngPicture alone = Export({"--preset", cell.number, "--fit", "--size", "96x96", "cell.png"});
        const int left = (cell.row % 10) * 96;
        const int top = (cell.row / 10) * rowHeight;
        int different = 0;
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                different += sheet.pixels[static_cast<std::size_t>(top + y) * sheet.width + left + x] !=
                                     alone.pixels[static_cast<std::size_t>(y) * 96 + x]
                                 ? 1
                                 : 0;
            }
        }
        EXPECT_EQ(different, 0);
        // The caption band under the picture: white paper with dark text.
        int dark = 0;
        for (int y = top + 96; y < top + rowHeight; ++y) {
            for (int x = left; x < left + 96; ++x) {
                dark += (sheet.pixels[static_cast<std::size_t>(y) * sheet.width + x] & 0xFF) < 0x80 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 20);
        EXPECT_LT(dark, 96 * (rowHeight - 96) / 2);
    }
}

}  // namespace
