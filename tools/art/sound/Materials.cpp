// Wood, stone, glass and ice as they sound when hit and when they break. Each material keeps its
// character above 500 Hz, where a phone speaker still plays: wood rings hollow at 0.5 to 3 kHz,
// stone is a dry grit of noise from 1 to 5 kHz, glass rings high and long, ice rings short in the
// mids under a crisp crunch up to 9 kHz. The low body of each hit is kept small, so that little is lost on a phone.
#include <cmath>

#include "Effects.h"

namespace snd {

namespace {

// One take of a sound: a pitch factor and the seed of its noise.
struct Take {
  float pitch;
  uint32_t seed;
};

constexpr Take kTakes[3] = {{1.0f, 0}, {0.92f, 100}, {1.08f, 200}};

Buffer woodKnock(float p, uint32_t seed, float length) {
  Buffer b = modes(length, {{210 * p, 0.35f, 0.05f}, {560 * p, 1.0f, 0.035f}, {1180 * p, 0.75f, 0.022f},
                            {1930 * p, 0.5f, 0.014f}, {2900 * p, 0.3f, 0.009f}},
                   0.0004f, seed);
  addInto(b, noiseHit(length, 2800 * p, 1.5f, 0.0003f, 0.003f, seed + 1), 0, 0.7f);
  return b;
}

Buffer woodImpact(Take t) { return woodKnock(t.pitch, 10 + t.seed, 0.35f); }

// Boards cracking apart: a run of hollow knocks of several pitches over a short splintering.
Buffer woodBreak(Take t) {
  const float p = t.pitch;
  Buffer b = noiseHit(0.9f, 1100 * p, 0.9f, 0.0003f, 0.012f, 11 + t.seed);
  addInto(b, grains(0.9f, 30, 0.3f, 1200 * p, 3200 * p, 0.003f, 3.0f, 12 + t.seed), 0, 0.3f);
  const float at[] = {0.0f, 0.05f, 0.11f, 0.18f, 0.26f, 0.35f};
  const float pitch[] = {1.0f, 1.19f, 0.86f, 1.32f, 0.95f, 1.12f}, gain[] = {1.0f, 0.75f, 0.6f, 0.5f, 0.35f, 0.25f};
  for (int k = 0; k < 6; ++k) mixAt(b, woodKnock(p * pitch[k], 13 + t.seed + static_cast<uint32_t>(k), 0.3f), at[k], gain[k]);
  addInto(b, modes(0.4f, {{150 * p, 0.5f, 0.07f}}, 0.001f, 19 + t.seed), 0, 1.0f);
  return b;
}

Buffer stoneImpact(Take t) {
  const float p = t.pitch;
  Buffer b = noiseHit(0.35f, 2200 * p, 0.9f, 0.0003f, 0.006f, 20 + t.seed);
  addInto(b, grains(0.35f, 16, 0.05f, 900 * p, 4000 * p, 0.0025f, 2.5f, 21 + t.seed), 0, 0.8f);
  addInto(b, modes(0.35f, {{120 * p, 0.45f, 0.045f}, {310 * p, 0.3f, 0.03f}}, 0.0006f, 22 + t.seed), 0, 1.0f);
  return b;
}

Buffer stoneBreak(Take t) {
  const float p = t.pitch;
  Buffer b = noiseHit(1.1f, 2400 * p, 0.7f, 0.0003f, 0.01f, 30 + t.seed);
  addInto(b, grains(1.1f, 95, 0.6f, 1300 * p, 5000 * p, 0.004f, 1.8f, 31 + t.seed), 0, 0.75f);
  Noise r(32 + t.seed);
  for (int k = 0; k < 14; ++k) {  // pebbles clacking as the rubble settles
    const float at = 0.04f + 0.7f * std::pow(r.uniform(), 1.3f);
    const float hz = (2500 + 3500 * r.uniform()) * p;
    mixAt(b, noiseHit(0.05f, hz, 2.0f, 0.0002f, 0.0025f, 33 + t.seed + static_cast<uint32_t>(k)), at, 0.55f * (1.0f - 0.6f * at));
  }
  Noise n(34 + t.seed);
  Svf low;
  for (size_t i = 0; i < b.size(); ++i) b[i] += low.lowpass(n.next(), 260 * p, 1.0f) * hit(timeOf(i), 0, 0.01f, 0.22f) * 0.9f;
  return b;
}

Buffer glassRing(float hz, float amp, float tau, uint32_t seed) {
  return modes(tau * 5, {{hz, amp, tau}, {hz * 1.59f, amp * 0.6f, tau * 0.7f}, {hz * 2.31f, amp * 0.35f, tau * 0.5f}}, 0.0003f, seed);
}

Buffer glassImpact(Take t) {
  const float p = t.pitch;
  Buffer b = modes(0.6f, {{1250 * p, 0.12f, 0.08f}, {2350 * p, 0.6f, 0.2f}, {3950 * p, 0.4f, 0.15f},
                          {5720 * p, 0.3f, 0.1f}, {7400 * p, 0.18f, 0.07f}},
                   0.0003f, 40 + t.seed);
  addInto(b, noiseHit(0.6f, 7000, 1.2f, 0.0002f, 0.0015f, 41 + t.seed), 0, 0.5f);
  return b;
}

Buffer glassBreak(Take t) {
  const float p = t.pitch;
  Buffer b = noiseHit(1.2f, 6000 * p, 0.6f, 0.0005f, 0.05f, 50 + t.seed);
  for (float& s : b) s *= 0.8f;
  addInto(b, grains(1.2f, 42, 0.22f, 3500 * p, 8500 * p, 0.006f, 1.5f, 51 + t.seed), 0, 0.6f);
  Noise r(52 + t.seed);
  for (int k = 0; k < 18; ++k) {  // shards tinkling as they land
    const float at = 0.03f + 0.72f * std::pow(r.uniform(), 1.4f);
    const float hz = (2800 + 4700 * r.uniform()) * p;
    mixAt(b, glassRing(hz, 0.4f, 0.05f + 0.05f * r.uniform(), 53 + t.seed + static_cast<uint32_t>(k)), at, 0.45f * (1.0f - 0.5f * at));
  }
  reverb(b, 0.18f, 0.04f, 0.25f);
  return b;
}

Buffer iceImpact(Take t) {
  const float p = t.pitch;
  Buffer b = modes(0.35f, {{1450 * p, 0.5f, 0.05f}, {2380 * p, 0.35f, 0.035f}, {3600 * p, 0.2f, 0.02f}}, 0.0003f, 60 + t.seed);
  addInto(b, grains(0.35f, 12, 0.03f, 3500 * p, 9000 * p, 0.002f, 3.0f, 61 + t.seed), 0, 0.8f);
  addInto(b, noiseHit(0.35f, 420 * p, 1.0f, 0.001f, 0.015f, 62 + t.seed), 0, 0.5f);
  return b;
}

Buffer iceBreak(Take t) {
  const float p = t.pitch;
  Buffer b = noiseHit(1.0f, 2500 * p, 0.8f, 0.0003f, 0.01f, 70 + t.seed);
  addInto(b, grains(1.0f, 75, 0.36f, 3000 * p, 9500 * p, 0.0025f, 2.5f, 71 + t.seed), 0, 0.75f);
  Noise r(72 + t.seed);
  for (int k = 0; k < 8; ++k) {
    const float at = 0.04f + 0.45f * r.uniform();
    const float hz = (1500 + 2000 * r.uniform()) * p;
    mixAt(b, modes(0.25f, {{hz, 0.5f, 0.04f}, {hz * 1.62f, 0.25f, 0.025f}}, 0.0003f, 73 + t.seed + static_cast<uint32_t>(k)), at, 0.4f);
  }
  addInto(b, noiseHit(1.0f, 350 * p, 0.7f, 0.005f, 0.06f, 74 + t.seed), 0, 0.45f);  // the snowy thump
  return b;
}

void addTakes(std::vector<Effect>& out, const std::string& name, Buffer (*make)(Take)) {
  for (int k = 0; k < 3; ++k) out.push_back({k == 0 ? name : name + "_" + std::to_string(k + 1), make(kTakes[k])});
}

}  // namespace

void addMaterials(std::vector<Effect>& out) {
  addTakes(out, "wood_impact", woodImpact);
  addTakes(out, "wood_break", woodBreak);
  addTakes(out, "stone_impact", stoneImpact);
  addTakes(out, "stone_break", stoneBreak);
  addTakes(out, "glass_impact", glassImpact);
  addTakes(out, "glass_break", glassBreak);
  addTakes(out, "ice_impact", iceImpact);
  addTakes(out, "ice_break", iceBreak);
}

}  // namespace snd
