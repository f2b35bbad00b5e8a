/*
 * Shapes are plain functions from a point to a distance, so callers combine them with arithmetic:
 * the larger of two distances intersects shapes, the larger with one of them negated cuts a piece
 * out, and subtracting a number grows the outline. Rotated shapes turn the query point back by the
 * same angle and measure in their own upright frame. Angles are in degrees.
 */
#pragma once
// Small 2D vector maths and signed distance functions; distances are in the caller's units,
// negative inside a shape.
#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0;
  float y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline Vec2 rotate(Vec2 p, float deg) {
  const float r = deg * kPi / 180.0f;
  const float c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
inline Vec2 polar(float deg, float r) {
  const float a = deg * kPi / 180.0f;
  return {std::cos(a) * r, std::sin(a) * r};
}
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }
inline float smooth(float e0, float e1, float v) {
  // The edges may come in falling order but must differ: smooth(48, 42, r) is 1 up to r = 42 and 0
  // from 48 on.
  const float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

inline float sdCircle(Vec2 p, Vec2 c, float r) { return length(p - c) - r; }

// Approximate distance to an axis-aligned ellipse rotated by `deg`; good enough near the edge.
inline float sdEllipse(Vec2 p, Vec2 c, Vec2 radii, float deg = 0) {
  Vec2 q = rotate(p - c, -deg);
  const float k0 = length(Vec2{q.x / radii.x, q.y / radii.y});
  const float k1 = length(Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
  // At the centre both k0 and k1 are 0 and the quotient below has no value; the depth there is the
  // smaller radius.
  if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0f) / k1;
}

inline float sdBox(Vec2 p, Vec2 c, Vec2 half, float round = 0, float deg = 0) {
  Vec2 q = rotate(p - c, -deg);
  // Adding round here and taking it off in the result rounds the corners while half stays the full
  // outer half-size.
  Vec2 d{std::fabs(q.x) - half.x + round, std::fabs(q.y) - half.y + round};
  Vec2 o{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
  return length(o) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

inline float sdSegment(Vec2 p, Vec2 a, Vec2 b, float r) {
  Vec2 pa = p - a, ba = b - a;
  const float h = clamp01(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f));
  return length(pa - ba * h) - r;
}

// Exact distance to a simple polygon (any winding).
inline float sdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    Vec2 b = w - e * clamp01(dot(w, e) / dot(e, e));
    d = std::min(d, dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // An edge that crosses the point's ray flips the sign, so an odd number of crossings means
    // inside.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Distance to a ring (annulus) arc band centred on `c`.
inline float sdRing(Vec2 p, Vec2 c, float r, float halfWidth) {
  return std::fabs(length(p - c) - r) - halfWidth;
}

inline float opSmoothUnion(float a, float b, float k) {
  // Where a equals b, h is 0.5 and the result lies k / 4 below both; once they differ by k or more
  // it is the plain minimum.
  const float h = clamp01(0.5f + 0.5f * (b - a) / k);
  return mixf(b, a, h) - k * h * (1 - h);
}

}  // namespace art
