// Illustrated interface pictures: the two map cards, the tutorials, the video placeholder and
// the game icon.
#include "Characters.h"
#include "Noise.h"
#include "Sections.h"
#include "UiStyle.h"

namespace art {

namespace {

const Rgba kLine = kUiLook.line;

// Every measure follows from `h`, so the fork scales as a whole: it splits at 55% of the height
// and the arms end 0.28 `h` to each side. The blend by `w` softens the joint.
void slingshot(Pen& pen, Vec2 base, float h) {  // a small Y fork, base at the bottom centre
  const float w = h * 0.12f;
  auto fork = [&](Vec2 q) {
    float d = sdSegment(q, base, base + Vec2{0, -h * 0.55f}, w);
    d = opSmoothUnion(d, sdSegment(q, base + Vec2{0, -h * 0.55f}, base + Vec2{-h * 0.28f, -h}, w * 0.85f), w);
    return opSmoothUnion(d, sdSegment(q, base + Vec2{0, -h * 0.55f}, base + Vec2{h * 0.28f, -h}, w * 0.85f), w);
  };
  pen.body(fork, hex(0x9A6234), kLine, w * 0.3f, base + Vec2{0, -h * 0.5f}, h * 0.6f, w * 0.8f);
}

// Sizes are in units of the pen's frame, so the caller's frame sets scale and lean. With `grip`
// the index finger starts at y 0.7 instead of 0.15 and looks folded; its rounded end then lies at
// 0.48, while the pointing one reaches just past the origin, at -0.07.
void hand(Pen& pen, bool grip) {  // white cartoon glove in a local frame: fingertip at (0, 0), wrist below
  const Rgba glove = hex(0xFFFFFF);
  auto palm = [&](Vec2 q) {
    float d = sdBox(q, {0.1f, 1.55f}, {0.55f, 0.6f}, 0.3f);
    d = opSmoothUnion(d, sdSegment(q, {-0.05f, grip ? 0.7f : 0.15f}, {-0.05f, 1.2f}, 0.22f), 0.1f);
    d = opSmoothUnion(d, sdSegment(q, {-0.55f, 1.45f}, {-0.9f, 1.05f}, 0.2f), 0.1f);
    return d;
  };
  pen.body(palm, glove, kLine, 0.08f, {0, 1.2f}, 1.4f, 0.25f);
  for (float x : {0.25f, 0.5f}) stroke(pen, {{x, 1.15f}, {x, 1.45f}}, 0.035f, hex(0xB8BCC8));
  // The cuff begins at y 2.08, a little above the palm's lower end at 2.15, and is painted later
  // to hide that end.
  pen.body([](Vec2 q) { return sdBox(q, {0.1f, 2.3f}, {0.6f, 0.22f}, 0.1f); }, hex(0x4A90E0), kLine, 0.08f, {0.1f, 2.3f}, 0.7f, 0.1f);
}

// Places dots at equal time steps of 0.11 under gravity `g`, in pixels; a negative `v.y` rises.
// Counting from 1 leaves `from` itself free. From (126, 58) with (200, -230) and 560, the first
// dot lands at about (148, 36).
void dottedArc(Pen& pen, Vec2 from, Vec2 v, int n, float g, float r) {
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) * 0.11f;
    const Vec2 p = from + v * t + Vec2{0, 0.5f * g * t * t};
    // Each dot is 4% of `r` smaller than the one before, so `n` must stay below 25 or the radius
    // reaches zero.
    const float rr = r * (1.0f - 0.04f * static_cast<float>(i));
    // The game's own aiming dots: a yellow-orange middle in a dark brown ring.
    pen.solid([&](Vec2 q) { return sdCircle(q, p, rr + 1.8f); }, hex(0x2A1606), p, rr + 2);
    pen.solid([&](Vec2 q) { return sdCircle(q, p, rr); }, hex(0xFFCC3A), p, rr + 1);
  }
}

