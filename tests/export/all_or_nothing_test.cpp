// A call that writes several files writes all of them or none. Whether a
// target fails at the check, at the write (a file-size limit, as a full disk
// would) or at the move (its folder replaced by a file after the check),
// every target holds afterwards what it held before, no new target is left,
// and no temporary file either. And the bytes reach the disk before they
// count: each file is flushed before it is renamed over its target, and
// the folder after.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/export/tool_run.h"

namespace {

int LineCount(const std::string& text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// Every file and folder under the folder, a file with its bytes.
std::map<std::string, std::string> Contents(const ScratchFolder& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    const fs::path root = folder.Path("");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().lexically_relative(root).string();
        contents[name] = entry.is_directory() ? "(folder)" : ReadFile(entry.path().string());
    }
    return contents;
}

const std::string LongName = std::string(256 - 4, 'n') + ".stl";  // one byte past what Linux takes

// A call whose targets include one that fails; the files there before it.
struct FailingCall {
    const char* stage;
    std::vector<std::string> through;  // what the tool is started through
    std::vector<std::string> arguments;
    std::vector<std::string> before;  // files holding "keep" before the call
    const char* says;                 // in the one line of the message
    // The folder the move's trouble replaces by a file: the one change to
    // the folder the call may leave, and not its own.
    const char* swapped;
};

TEST(AllOrNothingTest, CallThatFailsAnywhereLeavesEveryTargetAsItWas) {
    const std::vector<std::string> sizeLimit = {"bash", "-c", "ulimit -f 16; exec \"$0\" \"$@\""};
    const std::vector<std::string> swapSub = {"env", std::string("LD_PRELOAD=") + MORVAT_RENAME_TROUBLE,
                                              "MORVAT_TEST_SWAP_FOLDER=sub"};
    const FailingCall calls[] = {
        // The check: nothing is written at all.
        {"check",
         {},
         {"--preset", "8", "a.off", "b.stl", LongName},
         {"a.off", "b.stl"},
         "the name is longer than",
         nullptr},
        {"check",
         {},
         {"--preset", "8", "a.off", "missing/c.stl", "b.stl"},
         {"a.off", "b.stl"},
         "there is no folder 'missing'",
         nullptr},
        // The write: a.off's 13 kB fit the 16 kB limit, big.stl's 18 kB do
        // not; a picture and a PDF are stopped alike.
        {"write",
         sizeLimit,
         {"--preset", "59", "a.off", "big.stl"},
         {"a.off", "big.stl"},
         "cannot write 'big.stl': File too large",
         nullptr},
        {"write",
         sizeLimit,
         {"--preset", "59", "a.off", "--size", "1024x1024", "p.png", "n.pdf"},
         {"a.off", "p.png"},
         "File too large",
         nullptr},
        // The move: first, in the middle (after an .obj and its .mtl were
        // moved in) and last; a target named twice gets back its first bytes.
        {"move",
         swapSub,
         {"--preset", "8", "sub/b.stl", "a.off", "c.stl"},
         {"a.off", "c.stl", "sub/b.stl"},
         "cannot write 'sub/b.stl': ",
         "sub"},
        {"move",
         swapSub,
         {"--preset", "8", "a.off", "h.obj", "sub/b.stl", "c.stl"},
         {"a.off", "c.stl", "sub/b.stl"},
         "cannot write 'sub/b.stl': ",
         "sub"},
        {"move",
         swapSub,
         {"--preset", "8", "--edge-mm", "30", "a.off", "--net", "n.svg", "a.off", "sub/b.stl"},
         {"a.off", "sub/b.stl"},
         "cannot write 'sub/b.stl': ",
         "sub"},
    };
    for (const FailingCall& call : calls) {
        std::string text = call.stage;
        for (const std::string& argument : call.arguments) text += " " + argument.substr(0, 40);
        SCOPED_TRACE(text);
        ScratchFolder folder;
        ASSERT_EQ(mkdir(folder.Path("sub").c_str(), 0755), 0);
        for (const std::string& name : call.before) WriteFile(folder.Path(name), "keep");
        std::map<std::string, std::string> before = Contents(folder);

        const ToolRun run = RunToolThrough(call.through, call.arguments, folder.Path(""));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(LineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(call.says), std::string::npos) << run.err;
        if (call.swapped != nullptr) {
            // What the other program did to the folder stays done.
            std::erase_if(
                before, [&](const auto& entry) { return entry.first.rfind(std::string(call.swapped) + "/", 0) == 0; });
            before[call.swapped] = "a file now\n";
        }
        EXPECT_EQ(Contents(folder), before);
    }
}

// The write that succeeds, seen by strace: each file's temporary is flushed
// (fsync) before it is renamed over its target, and the folder is flushed
// after the rename, so that a power cut leaves the old file or the new one.
TEST(AllOrNothingTest, FileIsFlushedBeforeItsRenameAndTheFolderAfter) {
    ScratchFolder folder;
    WriteFile(folder.Path("a.off"), "keep");
    // The leak checker of a sanitizer build cannot run under a tracer; the
    // rest of the sanitizers' settings stay.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string withoutLeaks = std::string(sanitizer == nullptr ? "" : sanitizer) + ":detect_leaks=0";
    const ToolRun run = RunToolThrough({"strace", "-f", "-qq", "-e", "trace=openat,fsync,rename,renameat,renameat2",
                                        "-o", folder.Path("trace.txt"), "env", "ASAN_OPTIONS=" + withoutLeaks},
                                       {"--preset", "8", "a.off"}, folder.Path(""));
    if (run.exitCode == NotFound) GTEST_SKIP() << "strace is not installed";
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string trace = ReadFile(folder.Path("trace.txt"));
    // 1234 openat(AT_FDCWD, ".a.off.Xy12Ab", O_RDWR|O_CREAT|O_EXCL, 0600) = 3
    const std::regex opened(R"re(openat\(AT_FDCWD, "(\.a\.off\.[A-Za-z0-9]{6})", [^)]*\) = (\d+))re");
    std::smatch temporary;
    ASSERT_TRUE(std::regex_search(trace, temporary, opened)) << trace;
    const std::string name = temporary[1];
    const std::size_t flushed = trace.find("fsync(" + temporary[2].str() + ")", temporary.position(0));
    const std::regex renamed("rename(at2?)?\\([^\\n]*\"" + std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") +
                             "\"[^\\n]*\"a\\.off\"");
    std::smatch rename;
    ASSERT_TRUE(std::regex_search(trace, rename, renamed)) << trace;
    const std::size_t renamedAt = static_cast<std::size_t>(rename.position(0));
    ASSERT_NE(flushed, std::string::npos) << "the temporary was never flushed:\n" << trace;
    EXPECT_LT(flushed, renamedAt) << trace;
    // The folder: opened as a folder after the rename, then flushed.
    const std::regex folderOpened(R"re(openat\(AT_FDCWD, "\.", [A-Z_|]*O_DIRECTORY[^)]*\) = (\d+))re");
    std::smatch folderOpen;
    const std::string afterRename = trace.substr(renamedAt);
    ASSERT_TRUE(std::regex_search(afterRename, folderOpen, folderOpened)) << trace;
    EXPECT_NE(afterRename.find("fsync(" + folderOpen[1].str() + ")", static_cast<std::size_t>(folderOpen.position(0))),
              std::string::npos)
        << trace;
    EXPECT_NE(ReadFile(folder.Path("a.off")), "keep");
}

// The longest name the folder takes is a name like any other: its
// temporary sibling is shortened to fit, and nothing is left beside it.
TEST(AllOrNothingTest, LongestNameIsWrittenAndOnePastItIsRefusedWithItsReason) {
    ScratchFolder folder;
    const std::string longest = std::string(255 - 4, 'n') + ".stl";
    const ToolRun written = RunTool({"--preset", "1", longest}, folder.Path(""));
    EXPECT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{longest});
    const ToolRun refused = RunTool({"--preset", "1", "a.off", LongName}, folder.Path(""));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "morvat-export: cannot write '" + LongName +
                               "': the name is longer than the 255 bytes a file name may have here\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{longest});
}

}  // namespace
