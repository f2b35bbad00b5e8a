// Pictures the game draws over play: the soft cross-section of the flight trails, and the digits
// of the points that rise where an enemy is knocked out or a block breaks, in the colours of the
// score panel (cream figures with the panel's brown ink around them).
#include <cmath>
#include <vector>

#include "Canvas.h"
#include "Geometry.h"
#include "Sections.h"

namespace art {

namespace {

using Stroke = std::vector<Vec2>;

// Rows run across the ribbon: opaque white in the middle, fading to nothing at both edges.
Image trail() {
  Canvas cv(8, 32);
  cv.fill([](Vec2) { return -1.0f; }, [](Vec2 p, float) {
    const float across = std::fabs(p.y - 16.0f) / 16.0f;
    return Rgba{1, 1, 1, 1 - smooth(0.35f, 1.0f, across)};
  }, cv.all());
  return cv.resolve();
}

Stroke loop(Vec2 c, Vec2 r, float fromDeg = 0, float toDeg = 360, int n = 28) {
  Stroke s;
  for (int i = 0; i <= n; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180;
    s.push_back({c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)});
  }
  return s;
}

// Glyphs in a 5 x 10 box, y down.
std::vector<Stroke> glyph(char ch) {
  const Stroke six{{4.2f, 0.8f}, {2.6f, 0.4f}, {1.0f, 1.4f}, {0.2f, 4.0f}, {0.2f, 7.2f}, {1.0f, 9.4f},
                   {2.6f, 10.0f}, {4.2f, 9.3f}, {4.9f, 7.3f}, {4.2f, 5.4f}, {2.6f, 4.8f}, {1.0f, 5.4f},
                   {0.2f, 7.0f}};
  switch (ch) {
    case '0': return {loop({2.5f, 5.2f}, {2.5f, 4.8f})};
    case '1': return {{{0.9f, 2.2f}, {2.9f, 0.4f}, {2.9f, 10.0f}}};
    case '2': return {{{0.3f, 2.6f}, {1.2f, 0.9f}, {2.6f, 0.4f}, {4.1f, 1.0f}, {4.8f, 2.6f}, {4.2f, 4.4f},
                       {0.2f, 10.0f}, {5.0f, 10.0f}}};
    case '3': return {{{0.4f, 1.2f}, {2.2f, 0.4f}, {4.0f, 0.9f}, {4.6f, 2.5f}, {3.8f, 4.3f}, {2.2f, 4.9f},
                       {4.0f, 5.6f}, {4.9f, 7.4f}, {4.2f, 9.3f}, {2.4f, 10.0f}, {0.3f, 9.2f}}};
    case '4': return {{{3.7f, 10.0f}, {3.7f, 0.4f}, {0.0f, 7.0f}, {5.2f, 7.0f}}};
    case '5': return {{{4.7f, 0.5f}, {0.9f, 0.5f}, {0.5f, 4.6f}, {2.4f, 3.9f}, {4.2f, 4.6f}, {5.0f, 6.9f},
                       {4.3f, 9.2f}, {2.4f, 10.0f}, {0.3f, 9.2f}}};
    case '6': return {six};
    case '7': return {{{0.0f, 0.5f}, {5.0f, 0.5f}, {1.9f, 10.0f}}};
    case '8': return {loop({2.5f, 2.7f}, {2.0f, 2.3f}), loop({2.5f, 7.5f}, {2.5f, 2.5f})};
    case '9': {
      Stroke nine;
      for (Vec2 p : six) nine.push_back({5.0f - p.x, 10.4f - p.y});
      return {nine};
    }
    default: return {{{0.2f, 5.2f}, {4.8f, 5.2f}}, {{2.5f, 2.9f}, {2.5f, 7.5f}}};  // '+'
  }
}

Image digit(char ch) {
  constexpr int kW = 64, kH = 100;
  constexpr float kUnit = 7.2f, kHalf = 6.2f;
  const Vec2 origin{(kW - 5 * kUnit) / 2, 12};
  std::vector<Stroke> strokes = glyph(ch);
  for (Stroke& s : strokes)
    for (Vec2& p : s) p = origin + p * kUnit;
  auto figure = [&](Vec2 p) {
    float d = 1e9f;
    for (const Stroke& s : strokes)
      for (size_t k = 1; k < s.size(); ++k) d = std::min(d, sdSegment(p, s[k - 1], s[k], kHalf));
    return d;
  };
  Canvas cv(kW, kH);
  const Box all = cv.all();
  const Rgba ink = hex(0x5C3314);
  cv.fillColor([&](Vec2 p) { return figure(p - Vec2{1.5f, 4}) - 4.5f; }, hex(0x000000, 0.3f), all);
  cv.fillColor([&](Vec2 p) { return figure(p) - 4.5f; }, ink, all);
  cv.fill(figure, [&](Vec2 p, float d) {
    Rgba c = mix(hex(0xFFFBEA), hex(0xFFD98A), clamp01((p.y - 14) / 70));
    if (-d < 2.0f && p.y > 50) c = shade(c, 0.86f);
    return c;
  }, all);
  cv.fill([&](Vec2 p) { return std::max(figure(p) + 2.6f, p.y - 40.0f); },
          [](Vec2, float) { return Rgba{1, 1, 1, 0.6f}; }, all);
  return cv.resolve();
}

}  // namespace

void makePlayEffects(Output& out) {
  out.save("assets/sprites/fx/trail.png", trail());
  for (char ch = '0'; ch <= '9'; ++ch)
    out.save(std::string("assets/sprites/fx/puntos_") + ch + ".png", digit(ch));
  out.save("assets/sprites/fx/puntos_mas.png", digit('+'));
}

}  // namespace art
