// The Linux command's own program draws no pictures: a call that asks for a
// PNG, the sheet or a PDF runs the picture program (the whole command, with the
// viewer's renderer offscreen) in its place, so that the dynamic loader
// brings in OpenGL, EGL and cairo only for the calls that draw.
#include "export/picture_program.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace {

// The picture program's place, relative to this program's folder: the same
// in the build folder and where both are installed.
std::string PictureProgramPath() {
    char self[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return MORVAT_PICTURE_PROGRAM;
    self[length] = '\0';
    std::string folder(self);
    folder.erase(folder.find_last_of('/') + 1);
    return folder + MORVAT_PICTURE_PROGRAM;
}

}  // namespace

std::string RunPictureProgram(const char* const argv[]) {
    const std::string program = PictureProgramPath();
    // execv takes the arguments as they came to main; it changes none of them.
    execv(program.c_str(), const_cast<char* const*>(argv));
    return "cannot draw pictures: '" + program + "' cannot be run (" + std::strerror(errno) +
           "); .off, .obj, .stl and .svg are written without it";
}
