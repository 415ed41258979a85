// The page's address as a person reads it in the address bar: what a link
// opens on, what the page writes back, and the line a bad link gets.
#include "web/page_address.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <string>

#include "render/view_state.h"

namespace {

// Searches PresetTable by exact caption and returns the row index, or -1 when no caption matches;
// the tests compare that index with the preset the reader chose.
int PresetRow(const char* caption) {
    for (int row = 0; row < PresetCount; ++row) {
        if (std::strcmp(PresetTable[row].caption, caption) == 0) {
            return row;
        }
    }
    return -1;
}

// Only the preset, latitude and longitude are given, so the distance and clip must come out as the
// start values: a missing part keeps the start view's number.
TEST(PageAddress, ALinkOpensOnItsPresetAndView) {
    const AddressReading reading = ReadPageAddress("preset=47&lat=30&lon=15");
    EXPECT_EQ(reading.problem, "");
    EXPECT_EQ(reading.address.preset, PresetRow("47: Ef1r"));
    EXPECT_EQ(reading.address.latitude, 30);
    EXPECT_EQ(reading.address.longitude, 15);
    EXPECT_EQ(reading.address.distance, StartDistance);
    EXPECT_EQ(reading.address.clip, StartClip);
}

TEST(PageAddress, TheLeftHandedPresetAndHandMadeTilesAreNamedAsTheSelectorNamesThem) {
    // The "l" suffix picks the left-handed row, a different row from the one that "preset=47"
    // picks.
    EXPECT_EQ(ReadPageAddress("preset=47l").address.preset, PresetRow("47l: Ef1l"));
    // The one caption without a colon still has its number as its name.
    EXPECT_EQ(ReadPageAddress("preset=34").address.preset, PresetRow("34 e1f1r"));
    const AddressReading tiles = ReadPageAddress("tiles=WAH");
    ASSERT_EQ(tiles.problem, "");
    EXPECT_TRUE(tiles.address.handMade);
    // The address names tiles by letter from A. "WAH" sets indexes 22, 0 and 7, so the order of
    // the letters does not matter, only which tiles they name.
    std::array<unsigned char, TileCount> expected{};
    expected[0] = expected[7] = expected[22] = 1;
    EXPECT_EQ(tiles.address.tiles, expected);
    // Nothing shown is a selection too.
    EXPECT_TRUE(ReadPageAddress("tiles=").address.handMade);
}

// The written parts come in a fixed order: preset, lat, lon, dist, yaw, pitch, roll, clip. The
// values sit at range ends (lat -90, lon 180, clip 999), so the reader must accept each bound and
// the round trip must give back the same text.
TEST(PageAddress, WhatThePageWritesReadsBackToTheSameSelectionAndView) {
    PageAddress address;
    address.preset = PresetRow("47l: Ef1l");
    address.latitude = -90;
    address.longitude = 180;
    address.distance = -7;
    address.yaw = -179;
    address.pitch = 90;
    address.roll = 5;
    address.clip = 999;
    const std::string written = WritePageAddress(address);
    EXPECT_EQ(written, "preset=47l&lat=-90&lon=180&dist=-7&yaw=-179&pitch=90&roll=5&clip=999");
    const AddressReading reading = ReadPageAddress(written);
    ASSERT_EQ(reading.problem, "");
    EXPECT_EQ(WritePageAddress(reading.address), written);

    PageAddress handMade;
    handMade.handMade = true;
    // Tiles 3 and 1 are set out of order but are written as "BD": the letters follow tile order,
    // with index 1 as B and index 3 as D.
    handMade.tiles[3] = handMade.tiles[1] = 1;
    EXPECT_EQ(WritePageAddress(handMade), "tiles=BD");
    // The start view is the page without an address.
    EXPECT_EQ(WritePageAddress(PageAddress()), "");
    EXPECT_EQ(ReadPageAddress("").problem, "");
}

// Each bad fragment is paired with the whole message that the reader must return for it.
struct BadAddress {
    const char* fragment;
    const char* line;  // the page's message
};

// clang-format off
const BadAddress BadAddresses[] = {
    {"lat=95",               "The address part \"lat=95\" is out of range (latitude -90 to 90): showing the start view."},
    {"lon=-180",             "The address part \"lon=-180\" is out of range (longitude -179 to 180): showing the start view."},
    {"clip=0",               "The address part \"clip=0\" is out of range (clip distance 1 to 999): showing the start view."},
    {"dist=99999999999",     "The address part \"dist=99999999999\" is not a whole number: showing the start view."},
    {"lat=1.5",              "The address part \"lat=1.5\" is not a whole number: showing the start view."},
    {"lat=+5",               "The address part \"lat=+5\" is not a whole number: showing the start view."},
    {"lat=",                 "The address part \"lat=\" is not a whole number: showing the start view."},
    {"zoom=2",               "The address part \"zoom=2\" is unknown (preset, tiles, lat, lon, dist, yaw, pitch, roll or clip): showing the start view."},
    {"lat",                  "The address part \"lat\" has no \"=\": showing the start view."},
    {"preset=60",            "The address part \"preset=60\" names no preset (1 to 59, or 47l): showing the start view."},
    {"preset=47&tiles=A",    "The address part \"tiles=A\" names a second selection (a preset or tiles, not both): showing the start view."},
    {"lat=1&lat=2",          "The address part \"lat=2\" repeats \"lat\": showing the start view."},
    {"tiles=AX",             "The address part \"tiles=AX\" is not a list of tile letters (A to W, each at most once): showing the start view."},
    {"tiles=AA",             "The address part \"tiles=AA\" is not a list of tile letters (A to W, each at most once): showing the start view."},
};
// clang-format on

TEST(PageAddress, ABadPartRefusesTheWholeAddressAndSaysWhichPartAndWhy) {
    for (const BadAddress& bad : BadAddresses) {
        SCOPED_TRACE(bad.fragment);
        // Good parts before the bad one are refused with it.
        const AddressReading reading = ReadPageAddress(std::string("yaw=4&") + bad.fragment);
        EXPECT_EQ(reading.problem, bad.line);
        // A refused reading holds the start view, so writing it back gives the empty address.
        EXPECT_EQ(WritePageAddress(reading.address), "");
    }
}

TEST(PageAddress, AnOverlongPartIsQuotedOnlyInPart) {
    // A 1000-letter part is quoted only up to its first 64 characters: "tiles=" followed by 58
    // letters A.
    const std::string part = "tiles=" + std::string(1000, 'A');
    const AddressReading reading = ReadPageAddress(part);
    EXPECT_EQ(reading.problem, "The address part \"" + part.substr(0, 64) + "\" is too long: showing the start view.");
}

// Applying an address changes the program's shared selection and view. The fixture resets both
// after each test, so no test sees another's state whatever their order.
class ProgramState : public ::testing::Test {
protected:
    void TearDown() override {
        ResetSelection();
        ResetViewState();
    }
};

TEST_F(ProgramState, AnAddressAppliedIsWhatTheProgramStartsWithAndWritesBack) {
    const AddressReading reading = ReadPageAddress("preset=47&lat=30&lon=15&yaw=3");
    ApplyPageAddress(reading.address);
    EXPECT_STREQ(PresetLabel, "47: Ef1r");
    const std::array<unsigned char, TileCount> preset = PresetFlags("HJLNP");
    // PresetFlags gives the flags for preset 47's letters. ApplyPageAddress must leave TileFlags
    // equal to them over all TileCount entries.
    EXPECT_TRUE(std::equal(preset.begin(), preset.end(), std::begin(TileFlags)));
    EXPECT_EQ(latitude, 30);
    EXPECT_EQ(longitude, 15);
    EXPECT_EQ(yaw, 3);
    // A turned gaze shows its numbers in the selector, as after a gaze key.
    EXPECT_EQ(lookAround, 1);
    std::array<unsigned char, TileCount> shown{};
    // CurrentPageAddress takes the shown flags as an array, so TileFlags is copied into one first.
    std::copy(std::begin(TileFlags), std::end(TileFlags), shown.begin());
    EXPECT_EQ(WritePageAddress(CurrentPageAddress(shown, PresetLabel)), "preset=47&lat=30&lon=15&yaw=3");
}

TEST_F(ProgramState, ASelectionChangedByHandAfterAPresetIsWrittenAsItsTiles) {
    ApplyPageAddress(ReadPageAddress("preset=47").address);
    std::array<unsigned char, TileCount> shown = PresetFlags("HJLNP");
    // Adding tile A at index 0 makes the flags differ from preset 47's. The label alone no longer
    // names them, so the address lists the tiles in letter order: A, then HJLNP.
    shown[0] = 1;
    EXPECT_EQ(WritePageAddress(CurrentPageAddress(shown, PresetLabel)), "tiles=AHJLNP");
    // The start selection under the start label is the start view.
    const std::array<unsigned char, TileCount> start = PresetFlags("A");
    EXPECT_EQ(WritePageAddress(CurrentPageAddress(start, StartPresetLabel)), "");
    // The same tiles under preset 1's label are that preset.
    EXPECT_EQ(WritePageAddress(CurrentPageAddress(start, "1: A")), "preset=1");
}

}  // namespace
