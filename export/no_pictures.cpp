// The Windows build draws no pictures (no offscreen OpenGL or cairo there);
// the command refuses PNG files, the sheet and PDF nets before it writes
// anything.
#include "export/pictures.h"

#include "export/exit_codes.h"

bool PicturesAvailable() { return false; }

bool HandPicturesOver(bool, const char* const[], std::string&) { return false; }

bool CanFramePictures(const ExportRequest&, const std::array<unsigned char, TileCount>&, std::string&) { return true; }

int WriteRequestedPictures(const ExportRequest&, const std::array<unsigned char, TileCount>&, std::string& error) {
    error = "PNG pictures and the sheet are drawn only by the Linux build";
    return ExitBadInput;
}

int WriteNetPdf(const Net&, const std::string&, std::string& error) {
    error = "the net as PDF is drawn only by the Linux build";
    return ExitBadInput;
}
