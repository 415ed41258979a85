// Pictures: PNG files of the viewer's frame and the sheet of all 60 presets,
// drawn offscreen by the viewer's renderer, and the net as PDF, drawn with
// cairo. A build without OpenGL and cairo (the Windows one) has none, and
// the command refuses them before it writes anything.
#pragma once

#include <array>
#include <string>

#include "net/net.h"
#include "export/request.h"
#include "geometry/tiles.h"

// Whether this build draws pictures.
bool PicturesAvailable();

// The Linux command draws its pictures in a second program, so that a call
// for meshes and diagrams alone loads no OpenGL, EGL or cairo. A call that
// asks for a picture is handed to that program whole, with the same
// arguments, in this process's place: this returns false when there is
// nothing to hand over (no picture asked for, or this program draws them
// itself), and true, with the message, only when the program could not be
// run.
bool HandPicturesOver(bool picturesAsked, const char* const argv[], std::string& error);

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

// Writes the net as a PDF; the exit code as above and, when not 0, the
// message.
int WriteNetPdf(const Net& net, const std::string& path, std::string& error);
