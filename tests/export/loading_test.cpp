// What a call of morvat-export loads: a mesh or a diagram brings in no
// OpenGL, EGL, GLU or cairo (the dynamic loader's own list, LD_DEBUG), a
// picture (a PNG file, the sheet or the net as PDF) does, through the
// picture program the command hands it to; and without that program a
// picture is refused with exit code 1 and nothing written, while meshes,
// diagrams and SVG nets are still written.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

namespace {

// The graphics libraries the loader reported loading ("file=libEGL.so.1 ..."), one a line.
std::string GraphicsLibrariesLoaded(const std::string& loaderLog) {
    static const std::regex graphics(R"(file=(lib(GL|EGL|GLU|GLX|OpenGL|gbm|cairo)[^ ]*) )");
    std::string found;
    for (std::sregex_iterator it(loaderLog.begin(), loaderLog.end(), graphics), end; it != end; ++it) {
        found += (*it)[1].str() + "\n";
    }
    return found;
}

TEST(ExportLoading, MeshesAndDiagramsLoadNoGraphicsLibrary) {
    const std::vector<std::vector<std::string>> calls = {
        {"--preset", "8", "h.stl"},
        {"--preset", "59", "a.off", "a.obj"},
        {"--preset", "26", "--edge-mm", "40", "d.svg"},
        {"--preset", "26", "--net", "n.svg"},
        {"--list"},
    };
    for (const auto& call : calls) {
        ScratchFolder folder;
        const ToolRun run = RunToolThrough({"env", "LD_DEBUG=files"}, call, folder.Path(""));
        ASSERT_EQ(run.exitCode, 0) << call.back() << ": " << run.err.substr(0, 2000);
        EXPECT_NE(run.err.find("file=libc.so.6"), std::string::npos) << "the loader's list was not read";
        EXPECT_EQ(GraphicsLibrariesLoaded(run.err), "") << "for " << call.back();
    }
}

TEST(ExportLoading, APictureIsDrawnByTheProgramThatLoadsThem) {
    ScratchFolder folder;
    const ToolRun run = RunToolThrough({"env", "LD_DEBUG=files"}, {"--preset", "8", "h.stl", "h.png"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const std::string loaded = GraphicsLibrariesLoaded(run.err);
    EXPECT_NE(loaded.find("libEGL"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("libcairo"), std::string::npos) << loaded;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"h.png", "h.stl"}));
}

TEST(ExportLoading, ANetAsPdfIsDrawnByTheProgramThatLoadsCairo) {
    ScratchFolder folder;
    const ToolRun run =
        RunToolThrough({"env", "LD_DEBUG=files"}, {"--preset", "26", "n.pdf", "--net", "n.svg"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    EXPECT_NE(GraphicsLibrariesLoaded(run.err).find("libcairo"), std::string::npos);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"n.pdf", "n.svg"}));
    EXPECT_EQ(ReadFile(folder.Path("n.pdf")).rfind("%PDF-", 0), 0U);
}

TEST(ExportLoading, WithoutThePictureProgramAPictureIsRefusedAndNothingWritten) {
    // The command alone, away from the picture program it looks for beside
    // itself.
    ScratchFolder folder;
    const std::string alone = folder.Path("morvat-export");
    std::filesystem::copy_file(MORVAT_EXPORT_PROGRAM, alone);

    const ToolRun picture = RunProgram({alone, "--preset", "8", "h.stl", "h.png"}, folder.Path(""));
    EXPECT_EQ(picture.exitCode, 1);
    EXPECT_EQ(picture.out, "");
    const std::string here = std::filesystem::canonical(folder.Path("")).string() + "/";
    EXPECT_EQ(picture.err, "morvat-export: cannot draw pictures: '" + here +
                               "../libexec/morvat/morvat-export-pictures' cannot be run (No such file or "
                               "directory); .off, .obj, .stl and .svg are written without it\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"morvat-export"});

    const ToolRun mesh = RunProgram({alone, "--preset", "8", "h.stl"}, folder.Path(""));
    EXPECT_EQ(mesh.exitCode, 0) << mesh.err;
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"h.stl", "morvat-export"}));
}

TEST(ExportLoading, EveryPictureAndNothingElseGoesToThePictureProgram) {
    // The command alone again: a call it hands over fails with exit code 1
    // and writes nothing; a call it writes itself succeeds without the
    // picture program.
    ScratchFolder program;
    const std::string alone = program.Path("morvat-export");
    std::filesystem::copy_file(MORVAT_EXPORT_PROGRAM, alone);
    const std::string here = std::filesystem::canonical(program.Path("")).string() + "/";
    const std::string cannotRun = "morvat-export: cannot draw pictures: '" + here +
                                  "../libexec/morvat/morvat-export-pictures' cannot be run (No such file or "
                                  "directory); .off, .obj, .stl and .svg are written without it\n";
    const struct {
        std::vector<std::string> arguments;
        bool handedOver;
        std::vector<std::string> written;  // when not handed over
    } cases[] = {
        {{"--preset", "8", "p.png"}, true, {}},
        {{"--size", "32x32", "--sheet", "all.png"}, true, {}},
        {{"--preset", "26", "n.pdf"}, true, {}},
        {{"--preset", "26", "h.stl", "--net", "n.svg", "n.pdf"}, true, {}},
        {{"--preset", "8", "h.off"}, false, {"h.off"}},
        {{"--preset", "8", "h.obj"}, false, {"h.mtl", "h.obj"}},
        {{"--preset", "8", "h.stl"}, false, {"h.stl"}},
        {{"--preset", "26", "d.svg"}, false, {"d.svg"}},
        {{"--preset", "26", "--net", "n.svg"}, false, {"n.svg"}},
    };
    for (const auto& call : cases) {
        ScratchFolder folder;
        std::vector<std::string> argv = {alone};
        argv.insert(argv.end(), call.arguments.begin(), call.arguments.end());
        const ToolRun run = RunProgram(argv, folder.Path(""));
        const std::string& named = call.arguments.back();
        if (call.handedOver) {
            EXPECT_EQ(run.exitCode, 1) << named;
            EXPECT_EQ(run.err, cannotRun) << named;
            EXPECT_EQ(folder.Entries(), std::vector<std::string>{}) << named;
        } else {
            EXPECT_EQ(run.exitCode, 0) << named << ": " << run.err;
            EXPECT_EQ(run.err, "") << named;
            EXPECT_EQ(folder.Entries(), call.written) << named;
        }
    }
}

TEST(ExportLoading, TheSheetIsDrawnByTheProgramThatLoadsThem) {
    ScratchFolder folder;
    const ToolRun run =
        RunToolThrough({"env", "LD_DEBUG=files"}, {"--size", "32x32", "--sheet", "all.png"}, folder.Path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    const std::string loaded = GraphicsLibrariesLoaded(run.err);
    EXPECT_NE(loaded.find("libEGL"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("libcairo"), std::string::npos) << loaded;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"all.png"});
}

}  // namespace
