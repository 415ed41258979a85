// Pictures: PNG files of the viewer's frame and the sheet of all 60 presets,
// drawn offscreen by the viewer's renderer. A build without OpenGL and cairo
// (the Windows one) has none, and the command refuses them before it writes
// anything.
#pragma once

#include <array>
#include <string>

#include "export/request.h"
#include "geometry/tiles.h"

// Whether this build draws pictures.
bool PicturesAvailable();

// Whether every picture to be framed (the PNG files with --fit, the sheet's
// cells without --distance) has a distance that shows its whole solid; false
// with a message that says which and what to give instead. Checked before
// anything is written; needs the geometry built.
bool CanFramePictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                      std::string& error);

// Writes the PNG files and the sheet the request names, of the flagged
// tiles; the exit code (0 done, 1 no offscreen OpenGL, 2 a file that could
// not be written) and, when not 0, the message.
int WriteRequestedPictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                           std::string& error);
