#pragma once
// One picture of many levels: each level's frame shrunk to a tile with its number, in a grid.

// Bitmap.h uses size_t without <cstddef>.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace ltools {

// `frame` shrunk by averaging to `width` pixels across, keeping its shape.
eng::Bitmap Shrink(const eng::Bitmap& frame, int width);
eng::Bitmap MakeContactSheet(const std::vector<std::pair<int, eng::Bitmap>>& levels, int columns,
                             int tileWidth);

}  // namespace ltools
