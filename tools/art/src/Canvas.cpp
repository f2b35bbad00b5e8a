/*
 * Composites colour into a supersampled grid and averages that grid down to an 8-bit Image. The
 * grid holds premultiplied colour while Image holds straight alpha, so blend multiplies on the way
 * in, resolve divides on the way out, and Image::sample does both around its interpolation.
 */
#include "Canvas.h"

#include <cmath>

namespace art {

Canvas::Canvas(int w, int h, int supersample)
    : w_(w), h_(h), ss_(supersample), px_(static_cast<size_t>(w * h * supersample * supersample), Rgba{0, 0, 0, 0}) {}

// Source-over with a straight colour on a premultiplied one: white at alpha 0.5 on an empty cell
// stores 0.5 in all four channels. Callers must keep sx and sy inside the grid.
void Canvas::blend(int sx, int sy, Rgba c, float cover) {
  Rgba& d = px_[static_cast<size_t>(sy * w_ * ss_ + sx)];
  const float a = clamp01(c.a * cover);
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

void Canvas::blit(const Image& img, Vec2 topLeft, float scale, float opacity) {
  const float s = static_cast<float>(ss_);
  const int sx0 = std::max(0, static_cast<int>(topLeft.x * s));
  const int sy0 = std::max(0, static_cast<int>(topLeft.y * s));
  // The extra cell makes up for truncation; where it lies beyond the picture, sample returns
  // transparent and nothing is drawn.
  const int sx1 = std::min(w_ * ss_, static_cast<int>((topLeft.x + static_cast<float>(img.w) * scale) * s) + 1);
  const int sy1 = std::min(h_ * ss_, static_cast<int>((topLeft.y + static_cast<float>(img.h) * scale) * s) + 1);
  for (int sy = sy0; sy < sy1; ++sy)
    for (int sx = sx0; sx < sx1; ++sx) {
      // Maps the subpixel's centre back into the picture. The final 0.5 is taken off because
      // sample treats whole numbers as pixel centres.
      const float ix = ((static_cast<float>(sx) + 0.5f) / s - topLeft.x) / scale - 0.5f;
      const float iy = ((static_cast<float>(sy) + 0.5f) / s - topLeft.y) / scale - 0.5f;
      Rgba c = img.sample(ix, iy);
      if (c.a > 0) blend(sx, sy, c, opacity);
    }
}

Image Canvas::resolve() const {
  Image out(w_, h_);
  const float n = static_cast<float>(ss_ * ss_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      Rgba acc{0, 0, 0, 0};
      for (int j = 0; j < ss_; ++j)
        for (int i = 0; i < ss_; ++i) {
          const Rgba& p = px_[static_cast<size_t>((y * ss_ + j) * w_ * ss_ + x * ss_ + i)];
          acc.r += p.r; acc.g += p.g; acc.b += p.b; acc.a += p.a;
        }
      const float a = acc.a / n;
      // Handled apart because the next line divides by a. With 2 of 16 subpixels opaque red, r and
      // a both average 0.125, giving full red at alpha 0.125.
      if (a <= 0) { out.set(x, y, Rgba{0, 0, 0, 0}); continue; }
      out.set(x, y, Rgba{acc.r / n / a, acc.g / n / a, acc.b / n / a, a});
    }
  return out;
}

Rgba Image::get(int x, int y) const {
  const uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::set(int x, int y, Rgba c) {
  uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
  auto q = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  p[0] = q(c.r); p[1] = q(c.g); p[2] = q(c.b); p[3] = q(c.a);
}

// Weighting colour by alpha keeps hidden colour in transparent pixels from bleeding in. Neighbours
// outside the picture add nothing, so an opaque edge sampled at x = -0.5 has alpha 0.5.
Rgba Image::sample(float x, float y) const {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  Rgba acc{0, 0, 0, 0};
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) {
      const int xi = x0 + i, yi = y0 + j;
      if (xi < 0 || yi < 0 || xi >= w || yi >= h) continue;
      const float wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
      Rgba c = get(xi, yi);
      acc.r += c.r * c.a * wgt; acc.g += c.g * c.a * wgt; acc.b += c.b * c.a * wgt; acc.a += c.a * wgt;
    }
  if (acc.a <= 1e-6f) return {0, 0, 0, 0};
  return {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a};
}

}  // namespace art
