// The scene display list: every selected tile in all 60 arrangements.
#pragma once

#include <span>

#include "geometry/tiles.h"

inline constexpr unsigned SceneList = 1;

// Compiles SceneList from the flags (1 = shown, by tile index); needs a
// current GL context and the geometry built.
void BuildSceneList(std::span<const unsigned char, TileCount> flags);
// The same from the viewer's selection, TileFlags.
void BuildSceneList();
