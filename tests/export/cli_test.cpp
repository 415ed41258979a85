// The command line as a person meets it: bad input gets one line saying what
// is wrong and what is accepted, exit code 2 and no file touched; --help,
// --version and --list; a selection that is not closed is still written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

namespace {

int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

TEST(CommandLineTest, BadInputIsRefusedWithOneLineAndNothingWritten) {
    const struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"--preset", "60", "out.stl"}, "unknown preset '60': give 1 to 59 or 47l"},
        {{"--preset", "47r", "out.stl"}, "unknown preset '47r'"},
        {{"--tiles", "0,2x,13l", "out.stl"}, "unknown tile '2x' in --tiles: labels are 0 1 2r 2l"},
        {{"--tiles", "", "out.stl"}, "unknown tile ''"},
        {{"--preset", "24", "--latitude", "91", "out.png"}, "bad --latitude '91': give a whole number of degrees from -90 to 90"},
        {{"--preset", "24", "--longitude", "-180", "out.png"}, "from -179 to 180"},
        {{"--preset", "24", "--pitch", "1.5", "out.png"}, "bad --pitch '1.5'"},
        {{"--preset", "24", "--clip", "0", "out.png"}, "bad --clip '0': give a whole number of tenths of a unit from 1 to 999"},
        {{"--preset", "24", "--distance", "99999999999", "out.png"}, "bad --distance"},
        {{"--preset", "24", "--distance", "-2147483648", "out.png"}, "from -1000000 to 1000000"},
        {{"--preset", "24", "--background", "50", "out.png"}, "bad --background '50': give 0 (black), 25 or 75"},
        {{"--preset", "24", "--size", "0x512", "out.png"}, "bad --size '0x512'"},
        {{"--preset", "24", "--size", "512", "out.png"}, "bad --size '512'"},
        {{"--preset", "8", "--edge-mm", "0", "out.svg"}, "bad --edge-mm '0'"},
        {{"--preset", "8", "--face", "20", "out.svg"}, "bad --face '20'"},
        {{"--preset", "24", "out.dxf"}, "unknown kind of file 'out.dxf': give a name ending in .off, .obj, .stl, .png or .svg"},
        {{"--preset", "24", "--bogus", "out.stl"}, "unknown option '--bogus'"},
        {{"--preset"}, "--preset needs a value"},
        {{"--preset", "1", "--tiles", "0", "out.stl"}, "give one selection"},
        {{"out.stl"}, "nothing selected: give --preset N"},
        {{}, "nothing to write"},
        {{"--sheet", "out.jpg"}, "bad --sheet 'out.jpg': the sheet is a picture"},
        {{"--preset", "24", "missing/out.stl"}, "cannot write 'missing/out.stl': there is no folder 'missing'"},
        {{"--preset", "24", "folder.stl"}, "cannot write 'folder.stl': it is a folder"},
        // One good target and one bad: neither is written.
        {{"--preset", "24", "out.stl", "missing/b.obj"}, "cannot write 'missing/b.obj'"},
    };
    for (const auto& c : cases) {
        std::string call;
        for (const std::string& argument : c.arguments) call += " " + argument;
        SCOPED_TRACE(call);
        ScratchFolder folder;
        for (const char* name : {"out.stl", "out.png", "out.svg", "out.dxf", "out.jpg"}) {
            WriteFile(folder.Path(name), "keep");
        }
        ASSERT_EQ(mkdir(folder.Path("folder.stl").c_str(), 0755), 0);
        const std::vector<std::string> before = folder.Entries();

        const ToolRun run = RunTool(c.arguments, folder.Path(""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(LineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.err.rfind("morvat-export: ", 0), 0U) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // The tool ran in between: the folder may have changed, and must not have.
        // cppcheck-suppress knownConditionTrueFalse
        EXPECT_EQ(folder.Entries(), before);
        for (const char* name : {"out.stl", "out.png", "out.svg", "out.dxf", "out.jpg"}) {
            EXPECT_EQ(ReadFile(folder.Path(name)), "keep") << name;
        }
    }
}

TEST(CommandLineTest, HelpShowsEveryOptionWithAnExample) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"--help"}, folder.Path(""));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* option : {"--preset", "--tiles", "--mirror", "--list", "--latitude", "--longitude",
                               "--distance", "--yaw", "--pitch", "--roll", "--clip", "--background", "--size",
                               "--sheet", "--edge-mm", "--face", "--help", "--version"}) {
        EXPECT_NE(run.out.find(std::string("  ") + option), std::string::npos) << option;
    }
    // Every option that does something has an example call or value next to it.
    for (const char* example : {"morvat-export --preset 24 out.stl", "morvat-export --tiles 0,2r,13l",
                                "morvat-export --preset 47 --mirror", "morvat-export --list",
                                "morvat-export --sheet all.png", "--latitude 30", "--clip 66", "--size 1024x1024",
                                "--edge-mm 30", "--background 75"}) {
        EXPECT_NE(run.out.find(example), std::string::npos) << example;
    }
}

TEST(CommandLineTest, VersionPrintsTheVersion) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"--version"}, folder.Path(""));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "morvat-export 1.2\n");
}

TEST(CommandLineTest, ListShowsThe60PresetsAndWhichAreChiral) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"--list"}, folder.Path(""));
    EXPECT_EQ(run.exitCode, 0);
    std::istringstream lines(run.out);
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(lines, line)) rows.push_back(line);
    ASSERT_EQ(rows.size(), 60U);
    EXPECT_EQ(rows[0], "1: A             0");
    EXPECT_EQ(rows[23].rfind("24: De1f1        4r,4l,6r,6l,9r,9l,10r,10l", 0), 0U) << rows[23];
    EXPECT_EQ(rows[33].rfind("34 e1f1r", 0), 0U) << rows[33];
    // Numbers 33 to 59 and 47l come in two hands; 1 to 32 are their own mirror.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const bool chiral = rows[k].find("chiral") != std::string::npos;
        EXPECT_EQ(chiral, k >= 32) << rows[k];
    }
}

TEST(CommandLineTest, SelectionThatIsNotClosedIsWrittenWithOneWarning) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"--tiles", "2r", "half.stl"}, folder.Path(""));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("warning: '2r' is not a closed surface: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(" open edges"), std::string::npos) << run.err;
    EXPECT_GT(ReadFile(folder.Path("half.stl")).size(), 84U);
    // A closed selection is written without a word.
    const ToolRun closed = RunTool({"--tiles", "2r,2l", "whole.stl"}, folder.Path(""));
    EXPECT_EQ(closed.exitCode, 0);
    EXPECT_EQ(closed.err, "");
}

}  // namespace