Image tutorialAim() {
  Canvas cv(256, 192);
  Pen pen(cv, Frame{{0, 0}, 1});
  dottedArc(pen, {126, 58}, {200, -230}, 7, 560, 5);
  // With a height of 124 the arms end at about x 115 and 185, y 62. The bands below start at fixed
  // points near there, so they have to be moved along with the fork.
  slingshot(pen, {150, 186}, 124);
  const Vec2 pouch{84, 120};
  // Painted before the bird so that this band passes behind it; the other one follows the bird and
  // crosses in front. Together they make it sit in the sling.
  stroke(pen, {{118, 70}, pouch}, 3.5f, hex(0x6A2418));
  Pen bird(cv, Frame{pouch, 21});
  drawCharacter(bird, Species::PajaroAzul, Mood::Determined);
  stroke(pen, {{184, 70}, pouch + Vec2{10, 4}}, 3.5f, hex(0x6A2418));
  Pen h(cv, Frame{pouch + Vec2{-18, 8}, 21, 80});
  hand(h, true);
  pen.body([](Vec2 q) { return sdPolygon(q, {{42, 160}, {18, 172}, {42, 184}}) - 1.0f; }, hex(0xFFD23A), kLine, 2.0f, {30, 172}, 20);
  pen.body([](Vec2 q) { return sdBox(q, {62, 172}, {22, 5}, 2); }, hex(0xFFD23A), kLine, 2.0f, {62, 172}, 24);
  return cv.resolve();
}

Image tutorialTap() {
  Canvas cv(256, 192);
  Pen pen(cv, Frame{{0, 0}, 1});
  dottedArc(pen, {6, 170}, {280, -420}, 5, 640, 4);
  for (int i = 0; i < 3; ++i) {  // motion streaks
    // The three lines lie at y 62, 78 and 94, centred on the bird's height, and stop 10 pixels
    // short of its body circle.
    const float y = 62.0f + static_cast<float>(i) * 16.0f;
    stroke(pen, {{40, y}, {76, y}}, 2.4f, hex(0xFFFFFF), 0.85f);
  }
  const Vec2 bird{122, 78};
  Pen b(cv, Frame{bird, 36, -10});
  drawCharacter(b, Species::PajaroAzul, Mood::Flying);
  // Ripples and fingertip share this point, so moving it keeps them together.
  const Vec2 tap = bird + Vec2{14, 20};
  for (float r : {12.0f, 22.0f}) {  // tap ripples
    pen.solid([&](Vec2 q) { return sdRing(q, tap, r, 3.0f) - 1.2f; }, hex(0x2A1B12, 0.5f), tap, 30);
    pen.solid([&](Vec2 q) { return sdRing(q, tap, r, 2.2f); }, hex(0xFFE04A), tap, 30);
  }
  Pen h(cv, Frame{tap, 26, -20});
  hand(h, false);
  return cv.resolve();
}

// The finger a demonstration draws where it presses: the glove's fingertip at (22, 12) of the
// picture, the hand leaning away to the lower right; pointing for a tap, holding for a pull.
Image finger(bool grip) {
  Canvas cv(128, 128);
  // Both variants use one frame, so switching between them leaves the hand where it is.
  Pen h(cv, Frame{{22, 12}, 36, -28});
  hand(h, grip);
  return cv.resolve();
}

