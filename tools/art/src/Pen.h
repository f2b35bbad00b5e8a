#pragma once
// Draws in a local frame (centre, scale, rotation) so a character or prop can be placed at any
// size on any canvas; adds the cartoon helpers: dark outlines, shaded bodies and gloss.
#include "Canvas.h"

namespace art {

struct Frame {
  Vec2 c;
  float s = 1;
  float rot = 0;
  bool flipX = false;
  Vec2 toLocal(Vec2 p) const {
    Vec2 q = rotate(p - c, -rot) / s;
    if (flipX) q.x = -q.x;
    return q;
  }
  Vec2 toCanvas(Vec2 l) const {
    if (flipX) l.x = -l.x;
    return c + rotate(l * s, rot);
  }
};

class Pen {
 public:
  Pen(Canvas& canvas, Frame frame) : cv_(canvas), f_(frame) {}
  Canvas& canvas() { return cv_; }
  const Frame& frame() const { return f_; }

  // `sdf(local)` and `paint(local, localDistance)`; `reach` bounds the shape around `at`.
  template <class Sdf, class Paint>
  void fill(Sdf sdf, Paint paint, Vec2 at, float reach, float opacity = 1.0f) {
    const Frame f = f_;
    cv_.fill([&](Vec2 p) { return sdf(f.toLocal(p)) * f.s; },
             [&](Vec2 p, float d) { return paint(f.toLocal(p), d / f.s); }, Box::around(f.toCanvas(at), reach * f.s),
             opacity);
  }
  template <class Sdf>
  void solid(Sdf sdf, Rgba c, Vec2 at, float reach, float opacity = 1.0f) {
    fill(sdf, [c](Vec2, float) { return c; }, at, reach, opacity);
  }
  // Dark line of width `lw` outside the shape, then the shape painted on top.
  template <class Sdf, class Paint>
  void outlined(Sdf sdf, Paint paint, Rgba line, float lw, Vec2 at, float reach) {
    solid([&](Vec2 q) { return sdf(q) - lw; }, line, at, reach + lw);
    fill(sdf, paint, at, reach);
  }
  // Body lit from the upper left: gradient, darker rim inside the edge, dark outline.
  template <class Sdf>
  void body(Sdf sdf, Rgba base, Rgba line, float lw, Vec2 at, float reach, float rimWidth = -1) {
    const float rim = rimWidth > 0 ? rimWidth : reach * 0.3f;
    outlined(sdf, shadedPaint(base, at, reach, rim), line, lw, at, reach);
  }
  static auto shadedPaint(Rgba base, Vec2 at, float reach, float rim) {
    const Rgba light = shade(base, 1.28f), dark = shade(base, 0.68f);
    return [=](Vec2 q, float d) {
      const Vec2 rel = (q - at) / reach;
      const float t = clamp01(0.5f - 0.45f * (rel.x * 0.45f + rel.y * 0.89f) * 1.4f);
      Rgba col = mix(dark, light, t);
      const float edge = 1.0f - smooth(0.0f, rim, -d);
      return shade(col, 1.0f - 0.22f * edge);
    };
  }
  // Soft white gloss spot.
  void gloss(Vec2 c, Vec2 radii, float deg, float alpha) {
    fill([&](Vec2 q) { return sdEllipse(q, c, radii, deg); },
         [&](Vec2, float d) { return Rgba{1, 1, 1, alpha * smooth(0.0f, std::min(radii.x, radii.y) * 0.8f, -d)}; },
         c, std::max(radii.x, radii.y));
  }

 private:
  Canvas& cv_;
  Frame f_;
};

// Picture-level operations used after resolving.
Image rotationalBlur(const Image& src, float maxDeg, int samples);
Image scaled(const Image& src, int w, int h);
Image tinted(const Image& src, Rgba mul);

}  // namespace art
