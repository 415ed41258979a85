// Pictures drawn by the viewer's own renderer, on the headless backend's
// offscreen OpenGL: a window set up as the main window sets itself up, the
// same scene list and the same frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export/request.h"

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows from the top
};

// Starts the headless layer and opens a window with a client area of
// width x height; false with a message when there is no offscreen OpenGL.
bool OpenOffscreenView(int width, int height, std::string& error);
// One frame of the flagged tiles from the view.
Picture RenderOffscreen(const std::array<unsigned char, TileCount>& flags, const ExportView& view);
void CloseOffscreenView();
