// The command line as a person meets it: bad input gets one line saying what
// is wrong and what is accepted, exit code 2 and no file touched; --help,
// --version and --list; a selection that is not closed is still written.
// And the files as the folder shows them: a replaced file with the usual
// rights and nothing left beside it, a folder that cannot be written, a
// machine without offscreen OpenGL.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <cstdio>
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
        {{"--preset", "24", "out.dxf"}, "unknown kind of file 'out.dxf': give a name ending in .off, .obj, .stl, .png, .svg or .pdf"},
        {{"--preset", "24", "--bogus", "out.stl"}, "unknown option '--bogus'"},
        {{"--preset"}, "--preset needs a value"},
        {{"--preset", "1", "--tiles", "0", "out.stl"}, "give one selection"},
        {{"out.stl"}, "nothing selected: give --preset N"},
        {{}, "nothing to write"},
        {{"--sheet", "out.jpg"}, "bad --sheet 'out.jpg': the sheet is a picture"},
        {{"--preset", "26", "--paper", "a5", "--net", "out.svg"}, "bad --paper 'a5': give a4, a3 or letter"},
        {{"--preset", "26", "--net", "out.png"}, "bad --net 'out.png': the net as SVG is a file ending in .svg"},
        {{"--preset", "26", "--plotter", "out.pdf"}, "--plotter is for the net as SVG: give --net FILE.svg"},
        {{"--preset", "26", "--plotter", "out.svg"}, "--plotter is for the net as SVG"},
        {{"--tiles", "0,2r,13l", "--net", "out.svg"}, "'0,2r,13l' is not a closed surface"},
        {{"--preset", "8", "out.stl", "--net", "out.svg"}, "does not fit A4 paper at --edge-mm 50.0: give --edge-mm"},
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

