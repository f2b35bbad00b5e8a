/*
 * Makes new pictures from finished ones: a blur that averages copies turned about the centre, a
 * resize through a fresh canvas, and a channel-by-channel tint. The source is left untouched.
 */
#include "Pen.h"

namespace art {

Image rotationalBlur(const Image& src, float maxDeg, int samples) {
  Image out(src.w, src.h);
  const float cx = static_cast<float>(src.w) / 2 - 0.5f, cy = static_cast<float>(src.h) / 2 - 0.5f;
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgba acc{0, 0, 0, 0};
      for (int i = 0; i < samples; ++i) {
        // Steps run evenly from 0 to -maxDeg, both included, so samples must be at least 2.
        const float a = -maxDeg * static_cast<float>(i) / static_cast<float>(samples - 1);
        Vec2 p = rotate(Vec2{x - cx, y - cy}, a);
        Rgba c = src.sample(p.x + cx, p.y + cy);
        const float w = 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(samples);
        // Colour is summed weighted by alpha, so transparent samples do not darken the result;
        // dividing by acc.a later gives straight colour again.
        acc.r += c.r * c.a * w; acc.g += c.g * c.a * w; acc.b += c.b * c.a * w; acc.a += c.a * w;
      }
      float norm = 0;
      for (int i = 0; i < samples; ++i) norm += 1.0f - 0.6f * static_cast<float>(i) / static_cast<float>(samples);
      if (acc.a <= 1e-5f) continue;
      out.set(x, y, Rgba{acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / norm});
    }
  return out;
}

Image scaled(const Image& src, int w, int h) {
  Canvas c(w, h, 2);
  // The factor comes from the widths alone; h only sizes the canvas.
  c.blit(src, {0, 0}, static_cast<float>(w) / static_cast<float>(src.w));
  return c.resolve();
}

Image tinted(const Image& src, Rgba mul) {
  Image out = src;
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgba c = src.get(x, y);
      out.set(x, y, Rgba{c.r * mul.r, c.g * mul.g, c.b * mul.b, c.a * mul.a});
    }
  return out;
}

}  // namespace art
