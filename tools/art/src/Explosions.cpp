// Six-frame explosion sets: fiery blasts for the tank, bomb and pig, pale poofs for the
// character and enemy sets that the game tints. Each is drawn at the size of what it does: at
// 100 pixels a unit, its outer smoke reaches the radius of its push (tank and pig 1.5 units,
// bomb 1 unit) or a little past the body of what vanishes (characters, enemies).
#include "CharacterParts.h"
#include "Noise.h"
#include "Sections.h"

namespace art {

namespace {

struct Style {
  const char* name;
  bool fiery;
  Rgba core, mid, outer, smoke;
  float reach;  // pixels from the centre to the outer smoke
  int sparks;
  uint32_t seed;
};

const Style kStyles[] = {
    {"character", false, hex(0xFFFFFF), hex(0xF2F2F2), hex(0xD0D4DA), hex(0xE6E8EC), 72, 7, 3},
    {"enemy", false, hex(0xFFFFFF), hex(0xEDEDED), hex(0xC4C8CE), hex(0xDDE0E4), 72, 6, 7},
    {"tank", true, hex(0xFFF8D0), hex(0xFF9A1E), hex(0xD8301A), hex(0x4A4446), 150, 16, 11},
    {"pig", true, hex(0xFFF2F6), hex(0xFF7FA6), hex(0xE0305A), hex(0x8A6A78), 150, 14, 13},
    {"bomb", true, hex(0xFFFBE0), hex(0xFFC22E), hex(0xF0601A), hex(0x5A5456), 100, 14, 17},
};

constexpr int kFrames = 6;
// Per-frame curves, k = 0..5.
constexpr float kFire[kFrames] = {0.38f, 0.7f, 0.88f, 0.86f, 0.55f, 0.0f};
constexpr float kPuffDist[kFrames] = {0.0f, 0.28f, 0.5f, 0.62f, 0.7f, 0.76f};
constexpr float kPuffR[kFrames] = {0.0f, 0.18f, 0.24f, 0.27f, 0.26f, 0.2f};
constexpr float kPuffA[kFrames] = {0.0f, 0.55f, 0.85f, 0.95f, 0.8f, 0.45f};
constexpr float kRing[kFrames] = {0.3f, 0.6f, 0.82f, 0.95f, 0.0f, 0.0f};
constexpr float kRingA[kFrames] = {0.9f, 0.75f, 0.45f, 0.2f, 0.0f, 0.0f};

float lumpy(Vec2 q, float r, float amp, uint32_t seed) {
  const float a = std::atan2(q.y, q.x) / (2 * kPi) + 0.5f;
  const float n = valueNoise(a * 9.0f, 0.5f, 9, 0, seed);
  return length(q) - r * (1.0f + amp * (n - 0.5f));
}

void puff(Pen& pen, Vec2 c, float r, Rgba col, float alpha, uint32_t seed) {
  auto s = [&](Vec2 q) { return lumpy(q - c, r, 0.35f, seed); };
  const Rgba light = shade(col, 1.25f), dark = shade(col, 0.75f);
  pen.fill(s, [&](Vec2 q, float d) {
    const Vec2 rel = (q - c) / r;
    Rgba k = mix(light, dark, clamp01(0.5f + 0.5f * (rel.x * 0.4f + rel.y * 0.9f)));
    k.a = alpha * smooth(0.0f, r * 0.25f, -d);
    return k;
  }, c, r * 1.4f);
}

void fireball(Pen& pen, const Style& st, float r, float fade, bool rim, uint32_t seed) {
  auto s = [&](Vec2 q) { return lumpy(q, r, 0.32f, seed); };
  // A dark rim like the outlines of every other picture, fading as the fire dies.
  if (rim) pen.solid([&](Vec2 q) { return s(q) - 0.035f; }, withAlpha(shade(st.outer, 0.42f), 0.85f * fade), {0, 0}, r * 1.5f);
  pen.fill(s, [&](Vec2 q, float d) {
    const float f = clamp01(length(q) / r);
    Rgba k = f < 0.45f ? mix(st.core, st.mid, f / 0.45f) : mix(st.mid, st.outer, (f - 0.45f) / 0.55f);
    k = mix(k, shade(st.outer, 0.7f), 1.0f - fade);
    k.a = smooth(0.0f, r * 0.12f, -d);
    return k;
  }, {0, 0}, r * 1.4f);
}

Image frameOf(const Style& st, int k) {
  // The lumpy puffs and the sparks reach a little past one unit of the frame.
  const int side = 2 * static_cast<int>(std::ceil(st.reach * 1.12f));
  const float mid = static_cast<float>(side) / 2;
  Canvas cv(side, side);
  Pen pen(cv, Frame{{mid, mid}, st.reach});
  Rng rng(st.seed * 31u + static_cast<uint32_t>(k));
  if (kRingA[k] > 0) {
    const Rgba ringC = st.fiery ? mix(st.core, st.mid, 0.3f) : hex(0xFFFFFF);
    pen.fill([&](Vec2 q) { return sdRing(q, {0, 0}, kRing[k], 0.04f + 0.02f * static_cast<float>(3 - std::min(k, 3))); },
             [&](Vec2, float) { return withAlpha(ringC, kRingA[k]); }, {0, 0}, 1.0f);
  }
  const int puffs = 9;
  for (int i = 0; i < puffs && kPuffA[k] > 0; ++i) {
    Rng pr(st.seed + static_cast<uint32_t>(i) * 7u);
    const float ang = static_cast<float>(i) * 360.0f / puffs + pr.range(-15, 15);
    const float dist = kPuffDist[k] * pr.range(0.8f, 1.05f);
    const float rad = kPuffR[k] * pr.range(0.75f, 1.2f);
    const Rgba c = st.fiery && k <= 2 ? mix(st.outer, st.smoke, 0.35f * static_cast<float>(k)) : st.smoke;
    puff(pen, polar(ang, dist), rad, c, kPuffA[k], st.seed + static_cast<uint32_t>(i));
  }
  if (kFire[k] > 0) {
    if (st.fiery) {
      fireball(pen, st, kFire[k] * 0.78f, k <= 2 ? 1.0f : 0.55f, k > 0, st.seed + static_cast<uint32_t>(k));
    } else {
      puff(pen, {0, 0}, kFire[k] * 0.6f, st.core, k <= 3 ? 1.0f : 0.7f, st.seed + 40u + static_cast<uint32_t>(k));
    }
  }
  if (k == 0) {  // the first flash
    const auto flash = starPoints({0, 0}, 0.75f, 0.28f, 8, static_cast<float>(st.seed));
    pen.fill([&](Vec2 q) { return sdPolygon(q, flash); }, [&](Vec2 q, float) {
      return withAlpha(mix(st.core, st.mid, clamp01(length(q) / 0.75f)), 0.9f);
    }, {0, 0}, 0.8f);
  }
  if (k >= 1 && k <= 4) {  // sparks or sparkles thrown outward
    const Look look{st.fiery ? shade(st.outer, 0.5f) : hex(0xB0B4BA), 0.02f};
    for (int i = 0; i < st.sparks; ++i) {
      Rng sr(st.seed * 5u + static_cast<uint32_t>(i));
      const float ang = sr.range(0, 360);
      const float dist = (0.3f + 0.17f * static_cast<float>(k)) * sr.range(0.85f, 1.2f);
      const Vec2 p = polar(ang, std::min(dist, 0.9f));
      const float sz = 0.07f * (1.1f - 0.18f * static_cast<float>(k));
      if (st.fiery) {
        stroke(pen, {p, p - polar(ang, sz * 2.2f)}, sz * 0.4f, withAlpha(st.core, 0.95f));
      } else {
        drawStar(pen, p, sz * 1.3f, hex(0xFFFFFF), look, ang);
      }
    }
  }
  (void)rng;
  return cv.resolve();
}

}  // namespace

void makeExplosions(Output& out) {
  for (const Style& st : kStyles)
    for (int k = 0; k < kFrames; ++k)
      out.save(std::string("assets/sprites/fx/explosion_") + st.name + "_" + std::to_string(k) + ".png", frameOf(st, k));
}

}  // namespace art
