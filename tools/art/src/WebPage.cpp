// Pictures of the browser page (web/page/), never read by the game: the home-screen icons of the
// installed web app and the "turn your phone" picture shown while a phone is held upright.
#include "Characters.h"
#include "Sections.h"
#include "UiStyle.h"

namespace art {

namespace {

const Rgba kLine = kUiLook.line;
const Rgba kSkyTop = hex(0x3A90F0);
const Rgba kSkyLow = hex(0xBDEBFF);

// A little landscape of the game inside `area` (canvas units): sky, sun, a hill and the blue bird
// flying along its row of aiming dots.
void scene(Canvas& cv, Box area, float birdSize) {
  const float w = area.x1 - area.x0, h = area.y1 - area.y0;
  auto at = [&](float fx, float fy) { return Vec2{area.x0 + fx * w, area.y0 + fy * h}; };
  cv.fill([](Vec2) { return -1.0f; },
          [&](Vec2 p, float) { return mix(kSkyTop, kSkyLow, clamp01((p.y - area.y0) / h)); }, area);
  const Vec2 sun = at(0.8f, 0.2f);
  const float glow = 0.3f * std::min(w, h);
  cv.fill([&](Vec2 p) { return sdCircle(p, sun, glow); }, [&](Vec2 p, float) {
    return Rgba{1.0f, 0.97f, 0.75f, 0.7f * clamp01(1.0f - length(p - sun) / glow)};
  }, Box::around(sun, glow));
  cv.fill([&](Vec2 p) { return at(0, 0.78f).y - 0.05f * h * std::sin((p.x - area.x0) / w * 5.0f) - p.y; },
          [&](Vec2 p, float) { return mix(hex(0x8EE05A), hex(0x3E8A2A), clamp01((p.y - at(0, 0.72f).y) / (0.28f * h))); },
          area);
  Pen pen(cv, Frame{{0, 0}, 1});
  const float dot = birdSize * 0.09f;
  for (int i = 0; i < 5; ++i) {  // the dots the bird came along
    const float t = static_cast<float>(i) / 5.0f;
    const Vec2 p = at(0.12f + 0.3f * t, 0.7f - 0.42f * t + 0.18f * t * t);
    pen.solid([&](Vec2 q) { return sdCircle(q, p, dot + 1.5f); }, hex(0x2A1B12, 0.5f), p, dot + 2);
    pen.solid([&](Vec2 q) { return sdCircle(q, p, dot); }, hex(0xFFFFFF), p, dot + 1);
  }
  Pen bird(cv, Frame{at(0.56f, 0.42f), birdSize, -12});
  drawCharacter(bird, Species::PajaroAzul, Mood::Flying);
}

// Full-bleed square: launchers cut it to a circle or a rounded square, so everything that matters
// stays inside the middle 80 %.
Image appIcon(int size) {
  Canvas cv(size, size);
  scene(cv, cv.all(), 0.17f * static_cast<float>(size));
  return cv.resolve();
}

// A phone with its dark glass, in a frame centred on the phone, `len` long; a faint one is where
// the phone was.
void phone(Pen& pen, float len, float opacity) {
  const Vec2 half{len * 0.5f, len * 0.25f};
  pen.solid([&](Vec2 q) { return sdBox(q, {0, 0}, half, len * 0.07f) - 4.0f; }, kLine, {0, 0}, len, opacity);
  pen.fill([&](Vec2 q) { return sdBox(q, {0, 0}, half, len * 0.07f); },
           [&](Vec2 q, float) { return mix(hex(0x4A4E5A), hex(0x23252C), clamp01(q.y / half.y * 0.5f + 0.5f)); },
           {0, 0}, len, opacity);
  pen.solid([&](Vec2 q) { return sdCircle(q, {half.x - len * 0.045f, 0}, len * 0.018f); }, hex(0x111216), {0, 0},
            len, opacity);
}

Image turnPhone() {
  const int size = 320;
  Canvas cv(size, size);
  Pen ghost(cv, Frame{{112, 150}, 1, 90});  // held upright
  phone(ghost, 190, 0.3f);
  Pen held(cv, Frame{{170, 214}, 1, 0});  // turned on its side: the game fills the screen
  phone(held, 200, 1.0f);
  Canvas screen(size, size);
  scene(screen, {84, 175, 256, 253}, 26);
  cv.setClip([](Vec2 p) { return sdBox(p, {170, 214}, {86, 39}, 6); });
  cv.blit(screen.resolve(), {0, 0});
  cv.clearClip();
  // The turn: a thick yellow arrow from the upright phone's top to the sideways phone's end.
  const std::vector<Vec2> arc = arcPoints({190, 150}, {96, 96}, 235, 330, 24);
  Pen pen(cv, Frame{{0, 0}, 1});
  stroke(pen, arc, 11.0f, kLine);
  stroke(pen, arc, 7.5f, hex(0xFFD23A));
  const Vec2 tip = arc.back() + polar(60, 24);
  const std::vector<Vec2> head{arc.back() + polar(-30, 20), tip, arc.back() + polar(150, 20)};
  pen.body([&](Vec2 q) { return sdPolygon(q, head) - 1.0f; }, hex(0xFFD23A), kLine, 3.0f, arc.back(), 30);
  return cv.resolve();
}

}  // namespace

void makeWebPage(Output& out) {
  const std::string d = "web/page/";
  out.save(d + "icon-192.png", appIcon(192));
  out.save(d + "icon-512.png", appIcon(512));
  out.save(d + "turn-phone.png", turnPhone());
}

}  // namespace art
