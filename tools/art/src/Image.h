#pragma once
// A finished picture: 8-bit straight RGBA rows, top row first.
#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"

namespace art {

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // 4 bytes per pixel

  Image() = default;
  Image(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height * 4), 0) {}
  Rgba get(int x, int y) const;
  void set(int x, int y, Rgba c);
  Rgba sample(float x, float y) const;  // bilinear, transparent outside
};

}  // namespace art
