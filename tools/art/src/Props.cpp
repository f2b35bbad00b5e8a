// The explosive tank, the slingshot's parts and the small thrown objects and particles.
#include "CharacterParts.h"
#include "Noise.h"
#include "Sections.h"

namespace art {

namespace {

// Draws each prop on its own small canvas as signed distance shapes, painted from back to front,
// and hands the resolved pictures to makeProps for saving. The order of the drawing calls is
// therefore the layering, and moving one can hide another. Pen frames here have scale 1, so
// lengths are final pixels, measured from the frame's centre point, which is the canvas corner for
// some props and near the middle for others. The wooden parts share the bark colours and the
// leather binding.
const Rgba kLine = hex(0x24160E);

Image tank() {
  Canvas cv(80, 100);
  Pen pen(cv, Frame{{40, 50}, 1});
  auto barrel = [](Vec2 q) { return std::max(sdBox(q, {0, 0}, {35, 47}, 7), sdEllipse(q, {0, 0}, {46, 80})); };
  // Shades by distance across the barrel, as if round. The light peaks at x = -0.35, 12.6 pixels
  // left of centre, with a factor of 1.17; by the right edge the cosine is negative, the clamp
  // gives 0 and the factor stays at 0.62.
  auto cylinder = [](Rgba base) {
    return [base](Vec2 q, float) {
      const float x = q.x / 36.0f;
      const float lit = std::cos((x + 0.35f) * 1.5f);
      return shade(base, 0.62f + 0.55f * clamp01(lit));
    };
  };
  // The reach of 48 has to cover the half height of 47, as nothing outside that box is painted.
  // Raise it along with the shape or the barrel is cut off flat.
  pen.outlined(barrel, cylinder(hex(0xD8322A)), kLine, 2.6f, {0, 0}, 48);
  for (float y : {-33.0f, 33.0f}) {  // steel hoops
    auto hoop = [&](Vec2 q) { return std::max(barrel(q) + 0.5f, std::fabs(q.y - y) - 4.0f); };
    // The dark band is 1.2 pixels taller than the steel on either side and goes down first,
    // leaving a line above and below. Taking the max with barrel keeps both inside the tank.
    pen.solid([&](Vec2 q) { return std::max(barrel(q), std::fabs(q.y - y) - 5.2f); }, kLine, {0, y}, 40);
    pen.fill(hoop, cylinder(hex(0x8C939C)), {0, y}, 40);
  }
  pen.fill([](Vec2 q) { return sdEllipse(q, {0, -44}, {26, 3.2f}); }, [](Vec2, float) { return hex(0x8A1A14); }, {0, -44}, 28);
  // Hazard sign: yellow triangle, black rim, flame.
  const std::vector<Vec2> tri{{0, -20}, {21, 17}, {-21, 17}};
  // Subtracting from a distance grows the shape: 4 pixels here and 1.5 for the yellow leaves a rim
  // of 2.5.
  pen.solid([&](Vec2 q) { return sdPolygon(q, tri) - 4.0f; }, kLine, {0, 0}, 28);
  pen.fill([&](Vec2 q) { return sdPolygon(q, tri) - 1.5f; }, [](Vec2 q, float) { return mix(hex(0xFFE45C), hex(0xF2B418), clamp01((q.y + 18) / 36)); }, {0, 0}, 26);
  auto flame = [](Vec2 q) {
    return opSmoothUnion(sdCircle(q, {0, 8}, 6.5f), sdPolygon(q, {{-5, 6}, {-1, -10}, {2, -2}, {5, -6}, {6, 6}}), 2.5f);
  };
  pen.solid(flame, kLine, {0, 0}, 20);
  pen.solid([](Vec2 q) { return sdCircle(q, {0.5f, 9.5f}, 2.8f); }, hex(0xF5C02A), {0, 9}, 4);
  pen.gloss({-17, -10}, {4, 22}, 0, 0.45f);
  return cv.resolve();
}

// Noise cells are 10 pixels wide but 40 tall, which draws the grain out along the wood. The noise
// also shifts the phase of the sine, so the streaks, about 9 pixels apart, waver instead of
// running straight.
Rgba bark(Vec2 p, uint32_t seed) {
  const float n = fbm(p.x / 10.0f, p.y / 40.0f, 0, 0, seed, 4);
  const float streak = 0.5f + 0.5f * std::sin(p.x * 0.7f + n * 8.0f);
  return mix(hex(0xA8703C), hex(0x6E4220), streak * 0.6f + n * 0.4f);
}

// Lit around one upright axis, brightest at 0.3 of the half width left of cx. For the trunk (60,
// 24) that is x = 52.8 with a factor of 1.15. The clamp holds the factor at 0.7 where the foot
// spreads beyond halfW.
auto barkPaint(float cx, float halfW, uint32_t seed) {
  return [=](Vec2 q, float) {
    const float x = (q.x - cx) / halfW;
    return shade(bark(q, seed), 0.7f + 0.45f * clamp01(1.0f - (x + 0.3f) * (x + 0.3f)));
  };
}

// Centres lie 2.1 bands apart and each strip is 2 bands high, so with band 5 they sit at -10.5, 0
// and 10.5 and nearly touch; the outlines close the gap. The extra 8 degrees slants them like a
// winding.
void wrap(Pen& pen, Vec2 c, float halfW, float deg, float band) {  // leather binding
  for (int i = 0; i < 3; ++i) {
    const Vec2 bc = c + rotate(Vec2{0, static_cast<float>(i - 1) * band * 2.1f}, deg);
    auto strip = [&](Vec2 q) { return sdBox(q, bc, {halfW + 2.0f, band}, 2.0f, deg - 8.0f); };
    // The rim is given because the default, 0.3 of the reach, would be 7.2 on the trunk, more than
    // the strip's half height of 5.
    pen.body(strip, hex(0x4E3424), kLine, 1.6f, bc, halfW + 4, band * 0.8f);
  }
}

Image frame() {
  Canvas cv(120, 300);
  Pen pen(cv, Frame{{0, 0}, 1});
  // The trunk starts at y = 0, so it runs off the top of the canvas and no dark line closes it
  // there.
  const std::vector<Vec2> trunk{{42, 0}, {78, 0}, {80, 120}, {84, 250}, {100, 296}, {20, 296}, {36, 250}, {40, 120}};
  auto s = [&](Vec2 q) { return sdPolygon(q, trunk) - 2.0f; };
  pen.outlined(s, barkPaint(60, 24, 3), kLine, 3.0f, {60, 150}, 152);
  for (float y : {70.0f, 185.0f}) {  // knots
    pen.body([&](Vec2 q) { return sdEllipse(q, {54, y}, {5, 8}); }, hex(0x5A3418), kLine, 1.2f, {54, y}, 9);
  }
  wrap(pen, {60, 28}, 20, 0, 5);
  return cv.resolve();
}

Image head() {
  Canvas cv(140, 120);
  Pen pen(cv, Frame{{0, 0}, 1});
  auto arms = [](Vec2 q) {
    // Above y = 60 a growing amount is added to the distance, which thins the arm: at the tip, y =
    // 18, it is 2.1, so the radius of 12 becomes 9.9.
    const float l = sdSegment(q, {60, 104}, {24, 18}, 12) + (q.y < 60 ? (60 - q.y) * 0.05f : 0.0f);
    const float r = sdSegment(q, {80, 104}, {116, 18}, 12) + (q.y < 60 ? (60 - q.y) * 0.05f : 0.0f);
    return opSmoothUnion(opSmoothUnion(l, r, 10), sdBox(q, {70, 110}, {19, 12}, 4), 6);
  };
  // The arms lean, so the shade follows the depth below the edge, not an upright axis as in
  // barkPaint: 0.75 at the edge, 1.15 from 8 pixels in.
  pen.outlined(arms, [](Vec2 q, float d) { return shade(bark(q, 9), 0.75f + 0.4f * clamp01(-d / 8.0f)); }, kLine, 3.0f, {70, 60}, 72);
  for (float x : {24.0f, 116.0f}) {
    wrap(pen, {x + (x < 70 ? 3.0f : -3.0f), 32}, 10, x < 70 ? -22.0f : 22.0f, 3.5f);
  }
  pen.gloss({40, 50}, {3, 16}, 25, 0.3f);
  pen.gloss({100, 50}, {3, 16}, -25, 0.3f);
  return cv.resolve();
}

Image pouch() {
  Canvas cv(60, 40);
  Pen pen(cv, Frame{{30, 20}, 1});
  auto leather = [](Vec2 q) {
    // The max with a negated distance cuts the second ellipse out, scooping the top edge down to y
    // = -7 in the middle.
    return std::max(sdEllipse(q, {0, 2}, {27, 16}), -sdEllipse(q, {0, -18}, {18, 11}));
  };
  pen.body(leather, hex(0x7A4824), kLine, 2.2f, {0, 2}, 28, 6);
  std::vector<Vec2> stitch = arcPoints({0, 0}, {21, 10}, 20, 160, 18);
  // Stepping by two leaves every other piece undrawn, which makes the dashes of the stitching.
  for (size_t i = 0; i + 1 < stitch.size(); i += 2) stroke(pen, {stitch[i], stitch[i + 1]}, 0.8f, hex(0xE8C890));
  pen.gloss({-10, 8}, {7, 2.5f}, 10, 0.35f);
  return cv.resolve();
}

Image sling() {
  Canvas cv(100, 16);
  // All shapes here depend on y alone, so every column is the same and the band can be stretched
  // lengthwise without distortion.
  cv.fillColor([](Vec2 p) { return std::fabs(p.y - 8) - 6.5f; }, kLine, cv.all());
  cv.fill([](Vec2 p) { return std::fabs(p.y - 8) - 5.0f; }, [](Vec2 p, float) {
    const float t = (p.y - 3) / 10.0f;
    return mix(hex(0xB0503A), hex(0x5A1C12), clamp01(t));
  }, cv.all());
  cv.fillColor([](Vec2 p) { return std::fabs(p.y - 5.6f) - 0.9f; }, hex(0xFFC8B0, 0.55f), cv.all());
  return cv.resolve();
}

// A column of ice, the same all along its length so that the game can stretch it to any
// height: a held block that rests on nothing stands on two of them, frozen up from below. Clear
// frosted ice with a dark blue edge, a bright streak and faint lengthwise cracks.
Image icePillar() {
  Canvas cv(24, 64);
  cv.fillColor([](Vec2 p) { return std::fabs(p.x - 12) - 11.0f; }, hex(0x1F4E7A), cv.all());
  cv.fill([](Vec2 p) { return std::fabs(p.x - 12) - 9.2f; }, [](Vec2 p, float) {
    const float t = clamp01((p.x - 2.8f) / 18.4f);
    // Squaring t keeps the pale side wider: halfway across, at x = 12, only a quarter of the
    // darker blue is mixed in.
    return mix(hex(0xE4F6FF, 0.92f), hex(0x86BFE4, 0.92f), t * t);
  }, cv.all());
  cv.fillColor([](Vec2 p) { return std::fabs(p.x - 7.5f) - 1.3f; }, hex(0xFFFFFF, 0.75f), cv.all());
  for (float x : {13.5f, 17.0f})
    cv.fillColor([x](Vec2 p) { return std::fabs(p.x - x) - 0.35f; }, hex(0x5C9CCB, 0.55f), cv.all());
  return cv.resolve();
}

Image bomb() {
  Canvas cv(48, 48);
  Pen pen(cv, Frame{{0, 0}, 1});
  // The fuse is drawn before the cap and the ball so that they cover its lower end; the wider dark
  // stroke goes under the light one as its outline.
  stroke(pen, {{31, 13}, {35, 8}, {39, 8}, {41, 5}}, 1.6f, kLine);
  stroke(pen, {{31, 13}, {35, 8}, {39, 8}, {41, 5}}, 0.8f, hex(0xC8A070));
  pen.body([](Vec2 q) { return sdBox(q, {29, 16}, {5, 4}, 1, 40); }, hex(0x6A6E78), kLine, 1.5f, {29, 16}, 7);
  pen.body([](Vec2 q) { return sdCircle(q, {22, 28}, 16); }, hex(0x3A3E4A), kLine, 2.0f, {22, 28}, 17);
  pen.gloss({15, 21}, {6, 3.5f}, -40, 0.7f);
  const auto sp = starPoints({42, 5}, 5.5f, 2.2f, 6, 0);
  pen.body([&](Vec2 q) { return sdPolygon(q, sp); }, hex(0xFFD23A), hex(0xE05A10), 0.8f, {42, 5}, 6);
  return cv.resolve();
}

Image banana() {
  Canvas cv(48, 48);
  Pen pen(cv, Frame{{24, 24}, 1, -20});
  // A circle with a higher one cut out leaves a crescent, 10 pixels thick at the middle, between y
  // = -2 and y = 8.
  auto b = [](Vec2 q) { return std::max(sdCircle(q, {0, -14}, 22), -sdCircle(q, {0, -22}, 20)); };
  pen.body(b, hex(0xFFD93A), kLine, 1.8f, {0, 4}, 22, 4);
  for (float sx : {-1.0f, 1.0f})
    pen.solid([&](Vec2 q) { return std::max(b(q), sdCircle(q, {sx * 19.5f, -4}, 3.5f)); }, hex(0x6A4418), {sx * 19, -4}, 5);
  stroke(pen, arcPoints({0, -14}, {18, 18}, 60, 120, 8), 0.7f, hex(0xC89A20));
  return cv.resolve();
}

// An aiming dot: a warm yellow-orange disc in a dark brown ring. The ring stands out against every
// sky and snow, the orange against dark ground and shade, and neither looks like a snowflake.
Image dot() {
  Canvas cv(24, 24);
  cv.fillColor([](Vec2 p) { return sdCircle(p, {12, 12}, 11.5f); }, hex(0x2A1606), cv.all());
  cv.fill([](Vec2 p) { return sdCircle(p, {12, 12}, 7.2f); }, [](Vec2 p, float) {
    return mix(hex(0xFFE24C), hex(0xFFAA22), clamp01((p.y - 5) / 14));
  }, cv.all());
  cv.fill([](Vec2 p) { return sdCircle(p, {9.6f, 9.4f}, 2.4f); }, [](Vec2, float d) {
    return hex(0xFFF4D0, 0.85f * clamp01(-d / 1.5f));
  }, cv.all());
  return cv.resolve();
}

Image splash() {
  Canvas cv(64, 64);
  // The origin sits 4 pixels below the centre to make room for the point, which reaches y = 10 on
  // the canvas while the round end stops at 58.
  Pen pen(cv, Frame{{32, 36}, 1});
  auto drop = [](Vec2 q) { return opSmoothUnion(sdCircle(q, {0, 6}, 16), sdPolygon(q, {{-5, -12}, {0, -26}, {5, -12}}), 8); };
  pen.outlined(drop, [](Vec2 q, float d) {
    Rgba c = mix(hex(0x8FDcff, 0.85f), hex(0x1E7FD0, 0.9f), clamp01((q.y + 20) / 40));
    // The depth -d lightens the edge by 30 percent, fading to nothing 4 pixels in.
    return shade(c, 1.0f + 0.3f * clamp01(1 - (-d) / 4));
  }, hex(0x0E4C8A), 1.8f, {0, 0}, 28);
  pen.gloss({-6, 0}, {3.5f, 7}, 20, 0.8f);
  return cv.resolve();
}

Image smoke() {
  Canvas cv(64, 64);
  cv.fill([](Vec2 p) { return sdCircle(p, {32, 32}, 31); }, [](Vec2 p, float) {
    const float r = length(p - Vec2{32, 32}) / 31.0f;
    const float n = fbm(p.x / 9.0f, p.y / 9.0f, 0, 0, 41, 3);
    // The falloff reaches zero at the rim, so the puff has no hard edge, and noise thins it in
    // patches. At half the radius with noise 0.5 the alpha is 0.75 * 0.9 * 1.1, about 0.74.
    const float a = clamp01((1.0f - r * r) * (0.55f + 0.7f * n) * 1.1f);
    return mix(Rgba{1, 1, 1, a}, Rgba{0.78f, 0.8f, 0.84f, a}, clamp01((p.y - 10) / 50));
  }, cv.all());
  return cv.resolve();
}

Image spark() {
  Canvas cv(32, 32);
  cv.fill([](Vec2 p) { return sdCircle(p, {16, 16}, 15.5f); }, [](Vec2 p, float) {
    const float r = length(p - Vec2{16, 16}) / 15.5f;
    // The glow fades with the square of the distance left to the rim: 0.6 at the centre, 0.15
    // halfway out.
    return Rgba{1.0f, 0.85f, 0.4f, 0.6f * (1 - r) * (1 - r)};
  }, cv.all());
  const auto pts = starPoints({16, 16}, 15, 3, 4, -90);
  cv.fill([&](Vec2 p) { return sdPolygon(p, pts); }, [](Vec2 p, float) {
    return mix(hex(0xFFFFFF), hex(0xFFD040), clamp01(length(p - Vec2{16, 16}) / 12));
  }, cv.all());
  return cv.resolve();
}

}  // namespace

// The builders take no input and use fixed noise seeds, so a run repeats the same pictures until
// the code changes.
void makeProps(Output& out) {
  out.save("assets/sprites/tank/tank.png", tank());
  out.save("assets/sprites/slingshot/frame.png", frame());
  out.save("assets/sprites/slingshot/head.png", head());
  out.save("assets/sprites/slingshot/pouch.png", pouch());
  out.save("assets/sprites/slingshot/sling.png", sling());
  out.save("assets/sprites/blocks/ice_pillar.png", icePillar());
  out.save("assets/sprites/fx/bomb.png", bomb());
  out.save("assets/sprites/fx/banana.png", banana());
  out.save("assets/sprites/fx/dot.png", dot());
  out.save("assets/sprites/fx/splash.png", splash());
  out.save("assets/sprites/fx/smoke.png", smoke());
  out.save("assets/sprites/fx/spark.png", spark());
}

}  // namespace art
