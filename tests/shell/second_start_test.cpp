// The program started twice in one process, as the tests and the hardening
// runs do: the second start must look exactly like the first, whatever the
// first run changed.
#include "tests/support/shell_session.h"

#include "resources/ids.h"

namespace {

constexpr UINT StepCommands[] = {CommandStep1, CommandStep2, CommandStep5};

// Everything a person sees right after start-up.
struct FirstSight {
    std::vector<std::uint32_t> picture;
    std::vector<std::string> fields;  // 1084 (the label) to 1091
    std::vector<int> checkedBoxes;
    std::vector<bool> stepMarks;      // x1, x2, x5
    bool focusInViewer = false;
    friend bool operator==(const FirstSight&, const FirstSight&) = default;
};

FirstSight Look() {
    FirstSight sight;
    sight.picture = SamplePicture(Viewer());
    for (int field = PresetLabelField; field <= ClipField; ++field) sight.fields.push_back(Field(field));
    sight.checkedBoxes = CheckedBoxes();
    for (UINT command : StepCommands) sight.stepMarks.push_back(HeadlessMenuItem(Viewer(), command).checked);
    sight.focusInViewer = HeadlessFocus() == Viewer();
    return sight;
}

TEST_F(ShellSession, ASecondStartInOneProcessStartsExactlyLikeTheFirst) {
    FirstSight first;
    const int firstExit = Run({
        [&] {
            first = Look();
            // Change everything a person can: the view, the gaze, the clip,
            // the step, the background, the selection and its label.
            Press(VK_LEFT);
            Press('I');
            Press('Y');
            ClickMenu(CommandStep5);
            ClickMenu(CommandBackGrey75);
        },
        [] { ClickSelector(Preset24); },
        [] { ClickSelector(IDOK); },
        [] { Press(VK_DOWN); },
        [&] { ASSERT_FALSE(Look() == first) << "the first run changed nothing to compare"; },
        CloseViewer,
    });
    EXPECT_EQ(firstExit, 0);

    // A new start in this process, as every test of this fixture gets one.
    TearDown();
    SetUp();
    FirstSight second;
    const int secondExit = Run({[&] { second = Look(); }, CloseViewer});
    EXPECT_EQ(secondExit, 0);

    EXPECT_EQ(second.picture, first.picture);
    EXPECT_EQ(second.fields, first.fields);
    EXPECT_EQ(second.checkedBoxes, first.checkedBoxes);
    EXPECT_EQ(second.stepMarks, first.stepMarks);
    EXPECT_EQ(second.focusInViewer, first.focusInViewer);
    EXPECT_EQ(CurrentView(), StartView);
}

}  // namespace
