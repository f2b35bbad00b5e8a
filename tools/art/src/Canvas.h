#pragma once
// A supersampled drawing surface: shapes are given as signed distance functions in final-pixel
// units, painted with a colour function and box-filtered down when resolved.
#include <functional>
#include <vector>

#include "Color.h"
#include "Image.h"

namespace art {

struct Box {
  float x0, y0, x1, y1;
  static Box around(Vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }
  static Box around(Vec2 c, Vec2 half) { return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y}; }
};

class Canvas {
 public:
  Canvas(int w, int h, int supersample = 4);
  int width() const { return w_; }
  int height() const { return h_; }
  Box all() const { return {0, 0, static_cast<float>(w_), static_cast<float>(h_)}; }
  void setWrap(bool x, bool y) { wrapX_ = x; wrapY_ = y; }
  // Everything drawn is cut to the inside of this shape until clearClip().
  void setClip(std::function<float(Vec2)> clip) { clip_ = std::move(clip); }
  void clearClip() { clip_ = nullptr; }

  // Paints the inside of `sdf` (distance < 0) with `paint(p, d)`, restricted to `box`.
  template <class Sdf, class Paint>
  void fill(Sdf sdf, Paint paint, Box box, float opacity = 1.0f) {
    // A shape that already spans the whole canvas needs no wrapped copies (they would paint
    // translucent colour twice along the edges).
    const int nx = wrapX_ && box.x1 - box.x0 < static_cast<float>(w_) ? 1 : 0;
    const int ny = wrapY_ && box.y1 - box.y0 < static_cast<float>(h_) ? 1 : 0;
    for (int oy = -ny; oy <= ny; ++oy)
      for (int ox = -nx; ox <= nx; ++ox) fillShifted(sdf, paint, box, opacity, Vec2{ox * 1.0f * w_, oy * 1.0f * h_});
  }
  template <class Sdf>
  void fillColor(Sdf sdf, Rgba c, Box box, float opacity = 1.0f) {
    fill(sdf, [c](Vec2, float) { return c; }, box, opacity);
  }
  // Composites a finished picture with its top-left corner at (x, y), scaled by `scale`.
  void blit(const Image& img, Vec2 topLeft, float scale = 1.0f, float opacity = 1.0f);
  Image resolve() const;

 private:
  template <class Sdf, class Paint>
  void fillShifted(Sdf& sdf, Paint& paint, Box box, float opacity, Vec2 shift) {
    const float s = static_cast<float>(ss_);
    const int sx0 = std::max(0, static_cast<int>(std::floor((box.x0 + shift.x) * s)) - 2);
    const int sy0 = std::max(0, static_cast<int>(std::floor((box.y0 + shift.y) * s)) - 2);
    const int sx1 = std::min(w_ * ss_, static_cast<int>(std::ceil((box.x1 + shift.x) * s)) + 2);
    const int sy1 = std::min(h_ * ss_, static_cast<int>(std::ceil((box.y1 + shift.y) * s)) + 2);
    for (int sy = sy0; sy < sy1; ++sy) {
      for (int sx = sx0; sx < sx1; ++sx) {
        const Vec2 canvasP{(static_cast<float>(sx) + 0.5f) / s, (static_cast<float>(sy) + 0.5f) / s};
        const Vec2 p = canvasP - shift;
        float d = sdf(p);
        if (clip_) d = std::max(d, clip_(canvasP));
        const float cover = clamp01(0.5f - d * s);
        if (cover <= 0) continue;
        blend(sx, sy, paint(p, d), cover * opacity);
      }
    }
  }
  void blend(int sx, int sy, Rgba c, float cover);

  int w_, h_, ss_;
  bool wrapX_ = false, wrapY_ = false;
  std::function<float(Vec2)> clip_;
  std::vector<Rgba> px_;  // premultiplied, supersampled
};

}  // namespace art
