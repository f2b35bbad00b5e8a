// Wood, stone, glass and ice as they sound when hit and when they break. Every hit is a strike
// (a few short bursts of noise: the contact, its bounce) ringing a body's resonators, whose
// partials wander from take to take as two real planks or stones differ; breaks add the debris
// (grains of noise, each ringing its own small resonators) falling over the next half second.
// Each take is made from its own strike, partials and debris, not by re-pitching one sound.
// Each material keeps its character above 500 Hz, where a phone speaker still plays, and has a
// body between 200 and 600 Hz that a phone can play too.
#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Effects.h"
#include "Loudness.h"
#include "Roles.h"

namespace snd {

namespace {

// One resonance of a body: where it rings, how strongly and how long.
struct Partial {
  float hz, amp, tau;
};

// A body as it is struck: its partials, how far each wanders from take to take (a share of its
// frequency), and how many partials of its own each take adds between `extraLo` and `extraHi` Hz.
struct Body {
  std::vector<Partial> partials;
  float wander;
  int extra;
  float extraLo, extraHi, extraTau;
};

// `contacts` bursts of noise, each `hardness` seconds long (shorter is harder and brighter),
// the later ones softer: a strike with its bounce.
Buffer strike(float seconds, float hardness, int contacts, Noise& r) {
  Buffer b = make(seconds);
  float at = 0;
  for (int c = 0; c < contacts; ++c) {
    const float gain = c == 0 ? 1.0f : 0.25f + 0.45f * r.uniform();
    const size_t s0 = static_cast<size_t>(at * kRate);
    const float len = hardness * (0.7f + 0.6f * r.uniform());
    // Scaled so that the partials it rings come out at their own amplitudes, however long it is.
    const float scale = gain / std::sqrt(std::max(1.0f, len * kRate));
    for (size_t i = 0; s0 + i < b.size() && i < static_cast<size_t>(len * 6 * kRate); ++i)
      b[s0 + i] += r.next() * scale * std::exp(-timeOf(i) / len);
    at += 0.003f + 0.012f * r.uniform();
  }
  return b;
}

// The strike rung through two-pole resonators, one for each partial: the attack carries the
// grain of the strike, the tail the ring of the body.
Buffer ring(const Buffer& excitation, const std::vector<Partial>& partials) {
  Buffer out(excitation.size(), 0.0f);
  for (const Partial& p : partials) {
    if (p.hz >= kRate * 0.45f) continue;
    const double r = std::exp(-1.0 / (p.tau * kRate)), w = 2 * 3.14159265358979 * p.hz / kRate;
    const double a1 = 2 * r * std::cos(w), a2 = -r * r, g = p.amp * std::sin(w);
    double y1 = 0, y2 = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const double y = a1 * y1 + a2 * y2 + g * excitation[i];
      y2 = y1;
      y1 = y;
      out[i] += static_cast<float>(y);
    }
  }
  return out;
}

// This take's partials: each moved and weighted at random, plus partials of its own.
std::vector<Partial> partialsOf(const Body& body, float pitch, Noise& r) {
  std::vector<Partial> out;
  for (const Partial& p : body.partials)
    out.push_back({p.hz * pitch * (1 + body.wander * r.next()), p.amp * (0.6f + 0.8f * r.uniform()), p.tau * (0.75f + 0.5f * r.uniform())});
  for (int k = 0; k < body.extra; ++k)
    out.push_back({body.extraLo * std::pow(body.extraHi / body.extraLo, r.uniform()) * pitch, 0.2f + 0.4f * r.uniform(),
                   body.extraTau * (0.5f + r.uniform())});
  return out;
}

Buffer struck(float seconds, const Body& body, float pitch, float hardness, int contacts, Noise& r) {
  return ring(strike(seconds, hardness, contacts, r), partialsOf(body, pitch, r));
}

// Noise band-passed twice between `lo` and `hi`, shaped by hit(t, 0, attack, tau).
Buffer band(float seconds, float lo, float hi, float attack, float tau, Noise& r) {
  Biquad f[2] = {Biquad::make(Biquad::Kind::HighPass, lo, 0.7071, kRate), Biquad::make(Biquad::Kind::LowPass, hi, 0.7071, kRate)};
  Biquad g[2] = {f[0], f[1]};
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = g[1](g[0](f[1](f[0](r.next())))) * hit(timeOf(i), 0, attack, tau);
  return b;
}

// Debris: `count` small pieces landing over `spread` seconds (most of them early), each a tiny
// strike ringing partials of its own between `lo` and `hi` Hz.
Buffer debris(float seconds, int count, float spread, float lo, float hi, float tau, Noise& r) {
  Buffer b = make(seconds);
  for (int k = 0; k < count; ++k) {
    const float at = spread * std::pow(r.uniform(), 1.7f);
    const float hz = lo * std::pow(hi / lo, r.uniform());
    const std::vector<Partial> p = {{hz, 1.0f, tau * (0.5f + r.uniform())}, {hz * (1.4f + 0.8f * r.uniform()), 0.5f, tau * 0.5f}};
    const Buffer piece = ring(strike(tau * 8 + 0.01f, 0.0003f, 1, r), p);
    mixAt(b, piece, at, (0.3f + 0.7f * r.uniform()) * (1.0f - 0.6f * at / std::max(spread, 1e-3f)));
  }
  b.resize(static_cast<size_t>(seconds * kRate));
  return b;
}

// A block knocked: its shell's partials rung by a strike of one or more contacts, its body rung
// more softly below, and the grit of the contact.
struct Knock {
  float seconds;
  Body shell, body;
  float hardness, bodyHardness;
  int mostContacts;
  float bodyGain;
  float gritLo, gritHi, gritTau, gritGain;
};

Buffer knock(const Knock& k, Noise& r, float pitch) {
  Buffer b = struck(k.seconds, k.shell, pitch, k.hardness, 1 + static_cast<int>(r.uniform() * static_cast<float>(k.mostContacts)), r);
  addInto(b, struck(k.seconds, k.body, pitch, k.bodyHardness, 1, r), 0, k.bodyGain);
  addInto(b, band(k.seconds, k.gritLo, k.gritHi, 0.0002f, k.gritTau, r), 0, k.gritGain);
  return b;
}

// Wood: a hollow plank, its lowest partial in the phone's reach, a body at 230 and 340 Hz.
const Knock kWood = {0.32f,
                     {{{480, 1.0f, 0.04f}, {1010, 0.9f, 0.03f}, {1680, 0.6f, 0.02f}, {2540, 0.35f, 0.012f}, {3600, 0.2f, 0.008f}},
                      0.09f, 3, 600, 3200, 0.015f},
                     {{{230, 0.8f, 0.05f}, {340, 0.5f, 0.04f}}, 0.12f, 0, 0, 0, 0},
                     0.0006f, 0.001f, 2, 0.35f, 2500, 7000, 0.003f, 0.25f};

Buffer woodImpact(Noise& r, float pitch) { return knock(kWood, r, pitch); }

// Boards cracking apart: several knocks of different planks over a splintering, then splinters.
Buffer woodBreak(Noise& r, float pitch) {
  Buffer b = band(0.75f, 900, 5000, 0.0003f, 0.03f, r);
  for (float& s : b) s *= 0.5f;
  const int knocks = 4 + static_cast<int>(r.uniform() * 3);
  float at = 0;
  for (int k = 0; k < knocks; ++k) {
    mixAt(b, woodImpact(r, pitch * (0.8f + 0.45f * r.uniform())), at, (1.0f - 0.12f * static_cast<float>(k)) * (0.7f + 0.3f * r.uniform()));
    at += 0.03f + 0.07f * r.uniform();
  }
  addInto(b, debris(0.75f, 26, 0.55f, 900, 3500, 0.01f, r), 0, 0.5f);
  return b;
}

// Stone: a dense, hard block: many short partials high up, mostly grit, a body at 260 and 410 Hz.
const Knock kStone = {0.3f,
                      {{{1150, 0.8f, 0.022f}, {1900, 1.0f, 0.016f}, {2800, 0.8f, 0.011f}, {3900, 0.6f, 0.008f}, {5200, 0.4f, 0.006f}},
                       0.15f, 6, 1200, 6000, 0.007f},
                      {{{260, 1.0f, 0.05f}, {410, 0.6f, 0.035f}}, 0.15f, 0, 0, 0, 0},
                      0.0004f, 0.0012f, 3, 0.6f, 2000, 8000, 0.008f, 0.7f};

Buffer stoneImpact(Noise& r, float pitch) { return knock(kStone, r, pitch); }

// A stone breaking: the crack, the block's body splitting, then rubble and gravel falling.
Buffer stoneBreak(Noise& r, float pitch) {
  Buffer b = band(1.0f, 800, 7000, 0.0002f, 0.012f, r);
  addInto(b, stoneImpact(r, pitch), 0, 0.9f);
  addInto(b, band(1.0f, 120, 520, 0.004f, 0.16f, r), 0, 1.6f);  // the body: a low, short rumble
  for (int k = 0; k < 5; ++k)
    mixAt(b, stoneImpact(r, pitch * (1.1f + 0.6f * r.uniform())), 0.05f + 0.45f * r.uniform(), 0.35f + 0.25f * r.uniform());
  addInto(b, debris(1.0f, 90, 0.8f, 1100, 5500, 0.004f, r), 0, 0.45f);
  return b;
}

// Glass: a thin pane: a handful of high partials, rung hard by a very short tick.
const Body kPane = {{{1900, 0.7f, 0.12f}, {3150, 1.0f, 0.16f}, {4700, 0.7f, 0.11f}, {6600, 0.5f, 0.07f}, {8300, 0.3f, 0.05f}},
                    0.07f, 3, 2200, 9000, 0.06f};

Buffer glassImpact(Noise& r, float pitch) {
  Buffer b = struck(0.55f, kPane, pitch, 0.00015f, 1 + static_cast<int>(r.uniform() * 2), r);
  addInto(b, band(0.55f, 4000, 12000, 0.0001f, 0.002f, r), 0, 0.35f);
  addInto(b, struck(0.55f, {{{620, 1.0f, 0.02f}}, 0.1f, 0, 0, 0, 0}, pitch, 0.0005f, 1, r), 0, 0.5f);  // the tap on the frame
  return b;
}

// A pane shattering: a bright crash, then a rain of shards, each a sliver of its own size.
Buffer glassBreak(Noise& r, float pitch) {
  Buffer b = band(1.1f, 2500, 13000, 0.0004f, 0.05f, r);
  for (float& s : b) s *= 0.7f;
  addInto(b, glassImpact(r, pitch), 0, 0.6f);
  addInto(b, band(1.1f, 300, 900, 0.002f, 0.06f, r), 0, 0.5f);  // the frame giving way
  addInto(b, debris(1.1f, 55, 0.8f, 3500, 11000, 0.025f, r), 0, 0.6f);
  addInto(b, debris(1.1f, 25, 0.3f, 4000, 12000, 0.006f, r), 0, 0.5f);  // skittering slivers
  return b;
}

// Ice: short mid rings under a crisp crunch.
const Body kIce = {{{1350, 1.0f, 0.045f}, {2250, 0.7f, 0.03f}, {3400, 0.45f, 0.02f}}, 0.1f, 3, 1200, 5000, 0.02f};

Buffer iceImpact(Noise& r, float pitch) {
  Buffer b = struck(0.3f, kIce, pitch, 0.0003f, 1 + static_cast<int>(r.uniform() * 2), r);
  addInto(b, debris(0.3f, 18, 0.03f, 4500, 11000, 0.002f, r), 0, 1.3f);
  addInto(b, band(0.3f, 250, 600, 0.001f, 0.018f, r), 0, 0.8f);  // the dull thud of the block
  return b;
}

Buffer iceBreak(Noise& r, float pitch) {
  Buffer b = band(0.85f, 900, 4500, 0.0003f, 0.02f, r);
  addInto(b, iceImpact(r, pitch), 0, 0.8f);
  addInto(b, debris(0.85f, 80, 0.4f, 1500, 6000, 0.0025f, r), 0, 0.8f);
  addInto(b, debris(0.85f, 10, 0.5f, 700, 2500, 0.03f, r), 0, 0.9f);  // a few chunks ringing
  addInto(b, debris(0.85f, 40, 0.25f, 7000, 13000, 0.0015f, r), 0, 0.6f);  // the crisp grains of the frost
  addInto(b, band(0.85f, 200, 550, 0.005f, 0.06f, r), 0, 0.8f);      // the snowy thump
  return b;
}

// How far the loudest peak would pass the ceiling once the sound is at its role's level: a take
// that would need more than a few dB of limiting is all click and no body, and is not kept.
float overTheCeiling(const Buffer& b, const std::string& name) {
  return samplePeakDb(played(b)) - momentaryMaxLufs(played(b)) + levelOf(*roleOf(name)).lufs - kTruePeakCeiling;
}

// `takes` recordings of one sound: <name>, <name>_2, ... Each from a stream of its own, and a
// little higher or lower, as two blocks of one material differ.
void addTakes(std::vector<Effect>& out, const std::string& name, int takes, uint32_t seed, Buffer (*make)(Noise&, float)) {
  uint32_t stream = seed * 7919u;
  for (int k = 0; k < takes; ++k) {
    Buffer take;
    for (int tries = 0; tries < 20; ++tries) {
      Noise r(++stream * 104729u);
      const float pitch = 1.0f + 0.06f * r.next();
      take = make(r, pitch);
      if (overTheCeiling(take, name) < 5) break;
    }
    out.push_back({k == 0 ? name : name + "_" + std::to_string(k + 1), take});
  }
}

}  // namespace

void addMaterials(std::vector<Effect>& out) {
  addTakes(out, "wood_impact", takesOf("wood_impact"), 10, woodImpact);
  addTakes(out, "wood_break", takesOf("wood_break"), 11, woodBreak);
  addTakes(out, "stone_impact", takesOf("stone_impact"), 20, stoneImpact);
  addTakes(out, "stone_break", takesOf("stone_break"), 21, stoneBreak);
  addTakes(out, "glass_impact", takesOf("glass_impact"), 40, glassImpact);
  addTakes(out, "glass_break", takesOf("glass_break"), 41, glassBreak);
  addTakes(out, "ice_impact", takesOf("ice_impact"), 60, iceImpact);
  addTakes(out, "ice_break", takesOf("ice_break"), 61, iceBreak);
}

}  // namespace snd
