// Running the built morvat-export as a person or a script would, in a
// private folder, and reading back what it wrote.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};

// Runs morvat-export with the arguments, in `folder`.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& folder);
// The same, started through another program that runs the rest of its
// command line: `through` comes first, then the tool and its arguments (for
// example "env" with a setting, or "setpriv" with another user).
ToolRun RunToolThrough(const std::vector<std::string>& through, const std::vector<std::string>& arguments,
                       const std::string& folder);
// Runs a program found on PATH (no shell in between), in `folder` when one
// is given; its exit code is NotFound when it could not be started.
inline constexpr int NotFound = 127;
ToolRun RunProgram(const std::vector<std::string>& argv, const std::string& folder = "");

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// A PNG read back with cairo: 0xRRGGBB per pixel, rows from the top.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
bool ReadPng(const std::string& path, PngPicture& picture);

// The value of the attribute `name` in the SVG element starting at `at`;
// empty when the element has none.
std::string Attribute(const std::string& svg, std::size_t at, const std::string& name);

// An OFF file as written: corners, faces by corner index, and each face's
// colour (red, green, blue from 0 to 1; -1 where a face has none).
struct OffMesh {
    std::vector<std::array<double, 3>> vertices;
    std::vector<std::vector<int>> faces;
    std::vector<std::array<double, 3>> colours;
};
OffMesh ReadOff(const std::string& text);
