// The floor of morvat-export's loop: a minimal C++ program that writes a
// file of a given size (as morvat-export writes its STL), so that the loop's
// figures can be read against what any C++ program's start and one file
// cost on the same machine at the same moment. With "flushed", the floor of
// a file that survives a power cut: written beside the target, flushed,
// renamed over it, and the folder flushed, as morvat-export writes.
//
//   write_file PATH BYTES [flushed]
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

bool WriteFlushed(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".floor";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                         fsync(file) == 0;
    if (close(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) return false;
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool flushed = directory >= 0 && fsync(directory) == 0;
    if (directory >= 0) close(directory);
    return flushed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::strcmp(argv[3], "flushed") == 0)) return 2;
    const std::string bytes(std::strtoul(argv[2], nullptr, 10), '\0');
    if (argc == 4) return WriteFlushed(argv[1], bytes) ? 0 : 1;
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : 1;
}
