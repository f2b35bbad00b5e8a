// 96x96 interface icons: white symbols with a dark outline, to sit on the round button.
#include "Sections.h"
#include "UiStyle.h"

namespace art {

namespace {

using SdfFn = std::function<float(Vec2)>;

// White glyph with a dark outline, a soft shadow and a grey lower half for depth.
void glyph(Pen& pen, const SdfFn& s, Rgba fill = hex(0xFFFFFF)) {
  // The symbol is drawn three times, back to front. Subtracting 5 from a distance grows the shape
  // by 5 pixels, so the shadow is as big as the outline and shows only where its shift of 3 pixels
  // down carries it past.
  pen.solid([&](Vec2 q) { return s(q - Vec2{0, 3}) - 5.0f; }, hex(0x000000, 0.25f), {48, 48}, 52);
  pen.solid([&](Vec2 q) { return s(q) - 5.0f; }, kUiLook.line, {48, 48}, 52);
  // Plain fill down to y 40, then a blend to 82% brightness, reached at y 70.
  pen.fill(s, [&](Vec2 q, float) { return mix(fill, shade(fill, 0.82f), smooth(40, 70, q.y)); }, {48, 48}, 50);
}

// The corners are copied into the returned function, which outlives this call. Subtracting `round`
// rounds the corners but also grows the triangle: with 4, a left side at x 32 ends up at 28.
SdfFn triangle(Vec2 a, Vec2 b, Vec2 c, float round) {
  std::vector<Vec2> t{a, b, c};
  return [t, round](Vec2 q) { return sdPolygon(q, t) - round; };
}

SdfFn arrow(bool right) {
  std::vector<Vec2> pts{{14, 40}, {50, 40}, {50, 22}, {82, 48}, {50, 74}, {50, 56}, {14, 56}};
  // Mirrors about the middle of the 96-pixel picture: the tip at x 82 moves to 14.
  if (!right) for (Vec2& p : pts) p.x = 96 - p.x;
  return [pts](Vec2 q) { return sdPolygon(q, pts) - 3.0f; };
}

// A ring open between `endDeg` and `startDeg`, with a head on one end. Angles grow clockwise
// because y points down, and `startDeg` must be -180 or more for the single wrap below to be
// enough.
SdfFn circularArrow(float startDeg, float endDeg, bool headAtEnd) {
  return [=](Vec2 q) {
    const Vec2 c{48, 50};
    const float r = 26;
    float a = std::atan2(q.y - c.y, q.x - c.x) * 180.0f / kPi;
    // Brings the angle into the turn that begins at `startDeg`. With -60 and 200, a point at -100
    // becomes 260, which is past 200 and so lies in the gap.
    if (a < startDeg) a += 360;
    float d = std::fabs(length(q - c) - r) - 6.5f;
    // In the gap the nearest part of the band is one of its ends, so the distance to the two end
    // points is used; this also rounds the ends.
    if (a > endDeg) {
      const Vec2 p0 = c + polar(startDeg, r), p1 = c + polar(endDeg, r);
      d = std::min(length(q - p0), length(q - p1)) - 6.5f;
    }
    const float tipA = headAtEnd ? endDeg : startDeg;
    // Middle of the head's base, not its point: the base runs 15 pixels to each side across the
    // band, and the point lies 16 further along the tangent.
    const Vec2 tip = c + polar(tipA, r);
    const Vec2 dir = polar(tipA + (headAtEnd ? 90.0f : -90.0f), 1);
    const Vec2 side = polar(tipA, 1);
    const std::vector<Vec2> head{tip + side * 15.0f, tip + dir * 16.0f, tip - side * 15.0f};
    return std::min(d, sdPolygon(q, head) - 1.5f);
  };
}

Image icon(const SdfFn& s, Rgba fill = hex(0xFFFFFF)) {
  Canvas cv(96, 96);
  Pen pen(cv, Frame{{0, 0}, 1});
  glyph(pen, s, fill);
  return cv.resolve();
}

Image reward() {
  Canvas cv(96, 96);
  Pen pen(cv, Frame{{0, 0}, 1});
  SdfFn cam = [](Vec2 q) {
    const float body = sdBox(q, {38, 44}, {24, 17}, 5);
    const float lens = sdPolygon(q, {{60, 44}, {82, 30}, {82, 58}}) - 2.0f;
    const float reels = std::min(sdCircle(q, {26, 20}, 9), sdCircle(q, {48, 20}, 9));
    return std::min(std::min(body, lens), reels);
  };
  // The lens and the coin have colours of their own, so they are painted after the glyph and cover
  // it.
  glyph(pen, cam);
  pen.solid([](Vec2 q) { return sdCircle(q, {38, 44}, 7); }, hex(0x4A90E0), {38, 44}, 8);
  drawCoin(pen, {68, 70}, 20);
  return cv.resolve();
}

Image buy() {
  Canvas cv(96, 96);
  Pen pen(cv, Frame{{0, 0}, 1});
  SdfFn cart = [](Vec2 q) {
    float d = sdPolygon(q, {{24, 30}, {80, 30}, {72, 58}, {32, 58}}) - 2.0f;
    d = std::min(d, sdSegment(q, {8, 20}, {22, 22}, 4));
    d = std::min(d, sdSegment(q, {22, 22}, {32, 64}, 4));
    d = std::min(d, sdSegment(q, {32, 64}, {74, 64}, 4));
    d = std::min(d, std::min(sdCircle(q, {36, 76}, 7), sdCircle(q, {70, 76}, 7)));
    return d;
  };
  glyph(pen, cart);
  // The badge comes after the cart and hides the basket's top right corner at (80, 30).
  pen.body([](Vec2 q) { return sdCircle(q, {72, 26}, 16); }, hex(0x4CC83A), kUiLook.line, 3.0f, {72, 26}, 17);
  pen.solid([](Vec2 q) { return std::min(sdBox(q, {72, 26}, {9, 2.8f}, 1), sdBox(q, {72, 26}, {2.8f, 9}, 1)); }, hex(0xFFFFFF), {72, 26}, 12);
  return cv.resolve();
}

SdfFn speaker() {
  return [](Vec2 q) {
    return std::min(sdBox(q, {18, 48}, {8, 10}, 2), sdPolygon(q, {{20, 40}, {40, 22}, {40, 74}, {20, 56}}) - 2.0f);
  };
}

SdfFn note() {
  return [](Vec2 q) {
    float d = std::min(sdEllipse(q, {30, 70}, {11, 8.5f}, -20), sdEllipse(q, {66, 62}, {11, 8.5f}, -20));
    d = std::min(d, sdSegment(q, {40, 68}, {40, 24}, 3.5f));
    d = std::min(d, sdSegment(q, {76, 60}, {76, 16}, 3.5f));
    // The beam falls 8 pixels from right to left, as the heads do, and its ends at x 37 and 79
    // meet the outer sides of the stems.
    d = std::min(d, sdPolygon(q, {{37, 20}, {79, 12}, {79, 24}, {37, 32}}));
    return d;
  };
}

// `on` adds sound waves to the speaker only; the note is the same in both states, and the slash
// alone marks it as off.
Image audio(bool music, bool on) {
  Canvas cv(96, 96);
  Pen pen(cv, Frame{{0, 0}, 1});
  if (music) {
    glyph(pen, note());
  } else {
    SdfFn s = speaker();
    if (on) {
      // The wave function needs its own copy of the plain speaker: `s` is replaced here, and a
      // reference to it would make the function call itself.
      SdfFn base = s;
      s = [base](Vec2 q) {
        float d = base(q);
        for (float r : {22.0f, 37.0f}) {
          const float a = std::atan2(q.y - 48, q.x - 36) * 180.0f / kPi;
          float ring = std::fabs(length(q - Vec2{36, 48}) - r) - 3.5f;
          // Degrees past the 48 limit are turned into pixels along the arc, to be comparable with
          // the ring's distance: 10 degrees too far on the 37 ring is about 6.5 pixels outside.
          ring = std::max(ring, (std::fabs(a) - 48.0f) * kPi / 180.0f * r);  // cut the ring to a wedge
          d = std::min(d, ring);
        }
        return d;
      };
    }
    glyph(pen, s);
  }
  if (!on) {
    const Vec2 a{20, 20}, b{78, 78};
    pen.solid([&](Vec2 q) { return sdSegment(q, a, b, 6) - 3.0f; }, kUiLook.line, {48, 48}, 50);
    pen.fill([&](Vec2 q) { return sdSegment(q, a, b, 6); }, [](Vec2 q, float) { return mix(hex(0xFF5A4A), hex(0xC8281E), q.y / 96); }, {48, 48}, 50);
  }
  return cv.resolve();
}

}  // namespace

void makeUiIcons(Output& out) {
  const std::string dir = "assets/sprites/ui/";
  out.save(dir + "icon_pause.png", icon([](Vec2 q) { return std::min(sdBox(q, {34, 48}, {8, 26}, 4), sdBox(q, {62, 48}, {8, 26}, 4)); }));
  out.save(dir + "icon_resume.png", icon(triangle({32, 20}, {76, 48}, {32, 76}, 4)));
  out.save(dir + "icon_restart.png", icon(circularArrow(-60, 200, true)));
  out.save(dir + "icon_next.png", icon([](Vec2 q) {
    return std::min(sdPolygon(q, {{18, 22}, {58, 48}, {18, 74}}) - 4.0f, sdBox(q, {70, 48}, {7, 25}, 3));
  }));
  out.save(dir + "icon_menu.png", icon([](Vec2 q) {
    // Starts far away so that the first square replaces it.
    float d = 1e9f;
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) d = std::min(d, sdBox(q, {24.0f + 24.0f * static_cast<float>(i), 24.0f + 24.0f * static_cast<float>(j)}, {8, 8}, 3));
    return d;
  }));
  out.save(dir + "icon_continue.png", icon([](Vec2 q) {
    return std::min(sdSegment(q, {20, 50}, {40, 70}, 8), sdSegment(q, {40, 70}, {78, 28}, 8));
  }));
  out.save(dir + "icon_quit.png", icon([](Vec2 q) {
    // The larger of the outer distance and the negated inner one cuts the opening out, leaving a
    // frame 9 pixels thick at the sides and 8 at top and bottom.
    const float door = std::max(sdBox(q, {36, 48}, {20, 30}, 3), -sdBox(q, {36, 48}, {11, 22}, 1));
    const float arrowD = std::min(sdBox(q, {58, 48}, {14, 6}, 2), sdPolygon(q, {{66, 32}, {86, 48}, {66, 64}}) - 2.0f);
    return std::min(door, arrowD);
  }));
  out.save(dir + "icon_reward.png", reward());
  out.save(dir + "icon_watch.png", icon([](Vec2 q) {  // an eye: "watch how it is done"
    // The overlap of two circles set 34 pixels below and above the middle: the lids come to y 32
    // and 64, so the hole of radius 16 just touches both.
    const float almond = std::max(sdCircle(q, {48, 82}, 50), sdCircle(q, {48, 14}, 50));
    return std::min(std::max(almond, -sdCircle(q, {48, 48}, 16)), sdCircle(q, {48, 48}, 9));
  }));
  out.save(dir + "icon_stop.png", icon([](Vec2 q) { return sdBox(q, {48, 48}, {22, 22}, 6); }));
  out.save(dir + "icon_arrow_left.png", icon(arrow(false)));
  out.save(dir + "icon_arrow_right.png", icon(arrow(true)));
  out.save(dir + "icon_buy.png", buy());
  out.save(dir + "icon_back.png", icon([](Vec2 q) {
    // Keeps the right half of a ring 14 pixels thick. Its cut ends span y 23 to 37 and 63 to 77 at
    // x 52, exactly where the two bars below join on.
    float d = std::max(std::fabs(length(q - Vec2{52, 50}) - 20) - 7, -(q.x - 52));
    d = std::min(d, sdBox(q, {40, 30}, {12, 7}, 2));
    d = std::min(d, sdBox(q, {40, 70}, {12, 7}, 2));
    return std::min(d, sdPolygon(q, {{34, 14}, {34, 46}, {12, 30}}) - 2.0f);
  }));
  out.save(dir + "audio_music_on.png", audio(true, true));
  out.save(dir + "audio_music_off.png", audio(true, false));
  out.save(dir + "audio_sfx_on.png", audio(false, true));
  out.save(dir + "audio_sfx_off.png", audio(false, false));
}

}  // namespace art
