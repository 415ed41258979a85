// The Linux command's own program draws no pictures: a call that asks for a
// PNG, the sheet or a PDF runs the picture program (the whole command, with the
// viewer's renderer offscreen) in its place, so that the dynamic loader
// brings in OpenGL, EGL and cairo only for the calls that draw.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "export/exit_codes.h"
#include "export/pictures.h"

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

bool PicturesAvailable() { return true; }

bool HandPicturesOver(bool picturesAsked, const char* const argv[], std::string& error) {
    if (!picturesAsked) return false;
    const std::string program = PictureProgramPath();
    // execv takes the arguments as they came to main; it changes none of them.
    execv(program.c_str(), const_cast<char* const*>(argv));
    error = "cannot draw pictures: '" + program + "' cannot be run (" + std::strerror(errno) +
            "); .off, .obj, .stl and .svg are written without it";
    return true;
}

// Every call with a picture was handed over before these could be asked.
bool CanFramePictures(const ExportRequest&, const std::array<unsigned char, TileCount>&, std::string&) { return true; }

int WriteRequestedPictures(const ExportRequest&, const std::array<unsigned char, TileCount>&, std::string& error) {
    error = "pictures are drawn by '" + PictureProgramPath() + "'";
    return ExitCannotDraw;
}

int WriteNetPdf(const Net&, const std::string&, std::string& error) {
    error = "the net as PDF is drawn by '" + PictureProgramPath() + "'";
    return ExitCannotDraw;
}
