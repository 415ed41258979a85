// The desktop entry's and metainfo's texts taken from the viewer's resources.
#include <gtest/gtest.h>

#include <string>

#include "packaging/desktop_text.h"
#include "resources/resources.h"

namespace {

// AboutSecondLine is run over the viewer's real About box control table, so this pins the text the
// desktop files take to what the dialog itself displays.
TEST(DesktopText, AboutSecondLineIsWhatTheViewerShows) {
    const char* line = AboutSecondLine(AboutControls);
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line, "正二十面体の59種の星型");
}

// The package's version is the one the About box's first line names.
TEST(DesktopText, PackageVersionIsTheAboutBoxVersion) {
    // The version macro is joined to the literal at compile time, so entry 1 of AboutControls must
    // hold exactly "morvat Version " followed by the build's version string.
    EXPECT_STREQ(AboutControls[1].text, "morvat Version " MORVAT_VERSION);
}

TEST(DesktopText, AboutSecondLineSkipsIconsAndButtons) {
    constexpr DWORD Shown = WS_CHILD | WS_VISIBLE;
    // Icon statics, including one with SS_CENTERIMAGE, and a push button are not counted as lines,
    // and alignment does not matter: "first" is SS_LEFT and "second" is SS_CENTER, yet "second" is
    // still the answer.
    const DialogControlTemplate controls[] = {
        {StaticClass, 1, "107", 0, 0, 20, 20, Shown | SS_ICON},
        {ButtonClass, IDOK, "OK", 0, 0, 30, 11, Shown | BS_DEFPUSHBUTTON},
        {StaticClass, -1, "first", 0, 0, 10, 8, Shown | SS_LEFT},
        {StaticClass, 2, "108", 0, 0, 20, 20, Shown | SS_ICON | SS_CENTERIMAGE},
        {StaticClass, -1, "second", 0, 0, 10, 8, Shown | SS_CENTER},
        {StaticClass, -1, "third", 0, 0, 10, 8, Shown | SS_LEFT},
    };
    const char* line = AboutSecondLine(controls);
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ(line, "second");
}

TEST(DesktopText, NoSecondLineGivesNull) {
    const DialogControlTemplate controls[] = {
        {StaticClass, 1, "107", 0, 0, 20, 20, SS_ICON},
        {StaticClass, -1, "only", 0, 0, 10, 8, SS_LEFT},
    };
    // A single text static has no second line, and an empty span has none either.
    EXPECT_EQ(AboutSecondLine(controls), nullptr);
    EXPECT_EQ(AboutSecondLine({}), nullptr);
}

struct FillCase {
    const char* text;
    const char* expected;
};

TEST(DesktopText, FillAboutLineReplacesEveryMark) {
    // The cases cover empty input, text with no mark, two marks side by side, and marks that lack
    // their closing @. The last of these is left untouched.
    const FillCase cases[] = {
        {"", ""},
        {"no mark\n", "no mark\n"},
        {"Comment[ja]=@ABOUT_LINE@\n", "Comment[ja]=星型\n"},
        {"@ABOUT_LINE@", "星型"},
        {"a @ABOUT_LINE@ b @ABOUT_LINE@", "a 星型 b 星型"},
        {"@ABOUT_LINE@@ABOUT_LINE@", "星型星型"},
        {"@ABOUT_LINE @ABOUT_LINE", "@ABOUT_LINE @ABOUT_LINE"},
    };
    for (const FillCase& c : cases) {
        // The streamed input names the failing case, since several cases share one EXPECT.
        EXPECT_EQ(FillAboutLine(c.text, "星型"), c.expected) << "text: " << c.text;
    }
}

}  // namespace
