#pragma once
// The interface's shared look: glossy candy buttons, cream panels, gold stars and coins.
#include <functional>

#include "CharacterParts.h"

namespace art {

const Look kUiLook{hex(0x2A1B12), 3.0f};

// A glossy body: dark outline, gradient, darker lip at the bottom and a white gloss band.
template <class Sdf>
void glossy(Pen& pen, Sdf sdf, Rgba top, Rgba bottom, Vec2 at, Vec2 half, float lw = 4.0f) {
  pen.solid([&](Vec2 q) { return sdf(q - Vec2{0, lw * 0.8f}) - lw; }, hex(0x000000, 0.25f), at, std::max(half.x, half.y) + lw * 3);
  pen.solid([&](Vec2 q) { return sdf(q) - lw; }, kUiLook.line, at, std::max(half.x, half.y) + lw * 2);
  pen.fill(sdf, [&](Vec2 q, float d) {
    const float t = clamp01((q.y - (at.y - half.y)) / (2 * half.y));
    Rgba c = mix(top, bottom, t);
    if (-d < lw * 1.2f && q.y > at.y) c = shade(c, 0.82f);
    return c;
  }, at, std::max(half.x, half.y) + lw);
  auto band = [&](Vec2 q) {
    return std::max(sdf(q) + lw * 1.3f, sdEllipse(q, at + Vec2{0, -half.y * 0.55f}, {half.x * 1.1f, half.y * 0.55f}));
  };
  pen.fill(band, [&](Vec2 q, float) {
    return Rgba{1, 1, 1, 0.55f * (1.0f - clamp01((q.y - (at.y - half.y)) / half.y))};
  }, at, std::max(half.x, half.y));
}

void drawCoin(Pen& pen, Vec2 c, float r);
void drawLock(Pen& pen, Vec2 c, float size, bool gold);

}  // namespace art
