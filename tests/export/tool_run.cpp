/*
 * Starts programs directly, without a shell, capturing their output and error streams in temporary
 * files, and reads back what they wrote. A ScratchFolder makes a fresh folder under TMPDIR (or
 * /tmp) on construction and deletes it with its contents on destruction; RunTool and
 * RunToolThrough build a command line for the exporter and hand it to RunProgram. The readers
 * return a whole file as bytes, a PNG through cairo as 0xRRGGBB pixels, one attribute of an SVG
 * element found by plain text search, and an OFF mesh with any face colours.
 */
#include "tests/export/tool_run.h"

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

ScratchFolder::ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/morvat-export-test.XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated buffer rather
    // than the string's own data.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const char* made = mkdtemp(name.data());
    // When mkdtemp fails, path_ stays empty and the destructor then removes nothing.
    path_ = made != nullptr ? made : "";
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error_code, a missing or unreadable folder yields no entries instead of an
    // exception; sorting makes the order independent of the file system.
    for (const auto& entry : std::filesystem::directory_iterator(path_, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

ToolRun RunProgram(const std::vector<std::string>& argv, const std::string& folder) {
    char outName[] = "/tmp/morvat-export-out.XXXXXX";
    char errName[] = "/tmp/morvat-export-err.XXXXXX";
    // mkstemp creates each file and returns a descriptor; it is closed at once because the child
    // reopens the file by name.
    close(mkstemp(outName));
    close(mkstemp(errName));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC without O_CREAT works only because mkstemp has already created both files.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outName, O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errName, O_WRONLY | O_TRUNC, 0);
    // Only the child changes directory, so a relative output name such as "d.svg" lands in the
    // folder while the test's own working directory stays as it was.
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    // posix_spawnp takes non-const char pointers, so the arguments are copied; the copies must
    // outlive the spawn call.
    std::vector<std::string> copies = argv;
    for (std::string& argument : copies) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    ToolRun run{NotFound, "", ""};
    // posix_spawnp searches PATH for the program; if it fails, exitCode keeps NotFound and the
    // empty capture files are still read.
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
        int status = 0;
        // waitpid is retried when a signal interrupts it; a child that did not exit normally (for
        // example, one killed by a signal) is reported as -1.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The files are read only after the child has exited, so they hold all of its output; they are
    // unlinked afterwards.
    run.out = ReadFile(outName);
    run.err = ReadFile(errName);
    unlink(outName);
    unlink(errName);
    return run;
}

ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& folder) {
    return RunToolThrough({}, arguments, folder);
}

ToolRun RunToolThrough(const std::vector<std::string>& through, const std::vector<std::string>& arguments,
                       const std::string& folder) {
    // Another build of the tool may stand in, through a program that runs it
    // (morvat-export.exe under Wine), to be held to the same cases.
    const char* standIn = std::getenv("MORVAT_EXPORT_UNDER_TEST");
    std::vector<std::string> argv = through;
    // An empty MORVAT_EXPORT_UNDER_TEST counts as unset.
    argv.emplace_back(standIn != nullptr && *standIn != '\0' ? standIn : MORVAT_EXPORT_PROGRAM);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv, folder);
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
        // Rows are addressed by stride, which may exceed width times 4; each pixel is one native
        // 32-bit word, and the mask drops the alpha byte.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(row[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(surface);
    return true;
}

std::string Attribute(const std::string& svg, std::size_t at, const std::string& name) {
    const std::size_t end = svg.find('>', at);
    // The leading space stops "tile" from matching inside "data-tile", and the start is rejected
    // if it lies past the element's closing '>'.
    const std::size_t start = svg.find(" " + name + "=\"", at);
    if (start == std::string::npos || start > end) return "";
    // The value begins after the space, the name, '=' and the opening quote: name.size() + 3
    // characters from start.
    const std::size_t value = start + name.size() + 3;
    return svg.substr(value, svg.find('"', value) - value);
}

OffMesh ReadOff(const std::string& text) {
    std::istringstream in(text);
    std::string magic;
    std::size_t vertexCount = 0;
    std::size_t faceCount = 0;
    std::size_t edges = 0;
    in >> magic >> vertexCount >> faceCount >> edges;
    OffMesh mesh;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        std::array<double, 3> v{};
        in >> v[0] >> v[1] >> v[2];
        mesh.vertices.push_back(v);
    }
    std::string line;
    // This reads the rest of the last vertex line, so that each later getline returns one whole
    // face line.
    std::getline(in, line);
    for (std::size_t i = 0; i < faceCount && std::getline(in, line); ++i) {
        std::istringstream face(line);
        std::size_t n = 0;
        face >> n;
        std::vector<int> corners(n);
        for (int& corner : corners) face >> corner;
        mesh.faces.push_back(corners);
        // Each face line has its own stream, so a line that ends after its corners fails only
        // there and leaves this colour at -1.
        std::array<double, 3> colour = {-1.0, -1.0, -1.0};
        face >> colour[0] >> colour[1] >> colour[2];
        mesh.colours.push_back(colour);
    }
    return mesh;
}
