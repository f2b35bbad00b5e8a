#pragma once
// Straight (not premultiplied) colours with float channels from 0 to 1.
#include <cstdint>

#include "Geometry.h"

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba hex(uint32_t rgb, float a = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, a};
}
inline Rgba mix(Rgba a, Rgba b, float t) {
  return {mixf(a.r, b.r, t), mixf(a.g, b.g, t), mixf(a.b, b.b, t), mixf(a.a, b.a, t)};
}
inline Rgba shade(Rgba c, float f) {  // f > 1 lightens towards white, f < 1 darkens
  if (f >= 1) return mix(c, Rgba{1, 1, 1, c.a}, clamp01(f - 1));
  return {c.r * f, c.g * f, c.b * f, c.a};
}
inline Rgba withAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace art
