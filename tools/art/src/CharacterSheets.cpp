// Writes every character picture: the five poses, the bar icon and the burst particle.
#include <cstdio>

#include "Characters.h"

namespace art {

namespace {

const Look kLook{};

// The pose canvas: large enough that the body circle, drawn at 100 px per unit, matches the
// 0.45-unit collider of a character (about 45 px); the first pictures were drawn on 96 px.
constexpr int kPose = 132;
// Carries sizes set for a 96 px canvas over to this one: 132 / 96 = 1.375, so 36 becomes 49.5 px.
constexpr float kEscala = static_cast<float>(kPose) / 96.0f;
constexpr float kCentro = static_cast<float>(kPose) / 2.0f;

// The body is drawn as large as the canvas allows: every pose of a species, measured on a large
// scratch canvas, must stay inside the pose canvas around the body centre.
float bodyRadiusPx(Species s) {
  // Zero marks a species not measured yet; a measured radius is above zero, so each species is
  // measured once per run. The slots are indexed by the Species value, so a sixth species needs a
  // sixth slot.
  static float cache[5] = {0, 0, 0, 0, 0};
  float& r = cache[static_cast<int>(s)];
  if (r > 0) return r;
  const float probe = 20.0f;
  float reach = 1.0f;
  for (Mood m : {Mood::Calm, Mood::Flying, Mood::Determined, Mood::Dizzy}) {
    Canvas cv(128, 128, 1);
    Pen pen(cv, Frame{{64, 64}, probe});
    drawCharacter(pen, s, m);
    const Image img = cv.resolve();
    // Reach is the larger of the x and y distances, because the canvas is square and its sides are
    // the limit. The 0.5 measures from pixel centres, and nearly transparent pixels do not count.
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (img.get(x, y).a > 0.02f)
          reach = std::max(reach, std::max(std::fabs(static_cast<float>(x) + 0.5f - 64), std::fabs(static_cast<float>(y) + 0.5f - 64)) / probe);
  }
  // Uses 46 of the 48 px half-width, leaving a small margin, and caps compact species at 36. A
  // reach of 1.4 gives 46 / 1.4 = 32.9, then 32.9 * 1.375 = 45.2 px; a reach of 1.2 would give
  // 38.3, so the cap makes it 49.5 px.
  r = std::min(36.0f, 46.0f / reach) * kEscala;
  return r;
}

constexpr Species kAll[] = {Species::Aveja, Species::PajaroAzul, Species::Mono, Species::Erizo, Species::Cerdo};

// Every mood of a species shares one radius and centre, so the body keeps its size and place from
// picture to picture.
Image pose(Species s, Mood mood) {
  Canvas cv(kPose, kPose);
  Pen pen(cv, Frame{{kCentro, kCentro}, bodyRadiusPx(s)});
  drawCharacter(pen, s, mood);
  return cv.resolve();
}

void speedArcs(Canvas& cv, Vec2 c, float r) {
  Pen pen(cv, Frame{c, r});
  for (int i = 0; i < 3; ++i) {
    const float a0 = static_cast<float>(i) * 120.0f + 20.0f;
    stroke(pen, arcPoints({0, 0}, {1.0f, 1.0f}, a0, a0 + 70.0f, 16), 0.05f, hex(0xFFFFFF), 0.75f);
  }
}

// The character goes on a canvas of its own so that the blur smears it alone; the arcs are drawn
// on cv afterwards and stay sharp.
Image spin(Species s) {
  Canvas cv(kPose, kPose);
  if (s == Species::Erizo) {
    Canvas ball(kPose, kPose);
    // bodyRadiusPx measures the poses, not the ball, so the ball has its own radius: its longest
    // spikes reach 1.38 units, or 62.6 px of the 66 available, before the outline.
    Pen pen(ball, Frame{{kCentro, kCentro}, 33 * kEscala});
    drawSpikyBall(pen);
    cv.blit(rotationalBlur(ball.resolve(), 20, 9), {0, 0});
  } else {
    Canvas body(kPose, kPose);
    Pen pen(body, Frame{{kCentro, kCentro}, bodyRadiusPx(s) - kEscala});
    drawCharacter(pen, s, Mood::Flying);
    cv.blit(rotationalBlur(body.resolve(), 70, 18), {0, 0});
  }
  speedArcs(cv, {kCentro, kCentro}, 44 * kEscala);
  return cv.resolve();
}

Image icon(Species s) {
  Canvas cv(128, 128);
  Pen badge(cv, Frame{{64, 64}, 1});
  const Rgba back = mix(speciesColor(s), hex(0xFFF4D8), 0.65f);
  badge.fill([](Vec2 q) { return sdCircle(q, {0, 0}, 57); },
             [&](Vec2 q, float) { return mix(shade(back, 1.15f), shade(back, 0.8f), clamp01((q.y + 60) / 120)); }, {0, 0}, 61);
  // The character sits off centre and reaches past the badge, so it is cut at 52 px and the rings
  // drawn later hide the cut. The clip must be cleared before them, or it would cut them away too.
  cv.setClip([](Vec2 p) { return sdCircle(p, {64, 64}, 52); });
  Pen pen(cv, Frame{{58, 80}, 44});
  drawCharacter(pen, s, Mood::Calm);
  cv.clearClip();
  auto ring = [](Vec2 q) { return sdRing(q, {0, 0}, 55, 4.5f); };
  badge.solid([](Vec2 q) { return sdRing(q, {0, 0}, 55, 7); }, kLook.line, {0, 0}, 64);
  badge.fill(ring, [](Vec2 q, float) { return mix(hex(0xFFE58A), hex(0xC98A16), clamp01((q.y + 56) / 112)); }, {0, 0}, 62);
  badge.gloss({-22, -38}, {22, 7}, -28, 0.6f);
  return cv.resolve();
}

void feather(Pen& pen, Rgba c, float len, float wid) {
  auto f = [&](Vec2 q) {
    float d = sdEllipse(q, {0, 0}, {len, wid});
    // Adding 10 keeps the fmod argument positive for negative x, so the cuts repeat evenly every
    // 0.35. Mid-period notch is -0.05, which makes the distance at least 0.015 + 0.6 * d; that is
    // above zero, so outside, once d passes -0.025, giving cuts 0.025 deep.
    const float notch = std::fabs(std::fmod(q.x + 10.0f, 0.35f) - 0.175f) - 0.05f;  // small cuts along the edge
    if (std::fabs(q.y) > wid * 0.55f) d = std::max(d, -notch * 0.3f + d * 0.6f);
    return d;
  };
  pen.body(f, c, kLook.line, 0.06f, {0, 0}, len);
  stroke(pen, {{-len * 1.2f, 0}, {len * 0.8f, 0}}, 0.04f, shade(c, 0.55f));
}

Image burst(Species s) {
  Canvas cv(64, 64);
  Pen pen(cv, Frame{{32, 32}, 24, -35});
  switch (s) {
    case Species::Aveja: {
      Pen flat(cv, Frame{{32, 32}, 26});
      const auto pts = starPoints({0, 0}, 1.0f, 0.3f, 4, -90);
      flat.body([&](Vec2 q) { return sdPolygon(q, pts); }, hex(0xFFD84A), kLook.line, 0.07f, {0, 0}, 1.0f);
      flat.body([](Vec2 q) { return sdCircle(q, {0, 0}, 0.26f); }, hex(0x2B2320), kLook.line, 0.04f, {0, 0}, 0.3f);
      flat.gloss({-0.1f, -0.4f}, {0.08f, 0.2f}, 0, 0.8f);
      break;
    }
    case Species::PajaroAzul: feather(pen, hex(0x3B8EEA), 1.1f, 0.36f); break;
    case Species::Mono: {
      Pen flat(cv, Frame{{32, 34}, 24});
      for (int i = -1; i <= 1; ++i) {
        const float rot = -90.0f + static_cast<float>(i) * 32.0f;
        const Vec2 c = polar(rot, 0.45f) + Vec2{0, 0.25f};
        flat.body([&](Vec2 q) { return sdEllipse(q, c, {0.62f, 0.2f}, rot); }, shade(hex(0x8E5A2E), 1.0f + 0.1f * static_cast<float>(i)),
                  kLook.line, 0.07f, c, 0.7f);
      }
      // Drawn last to cover the lower ends of the three ellipses: the middle one ends at y = -0.2
      // + 0.62 = 0.42, inside this circle's 0.25 to 0.85.
      flat.body([](Vec2 q) { return sdCircle(q, {0, 0.55f}, 0.3f); }, hex(0x8E5A2E), kLook.line, 0.07f, {0, 0.55f}, 0.35f);
      break;
    }
    case Species::Erizo: {
      const std::vector<Vec2> q{{-1.25f, 0}, {0.9f, -0.2f}, {1.3f, 0}, {0.9f, 0.2f}};
      pen.body([&](Vec2 p) { return sdPolygon(p, q); }, hex(0x6B4A36), kLook.line, 0.07f, {0, 0}, 1.3f, 0.12f);
      pen.solid([&](Vec2 p) { return std::max(sdPolygon(p, q), -(p.x - 0.7f)); }, hex(0xE9C79B), {1.0f, 0}, 0.4f);
      break;
    }
    case Species::Cerdo: {
      Pen flat(cv, Frame{{32, 32}, 26});
      auto puff = [](Vec2 q) {
        float d = sdCircle(q, {0, 0}, 0.55f);
        for (int i = 0; i < 6; ++i) d = opSmoothUnion(d, sdCircle(q, polar(static_cast<float>(i) * 60.0f, 0.55f), 0.32f), 0.1f);
        return d;
      };
      flat.body(puff, hex(0xF5A0B4), kLook.line, 0.07f, {0, 0}, 1.0f);
      flat.gloss({-0.3f, -0.4f}, {0.25f, 0.12f}, -30, 0.6f);
      break;
    }
  }
  return cv.resolve();
}

}  // namespace

void makeCharacters(Output& out) {
  for (Species s : kAll) std::printf("%s: body radius %.1f px on the %d px canvas\n", speciesName(s), static_cast<double>(bodyRadiusPx(s)), kPose);
  const Mood moods[] = {Mood::Calm, Mood::Flying, Mood::Determined, Mood::Dizzy};
  for (Species s : kAll) {
    const std::string base = std::string("assets/sprites/characters/") + speciesName(s);
    // The number in the file name is the index into moods, with 4 used by the spin, so reordering
    // moods changes which pose a file holds.
    for (int i = 0; i < 4; ++i) out.save(base + "_" + std::to_string(i) + ".png", pose(s, moods[i]));
    out.save(base + "_4.png", spin(s));
    out.save(base + "_icon.png", icon(s));
    out.save(base + "_burst.png", burst(s));
  }
}

}  // namespace art
