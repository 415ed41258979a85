// Pictures drawn by the viewer's own renderer into an offscreen OpenGL
// context of their own (platform/headless/offscreen_gl.h, the one the
// headless backend draws the viewer's frames in): the same scene list, the
// same frame, no window.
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

// Makes a width x height offscreen context current and builds the geometry;
// false with a message when there is no offscreen OpenGL.
bool OpenOffscreenView(int width, int height, std::string& error);
// One frame of the flagged tiles from the view.
Picture RenderOffscreen(const std::array<unsigned char, TileCount>& flags, const ExportView& view);
void CloseOffscreenView();
