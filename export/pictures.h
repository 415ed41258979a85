// Pictures: PNG files of the viewer's frame and the sheet of all 60 presets,
// drawn offscreen by the viewer's renderer, and the net as PDF, drawn with
// cairo; the picture program's writers (PictureWriters in export/run.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/atomic_file.h"
#include "export/request.h"
#include "geometry/tiles.h"
#include "net/net.h"

// Whether every picture to be framed (the PNG files with --fit, the sheet's
// cells without --distance) has a distance that shows its whole solid; false
// with a message that says which and what to give instead. Checked before
// anything is written; needs the geometry built.
bool CanFramePictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                      std::string& error);

// Draws the PNG files and the sheet the request names, of the flagged
// tiles, adding them to `files`; the exit code (0 done, 1 no offscreen
// OpenGL, 2 a picture that could not be made) and, when not 0, the message.
int DrawRequestedPictures(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                          std::vector<FileToWrite>& files, std::string& error);

// Draws the net as a PDF for `path`, adding it to `files`; the exit code as
// above and, when not 0, the message.
int DrawNetPdf(const Net& net, const std::string& path, std::vector<FileToWrite>& files, std::string& error);
