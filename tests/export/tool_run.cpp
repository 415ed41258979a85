#include "tests/export/tool_run.h"

#include <cairo.h>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

ScratchFolder::ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/morvat-export-test.XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const char* made = mkdtemp(name.data());
    path_ = made != nullptr ? made : "";
}

ScratchFolder::~ScratchFolder() {
    if (!path_.empty()) RunCommand("rm -rf " + Quoted(path_));
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    DIR* folder = opendir(path_.c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
    std::sort(names.begin(), names.end());
    return names;
}

ToolRun RunCommand(const std::string& command) {
    char outName[] = "/tmp/morvat-export-out.XXXXXX";
    char errName[] = "/tmp/morvat-export-err.XXXXXX";
    const int outFile = mkstemp(outName);
    const int errFile = mkstemp(errName);
    close(outFile);
    close(errFile);
    const int status = std::system((command + " >" + outName + " 2>" + errName).c_str());
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outName), ReadFile(errName)};
    unlink(outName);
    unlink(errName);
    return run;
}

ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& folder) {
    std::string command = "cd " + Quoted(folder) + " && " + Quoted(MORVAT_EXPORT_PROGRAM);
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    return RunCommand(command);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

bool ReadPng(const std::string& path, PngPicture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    picture.pixels.clear();
    for (int y = 0; y < picture.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(surface);
    return true;
}