// Common build of a map card: `sky` colours each pixel, then `land` paints the scenery over it.
// Both run inside the clip, so scenery may run past the edges without spilling over the round
// corners.
template <class Sky, class Land>
Image card(int w, int h, float radius, Sky sky, Land land) {
  Canvas cv(w, h);
  Pen pen(cv, Frame{{0, 0}, 1});
  const Vec2 c{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
  auto frame = [&](Vec2 q) { return sdBox(q, c, c - Vec2{6, 6}, radius); };
  // The frame is inset by 6 pixels and this edge grows it by 4, which leaves 2 pixels free around
  // the card. It lies outside the frame, so it has to be painted before the clip is set.
  pen.solid([&](Vec2 q) { return frame(q) - 4.0f; }, kLine, c, c.x);
  cv.setClip([&](Vec2 p) { return frame(p); });
  // A constant -1 counts as inside everywhere; the clip alone gives the sky its shape.
  cv.fill([](Vec2) { return -1.0f; }, sky, cv.all());
  land(cv, pen);
  cv.clearClip();
  // Keeps only the band from the edge to 6 pixels within it. It comes after the scenery, which
  // would otherwise cover it.
  pen.fill([&](Vec2 q) { return std::max(frame(q), -(frame(q) + 6.0f)); }, [](Vec2 q, float) {
    return mix(hex(0xFFF0C0), hex(0xD89A40), clamp01(q.y / 256));
  }, c, c.x);
  // A shine inside the rim, over the top 70% of the upper half. On a card 256 high it ends at y
  // 89.6, and its opacity falls from 0.22 at the top to 0.11 at 44.8.
  pen.fill([&](Vec2 q) { return std::max(frame(q) + 6.0f, q.y - c.y * 0.7f); }, [&](Vec2 q, float) {
    return Rgba{1, 1, 1, 0.22f * (1.0f - clamp01(q.y / (c.y * 0.7f)))};
  }, c, c.x);
  return cv.resolve();
}

Image mapSunny() {
  return card(384, 256, 30, [](Vec2 p, float) { return mix(hex(0x3C8EE6), hex(0xC8EEFF), p.y / 200); }, [](Canvas& cv, Pen& pen) {
    pen.fill([](Vec2 q) { return sdCircle(q, {300, 60}, 50); }, [](Vec2 q, float) {
      return Rgba{1.0f, 0.97f, 0.75f, 0.6f * clamp01(1.0f - length(q - Vec2{300, 60}) / 50.0f)};
    }, {300, 60}, 52);
    // The orange disc is 2 pixels larger than the yellow one painted over it, which leaves a thin
    // edge.
    pen.solid([](Vec2 q) { return sdCircle(q, {300, 60}, 26); }, hex(0xF5A623), {300, 60}, 27);
    pen.fill([](Vec2 q) { return sdCircle(q, {300, 60}, 24); }, [](Vec2 q, float) {
      return mix(hex(0xFFFBD0), hex(0xFFD23A), clamp01(length(q - Vec2{294, 54}) / 28.0f));
    }, {300, 60}, 25);
    for (Vec2 cc : {Vec2{90, 60}, Vec2{200, 40}}) {
      pen.solid([&](Vec2 q) { return opSmoothUnion(opSmoothUnion(sdCircle(q, cc, 18), sdCircle(q, cc + Vec2{22, 6}, 14), 6), sdCircle(q, cc + Vec2{-20, 8}, 12), 6); },
                hex(0xFFFFFF, 0.95f), cc, 45);
    }
    // Surface height minus y is negative below the wavy line, so everything under it is filled.
    // This surface swings between y 125 and 175; the nearer hill follows later and covers its
    // lower part.
    cv.fill([](Vec2 p) { return 150 - 25 * std::sin(p.x / 60.0f) - p.y; }, [](Vec2 p, float) { return mix(hex(0x8ED06A), hex(0x5C9C48), (p.y - 120) / 130); }, cv.all());
    cv.fill([](Vec2 p) { return 195 - 14 * std::sin(p.x / 45.0f + 2) - p.y; }, [](Vec2 p, float) { return mix(hex(0x7ACC4A), hex(0x3E8A2A), (p.y - 180) / 80); }, cv.all());
    // The near hill's surface is at about y 201 here, so a base at 212 stands in the grass.
    slingshot(pen, {70, 212}, 70);
    for (int i = 0; i < 3; ++i) {  // a little wooden tower
      // Blocks 24 high are stacked 26 apart, which leaves 2 pixels between them for the outlines.
      const Vec2 bc{290, 200 - 26.0f * static_cast<float>(i)};
      pen.body([&](Vec2 q) { return sdBox(q, bc, {22, 12}, 3); }, hex(0xC88A4A), kLine, 2.0f, bc, 24, 4);
    }
    Pen gob(cv, Frame{{290, 112}, 14});
    gob.body([](Vec2 q) { return sdCircle(q, {0, 0}, 1.0f); }, hex(0x78C850), kLine, 0.12f, {0, 0}, 1.0f);
    for (float x : {-0.35f, 0.35f}) gob.solid([&](Vec2 q) { return sdCircle(q, {x, -0.15f}, 0.2f); }, hex(0xFFFFFF), {x, -0.15f}, 0.25f);
  });
}

Image mapSnowy() {
  return card(384, 256, 30, [](Vec2 p, float) { return mix(hex(0x7A889C), hex(0xDCE2EA), p.y / 220); }, [](Canvas& cv, Pen& pen) {
    // The second point of each mountain has to be its summit: the snow cap and the shading centre
    // are placed from it.
    const std::vector<std::vector<Vec2>> peaks{{{-20, 220}, {110, 50}, {240, 220}}, {{140, 220}, {270, 70}, {420, 220}}};
    for (const auto& m : peaks) {
      pen.body([&](Vec2 q) { return sdPolygon(q, m); }, hex(0x8A94A8), kLine, 2.5f, m[1] + Vec2{0, 80}, 200, 10);
      const Vec2 top = m[1];
      // A zigzag lower edge hanging from the summit. The first mountain's sides go 130 across for
      // 170 down, about 38 across at 50 down, so the cap's outer corners meet its slopes.
      const std::vector<Vec2> cap{top, top + Vec2{38, 50}, top + Vec2{18, 42}, top + Vec2{0, 56}, top + Vec2{-16, 44}, top + Vec2{-38, 50}};
      pen.body([&](Vec2 q) { return sdPolygon(q, cap); }, hex(0xF4F8FF), kLine, 2.0f, top + Vec2{0, 30}, 60, 6);
    }
    // Painted over the mountains to bury their feet at y 220; the snow line stays between 190 and
    // 210.
    cv.fill([](Vec2 p) { return 200 - 10 * std::sin(p.x / 40.0f) - p.y; }, [](Vec2 p, float) { return mix(hex(0xFFFFFF), hex(0xBCD4EC), (p.y - 190) / 70); }, cv.all());
    for (float x : {40.0f, 70.0f, 320.0f, 350.0f}) {
      const std::vector<Vec2> tree{{x, 150}, {x + 16, 200}, {x - 16, 200}};
      pen.body([&](Vec2 q) { return sdPolygon(q, tree); }, hex(0x2E6A4A), kLine, 2.0f, {x, 180}, 30, 4);
    }
    // A fixed seed, so that the flakes don't depend on when the generator runs.
    Rng rng(5);
    for (int i = 0; i < 40; ++i) {
      const Vec2 f{rng.range(10, 374), rng.range(10, 246)};
      pen.solid([&](Vec2 q) { return sdCircle(q, f, rng.range(1.5f, 3.0f)); }, hex(0xFFFFFF, 0.85f), f, 4);
    }
  });
}

Image videoFrame() {
  Canvas cv(640, 360);
  Pen pen(cv, Frame{{0, 0}, 1});
  // The screen stays 8 pixels from the picture's edge, enough for the 5-pixel outline.
  auto screen = [](Vec2 q) { return sdBox(q, {320, 180}, {312, 172}, 24); };
  pen.solid([&](Vec2 q) { return screen(q) - 5.0f; }, kLine, {320, 180}, 330);
  pen.fill(screen, [](Vec2 p, float) {
    const float r = length(p - Vec2{320, 180}) / 360;
    return mix(hex(0x4A3AA8), hex(0x1A1440), r);
  }, {320, 180}, 320);
  for (float y : {26.0f, 334.0f}) {  // film strip edges
    // Each strip is 36 pixels high, y 8 to 44 at the top, flush with the screen's edge. Taking the
    // larger distance trims it to the rounded corners; the holes are trimmed the same way.
    pen.solid([&](Vec2 q) { return std::max(screen(q), std::fabs(q.y - y) - 18); }, hex(0x120E24), {320, y}, 320);
    for (int i = 0; i < 20; ++i) {
      const Vec2 h{22.0f + 31.5f * static_cast<float>(i), y};
      pen.solid([&](Vec2 q) { return std::max(screen(q), sdBox(q, h, {9, 7}, 2)); }, hex(0xE8E4F4), h, 12);
    }
  }
  Rng rng(21);
  for (int i = 0; i < 14; ++i) {
    const Vec2 p{rng.range(60, 580), rng.range(70, 290)};
    // Leaves room for the button of radius 70: even the largest coin, radius 20, stays 20 pixels
    // clear of it. Skipped places are not drawn again, so fewer than 14 pieces may appear.
    if (length(p - Vec2{320, 180}) < 110) continue;
    if (i % 2) drawCoin(pen, p, rng.range(12, 20));
    else drawStar(pen, p, rng.range(8, 14), hex(0xFFE04A), Look{kLine, 1.5f}, rng.range(-90, 0));
  }
  glossy(pen, [](Vec2 q) { return sdCircle(q, {320, 180}, 70); }, hex(0xFF6A5A), hex(0xC8201E), {320, 180}, {70, 70}, 5);
  // The corners average about x 317, close to the button's middle. Centring the triangle's box
  // instead would make it look shifted to the left.
  const std::vector<Vec2> play{{298, 142}, {356, 180}, {298, 218}};
  // Grown by 7 here and by 3 in white on top, which leaves a dark rim of 4 pixels.
  pen.solid([&](Vec2 q) { return sdPolygon(q, play) - 7.0f; }, kLine, {320, 180}, 60);
  pen.solid([&](Vec2 q) { return sdPolygon(q, play) - 3.0f; }, hex(0xFFFFFF), {320, 180}, 60);
  return cv.resolve();
}

Image appIcon() {
  Canvas cv(256, 256);
  Pen pen(cv, Frame{{0, 0}, 1});
  auto tile = [](Vec2 q) { return sdBox(q, {128, 128}, {126, 126}, 56); };
  // Stays on until the bird is done, so that the sky and the hill end at the rounded tile.
  cv.setClip([&](Vec2 p) { return tile(p); });
  cv.fill([](Vec2) { return -1.0f; }, [](Vec2 p, float) { return mix(hex(0x3A90F0), hex(0xBDEBFF), p.y / 230); }, cv.all());
  pen.fill([](Vec2 q) { return sdCircle(q, {205, 55}, 60); }, [](Vec2 q, float) {
    return Rgba{1.0f, 0.97f, 0.75f, 0.6f * clamp01(1.0f - length(q - Vec2{205, 55}) / 60.0f)};
  }, {205, 55}, 62);
  cv.fill([](Vec2 p) { return 208 - 10 * std::sin(p.x / 50.0f) - p.y; }, [](Vec2 p, float) { return mix(hex(0x8EE05A), hex(0x3E8A2A), (p.y - 200) / 56); }, cv.all());
  slingshot(pen, {104, 240}, 170);
  // Painted after the slingshot, so the bird covers the middle of the fork and appears to sit in
  // front of it.
  Pen bird(cv, Frame{{130, 122}, 62, -8});
  drawCharacter(bird, Species::PajaroAzul, Mood::Determined);
  cv.clearClip();
  return cv.resolve();
}

}  // namespace

// The pictures are independent: each helper starts a canvas of its own and reads none of the saved
// ones, so the order of these lines is free.
void makeUiScenes(Output& out) {
  const std::string d = "assets/sprites/ui/";
  out.save(d + "map_1.png", mapSunny());
  out.save(d + "map_2.png", mapSnowy());
  out.save(d + "tutorial_aim.png", tutorialAim());
  out.save(d + "tutorial_tap.png", tutorialTap());
  out.save(d + "video_frame.png", videoFrame());
  out.save(d + "finger_point.png", finger(false));
  out.save(d + "finger_hold.png", finger(true));
  out.save(d + "app_icon.png", appIcon());
}

}  // namespace art
