// Building blocks in four materials and five shapes, intact and cracked, plus debris pieces.
#include <functional>

#include "CharacterParts.h"
#include "Noise.h"
#include "Sections.h"

namespace art {

namespace {

// The numeric values matter: they index kMatNames and kShapes, makeBlocks casts its loop counters
// to them, and they feed the noise seeds. Reordering them changes names, sizes and textures
// together.
enum class Mat { Wood, Stone, Glass, Ice };
enum class Shape { Square, Plank, Beam, Circle, Triangle };

// Sizes are in final pixels and serve as both the picture size and the shape's extent.
struct ShapeInfo {
  const char* name;
  int w, h;
};
const ShapeInfo kShapes[] = {{"square", 100, 100}, {"plank", 200, 25}, {"beam", 400, 25}, {"circle", 100, 100}, {"triangle", 100, 100}};
const char* kMatNames[] = {"wood", "stone", "glass", "ice"};

using Sdf = std::function<float(Vec2)>;

// Gives a distance that is negative inside the shape. Edges are pulled in by a fraction of a pixel
// so their soft rim fits on a canvas of exactly w by h. The lambdas capture by value because they
// outlive this call.
Sdf shapeSdf(Shape s, float w, float h) {
  const Vec2 c{w / 2, h / 2};
  switch (s) {
    case Shape::Circle: return [c](Vec2 p) { return sdCircle(p, c, c.x - 0.5f); };
    case Shape::Triangle: {  // right angle at the bottom left
      std::vector<Vec2> t{{0.5f, 0.5f}, {0.5f, h - 0.5f}, {w - 0.5f, h - 0.5f}};
      return [t](Vec2 p) { return sdPolygon(p, t); };
    }
    default: {
      // The radius follows the shorter side: 12 pixels for the square, 3 for plank and beam.
      const float r = std::min(w, h) * 0.12f;
      return [c, r](Vec2 p) { return sdBox(p, c, c - Vec2{0.25f, 0.25f}, r); };
    }
  }
}

// Central differences across one pixel give the direction in which distance grows, which is
// outwards. Where the slope vanishes, as at the centre of a circle, it returns zero instead of
// dividing by almost nothing.
Vec2 normalOf(const Sdf& sdf, Vec2 p) {
  const float e = 0.5f;
  Vec2 n{sdf(p + Vec2{e, 0}) - sdf(p - Vec2{e, 0}), sdf(p + Vec2{0, e}) - sdf(p - Vec2{0, e})};
  const float l = length(n);
  return l > 1e-5f ? n / l : Vec2{0, 0};
}

// The colour depends only on the arguments, so the same point and seed repeat exactly. The coarse
// noise n varies over about 24 pixels and is shared by wood, stone and ice.
Rgba texture(Mat m, Shape s, Vec2 p, float w, float h, uint32_t seed) {
  const float n = fbm(p.x / 24.0f, p.y / 24.0f, 0, 0, seed, 4);
  switch (m) {
    case Mat::Wood: {
      float grain;
      // A round block shows rings about its centre. The others get lines along x, since their
      // noise changes slowly in x (over 40) and fast in y (over 6).
      if (s == Shape::Circle) {
        const float r = length(p - Vec2{w / 2, h / 2});
        grain = 0.5f + 0.5f * std::sin(r * 0.55f + n * 6.0f);
      } else {
        grain = 0.5f + 0.5f * std::sin(p.y * 0.9f + fbm(p.x / 40.0f, p.y / 6.0f, 0, 0, seed, 3) * 9.0f);
      }
      Rgba c = mix(hex(0xD99A58), hex(0xA8652F), grain * 0.7f + n * 0.3f);
      if (s == Shape::Square || s == Shape::Triangle) {  // three boards
        // Measures the distance from the middle of a board. At h = 100 a board is 33.3 high, so
        // values above 15.07 are seam: y = 33 gives 16.3 and turns dark.
        const float seam = std::fabs(std::fmod(p.y, h / 3.0f) - h / 6.0f);
        if (seam > h / 6.0f - 1.6f) c = hex(0x6E3E1C);
      }
      return c;
    }
    case Mat::Stone: {
      Rgba c = mix(hex(0xB4B4BC), hex(0x7E7E8A), n);
      // Truncating to 2.5-pixel cells gives each cell a single hash, so specks are small squares
      // and not pixel noise.
      const float speck = hash01(static_cast<int>(p.x / 2.5f), static_cast<int>(p.y / 2.5f), seed);
      if (speck > 0.93f) c = shade(c, 0.72f);
      else if (speck < 0.05f) c = shade(c, 1.18f);
      if (s != Shape::Circle) {  // mortar between cut stones
        // For h = 100 rows are 50 high and stones 80 long. The odd row shifts by 40, putting its
        // joint at x = 40 while the row above has joints at 0 and 80. Planks and beams are one row
        // with upright joints only.
        const float rowH = s == Shape::Square || s == Shape::Triangle ? h / 2.0f : h;
        const int row = static_cast<int>(p.y / rowH);
        const float brick = rowH * 1.6f;
        const float off = (row % 2) ? brick / 2 : 0.0f;
        const float gx = std::fabs(std::fmod(p.x + off, brick) - brick / 2);
        const float gy = std::fabs(std::fmod(p.y, rowH) - rowH / 2);
        if ((s == Shape::Square || s == Shape::Triangle) && gy > rowH / 2 - 1.8f) c = hex(0x5A5A64);
        if (gx > brick / 2 - 1.8f) c = hex(0x5A5A64);
      }
      return c;
    }
    case Mat::Glass: {
      Rgba c = hex(0x9BE2F7, 0.5f);
      // The 1000 keeps the fmod argument positive for points slightly below zero, which debris can
      // pass. At (5, 0) the remainder is 15, inside the broad streak.
      const float diag = std::fmod(p.x + p.y * 0.8f + 1000.0f, 90.0f);
      if (diag > 12 && diag < 22) c = mix(c, hex(0xFFFFFF, 0.75f), 0.8f);
      if (diag > 26 && diag < 30) c = mix(c, hex(0xFFFFFF, 0.6f), 0.7f);
      return c;
    }
    case Mat::Ice: {
      Rgba c = mix(hex(0xD8F4FF, 0.82f), hex(0x9ED8F0, 0.85f), n);
      const float frost = fbm(p.x / 6.0f, p.y / 6.0f, 0, 0, seed + 7, 3);
      // The weight starts from zero at the threshold, so frost fades in without a hard edge: 0.72
      // mixes in a quarter of the white.
      if (frost > 0.62f) c = mix(c, hex(0xFFFFFF, 0.95f), (frost - 0.62f) * 2.5f);
      return c;
    }
  }
  return {};
}

Rgba outlineOf(Mat m) {
  switch (m) {
    case Mat::Wood: return hex(0x4A2810);
    case Mat::Stone: return hex(0x33333C);
    case Mat::Glass: return hex(0x2E7A96, 0.95f);
    case Mat::Ice: return hex(0x3A86A8, 0.95f);
  }
  return {};
}

// Draws jagged arms out from one impact point. Clipping to the inner shape leaves the outline
// unbroken even where an arm runs past it. The clip refers to inner, so it is removed before
// returning.
void cracks(Canvas& cv, Mat m, const Sdf& inner, float w, float h, uint32_t seed) {
  Rng rng(seed);
  cv.setClip([&inner](Vec2 p) { return inner(p); });
  Pen pen(cv, Frame{{0, 0}, 1});
  // True for the 25-pixel planks and beams, which get fewer, shorter and finer arms starting at
  // mid-height.
  const bool thin = h < 40;
  const Vec2 origin{w * rng.range(0.35f, 0.65f), h * (thin ? 0.5f : rng.range(0.35f, 0.6f))};
  const Rgba dark = m == Mat::Glass || m == Mat::Ice ? hex(0xFFFFFF, 0.95f) : shade(outlineOf(m), 0.8f);
  const int arms = thin ? 4 : 6;
  for (int a = 0; a < arms; ++a) {
    // Six arms are 60 degrees apart, so with 20 degrees of jitter either way neighbours still
    // start at least 20 apart.
    float ang = static_cast<float>(a) * 360.0f / static_cast<float>(arms) + rng.range(-20, 20);
    std::vector<Vec2> pts{origin};
    const float len = (thin ? w * 0.3f : std::max(w, h) * 0.55f) * rng.range(0.6f, 1.0f);
    const int segs = 5;
    for (int i = 1; i <= segs; ++i) {
      // The turn is added to the running angle, so each arm wanders instead of zigzagging about a
      // fixed direction.
      ang += rng.range(-28, 28);
      Vec2 dir = polar(ang, len / segs);
      // Flattening the steps keeps the crack running along a thin piece instead of leaving it at
      // once.
      if (thin) dir.y *= 0.25f;
      pts.push_back(pts.back() + dir);
    }
    const float wid = thin ? 0.9f : 1.5f;
    // The pale copy, shifted down and right, goes first so the dark crack covers all but its edge,
    // which reads as depth.
    if (m == Mat::Wood || m == Mat::Stone) {
      std::vector<Vec2> lit;
      for (Vec2 p : pts) lit.push_back(p + Vec2{0.9f, 0.9f});
      stroke(pen, lit, wid * 0.7f, hex(0xFFFFFF, 0.35f));
    }
    stroke(pen, pts, wid, dark);
  }
  // A chipped dent at the impact point.
  pen.solid([&](Vec2 p) { return sdCircle(p, origin, thin ? 2.5f : 5.0f); }, m == Mat::Glass || m == Mat::Ice ? hex(0xFFFFFF, 0.6f) : shade(outlineOf(m), 1.3f), origin, 6);
  cv.clearClip();
}

Image block(Mat m, Shape s, bool cracked) {
  const ShapeInfo& info = kShapes[static_cast<int>(s)];
  const float w = static_cast<float>(info.w), h = static_cast<float>(info.h);
  Canvas cv(info.w, info.h);
  const Sdf outer = shapeSdf(s, w, h);
  const float lw = std::min(w, h) < 40 ? 2.2f : 3.2f;
  // Adding lw shrinks the shape by that width. With lw = 3.2, a point 2 pixels deep has an inner
  // distance of +1.2, so the outline colour beneath stays visible there.
  const Sdf inner = [outer, lw](Vec2 p) { return outer(p) + lw; };
  cv.fillColor(outer, outlineOf(m), cv.all());
  // Leaves out the cracked flag, so the intact and cracked pictures share the same texture.
  const uint32_t seed = static_cast<uint32_t>(static_cast<int>(m) * 17 + static_cast<int>(s) * 5 + 3);
  const float bevel = std::min(w, h) < 40 ? 3.5f : 7.0f;
  cv.fill(inner, [&](Vec2 p, float d) {
    Rgba c = texture(m, s, p, w, h, seed);
    // -d is the depth inside the face: edge is 1 at the rim and falls to 0 at the bevel width.
    const float edge = 1.0f - smooth(0.0f, bevel, -d);
    if (edge > 0) {
      const Vec2 n = normalOf(inner, p);
      // On a top edge the normal is (0, -1), so light is 0.8 and the rim brightens by up to 28
      // percent; a bottom edge darkens equally.
      const float light = -(n.x * 0.6f + n.y * 0.8f);  // outward normal facing up-left is lit
      c = shade(c, 1.0f + 0.35f * light * edge);
      // Clear materials get denser at the rim: base glass rises from 0.5 to 0.8.
      if (m == Mat::Glass || m == Mat::Ice) c.a = std::min(1.0f, c.a + 0.3f * edge);
    }
    return c;
  }, cv.all());
  if (m == Mat::Glass || m == Mat::Ice) {  // specular glint in the upper-left corner
    Pen pen(cv, Frame{{0, 0}, 1});
    const Vec2 g{w * 0.22f, h * 0.25f};
    cv.setClip([&inner](Vec2 p) { return inner(p); });
    pen.gloss(g, {std::min(w * 0.14f, 18.0f), std::min(h * 0.12f, 6.0f)}, h < 40 ? 0 : -40, 0.9f);
    cv.clearClip();
  }
  // Cracks go on last, over the bevel and glint.
  if (cracked) cracks(cv, m, inner, w, h, seed * 3 + 1);
  return cv.resolve();
}

Image debris(Mat m) {
  Canvas cv(64, 64);
  Pen pen(cv, Frame{{32, 32}, 1});
  std::vector<Vec2> pts;
  Rng rng(static_cast<uint32_t>(static_cast<int>(m) + 11));
  switch (m) {
    case Mat::Wood: pts = {{6, 40}, {20, 30}, {40, 22}, {58, 14}, {50, 26}, {56, 30}, {34, 38}, {18, 46}}; break;
    case Mat::Stone: pts = {{12, 24}, {30, 8}, {50, 16}, {58, 36}, {44, 56}, {26, 50}, {8, 42}}; break;
    case Mat::Glass: pts = {{12, 50}, {30, 8}, {54, 36}, {36, 42}}; break;
    case Mat::Ice: pts = {{10, 36}, {24, 12}, {44, 8}, {56, 28}, {46, 52}, {22, 54}}; break;
  }
  // The outlines are listed in picture coordinates, while the pen's frame has its origin at (32,
  // 32).
  for (Vec2& p : pts) p = p - Vec2{32, 32};
  // Subtracting 1 grows the polygon by a pixel and rounds its corners; the outline below grows it
  // by 2.5 more.
  auto sdf = [&](Vec2 q) { return sdPolygon(q, pts) - 1.0f; };
  pen.solid([&](Vec2 q) { return sdf(q) - 2.5f; }, outlineOf(m), {0, 0}, 34);
  pen.fill(sdf, [&](Vec2 q, float d) {
    // Passing Plank leaves out the board seams and horizontal mortar lines, which would look wrong
    // on a splinter.
    Rgba c = texture(m, Shape::Plank, q * 1.5f + Vec2{50, 50}, 64, 64, 5);
    // The upper half of the rim brightens to 1.25 and the lower half darkens to 0.75, both fading
    // out 6 pixels in.
    return shade(c, 1.0f + 0.25f * clamp01(1.0f - (-d) / 6.0f) * (q.y < 0 ? 1.0f : -1.0f));
  }, {0, 0}, 32);
  if (m == Mat::Glass || m == Mat::Ice) pen.gloss({-4, -6}, {8, 3}, -55, 0.8f);
  (void)rng;
  return cv.resolve();
}

}  // namespace

// Four materials by five shapes, each intact and cracked, give 40 pictures, followed by one debris
// piece per material.
void makeBlocks(Output& out) {
  for (int mi = 0; mi < 4; ++mi) {
    const Mat m = static_cast<Mat>(mi);
    for (int si = 0; si < 5; ++si) {
      const std::string base = std::string("assets/sprites/blocks/") + kMatNames[mi] + "_" + kShapes[si].name;
      out.save(base + ".png", block(m, static_cast<Shape>(si), false));
      out.save(base + "_cracked.png", block(m, static_cast<Shape>(si), true));
    }
  }
  for (int mi = 0; mi < 4; ++mi)
    out.save(std::string("assets/sprites/blocks/debris_") + kMatNames[mi] + ".png", debris(static_cast<Mat>(mi)));
}

}  // namespace art
