// The sounds of play apart from the materials: the slingshot, the characters' voices and
// abilities, explosions, water and the goblins. Tones are never bare sines: each has harmonics,
// breath or noise layered in and a shaped envelope, so that it belongs to the cartoon world and
// carries on a small speaker.
#include "Effects.h"

#include "Biquad.h"

#include <cmath>

namespace snd {

namespace {

template <class F>
Buffer render(float seconds, F f) {
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = f(timeOf(i));
  return b;
}

// A voice: glottal pulses whose period and strength wander a little from one pulse to the next
// (jitter and shimmer, the unevenness of a real throat), with breath, through three formants
// that move as the mouth does. `f0` and `formants` follow u, from 0 to 1 over the sound.
struct Formants {
  float f1, f2, f3;
};
template <class Pitch, class Mouth, class Envelope>
Buffer voiced(float seconds, Pitch f0, Mouth formants, Envelope env, float jitter, float shimmer, float breath, uint32_t seed) {
  Noise n(seed);
  const auto gauss = [&n] { return 0.5f * (n.next() + n.next() + n.next()); };
  Buffer b = make(seconds);
  double phase = 0;
  float period = 1, strength = 1;
  bool odd = false;
  Biquad f[3], air = Biquad::make(Biquad::Kind::HighPass, 1200, 0.7071, kRate);
  for (size_t i = 0; i < b.size(); ++i) {
    const float u = timeOf(i) / seconds;
    if (i % 32 == 0) {
      const Formants m = formants(u);
      const float hz[3] = {m.f1, m.f2, m.f3}, bw[3] = {90, 130, 180};
      for (int k = 0; k < 3; ++k) {
        Biquad next = Biquad::make(Biquad::Kind::BandPass, hz[k], hz[k] / bw[k], kRate);
        next.x1 = f[k].x1, next.x2 = f[k].x2, next.y1 = f[k].y1, next.y2 = f[k].y2;
        f[k] = next;
      }
    }
    const double dt = f0(u) * period / kRate;
    phase += dt;
    if (phase >= 1) {  // a new pulse: its own length and strength
      phase -= 1;
      period = 1 + jitter * gauss();
      odd = !odd;
      strength = (1 + shimmer * gauss()) * (odd ? 1.0f : 1.0f - shimmer);
    }
    const float t = static_cast<float>(phase);
    const float pulse = (1 - 2 * t + (t < dt ? -1 + t / static_cast<float>(dt) : 0.0f)) * strength;
    const float x = pulse + breath * air(n.next());
    b[i] = (f[0](x) + 0.7f * f[1](x) + 0.45f * f[2](x)) * env(u);
  }
  return b;
}

// A whistled tone that follows `hz(u)` (u from 0 to 1 over the sound): the fundamental with two
// harmonics, a quick flutter and an airy band of noise around it.
template <class F>
Buffer whistle(float seconds, F hz, float flutter, float air, uint32_t seed) {
  Noise n(seed);
  Svf band;
  Osc trill(0);
  double phase = 0;
  return render(seconds, [&](float t) {
    const float u = t / seconds;
    const float f = hz(u) * (1.0f + flutter * trill.tick(32));
    phase += 2.0 * 3.14159265358979 * f / kRate;
    const float tone = static_cast<float>(std::sin(phase) + 0.32 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
    return tone * 0.7f + band.bandpass(n.next(), f * 1.5f, 4) * air;
  });
}

Buffer elastic() {
  Osc o1(2), o2(2), wob(0);
  Svf f;
  Buffer b = render(0.55f, [&](float t) {
    const float u = std::min(1.0f, t / 0.5f);
    const float fr = lerpExp(110, 330, u);
    const float x = o1.tick(fr) + o2.tick(fr * 1.013f);
    const float env = std::sin(kPi * std::min(1.0f, u * 1.05f)) * (0.7f + 0.3f * wob.tick(28));
    return f.lowpass(x, 900 + 2600 * u, 4) * env * 0.5f;
  });
  return b;
}

// The ability can be used: a bright two-note bell with a sparkle.
Buffer abilityReady() {
  Buffer b = fmTone(0.7f, 1568.0f, 3.5f, 2.2f, 0.05f, 0.002f, 0.16f);
  mixAt(b, fmTone(0.6f, 2093.0f, 3.5f, 2.0f, 0.05f, 0.002f, 0.2f), 0.08f, 0.9f);
  addInto(b, grains(0.7f, 10, 0.25f, 5000, 8500, 0.004f, 4.0f, 81), 0, 0.25f);
  reverb(b, 0.15f, 0.035f, 0.3f);
  return b;
}

Buffer explosion() {
  Noise n(7);
  Svf body, crack;
  Osc thump(0);
  Buffer b = render(1.9f, [&](float t) {
    const float cut = lerpExp(6000, 260, std::min(1.0f, t / 1.0f));
    float s = body.lowpass(n.next(), cut, 0.8f) * hit(t, 0, 0.004f, 0.35f) * 1.2f;
    s += crack.bandpass(n.next(), 3000, 0.5f) * hit(t, 0, 0.0005f, 0.02f) * 1.4f;
    s += thump.tick(lerpExp(80, 35, t / 0.5f)) * hit(t, 0, 0.002f, 0.18f) * 0.6f;
    return s;
  });
  addInto(b, grains(1.9f, 70, 0.9f, 800, 5000, 0.004f, 1.5f, 8), 0, 0.5f);  // flying debris
  // The blast's body, between 150 and 500 Hz, where a phone still plays it as a boom and not a hiss.
  Noise m(10);
  Biquad lo[2] = {Biquad::make(Biquad::Kind::HighPass, 150, 0.7071, kRate), Biquad::make(Biquad::Kind::HighPass, 150, 0.7071, kRate)};
  Biquad hi[2] = {Biquad::make(Biquad::Kind::LowPass, 480, 0.7071, kRate), Biquad::make(Biquad::Kind::LowPass, 480, 0.7071, kRate)};
  for (size_t i = 0; i < b.size(); ++i) {
    const float x = hi[1](hi[0](lo[1](lo[0](m.next()))));
    b[i] += x * hit(timeOf(i), 0, 0.006f, 0.3f) * 4.5f;
  }
  reverb(b, 0.25f, 0.06f, 0.4f);
  return b;
}

Buffer poof(uint32_t seed) {
  Noise n(seed);
  Svf f;
  return render(0.45f, [&](float t) {
    const float cut = lerpExp(3000, 600, std::min(1.0f, t / 0.4f));
    return f.bandpass(n.next(), cut, 1.2f) * hit(t, 0, 0.02f, 0.07f) * 1.5f;
  });
}

Buffer splash() {
  Noise n(11);
  Svf f;
  Buffer b = render(0.9f, [&](float t) {
    const float cut = lerpExp(3500, 800, std::min(1.0f, t / 0.6f));
    return f.bandpass(n.next(), cut, 0.9f) * hit(t, 0, 0.008f, 0.14f);
  });
  Noise r(12);
  for (int i = 0; i < 9; ++i) {  // bubbles: short rising chirps with a harmonic
    const float start = 0.05f + 0.45f * r.uniform();
    const float f0 = 600 + 900 * r.uniform();
    mixAt(b, whistle(0.05f, [f0](float u) { return f0 * (1.0f + u * 1.2f); }, 0.0f, 0.0f, 13), start, 0.3f);
  }
  for (size_t i = 0; i < b.size(); ++i) b[i] *= hit(timeOf(i), 0, 0.0005f, 10.0f);
  reverb(b, 0.15f, 0.04f, 0.3f);
  return b;
}

// A goblin knocked out: a squeaky "eek" falling away, then a sparkly puff. Each take is another
// goblin: its own pitch, mouth and puff.
Buffer enemyDeath(uint32_t take) {
  Noise r(90 + take * 31);
  // Each goblin its own cry: a squeak that falls ("eek"), one that rises first ("ee-yik"), a
  // lower yelp ("yap"), a long wail.
  struct Cry {
    float from, top, to, peak, seconds;
    Formants start, end;
  };
  static const Cry cries[] = {{850, 1150, 430, 0.25f, 0.34f, {420, 2300, 3100}, {720, 1400, 3100}},
                              {700, 1300, 900, 0.6f, 0.3f, {380, 2500, 3300}, {500, 2000, 3000}},
                              {620, 760, 380, 0.15f, 0.24f, {700, 1500, 2600}, {820, 1200, 2500}},
                              {1000, 1050, 520, 0.1f, 0.46f, {450, 2100, 3000}, {600, 900, 2800}}};
  const Cry& c = cries[take % 4];
  const float p = 0.93f + 0.14f * r.uniform();
  Buffer b = voiced(c.seconds, [&c, p](float u) { return (u < c.peak ? lerpExp(c.from, c.top, u / c.peak) : lerpExp(c.top, c.to, (u - c.peak) / (1 - c.peak))) * p; },
                    [&c](float u) { return Formants{c.start.f1 + (c.end.f1 - c.start.f1) * u, c.start.f2 + (c.end.f2 - c.start.f2) * u, c.start.f3}; },
                    [](float u) { return std::sin(kPi * std::min(1.0f, u * 1.1f)); }, 0.02f, 0.12f, 0.15f, 91 + take);
  mixAt(b, poof(92 + take * 7), c.seconds * (0.6f + 0.2f * r.uniform()), 0.8f);
  mixAt(b, grains(0.5f, 10 + static_cast<int>(r.uniform() * 6), 0.2f, 4000, 8000, 0.004f, 4.0f, 93 + take), c.seconds * 0.8f, 0.3f);
  return b;
}

// The bee: a buzz through two formants, its wings beating unevenly.
Buffer buzz() {
  Osc vib(0);
  return voiced(0.7f, [&](float u) { return 210 * (1.0f + 0.04f * vib.tick(11)) * (1.0f + 0.1f * std::sin(2 * kPi * 1.1f * u)); },
                [](float) { return Formants{900, 2400, 3600}; },
                [](float u) { return adsr(u * 0.7f, 0.55f, 0.04f, 0.1f, 0.8f, 0.12f) * (0.8f + 0.2f * std::sin(2 * kPi * 24 * u)); },
                0.015f, 0.25f, 0.2f, 31);
}

// The blue bird: two rising chirps with a flutter, over a recorded bird's tweet.
Buffer chirps(const Soundfont& font) {
  Buffer b = make(0.5f);
  mixAt(b, whistle(0.13f, [](float u) { return lerpExp(2200, 3600, u); }, 0.04f, 0.25f, 101), 0.02f, 1.0f);
  mixAt(b, whistle(0.15f, [](float u) { return lerpExp(2500, 4000, u) * (1 - 0.12f * u); }, 0.05f, 0.25f, 102), 0.19f, 0.9f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    b[i] *= (t > 0.02f && t < 0.15f) ? std::sin(kPi * (t - 0.02f) / 0.13f) : (t > 0.19f && t < 0.34f) ? std::sin(kPi * (t - 0.19f) / 0.15f) : 0.0f;
  }
  Score tweet;
  tweet.instrument(0, 0, 123, 100, 64, 10);
  tweet.note(0, 0.0, 0.36, 84, 90);
  const Stereo t = font.render(tweet, 0.5, 0.2f, 0.2f);
  for (size_t i = 0; i < b.size() && i < t.left.size(); ++i) b[i] += 0.5f * (t.left[i] + t.right[i]) * 1.5f;
  return b;
}

// The hedgehog: a squeaky-toy "squee-ek", its two notes with a catch between them.
Buffer squeak() {
  return voiced(0.36f, [](float u) { return u < 0.45f ? lerpExp(700, 1150, u / 0.45f) : lerpExp(1150, 880, (u - 0.45f) / 0.55f); },
                [](float) { return Formants{1700, 3000, 4200}; },
                [](float u) { return std::sin(kPi * std::min(1.0f, u)) * (u > 0.48f && u < 0.56f ? 0.25f : 1.0f); },
                0.012f, 0.1f, 0.15f, 111);
}

// The monkey: "ook-ook", two hoots that are not alike, the second higher.
Buffer ook() {
  Buffer b = make(0.62f);
  const float lens[2] = {0.21f, 0.25f}, at[2] = {0.0f, 0.3f}, lift[2] = {1.0f, 1.14f};
  for (int k = 0; k < 2; ++k) {
    const float l = lift[k];
    mixAt(b, voiced(lens[k], [l](float u) { return (u < 0.35f ? lerpExp(360, 470, u / 0.35f) : lerpExp(470, 340, (u - 0.35f) / 0.65f)) * l; },
                    [k](float u) { return Formants{480 + 260 * u + 40.0f * static_cast<float>(k), 1150 + 500 * u, 2900}; },
                    [](float u) { return std::pow(std::sin(kPi * std::min(1.0f, u)), 0.7f); }, 0.02f, 0.15f, 0.25f, 5 + static_cast<uint32_t>(k)),
          at[k], k ? 0.9f : 1.0f);
  }
  return b;
}

// The pig: an "oink" — a snort, the voice rising and falling as the mouth goes from "o" to
// "i", then shut through the nose ("nk"), the throat rough and creaking.
Buffer oink() {
  Buffer b = voiced(0.46f, [](float u) { return u < 0.3f ? lerpExp(115, 165, u / 0.3f) : lerpExp(165, 100, (u - 0.3f) / 0.7f); },
                    [](float u) {
                      const float o = std::clamp((u - 0.2f) / 0.4f, 0.0f, 1.0f);  // from "o" to "i"
                      const float nose = std::clamp((u - 0.72f) / 0.15f, 0.0f, 1.0f);
                      return Formants{(680 - 220 * o) * (1 - 0.3f * nose), 1250 + 1100 * o - 500 * nose, 2800};
                    },
                    [](float u) { return std::min(1.0f, u * 12) * (u < 0.75f ? 1.0f : std::max(0.0f, 1 - (u - 0.75f) * 4)); },
                    0.04f, 0.3f, 0.3f, 6);
  Noise n(7);
  Biquad snort = Biquad::make(Biquad::Kind::LowPass, 1400, 0.9, kRate);
  for (size_t i = 0; i < static_cast<size_t>(0.09f * kRate) && i < b.size(); ++i) {
    const float t = timeOf(i);
    b[i] += snort(n.next()) * 0.6f * (0.5f + 0.5f * std::sin(2 * kPi * 28 * t)) * std::sin(kPi * t / 0.09f);
  }
  Biquad k = Biquad::make(Biquad::Kind::BandPass, 2600, 2, kRate);
  const size_t at = static_cast<size_t>(0.36f * kRate);
  for (size_t i = 0; at + i < b.size() && i < 600; ++i) b[at + i] += k(n.next()) * 0.5f * std::exp(-static_cast<float>(i) / 90);
  return b;
}

Buffer zoom() {
  Noise n(61);
  Svf f;
  Osc o(2);
  Svf f2;
  return render(0.7f, [&](float t) {
    const float u = t / 0.7f;
    const float s = f.bandpass(n.next(), lerpExp(400, 4000, u), 2.5f) * 1.2f + f2.lowpass(o.tick(lerpExp(180, 900, u)), 2000, 1) * 0.35f;
    return s * std::sin(kPi * std::min(1.0f, u * 1.1f));
  });
}

// The blue bird's bomb falling: a whistle sliding down.
Buffer bombWhistle() {
  Buffer b = whistle(0.9f, [](float u) { return lerpExp(2100, 480, u); }, 0.006f, 0.35f, 62);
  for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(kPi * std::min(1.0f, timeOf(i) / 0.9f * 1.05f));
  return b;
}

Buffer whoosh(float seconds, float lo, float hi, uint32_t seed) {
  Noise n(seed);
  Svf f;
  return render(seconds, [&](float t) {
    const float u = t / seconds;
    const float c = u < 0.4f ? lerpExp(lo, hi, u / 0.4f) : lerpExp(hi, lo, (u - 0.4f) / 0.6f);
    return f.bandpass(n.next(), c, 1.8f) * std::sin(kPi * u) * 1.4f;
  });
}

Buffer whirr() {
  Noise n(63);
  Svf f, f2;
  Osc o(2), rot(0);
  return render(1.05f, [&](float t) {
    const float u = std::min(1.0f, t / 1.0f);
    const float rate = lerpExp(9, 32, u);
    const float am = 0.5f + 0.5f * rot.tick(rate);
    const float s = f.bandpass(n.next(), lerpExp(700, 2000, u), 2) * 0.9f + f2.lowpass(o.tick(lerpExp(90, 220, u)), 1200, 2) * 0.5f;
    return s * am * adsr(t, 0.85f, 0.05f, 0.1f, 0.9f, 0.15f);
  });
}

}  // namespace

int takesOf(const std::string& name) {
  if (name == "stone_impact") return 6;
  if (name == "stone_break" || name == "wood_impact") return 5;
  if (name == "wood_break" || name == "enemy_death") return 4;
  if (name.find("_impact") != std::string::npos || name.find("_break") != std::string::npos) return 3;
  return 1;
}

std::vector<Effect> makeEffects(const Soundfont& font) {
  std::vector<Effect> e;
  e.push_back({"elastic", elastic()});
  e.push_back({"ability_ready", abilityReady()});
  e.push_back({"explosion", explosion()});
  e.push_back({"retire", poof(9)});
  e.push_back({"splash", splash()});
  addMaterials(e);
  for (int k = 0; k < takesOf("enemy_death"); ++k)
    e.push_back({k == 0 ? "enemy_death" : "enemy_death_" + std::to_string(k + 1), enemyDeath(static_cast<uint32_t>(k))});
  e.push_back({"voice_aveja", buzz()});
  e.push_back({"voice_pajaro_azul", chirps(font)});
  e.push_back({"voice_mono", ook()});
  e.push_back({"voice_erizo", squeak()});
  e.push_back({"voice_cerdo", oink()});
  e.push_back({"ability_aveja", zoom()});
  e.push_back({"ability_pajaro_azul", bombWhistle()});
  e.push_back({"ability_mono", whoosh(0.45f, 300, 2600, 64)});
  e.push_back({"ability_erizo", whirr()});
  addJingles(font, e);
  return e;
}

}  // namespace snd
