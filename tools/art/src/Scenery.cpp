// Backgrounds: skies, tileable clouds, water, hills and ground textures for grass and snow.
#include "CharacterParts.h"
#include "Noise.h"
#include "Sections.h"

namespace art {

namespace {

// A full turn in radians. The outlines below take x / w * kTau times a whole number, so they
// return to their start at x = w and the picture's two ends meet.
constexpr float kTau = 2 * kPi;

Rgba over(Rgba dst, Rgba src) {
  // Source-over blending on straight colours: each is weighted by its own coverage and divided by
  // the joint alpha, so an empty result must leave before the division.
  const float a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto ch = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), a};
}

Image sky(bool cloudy) {
  Canvas cv(1024, 512, 1);
  const Vec2 sun{800, 110};
  cv.fill([](Vec2) { return -1.0f; }, [&](Vec2 p, float) {
    const float t = p.y / 512.0f;
    // An exponent below 1 reaches the horizon colour early, one above 1 keeps the upper colour
    // longer: halfway down the mix is 0.57 under clouds and 0.41 in the clear sky.
    Rgba c = cloudy ? mix(hex(0x6F7F93), hex(0xD3DAE2), std::pow(t, 0.8f)) : mix(hex(0x2F7FD8), hex(0xC6ECFF), std::pow(t, 1.3f));
    const float r = length(p - sun);
    if (!cloudy) {
      c = over(c, Rgba{1.0f, 0.97f, 0.8f, 0.55f * std::exp(-r / 140.0f)});
      c = over(c, Rgba{1.0f, 0.98f, 0.85f, smooth(48, 42, r)});
    } else {
      c = over(c, Rgba{1.0f, 1.0f, 0.95f, 0.3f * std::exp(-r / 200.0f)});
      // 1024 / 128 makes 8 cells across, equal to the period, so the noise meets at the sides;
      // vertically it does not repeat.
      const float n = fbm(p.x / 128.0f, p.y / 64.0f, 8, 0, 5, 5);
      const float band = smooth(0.45f, 0.75f, n) * (1.0f - t * 0.5f);
      c = over(c, Rgba{0.9f, 0.92f, 0.95f, 0.55f * band});
      c = over(c, Rgba{0.45f, 0.5f, 0.58f, 0.35f * smooth(0.6f, 0.85f, n) * (1 - t)});
    }
    return c;
  }, cv.all());
  return cv.resolve();
}

void cloud(Canvas& cv, Vec2 base, float size, uint32_t seed) {
  Rng rng(seed);
  std::vector<std::pair<Vec2, float>> balls;
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    const float x = (static_cast<float>(i) / (n - 1) - 0.5f) * size * 2.2f;
    // The sine makes the outer balls the smallest, 0.45 of size before the random factor, against
    // about 0.88 for the middle two.
    const float r = size * (0.45f + 0.45f * std::sin(static_cast<float>(i) / (n - 1) * kPi)) * rng.range(0.8f, 1.1f);
    balls.push_back({base + Vec2{x, -r * 0.55f}, r});
  }
  auto s = [&](Vec2 p) {
    float d = 1e9f;
    // With d at 1e9 the first union returns the ball's distance unchanged.
    for (auto& [c, r] : balls) d = opSmoothUnion(d, sdCircle(p, c, r), size * 0.15f);
    // Cuts the underside flat a little below the base line.
    return std::max(d, p.y - base.y - size * 0.12f);
  };
  cv.fill(s, [&](Vec2 p, float d) {
    const float t = clamp01((p.y - (base.y - size * 1.3f)) / (size * 1.45f));
    Rgba c = mix(hex(0xFFFFFF), hex(0xC9D8E8), t * t);
    c.a = 0.95f * smooth(0.0f, 3.0f, -d);
    return c;
  }, Box::around(base, Vec2{size * 3.0f, size * 2.0f}));
}

