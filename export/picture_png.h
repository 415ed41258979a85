// Pictures as PNG files, and the sheet of all 60 presets, drawn with cairo.
#pragma once

#include <array>
#include <string>

#include "export/offscreen_view.h"
#include "geometry/selection.h"

// The picture as the bytes of a PNG file; `path` names the file in the
// message when it cannot be encoded.
bool PicturePng(const Picture& picture, const std::string& path, std::string& bytes, std::string& error);

// One cell of the sheet: what it shows, from where, and the caption under it.
struct SheetCell {
    std::array<unsigned char, TileCount> flags{};
    ExportView view;
    const char* caption = nullptr;
};

// The 60 presets' cells in a grid, each picture with its caption under it as
// on its button; each picture is cellWidth x cellHeight; as the bytes of a
// PNG file for `path`. The exit code (export/exit_codes.h) and, when not
// ExitDone, the message.
int SheetPng(const std::array<SheetCell, PresetCount>& cells, int cellWidth, int cellHeight, const std::string& path,
             std::string& bytes, std::string& error);
