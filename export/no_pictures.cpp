// The Windows build draws no pictures (no offscreen OpenGL or cairo there);
// the command refuses PNG files and the sheet before it writes anything.
#include "export/pictures.h"

bool PicturesAvailable() { return false; }

bool HandPicturesOver(bool, const char* const[], std::string&) { return false; }

bool CanFramePictures(const ExportRequest&, const std::array<unsigned char, TileCount>&, std::string&) { return true; }

int WriteRequestedPictures(const ExportRequest&, const std::array<unsigned char, TileCount>&, std::string& error) {
    error = "PNG pictures and the sheet are drawn only by the Linux build";
    return 2;
}
