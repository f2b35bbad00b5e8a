#pragma once
// A 5x7 pixel font for the contact sheet's labels (lower-case letters, digits, _ . - /).
#include <string>

#include "Image.h"

namespace art {

void drawLabel(Image& img, int x, int y, const std::string& text, Rgba color, int scale = 1);
int labelWidth(const std::string& text, int scale = 1);

}  // namespace art