Image clouds() {
  Canvas cv(1024, 256, 2);
  // Wrapping has to be on before drawing: the last cloud, at 990, reaches past the right side at
  // 1024 and must go on at the left.
  cv.setWrap(true, false);
  const float xs[] = {110, 360, 600, 840, 990};
  const float ys[] = {200, 238, 180, 232, 110};
  const float ss[] = {80, 55, 95, 62, 45};
  for (int i = 0; i < 5; ++i) cloud(cv, {xs[i], ys[i]}, ss[i], static_cast<uint32_t>(i + 3));
  return cv.resolve();
}

float waveY(float x, float w) {
  return 22.0f + 6.0f * std::sin(x / w * kTau * 4) + 3.0f * std::sin(x / w * kTau * 9 + 1.0f);
}

Image water() {
  Canvas cv(512, 128, 2);
  cv.setWrap(true, false);
  const float w = 512;
  // This is the height relative to the surface rather than a true distance; its sign decides what
  // is inside, and d is reused as depth for the foam.
  cv.fill([&](Vec2 p) { return waveY(p.x, w) - p.y; }, [&](Vec2 p, float d) {
    const float depth = clamp01((p.y - 20) / 108.0f);
    Rgba c = mix(hex(0x5EC8F0, 0.72f), hex(0x1C5FA8, 0.88f), depth);
    if (-d < 4.0f) c = mix(c, hex(0xE8FAFF, 0.95f), 0.85f);  // foam crest
    const float shimmer = std::sin(p.x / w * kTau * 16 + p.y * 0.35f) * std::sin(p.y * 0.21f);
    // The high threshold leaves only small glints, and p.y > 40 keeps them below the surface,
    // which goes no lower than 22 + 6 + 3 = 31.
    if (shimmer > 0.93f && p.y > 40) c = mix(c, hex(0xFFFFFF, 0.8f), 0.5f);
    return c;
  }, cv.all());
  return cv.resolve();
}

float hillY(float x, float w, float base, float amp, int f1, int f2, float ph) {
  // y points down, so subtracting lifts the land where the sines are positive. The weights add up
  // to 1, which keeps the ridge within amp of base.
  return base - amp * (0.6f * std::sin(x / w * kTau * static_cast<float>(f1) + ph) + 0.4f * std::sin(x / w * kTau * static_cast<float>(f2) + ph * 2.0f));
}

// The distant land; the winter one is the same land under snow, so the two blend into each other.
Image hills(bool snow) {
  Canvas cv(1024, 256, 2);
  cv.setWrap(true, false);
  const float w = 1024;
  const Rgba farTop = snow ? hex(0xC6D4E4) : hex(0x9CC9D8), farLow = snow ? hex(0x9EB2CA) : hex(0x7FB0C4);
  cv.fill([&](Vec2 p) { return hillY(p.x, w, 120, 40, 2, 5, 0.5f) - p.y; }, [&](Vec2 p, float) {
    return mix(farTop, farLow, clamp01((p.y - 60) / 196));
  }, cv.all());
  // Near hills with round trees along the ridge; in winter the trees are dark firs' green with
  // snow on their crowns.
  auto near = [&](float x) { return hillY(x, w, 175, 30, 3, 7, 2.0f); };
  const Rgba treeTop = snow ? hex(0x5F8A78) : hex(0x7FB86A), treeLow = snow ? hex(0x3E6458) : hex(0x4E8A4A);
  for (int i = 0; i < 14; ++i) {
    const float x = static_cast<float>(i) * w / 14.0f + 20.0f * std::sin(static_cast<float>(i) * 2.3f);
    const float r = 14.0f + 6.0f * std::fabs(std::sin(static_cast<float>(i) * 1.7f));
    // The centre sits 0.7 r above the ridge; the near hills are painted afterwards and hide the
    // foot of the tree.
    const Vec2 c{x, near(x) - r * 0.7f};
    cv.fill([&](Vec2 p) { return sdCircle(p, c, r); }, [&](Vec2 p, float) {
      const float t = clamp01((p.y - c.y + r) / (2 * r));
      const float cap = 0.38f + 0.09f * std::sin((p.x - c.x) / r * 7.0f);  // a lumpy snow line
      if (snow && t < cap) return mix(hex(0xFFFFFF), hex(0xDCE8F4), t / cap);
      return mix(treeTop, treeLow, t);
    }, Box::around(c, r + 2));
  }
  const Rgba nearTop = snow ? hex(0xF6FAFE) : hex(0x8CCB6C), nearLow = snow ? hex(0xC4D4E6) : hex(0x5C9C52);
  cv.fill([&](Vec2 p) { return near(p.x) - p.y; }, [&](Vec2 p, float d) {
    Rgba c = mix(nearTop, nearLow, clamp01((p.y - 130) / 126));
    if (-d < 3) c = shade(c, snow ? 0.94f : 1.12f);
    return c;
  }, cv.all());
  return cv.resolve();
}

