#pragma once
// A small blocky font for labels on pictures the tools draw: digits, capitals and a few signs,
// each glyph 3 by 5 cells.

// Bitmap.h uses size_t without <cstddef>.
#include <cstddef>
#include <string>

#include "engine/render/Bitmap.h"

namespace ltools {

struct Rgb {
    unsigned char r, g, b;
};

void FillRect(eng::Bitmap& image, int x, int y, int w, int h, Rgb colour);
// Draws `text` with its top left at (x, y), each cell `scale` pixels; unknown characters are blank.
void DrawText(eng::Bitmap& image, int x, int y, const std::string& text, int scale, Rgb colour);
int TextWidth(const std::string& text, int scale);

}  // namespace ltools
