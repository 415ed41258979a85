// The arrangement walk overflowing at start-up: the main window's creation
// shows the "error arrange" box while it is still being created, before the
// tile corners are computed from the table, and start-up then goes on.
#include "tests/support/shell_session.h"

#include <algorithm>
#include <cstring>

#include "geometry/tiles.h"
#include "resources/ids.h"
#include "shell/shell.h"
#include "tests/support/program_reset.h"

namespace {

// What the world looked like when the shell's report ran.
struct AtTheBox {
    int reports = 0;
    bool creatorHoldsTheWindow = true;  // MainWindow set: creation is over
    bool viewerExists = false;
    int swapsBefore = -1;
    bool selectorExists = true;
    bool cornersEmpty = false;
    std::size_t boxesBefore = 0;
    std::size_t boxesAfter = 0;
};
AtTheBox Seen;
void (*ShellReport)() = nullptr;

bool TileCornersEmpty() {
    const float* first = &TileVertices[0][0][0][0];
    const float* end = first + sizeof TileVertices / sizeof(float);
    return std::all_of(first, end, [](float x) { return x == 0.0f; });
}

void NoteAndReport() {
    ++Seen.reports;
    Seen.creatorHoldsTheWindow = MainWindow != nullptr;
    Seen.viewerExists = Viewer() != nullptr;
    Seen.swapsBefore = Seen.viewerExists ? HeadlessSwapCount(Viewer()) : -1;
    Seen.selectorExists = Selector() != nullptr;
    Seen.cornersEmpty = TileCornersEmpty();
    Seen.boxesBefore = HeadlessMessageBoxes().size();
    if (ShellReport != nullptr) ShellReport();
    Seen.boxesAfter = HeadlessMessageBoxes().size();
}

// RotationP with the kept face left unturned: the walk fills all 60 slots
// with repeated rotations and then meets a 61st.
void OverflowingBuild(void (*report)()) {
    Rotation unturned;
    for (int k = 0; k < FaceCount; ++k) unturned[k] = RotationP[k];
    unturned[0].rotation = 0;
    ShellReport = report;
    std::memset(TileVertices, 0, sizeof TileVertices);
    BuildGeometryFrom(unturned, RotationQ, NoteAndReport);
}

TEST_F(ShellSession, ArrangementOverflowShowsItsBoxDuringCreationAndStartUpGoesOn) {
    Seen = {};
    TestGeometryBuild = OverflowingBuild;
    const int exitCode = Run({
        [] {
            // Start-up went on: the window shows the icosahedron (drawn from
            // the vertex table, not from the arrangements), the selector is
            // filled and the keyboard is in the main window.
            ASSERT_NE(Viewer(), nullptr);
            ASSERT_NE(Selector(), nullptr);
            EXPECT_GE(HeadlessSwapCount(Viewer()), 1);
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 256, 200), 0xFFFFFF));
            EXPECT_TRUE(ColoursClose(HeadlessPixel(Viewer(), 0, 0), Grey25));
            EXPECT_EQ(CheckedBoxes(), std::vector<int>{FirstTileBox});
            EXPECT_EQ(Field(DistanceField), "80");
            EXPECT_EQ(HeadlessFocus(), Viewer());
            EXPECT_FALSE(TileCornersEmpty()) << "the corners were not computed after the box";
        },
        CloseViewer,
    });
    EXPECT_EQ(exitCode, 0);

    ASSERT_EQ(Seen.reports, 1);
    EXPECT_FALSE(Seen.creatorHoldsTheWindow) << "the box came after the window's creation";
    EXPECT_TRUE(Seen.viewerExists);
    EXPECT_EQ(Seen.swapsBefore, 0) << "a frame was drawn before the box";
    EXPECT_FALSE(Seen.selectorExists);
    EXPECT_TRUE(Seen.cornersEmpty) << "the corners were computed before the box";
    EXPECT_EQ(Seen.boxesBefore, 0u);
    EXPECT_EQ(Seen.boxesAfter, 1u) << "the report showed no box";

    ASSERT_EQ(HeadlessMessageBoxes().size(), 1u);
    const MessageBoxRecord& box = HeadlessMessageBoxes()[0];
    EXPECT_EQ(box.text, "error arrange");
    EXPECT_EQ(box.caption, "error morvat");
    EXPECT_EQ(box.type, MB_OK);
    EXPECT_EQ(box.owner, nullptr);
}

}  // namespace
