// The floor of morvat-export's loop: a minimal C++ program that writes a
// file of a given size (as morvat-export writes its STL), so that the loop's
// figures can be read against what any C++ program's start and one file
// cost on the same machine at the same moment.
//
//   write_file PATH BYTES
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string bytes(std::strtoul(argv[2], nullptr, 10), '\0');
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file ? 0 : 1;
}
