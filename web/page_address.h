// The page's address names a selection and a view after its "#", so that a
// link or a reload shows the same picture:
//
//   preset=47&lat=30&lon=15
//
// preset names a row of the tile selector by its number as the button shows
// it (1 to 59, or 47l); tiles=AHJ names a hand-made selection instead, tile
// i as the letter 'A' + i. lat, lon, dist, yaw, pitch, roll and clip are
// the view's numbers in the program's own units. A part at its start value
// is left out, so the start view has an empty address.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "geometry/selection.h"
#include "geometry/tiles.h"

struct PageAddress {
    int preset = -1;        // row of PresetTable; -1 for none
    bool handMade = false;  // tiles below, when no preset is named
    std::array<unsigned char, TileCount> tiles{};
    int latitude = 0;
    int longitude = 0;
    int distance;
    int yaw = 0;
    int pitch = 0;
    int roll = 0;
    int clip;
    PageAddress();
};

struct AddressReading {
    PageAddress address;  // the start view when the address was refused
    std::string problem;  // empty when the address was taken; else a line for the page
};

// Reads an address; any part it cannot take refuses the whole of it.
AddressReading ReadPageAddress(std::string_view fragment);
// The address of a selection and view; empty for the start view.
std::string WritePageAddress(const PageAddress& address);

// The program's selection and view as an address: the selection the
// picture shows (its tiles and the selector's label) and the view now.
PageAddress CurrentPageAddress(const std::array<unsigned char, TileCount>& shownTiles, const char* shownLabel);
// Makes an address the program's selection and view, before the program
// starts: the selector's label becomes the preset's caption.
void ApplyPageAddress(const PageAddress& address);
