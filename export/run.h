// The whole command: read the command line, check every target, then write.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/atomic_file.h"
#include "export/request.h"
#include "geometry/tiles.h"
#include "net/net.h"

// The writers that draw pictures with OpenGL and cairo (export/pictures.h),
// which only the picture program links.
struct PictureWriters {
    // Whether every picture to be framed has a distance that shows its
    // whole solid; false with the message. Asked before anything is written.
    bool (*canFrame)(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                     std::string& error);
    // The PNG files and the sheet, added to the files to write; the exit
    // code and, when not 0, the message.
    int (*drawPictures)(const ExportRequest& request, const std::array<unsigned char, TileCount>& flags,
                        std::vector<FileToWrite>& files, std::string& error);
    // The net as a PDF for `path`, added to the files to write; the exit
    // code and, when not 0, the message.
    int (*drawNetPdf)(const Net& net, const std::string& path, std::vector<FileToWrite>& files, std::string& error);
};

// What the program the command runs in does with a call that asks for a
// picture (a PNG file, the sheet or the net as PDF). The Linux command
// loads no OpenGL, EGL or cairo: it hands such a call over, whole, to the
// picture program, which draws them itself. The Windows build has neither
// and refuses them before it writes anything.
struct PictureSupport {
    // Set in the picture program.
    const PictureWriters* writers = nullptr;
    // Set in the Linux command: runs the picture program with these
    // arguments in this process's place; returns only when it cannot, with
    // the message.
    std::string (*handOver)(const char* const argv[]) = nullptr;
};

// Returns the exit code: 0 done, 2 bad input (nothing written), 1 when the
// machine cannot render (no offscreen OpenGL, or no picture program).
int RunExport(int argc, const char* const argv[], const PictureSupport& pictures);