Image groundFill(bool snow) {
  Canvas cv(256, 256, 2);
  cv.setWrap(true, true);
  cv.fill([](Vec2) { return -1.0f; }, [&](Vec2 p, float) {
    // 256 / 32 = 8 and 256 / 4 = 64 match the periods, so both noises tile; changing a divisor
    // means changing its period too.
    const float n = fbm(p.x / 32.0f, p.y / 32.0f, 8, 8, snow ? 23u : 19u, 5);
    const float fine = valueNoise(p.x / 4.0f, p.y / 4.0f, 64, 64, 3);
    Rgba c = snow ? mix(hex(0x8A8E9E), hex(0x5E6272), n) : mix(hex(0x9A6236), hex(0x6A3E20), n);
    return shade(c, 0.92f + 0.16f * fine);
  }, cv.all());
  Rng rng(snow ? 77u : 55u);
  for (int i = 0; i < 26; ++i) {  // pebbles (or ice crystals)
    // Braces evaluate their items left to right, so the draws keep a fixed order. An extra draw
    // would move all the later stones.
    const Vec2 c{rng.range(0, 256), rng.range(0, 256)};
    const Vec2 r{rng.range(4, 10), rng.range(3, 7)};
    const float rot = rng.range(-40, 40);
    const Rgba base = snow ? (i % 3 ? hex(0xB8C4D6) : hex(0xE8F6FF)) : (i % 3 ? hex(0xA89078) : hex(0x7E6A58));
    // A dark ellipse 1.2 larger serves as outline; with radii under 10 it stays inside the box of
    // 12.
    cv.fill([&](Vec2 p) { return sdEllipse(p, c, r + Vec2{1.2f, 1.2f}, rot); }, [&](Vec2, float) { return shade(base, 0.55f); }, Box::around(c, 12));
    cv.fill([&](Vec2 p) { return sdEllipse(p, c, r, rot); }, [&](Vec2 p, float) {
      return shade(base, 1.15f - 0.35f * clamp01((p.y - c.y + r.y) / (2 * r.y)));
    }, Box::around(c, 12));
  }
  return cv.resolve();
}

