// The game's name as a chunky cartoon logo, built from thick strokes with a bouncy baseline.
#include "Sections.h"
#include "UiStyle.h"

namespace art {

namespace {

// One letter as centre lines only; makeTitle gives them thickness later. The width covers the
// centre lines, not the painted edge, and y grows downward, so 10 is the baseline.
struct Glyph {
  float width;
  std::vector<std::vector<Vec2>> strokes;  // letter units: x-height 4..10, cap height 0
};

std::vector<Vec2> arc(Vec2 c, float r, float a0, float a1) { return arcPoints(c, {r, r}, a0, a1, 18); }

// Arcs and straight strokes share end points so that a letter reads as one piece: the arch of the
// h ends at (5, 7), where its right leg starts. The c runs from 45 to 315 degrees, leaving a
// quarter turn open on the right.
std::vector<Glyph> word() {
  const std::vector<Vec2> sCurve{{4.3f, 5.0f}, {3.2f, 4.2f}, {1.6f, 4.2f}, {0.6f, 5.1f}, {1.0f, 6.5f}, {2.5f, 7.1f},
                                 {3.9f, 7.8f}, {4.3f, 9.1f}, {3.3f, 10.0f}, {1.6f, 10.0f}, {0.3f, 9.2f}};
  return {
      {6.2f, {{{0.0f, 0.6f}, {6.2f, 0.6f}}, {{3.1f, 0.6f}, {3.1f, 10.0f}}}},                     // T
      {1.0f, {{{0.5f, 4.6f}, {0.5f, 10.0f}}, {{0.5f, 1.6f}, {0.5f, 1.7f}}}},                     // i
      {3.6f, {{{0.0f, 4.4f}, {0.0f, 10.0f}}, arc({3.0f, 7.2f}, 3.0f, 180, 280)}},               // r
      {5.2f, {arc({2.5f, 7.3f}, 2.6f, 0, 360), {{5.1f, 4.5f}, {5.1f, 10.0f}}}},                  // a
      {4.8f, {arc({2.7f, 7.3f}, 2.7f, 45, 315)}},                                                 // c
      {5.0f, {{{0.0f, 0.0f}, {0.0f, 10.0f}}, arc({2.5f, 7.0f}, 2.5f, 180, 360), {{5.0f, 7.0f}, {5.0f, 10.0f}}}},  // h
      {1.0f, {{{0.5f, 4.6f}, {0.5f, 10.0f}}, {{0.5f, 1.6f}, {0.5f, 1.7f}}}},                     // i
      {5.0f, {{{0.0f, 4.4f}, {0.0f, 10.0f}}, arc({2.5f, 7.0f}, 2.5f, 180, 360), {{5.0f, 7.0f}, {5.0f, 10.0f}}}},  // n
      {5.2f, {arc({2.5f, 7.3f}, 2.6f, 0, 360), {{5.1f, 4.5f}, {5.1f, 10.0f}}}},                  // a
      {4.6f, {sCurve}},                                                                           // s
  };
}

}  // namespace

void makeTitle(Output& out) {
  Canvas cv(768, 192);
  const auto glyphs = word();
  // Both are in letter units. The gap is twice the stroke's half width, so strokes on the facing
  // edges of two neighbours just touch.
  const float gap = 2.5f, half = 1.25f;
  float total = 0;
  for (const Glyph& g : glyphs) total += g.width + gap;
  total -= gap;
  const float unit = 10.4f;
  // Centres the word: widths of 41.6 plus nine gaps of 2.5 give 64.1 units, or about 667 pixels,
  // leaving about 51 on either side.
  const Vec2 origin{(768.0f - total * unit) / 2, 34};
  // Each letter bobs and tilts a little for a hand-made feel.
  std::vector<std::vector<Vec2>> segs;
  float x = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Bob and tilt depend only on the letter's index, so each run gives the same logo. The first
    // letter gets zero for both and stands straight.
    const float bob = std::sin(static_cast<float>(i) * 1.3f) * 0.5f;
    const float tilt = std::sin(static_cast<float>(i) * 2.1f) * 4.0f;
    const Vec2 pivot{x + glyphs[i].width / 2, 7};
    for (const auto& st : glyphs[i].strokes) {
      std::vector<Vec2> pts;
      // Turns the point about the letter's own middle, then moves it along the line by x, and only
      // then scales to pixels.
      for (Vec2 p : st) pts.push_back(origin + (pivot + rotate(p - Vec2{glyphs[i].width / 2, 7}, tilt) + Vec2{0, bob}) * unit);
      segs.push_back(pts);
    }
    x += glyphs[i].width + gap;
  }
  // Signed distance in pixels to the whole word, negative inside. Because all strokes form one
  // shape, outlines grown from it merge between letters instead of crossing them.
  auto letters = [&](Vec2 p) {
    float d = 1e9f;
    for (const auto& st : segs)
      for (size_t k = 1; k < st.size(); ++k) d = std::min(d, sdSegment(p, st[k - 1], st[k], half * unit));
    if (segs.size() > 0) {  // dots of the i's are single points
      for (const auto& st : segs) d = std::min(d, length(p - st[0]) - half * unit);
    }
    return d;
  };
  Pen pen(cv, Frame{{0, 0}, 1});
  const Box all = cv.all();
  // Layers go from back to front, each less grown than the one before: 11 to 7 leaves a dark rim,
  // 7 to 4 a white one, 4 to 0 a dark one.
  cv.fillColor([&](Vec2 p) { return letters(p - Vec2{0, 9}) - 11.0f; }, hex(0x000000, 0.3f), all);
  cv.fillColor([&](Vec2 p) { return letters(p) - 11.0f; }, hex(0x3A1A08), all);
  cv.fillColor([&](Vec2 p) { return letters(p) - 7.0f; }, hex(0xFFFFFF), all);
  cv.fillColor([&](Vec2 p) { return letters(p) - 4.0f; }, hex(0x3A1A08), all);
  cv.fill(letters, [&](Vec2 p, float d) {
    const float t = clamp01((p.y - 30) / 120);
    Rgba c = mix(hex(0xFFE85A), hex(0xFF7A1A), t);
    if (-d < 3.5f && p.y > 110) c = shade(c, 0.8f);
    return c;
  }, all);
  // The larger of two distances is their overlap: the shine stays 4 pixels inside the letters and
  // stops at y = 70.
  cv.fill([&](Vec2 p) { return std::max(letters(p) + 4.0f, p.y - 70.0f); }, [](Vec2, float) { return Rgba{1, 1, 1, 0.55f}; }, all);
  out.save("assets/sprites/ui/title.png", cv.resolve());
}

}  // namespace art