// Each numeric option at both of its limits is taken (a mesh or a diagram
// is written with it), and one past each is refused with the limits named.
TEST(CommandLineTest, EachNumericOptionTakesItsLimitsAndRefusesOnePast) {
    const struct {
        const char* option;
        const char* low;
        const char* high;
        const char* belowLow;
        const char* aboveHigh;
        const char* says;
        const char* file;  // what the call writes
    } limits[] = {
        {"--latitude", "-90", "90", "-91", "91", "give a whole number of degrees from -90 to 90", "x.stl"},
        {"--longitude", "-179", "180", "-180", "181", "give a whole number of degrees from -179 to 180", "x.stl"},
        {"--distance", "-1000000", "1000000", "-1000001", "1000001",
         "give a whole number of tenths of a unit from -1000000 to 1000000", "x.stl"},
        {"--yaw", "-179", "180", "-180", "181", "give a whole number of degrees from -179 to 180", "x.stl"},
        {"--pitch", "-90", "90", "-91", "91", "give a whole number of degrees from -90 to 90", "x.stl"},
        {"--roll", "-179", "180", "-180", "181", "give a whole number of degrees from -179 to 180", "x.stl"},
        {"--clip", "1", "999", "0", "1000", "give a whole number of tenths of a unit from 1 to 999", "x.stl"},
        {"--size", "1x1", "4096x4096", "0x64", "4097x64", "give WIDTHxHEIGHT in pixels, each 1 to 4096", "x.stl"},
        {"--size", "1x4096", "4096x1", "64x0", "64x4097", "give WIDTHxHEIGHT in pixels, each 1 to 4096", "x.stl"},
        {"--edge-mm", "1", "1000", "0.999", "1000.001", "give the icosahedron's edge in millimetres, 1 to 1000",
         "x.svg"},
        {"--face", "0", "19", "-1", "20", "give a face number from 0 to 19", "x.svg"},
    };
    for (const auto& limit : limits) {
        for (const char* value : {limit.low, limit.high}) {
            SCOPED_TRACE(std::string(limit.option) + " " + value);
            ScratchFolder folder;
            const ToolRun run = RunTool({"--preset", "1", limit.option, value, limit.file}, folder.Path(""));
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{limit.file});
        }
        for (const char* value : {limit.belowLow, limit.aboveHigh}) {
            SCOPED_TRACE(std::string(limit.option) + " " + value);
            ScratchFolder folder;
            const ToolRun run = RunTool({"--preset", "1", limit.option, value, limit.file}, folder.Path(""));
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.err, "morvat-export: bad " + std::string(limit.option) + " '" + value + "': " + limit.says +
                                   (std::string(limit.option) == "--size" ? " (for example 512x512)\n" : "\n"));
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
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
                               "--sheet", "--edge-mm", "--face", "--net", "--paper", "--all-copies", "--each-kind-once",
                               "--no-fill", "--plotter", "--help", "--version"}) {
        EXPECT_NE(run.out.find(std::string("  ") + option), std::string::npos) << option;
    }
    // Every option that does something has an example call or value next to it.
    for (const char* example : {"morvat-export --preset 24 out.stl", "morvat-export --tiles 0,2r,13l",
                                "morvat-export --preset 47 --mirror", "morvat-export --list",
                                "morvat-export --sheet all.png", "--latitude 30", "--clip 66", "--size 1024x1024",
                                "--edge-mm 30", "--background 75", "--net 26-net.svg", "--paper a3",
                                "--each-kind-once --net", "--plotter --net"}) {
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

// Names in a folder, sorted.
std::vector<std::string> EntriesOf(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// The rights of a file as `ls -l` shows them; -1 when it is missing.
int RightsOf(const std::string& path) {
    struct stat info = {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// The process's umask for as long as the object lives; the tool inherits it.
class Umask {
public:
    explicit Umask(mode_t mask) : saved_(umask(mask)) {}
    ~Umask() { umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

// Every kind of file replaces an older one of other rights, and one is new:
// each holds the new content with the rights a new file gets (0666 less the
// umask, not the old file's, nor the private ones of the temporary it was
// written as), and no temporary is left in the folder.
TEST(FilesTest, ReplacedFileGetsTheUsualRightsAndNothingIsLeftBeside) {
    ScratchFolder folder;
    const std::vector<std::string> names = {"d.svg", "h.mtl", "h.obj", "h.off", "h.stl", "new.stl", "p.png"};
    for (const std::string& name : names) {
        if (name == "new.stl") continue;
        WriteFile(folder.Path(name), "keep");
        ASSERT_EQ(chmod(folder.Path(name).c_str(), 0604), 0);
    }
    for (const mode_t mask : {mode_t{027}, mode_t{002}}) {
        SCOPED_TRACE(mask);
        const Umask umaskForTheRun(mask);
        const ToolRun run =
            RunTool({"--preset", "8", "h.off", "h.obj", "h.stl", "new.stl", "d.svg", "p.png"}, folder.Path(""));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(folder.Entries(), names);
        for (const std::string& name : names) {
            EXPECT_EQ(RightsOf(folder.Path(name)), static_cast<int>(0666 & ~mask)) << name;
            const std::string content = ReadFile(folder.Path(name));
            EXPECT_NE(content, "keep") << name;
            EXPECT_FALSE(content.empty()) << name;
        }
    }
}

// A target whose folder cannot be written is refused before anything is
// written, with exit code 2 and the reason. Root writes in any folder
// whatever its rights, so as root the tool is run as "nobody" (setpriv).
TEST(FilesTest, FolderThatCannotBeWrittenIsRefused) {
    ScratchFolder folder;
    ASSERT_EQ(mkdir(folder.Path("locked").c_str(), 0755), 0);
    WriteFile(folder.Path("locked/old.stl"), "keep");
    ASSERT_EQ(chmod(folder.Path("locked").c_str(), 0555), 0);
    std::vector<std::string> through;
    if (geteuid() == 0) {
        through = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        ASSERT_EQ(chmod(folder.Path("").c_str(), 0777), 0);
        const ToolRun probe = RunToolThrough(through, {"--version"}, folder.Path(""));
        if (probe.exitCode != 0) {
            GTEST_SKIP() << "running as root, and the tool cannot be run as user 65534 through setpriv here: "
                         << probe.err;
        }
    }
    for (const char* target : {"locked/out.stl", "locked/old.stl", "locked/p.png", "locked/h.obj"}) {
        SCOPED_TRACE(target);
        const ToolRun run = RunToolThrough(through, {"--preset", "8", "ok.off", target}, folder.Path(""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err,
                  "morvat-export: cannot write '" + std::string(target) + "': the folder 'locked' is not writable\n");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"locked"});
        EXPECT_EQ(ReadFile(folder.Path("locked/old.stl")), "keep");
    }
    EXPECT_EQ(EntriesOf(folder.Path("locked")), std::vector<std::string>{"old.stl"});
}

// A write that fails on the way (here the file-size limit, which a full
// disk would give too) is reported with exit code 2, the older file stays
// as it was, and the part written is not left beside it.
TEST(FilesTest, WriteThatFailsHalfwayLeavesTheOlderFileAndNoPart) {
    ScratchFolder folder;
    const std::vector<std::string> limited = {"bash", "-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""};
    for (const char* target : {"h.stl", "h.off", "p.png", "n.pdf"}) {
        SCOPED_TRACE(target);
        WriteFile(folder.Path(target), "keep");
        const ToolRun run = RunToolThrough(limited, {"--preset", "24", "--edge-mm", "30", target}, folder.Path(""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.rfind("morvat-export: cannot write '" + std::string(target) + "': ", 0), 0U) << run.err;
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{target});
        EXPECT_EQ(ReadFile(folder.Path(target)), "keep");
        std::remove(folder.Path(target).c_str());
    }
}

// A path through a regular file names no folder, for root as for anyone.
TEST(FilesTest, PathThroughAFileIsRefused) {
    ScratchFolder folder;
    WriteFile(folder.Path("notes.txt"), "keep");
    const ToolRun run = RunTool({"--preset", "8", "ok.off", "notes.txt/out.stl"}, folder.Path(""));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "morvat-export: cannot write 'notes.txt/out.stl': there is no folder 'notes.txt'\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(ReadFile(folder.Path("notes.txt")), "keep");
}

// Without offscreen OpenGL a picture cannot be drawn: exit code 1 (not 2,
// the input was good) and one line that says why; the older file stays and
// no temporary is left. The EGL library (libglvnd) is pointed at a vendor
// file that does not exist, so it finds no OpenGL to start.
TEST(FilesTest, NoOffscreenOpenGLGivesExitCode1AndItsMessage) {
    ScratchFolder folder;
    WriteFile(folder.Path("p.png"), "keep");
    const std::vector<std::string> noOpenGL = {"env", "__EGL_VENDOR_LIBRARY_FILENAMES=" + folder.Path("none.json"),
                                               "__EGL_VENDOR_LIBRARY_DIRS=" + folder.Path("none")};
    // A picture and the sheet, replacing a file and new.
    const std::vector<std::vector<std::string>> calls = {
        {"--preset", "24", "p.png"}, {"--preset", "24", "q.png"}, {"--size", "32x32", "--sheet", "p.png"}};
    for (const auto& call : calls) {
        SCOPED_TRACE(call.back());
        const ToolRun run = RunToolThrough(noOpenGL, call, folder.Path(""));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "morvat-export: no offscreen OpenGL on this machine (Mesa's EGL surfaceless platform is needed)\n");
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"p.png"});
        EXPECT_EQ(ReadFile(folder.Path("p.png")), "keep");
    }
    // The help's list of exit codes names it.
    EXPECT_NE(RunTool({"--help"}, folder.Path("")).out.find("1 a picture could not be drawn (no offscreen OpenGL)"),
              std::string::npos);
    // The same call with OpenGL at hand draws the picture.
    EXPECT_EQ(RunTool({"--preset", "24", "q.png"}, folder.Path("")).exitCode, 0);
    PngPicture picture;
    EXPECT_TRUE(ReadPng(folder.Path("q.png"), picture));
}

}  // namespace