Image groundEdge(bool snow) {
  Canvas cv(256, 48, 2);
  cv.setWrap(true, false);
  const float w = 256;
  auto bottom = [&](float x) {
    return snow ? 30.0f + 5.0f * std::sin(x / w * kTau * 5) + 3.0f * std::sin(x / w * kTau * 11 + 1)
                : 32.0f + 3.0f * std::sin(x / w * kTau * 8) + 2.0f * std::sin(x / w * kTau * 13);
  };
  auto top = [&](float x) {
    if (snow) return 8.0f + 3.0f * std::sin(x / w * kTau * 3) + 1.5f * std::sin(x / w * kTau * 7);
    // Adding 1000, which is 125 blades, keeps fmod's argument positive without shifting the
    // pattern. blade is 1 between blades and 0 at x = 4, 12, 20, where the tips stand; 256 / 8 =
    // 32 whole blades fit.
    const float blade = std::fabs(std::fmod(x + 1000.0f, 8.0f) - 4.0f) / 4.0f;  // zig-zag blades
    const float tall = 0.5f + 0.5f * std::sin(x / w * kTau * 6);
    return 12.0f - (1.0f - blade) * (5.0f + 6.0f * tall);
  };
  // Vertical differences overstate the distance on the steep blades; at 0.6 the 1.6 outline
  // reaches about 2.7 upwards and less across the slopes.
  auto band = [&](Vec2 p) { return std::max(top(p.x) - p.y, p.y - bottom(p.x)) * (snow ? 1.0f : 0.6f); };
  const Rgba line = snow ? hex(0x5A7A9A) : hex(0x24501C);
  cv.fillColor([&](Vec2 p) { return band(p) - 1.6f; }, line, cv.all());
  cv.fill(band, [&](Vec2 p, float) {
    const float t = clamp01((p.y - 2) / 36.0f);
    Rgba c = snow ? mix(hex(0xFFFFFF), hex(0xC4DCF2), t) : mix(hex(0x9BE05A), hex(0x4C9A2E), t);
    const float n = valueNoise(p.x / 6.0f, p.y / 6.0f, 43, 0, 9);
    return shade(c, 0.94f + 0.12f * n);
  }, cv.all());
  if (snow) {  // icicles
    for (int i = 0; i < 9; ++i) {
      const float x = static_cast<float>(i) * w / 9.0f + 10.0f;
      // Starts 1 inside the band so that no gap shows at the root.
      const float y = bottom(x) - 1.0f;
      const std::vector<Vec2> ice{{x - 3.5f, y}, {x + 3.5f, y}, {x, y + 9.0f + static_cast<float>(i % 3) * 3.0f}};
      cv.fillColor([&](Vec2 p) { return sdPolygon(p, ice) - 0.8f; }, line, Box::around({x, y + 8}, 14));
      cv.fill([&](Vec2 p) { return sdPolygon(p, ice); }, [](Vec2 p, float) { return mix(hex(0xEAF8FF), hex(0xA8D8F2), clamp01(std::fmod(p.x, 7.0f) / 7.0f)); },
              Box::around({x, y + 8}, 14));
    }
  } else {  // lighter blade tips
    for (int i = 0; i < 32; ++i) {
      // Same spacing and offset as the tips in top, so each highlight sits in the middle of a
      // blade.
      const float x = static_cast<float>(i) * 8.0f + 4.0f;
      const float y = top(x);
      cv.fillColor([&](Vec2 p) { return sdSegment(p, {x, y + 1.5f}, {x, y + 6.0f}, 0.8f); }, hex(0xC8F080, 0.7f), Box::around({x, y + 4}, 6));
    }
  }
  return cv.resolve();
}

Image snowflake() {
  Canvas cv(16, 16);
  cv.fill([](Vec2 p) { return sdCircle(p, {8, 8}, 7.8f); }, [](Vec2 p, float) {
    const float r = length(p - Vec2{8, 8}) / 7.8f;
    return Rgba{0.9f, 0.95f, 1.0f, 0.45f * (1 - r)};
  }, cv.all());
  for (int i = 0; i < 3; ++i) {
    // Three lines through the centre, 60 degrees apart, make six arms.
    const Vec2 d = polar(static_cast<float>(i) * 60.0f + 90.0f, 6.0f);
    cv.fillColor([&](Vec2 p) { return sdSegment(p, Vec2{8, 8} - d, Vec2{8, 8} + d, 0.8f); }, hex(0xFFFFFF), cv.all());
  }
  cv.fillColor([](Vec2 p) { return sdCircle(p, {8, 8}, 1.8f); }, hex(0xFFFFFF), cv.all());
  return cv.resolve();
}

}  // namespace

void makeScenery(Output& out) {
  const std::string d = "assets/sprites/scenery/";
  out.save(d + "sky_clear.png", sky(false));
  out.save(d + "sky_cloudy.png", sky(true));
  out.save(d + "clouds.png", clouds());
  out.save(d + "water.png", water());
  out.save(d + "hills.png", hills(false));
  out.save(d + "hills_snow.png", hills(true));
  out.save(d + "ground_fill.png", groundFill(false));
  out.save(d + "ground_edge_grass.png", groundEdge(false));
  out.save(d + "ground_fill_snow.png", groundFill(true));
  out.save(d + "ground_edge_snow.png", groundEdge(true));
  out.save(d + "snowflake.png", snowflake());
}

}  // namespace art
