// Panels, buttons, level tiles, star strips, coins, locks and the slider.
#include "Sections.h"
#include "UiStyle.h"

namespace art {

// All sizes are fractions of r, so the coin keeps its look at any size; the reward icon uses it at
// 20 and the coin picture at 28.
void drawCoin(Pen& pen, Vec2 c, float r) {
  const Look look{kUiLook.line, r * 0.08f};
  pen.body([&](Vec2 q) { return sdCircle(q, c, r); }, hex(0xF5B82A), look.line, look.lw, c, r, r * 0.25f);
  pen.fill([&](Vec2 q) { return sdCircle(q, c, r * 0.74f); }, [&](Vec2 q, float) {
    // Runs from dark at the top to light at the bottom, the reverse of the star on it, so the face
    // looks sunken and the star raised.
    return mix(hex(0xE89A18), hex(0xFFE07A), clamp01((q.y - c.y + r) / (2 * r)));
  }, c, r);
  const auto star = starPoints(c, r * 0.5f, r * 0.24f, 5, -90);
  pen.fill([&](Vec2 q) { return sdPolygon(q, star); }, [&](Vec2 q, float) {
    return mix(hex(0xFFF4B8), hex(0xF0A820), clamp01((q.y - c.y + r * 0.5f) / r));
  }, c, r);
  pen.gloss(c + Vec2{-r * 0.35f, -r * 0.45f}, {r * 0.3f, r * 0.14f}, -35, 0.75f);
}

// `s` scales the whole lock and `c` lies just below the top of its body, with the shackle rising
// above. `gold` colours the body only; the shackle stays grey.
void drawLock(Pen& pen, Vec2 c, float s, bool gold) {
  const Rgba metal = gold ? hex(0xF2BE2E) : hex(0xA8B0BC);
  pen.solid([&](Vec2 q) { return sdRing(q, c + Vec2{0, -s * 0.28f}, s * 0.27f, s * 0.1f) - s * 0.04f; }, kUiLook.line, c, s);
  // The shackle is cut off at c.y, and the body, drawn next, starts 0.14 s higher, so the cut ends
  // are hidden. Drawing the body first would show them.
  pen.fill([&](Vec2 q) { return std::max(sdRing(q, c + Vec2{0, -s * 0.28f}, s * 0.27f, s * 0.07f), q.y - c.y); },
           [&](Vec2, float) { return hex(0xC8CED8); }, c, s);
  pen.body([&](Vec2 q) { return sdBox(q, c + Vec2{0, s * 0.18f}, {s * 0.42f, s * 0.32f}, s * 0.08f); }, metal, kUiLook.line, s * 0.05f,
           c + Vec2{0, s * 0.18f}, s * 0.45f, s * 0.1f);
  pen.solid([&](Vec2 q) { return std::min(sdCircle(q, c + Vec2{0, s * 0.12f}, s * 0.08f), sdSegment(q, c + Vec2{0, s * 0.12f}, c + Vec2{0, s * 0.3f}, s * 0.04f)); },
            hex(0x3A2A14), c, s * 0.4f);
  pen.gloss(c + Vec2{-s * 0.2f, s * 0.02f}, {s * 0.12f, s * 0.05f}, 0, 0.6f);
}

namespace {

Image panel(int w, int h, float radius, float rim) {
  Canvas cv(w, h);
  Pen pen(cv, Frame{{0, 0}, 1});
  const Vec2 c{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
  // The 5 pixel margin leaves room for the 3 pixel outline.
  const Vec2 half = c - Vec2{5, 5};
  auto outer = [&](Vec2 q) { return sdBox(q, c, half, radius); };
  pen.solid([&](Vec2 q) { return outer(q) - 3.0f; }, kUiLook.line, c, c.x);
  pen.fill(outer, [&](Vec2 q, float) { return mix(hex(0xE0904A), hex(0xA8541E), clamp01(q.y / static_cast<float>(h))); }, c, c.x);
  // The inner corners get a smaller radius to follow the outer ones: 48 with a rim of 22 gives
  // 34.8. The radius has to stay above 0.6 of the rim.
  auto inner = [&](Vec2 q) { return sdBox(q, c, half - Vec2{rim, rim}, radius - rim * 0.6f); };
  pen.solid([&](Vec2 q) { return inner(q) - 2.0f; }, hex(0x6A3414), c, c.x);
  pen.fill(inner, [&](Vec2 q, float d) {
    Rgba col = hex(0xFFF1D2);
    if (-d < 10.0f) col = mix(hex(0xE8CFA0), col, -d / 10.0f);  // inner shadow keeps the middle flat for nine-slicing
    (void)q;
    return col;
  }, c, c.x);
  // Overlap of the slightly shrunken outer shape with everything outside the slightly grown inner
  // one, which leaves a band within the rim.
  pen.fill([&](Vec2 q) { return std::max(outer(q) + 2.0f, -(inner(q) - 2.5f)); }, [&](Vec2 q, float) {
    return Rgba{1, 1, 1, q.y < 5.0f + rim ? 0.3f : 0.0f};  // only the top rim, so nine-slicing stays clean
  }, c, c.x);
  for (Vec2 k : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {  // corner studs
    // Starts at the middle of the rim and moves in diagonally with the corner's rounding. On the
    // 512 by 384 panel the top left stud lands at (28, 28), the bottom right one at (484, 356).
    const Vec2 p = c + Vec2{(half.x - rim * 0.5f) * k.x, (half.y - rim * 0.5f) * k.y} - Vec2{k.x, k.y} * (radius * 0.25f);
    pen.body([&](Vec2 q) { return sdCircle(q, p, rim * 0.22f); }, hex(0xF6D27A), kUiLook.line, 1.2f, p, rim * 0.25f);
  }
  return cv.resolve();
}

Image button(int w, int h, Rgba top, Rgba bottom, bool round) {
  Canvas cv(w, h);
  Pen pen(cv, Frame{{0, 0}, 1});
  // The centre is 2 pixels above the middle, so more room is left under the button than over it.
  const Vec2 c{static_cast<float>(w) / 2, static_cast<float>(h) / 2 - 2};
  if (round) {
    // The radius comes from the width alone, so a round button needs a square picture.
    const float r = c.x - 8;
    glossy(pen, [&](Vec2 q) { return sdCircle(q, c, r); }, top, bottom, c, {r, r}, 5);
  } else {
    const Vec2 half = c - Vec2{8, 7};
    glossy(pen, [&](Vec2 q) { return sdBox(q, c, half, half.y * 0.7f); }, top, bottom, c, half, 4.5f);
  }
  return cv.resolve();
}

// Open and locked tiles share one shape and differ in colour and in the lock, which has to follow
// the tile to lie on top.
Image levelTile(bool open) {
  Canvas cv(128, 128);
  Pen pen(cv, Frame{{0, 0}, 1});
  const Vec2 c{64, 62};
  auto s = [&](Vec2 q) { return sdBox(q, c, {52, 52}, 20); };
  if (open) glossy(pen, s, hex(0x6CC8FF), hex(0x2A78D8), c, {52, 52}, 5);
  else glossy(pen, s, hex(0xB8BEC8), hex(0x6E7684), c, {52, 52}, 5);
  if (!open) drawLock(pen, c + Vec2{0, 4}, 62, false);
  return cv.resolve();
}

void starSlot(Pen& pen, Vec2 c, float r, bool filled) {
  const auto pts = starPoints(c, r, r * 0.5f, 5, -90);
  auto s = [&](Vec2 q) { return sdPolygon(q, pts) - r * 0.08f; };
  if (filled) {
    pen.solid([&](Vec2 q) { return s(q) - 2.6f; }, kUiLook.line, c, r * 1.3f);
    pen.fill(s, [&](Vec2 q, float d) {
      Rgba col = mix(hex(0xFFEE7A), hex(0xF29A12), clamp01((q.y - c.y + r) / (2 * r)));
      // Darkens toward the edge: 0.8 of the colour at the rim, rising to the full colour a quarter
      // of r inside.
      return shade(col, 1.0f - 0.2f * (1.0f - smooth(0.0f, r * 0.25f, -d)));
    }, c, r * 1.2f);
    pen.gloss(c + Vec2{-r * 0.18f, -r * 0.3f}, {r * 0.25f, r * 0.12f}, -25, 0.75f);
  } else {
    // An empty slot is partly transparent, so what lies behind it shows through.
    pen.solid([&](Vec2 q) { return s(q) - 2.6f; }, hex(0x2A1B12, 0.75f), c, r * 1.3f);
    pen.fill(s, [&](Vec2 q, float) { return mix(hex(0x6A6470, 0.85f), hex(0x3E3844, 0.85f), clamp01((q.y - c.y + r) / (2 * r))); }, c, r * 1.2f);
  }
}

// Stars fill from left to right: 2 lights the left and middle ones. The larger middle star is
// drawn last so that it lies over its neighbours.
Image stars(int filled) {
  Canvas cv(160, 64);
  Pen pen(cv, Frame{{0, 0}, 1});
  starSlot(pen, {30, 38}, 21, filled >= 1);
  starSlot(pen, {130, 38}, 21, filled >= 3);
  starSlot(pen, {80, 31}, 27, filled >= 2);
  return cv.resolve();
}

Image bigStar(bool filled) {
  Canvas cv(128, 128);
  Pen pen(cv, Frame{{0, 0}, 1});
  starSlot(pen, {64, 68}, 56, filled);
  return cv.resolve();
}

Image coin() {
  Canvas cv(64, 64);
  Pen pen(cv, Frame{{0, 0}, 1});
  drawCoin(pen, {32, 32}, 28);
  return cv.resolve();
}

Image lock() {
  Canvas cv(96, 96);
  Pen pen(cv, Frame{{0, 0}, 1});
  // Placed below the middle of the picture because the shackle reaches much further up from this
  // point than the body does down.
  drawLock(pen, {48, 56}, 72, true);
  return cv.resolve();
}

Image sliderTrack() {
  Canvas cv(256, 24);
  Pen pen(cv, Frame{{0, 0}, 1});
  auto s = [](Vec2 q) { return sdBox(q, {128, 12}, {124, 8}, 8); };
  pen.solid([&](Vec2 q) { return s(q) - 2.5f; }, kUiLook.line, {128, 12}, 128);
  // Dark at the top and lighter below, so the track looks like a groove.
  pen.fill(s, [](Vec2 q, float) { return mix(hex(0x4A3A30), hex(0x8A7868), clamp01((q.y - 4) / 16)); }, {128, 12}, 128);
  return cv.resolve();
}

Image sliderKnob() {
  Canvas cv(48, 48);
  Pen pen(cv, Frame{{0, 0}, 1});
  glossy(pen, [](Vec2 q) { return sdCircle(q, {24, 23}, 17); }, hex(0xFFC04A), hex(0xE0701A), {24, 23}, {17, 17}, 3.5f);
  return cv.resolve();
}

}  // namespace

void makeUiPieces(Output& out) {
  const std::string d = "assets/sprites/ui/";
  out.save(d + "panel.png", panel(512, 384, 48, 22));
  out.save(d + "panel_small.png", panel(256, 128, 30, 14));
  out.save(d + "button.png", button(256, 96, hex(0x8EE45A), hex(0x3A9A22), false));
  out.save(d + "button_round.png", button(128, 128, hex(0xFFC04A), hex(0xE8641A), true));
  out.save(d + "level_open.png", levelTile(true));
  out.save(d + "level_locked.png", levelTile(false));
  // Writes stars_0.png to stars_3.png, the number being the count of filled stars.
  for (int k = 0; k <= 3; ++k) out.save(d + "stars_" + std::to_string(k) + ".png", stars(k));
  out.save(d + "coin.png", coin());
  out.save(d + "star.png", bigStar(true));
  out.save(d + "star_empty.png", bigStar(false));
  out.save(d + "lock.png", lock());
  out.save(d + "slider_track.png", sliderTrack());
  out.save(d + "slider_knob.png", sliderKnob());
}

}  // namespace art
