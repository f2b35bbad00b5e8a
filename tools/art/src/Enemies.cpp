// The round green goblins in three sizes: a body picture and two eye overlays on the same canvas.
#include "CharacterParts.h"
#include "Sections.h"

namespace art {

namespace {

const Look kLook{hex(0x1E2A12), 0.06f};

struct Goblin {
  const char* name;
  float radiusPx;  // world radius x 100
  // Side in pixels. Half of it must hold the ears, headgear and outline: the three sizes allow
  // about 1.4 body radii from the centre, and the crown's tips reach 1.31.
  int canvas;
  Rgba skin;
  // In body radii, like all the drawing below, so 0.3 on the small goblin is 13.5 px and 0.22 on
  // the large one is 17.6 px.
  float eyeR;
  int style;  // 0 sprout, 1 leather cap, 2 crowned king
};

const Goblin kGoblins[] = {
    {"small", 45, 128, hex(0x78C850), 0.3f, 0},
    {"medium", 60, 168, hex(0x5DAE3E), 0.26f, 1},
    {"large", 80, 224, hex(0x6E9E34), 0.22f, 2},
};

// Shared by the brows in the body picture and by the eye overlays, which keeps them lined up.
const Vec2 kEyes[2] = {{-0.36f, -0.18f}, {0.36f, -0.18f}};

auto bodyShape() {
  return [](Vec2 q) { return sdEllipse(q, {0, 0.02f}, {1.0f, 0.97f}); };
}

// Painted before the body, which covers the ears' inner corners; side mirrors the points for the
// left and right ear.
void ears(Pen& pen, const Goblin& g) {
  for (float side : {-1.0f, 1.0f}) {
    const std::vector<Vec2> ear{{side * 0.7f, -0.45f}, {side * 1.22f, -0.66f}, {side * 0.82f, 0.1f}};
    pen.body([&](Vec2 q) { return sdPolygon(q, ear) - 0.05f; }, g.skin, kLook.line, kLook.lw, {side * 1.0f, -0.3f}, 0.55f);
    const std::vector<Vec2> in{{side * 0.86f, -0.38f}, {side * 1.08f, -0.55f}, {side * 0.9f, -0.05f}};
    pen.solid([&](Vec2 q) { return sdPolygon(q, in) - 0.02f; }, hex(0xC46A6A, 0.8f), {side * 1.0f, -0.3f}, 0.4f);
  }
}

void headgear(Pen& pen, const Goblin& g) {
  if (g.style == 0) {
    stroke(pen, {{0.0f, -0.9f}, {0.05f, -1.12f}}, 0.05f, hex(0x3C6A22));
    const Vec2 c{0.2f, -1.15f};
    pen.body([&](Vec2 q) { return sdEllipse(q, c, {0.2f, 0.09f}, -25); }, hex(0x8FD85A), kLook.line, kLook.lw * 0.8f, c, 0.25f);
  } else if (g.style == 1) {
    // The max keeps the part of the ellipse above y = -0.52, leaving a dome with a flat base. The
    // band painted next, centred on -0.5, hides that cut.
    auto cap = [](Vec2 q) { return std::max(sdEllipse(q, {0, -0.5f}, {0.9f, 0.62f}), q.y + 0.52f); };
    pen.body(cap, hex(0x8A5A32), kLook.line, kLook.lw, {0, -0.8f}, 0.95f, 0.15f);
    pen.body([](Vec2 q) { return sdBox(q, {0, -0.5f}, {0.95f, 0.08f}, 0.06f); }, hex(0x6B4224), kLook.line, kLook.lw * 0.8f, {0, -0.5f}, 1.0f, 0.05f);
    for (float x : {-0.5f, 0.0f, 0.5f})
      pen.body([&](Vec2 q) { return sdCircle(q, {x, -0.5f}, 0.05f); }, hex(0xD8C090), kLook.line, 0.02f, {x, -0.5f}, 0.06f);
    pen.gloss({-0.3f, -0.95f}, {0.25f, 0.07f}, -15, 0.45f);
  } else {
    std::vector<Vec2> crown{{-0.55f, -0.62f}, {-0.62f, -1.18f}, {-0.3f, -0.9f}, {0.0f, -1.25f}, {0.3f, -0.9f}, {0.62f, -1.18f}, {0.55f, -0.62f}};
    pen.body([&](Vec2 q) { return sdPolygon(q, crown) - 0.02f; }, hex(0xF2C230), kLook.line, kLook.lw, {0, -0.9f}, 0.75f, 0.15f);
    for (Vec2 gem : {Vec2{0, -0.78f}, Vec2{-0.35f, -0.76f}, Vec2{0.35f, -0.76f}})
      pen.body([&](Vec2 q) { return sdCircle(q, gem, 0.07f); }, gem.x == 0 ? hex(0xE53935) : hex(0x3A7BE0), kLook.line, 0.025f, gem, 0.08f);
    // These repeat the three upper points of crown, so the balls must be moved along with them.
    for (Vec2 tip : {Vec2{-0.62f, -1.18f}, Vec2{0.0f, -1.25f}, Vec2{0.62f, -1.18f}})
      pen.body([&](Vec2 q) { return sdCircle(q, tip, 0.06f); }, hex(0xFFE680), kLook.line, 0.025f, tip, 0.07f);
  }
}

void face(Pen& pen, const Goblin& g) {
  const Rgba dark = shade(g.skin, 0.55f);
  // Brows sit on the body so the eye overlays can blink under them.
  for (int i = 0; i < 2; ++i) {
    const float side = i ? 1.0f : -1.0f;
    const Vec2 e = kEyes[i];
    const float r = g.eyeR;
    const float inDrop = g.style == 2 ? 0.22f : 0.1f;
    stroke(pen, {e + Vec2{-side * r * 1.0f, -r * 1.35f}, e + Vec2{side * r * 0.9f, -r * 1.35f + inDrop}}, g.style == 2 ? 0.07f : 0.05f, dark);
  }
  const Vec2 nose{0, 0.2f};
  pen.body([&](Vec2 q) { return sdEllipse(q, nose, {0.2f, 0.15f}); }, shade(g.skin, 0.9f), kLook.line, kLook.lw * 0.8f, nose, 0.22f, 0.08f);
  pen.gloss(nose + Vec2{-0.06f, -0.05f}, {0.06f, 0.03f}, 0, 0.6f);
  const Vec2 m{0, 0.53f};
  // Keeps the part of the ellipse below y = 0.48, giving a grin with a flat top: the ellipse is
  // centred on y = 0.41 and its lowest point is 0.69.
  auto mouth = [&](Vec2 q) { return std::max(sdEllipse(q, m + Vec2{0, -0.12f}, {0.42f, 0.28f}), -(q.y - m.y + 0.05f)); };
  pen.outlined(mouth, [](Vec2, float) { return hex(0x4A1410); }, kLook.line, kLook.lw * 0.8f, m, 0.45f);
  const int teeth = g.style + 1;
  for (int t = 0; t < teeth; ++t) {
    // Spaces the teeth 0.2 apart around the middle: two stand at -0.1 and 0.1, three at -0.2, 0
    // and 0.2. They hang from the flat top of the mouth and are cut to its shape.
    const float x = (static_cast<float>(t) - static_cast<float>(teeth - 1) / 2) * 0.2f;
    const std::vector<Vec2> tooth{{x - 0.07f, m.y - 0.05f}, {x + 0.07f, m.y - 0.05f}, {x, m.y + 0.08f}};
    pen.solid([&](Vec2 q) { return std::max(sdPolygon(q, tooth) - 0.01f, mouth(q)); }, hex(0xFFFBE8), m, 0.45f);
  }
  if (g.style == 2) {  // tusks from the lower jaw
    for (float side : {-1.0f, 1.0f}) {
      const std::vector<Vec2> tusk{{side * 0.3f, 0.62f}, {side * 0.42f, 0.36f}, {side * 0.2f, 0.6f}};
      pen.body([&](Vec2 q) { return sdPolygon(q, tusk) - 0.02f; }, hex(0xFFF4D0), kLook.line, kLook.lw * 0.7f, {side * 0.3f, 0.5f}, 0.2f);
    }
  }
  for (Vec2 w : {Vec2{0.62f, 0.22f}, Vec2{-0.58f, 0.4f}, Vec2{0.45f, -0.62f}})  // warts
    pen.body([&](Vec2 q) { return sdCircle(q, w, 0.05f); }, shade(g.skin, 0.85f), shade(g.skin, 0.5f), 0.015f, w, 0.06f);
  for (float side : {-1.0f, 1.0f})
    pen.solid([&](Vec2 q) { return sdEllipse(q, {side * 0.58f, 0.2f}, {0.14f, 0.08f}); }, hex(0xFF7070, 0.3f), {side * 0.58f, 0.2f}, 0.16f);
}

// Paints back to front, with the headgear last so that it sits over the top of the head. The
// eyeballs are left out, because eyes() draws them on a canvas of the same size with the same
// frame, so the pictures line up when laid over each other at {0, 0}.
Image body(const Goblin& g) {
  Canvas cv(g.canvas, g.canvas);
  const float mid = static_cast<float>(g.canvas) / 2;
  Pen pen(cv, Frame{{mid, mid}, g.radiusPx});
  ears(pen, g);
  auto b = bodyShape();
  pen.body(b, g.skin, kLook.line, kLook.lw, {0, 0}, 1.0f);
  // The ellipse reaches y = 1.2 while the body ends at 0.99, so the patch is cut to the body.
  auto belly = [&](Vec2 q) { return std::max(b(q), sdEllipse(q, {0, 0.75f}, {0.7f, 0.45f})); };
  pen.fill(belly, Pen::shadedPaint(mix(g.skin, hex(0xE8F5B0), 0.45f), {0, 0.7f}, 0.6f, 0.1f), {0, 0.7f}, 0.8f);
  pen.gloss({-0.4f, -0.55f}, {0.32f, 0.15f}, -30, 0.5f);
  face(pen, g);
  headgear(pen, g);
  return cv.resolve();
}

Image eyes(const Goblin& g, bool blink) {
  Canvas cv(g.canvas, g.canvas);
  const float mid = static_cast<float>(g.canvas) / 2;
  Pen pen(cv, Frame{{mid, mid}, g.radiusPx});
  // Centred on the whole body and not on one eye, so each lid is shaded according to its place on
  // the head.
  const auto skinPaint = Pen::shadedPaint(g.skin, {0, 0}, 1.0f, 0.3f);
  for (Vec2 e : kEyes) {
    const float r = g.eyeR;
    auto white = [&](Vec2 q) { return sdEllipse(q, e, {r * 0.9f, r}); };
    pen.outlined(white, [&](Vec2 q, float) { return mix(hex(0xFFFFF0), hex(0xD8D8B8), clamp01((q.y - e.y) / r * 0.5f + 0.5f)); },
                 kLook.line, kLook.lw * 0.8f, e, r);
    // Both pupils look to the left. For a blink the pupil drops from 0.1 to 0.35 of the eye
    // radius, so that most of it still shows below the lid, whose edge is at 0.1.
    const Vec2 p = e + Vec2{-r * 0.3f, r * (blink ? 0.35f : 0.1f)};
    pen.solid([&](Vec2 q) { return std::max(sdCircle(q, p, r * 0.45f), white(q)); }, hex(0x1A1208), e, r);
    pen.solid([&](Vec2 q) { return sdCircle(q, p + Vec2{-r * 0.15f, -r * 0.18f}, r * 0.14f); }, hex(0xFFFFFF), e, r);
    if (blink) {
      // Grown beyond the white by the outline's width so that it also covers the dark line around
      // the upper eye, then cut off at 0.1 r below the eye's centre. It has to come after the
      // pupil to hide its top, and the stroke that follows draws the lid's edge along the same
      // height.
      auto lid = [&](Vec2 q) { return std::max(white(q) - kLook.lw * 0.8f, q.y - e.y - r * 0.1f); };
      pen.fill(lid, skinPaint, e, r * 1.2f);
      stroke(pen, {e + Vec2{-r * 0.95f, r * 0.1f}, e + Vec2{r * 0.95f, r * 0.1f}}, kLook.lw * 0.6f, kLook.line);
    }
  }
  return cv.resolve();
}

}  // namespace

void makeEnemies(Output& out) {
  for (const Goblin& g : kGoblins) {
    const std::string base = std::string("assets/sprites/enemies/enemy_") + g.name;
    const Image b = body(g), e1 = eyes(g, false), e2 = eyes(g, true);
    out.save(base + "_body.png", b);
    out.save(base + "_eyes1.png", e1);
    out.save(base + "_eyes2.png", e2);
    // The previews lay each overlay on the body to show the finished face; the saved files stay
    // separate. Comparing the pointer with &e1 picks the name, so the open eyes must stay in e1.
    for (const Image* e : {&e1, &e2}) {
      Canvas cv(b.w, b.h, 1);
      cv.blit(b, {0, 0});
      cv.blit(*e, {0, 0});
      out.preview(std::string("enemy_") + g.name + (e == &e1 ? "_open" : "_blink"), cv.resolve());
    }
  }
}

}  // namespace art
