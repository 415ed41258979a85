// Pictures as PNG files, and the sheet of all 60 presets, drawn with cairo.
#pragma once

#include <string>

#include "export/offscreen_view.h"

// Writes the picture through a temporary file beside `path`.
bool WritePicturePng(const Picture& picture, const std::string& path, std::string& error);

// All 60 presets in a grid of equal cells, each picture with its caption
// under it as on its button; each picture is cellWidth x cellHeight.
bool WriteSheetPng(const ExportRequest& request, int cellWidth, int cellHeight, const std::string& path,
                   std::string& error);
