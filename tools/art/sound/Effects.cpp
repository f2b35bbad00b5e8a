// The sounds of play apart from the materials: the slingshot, the characters' voices and
// abilities, explosions, water and the goblins. Tones are never bare sines: each has harmonics,
// breath or noise layered in and a shaped envelope, so that it belongs to the cartoon world and
// carries on a small speaker.
#include "Effects.h"

#include <cmath>

namespace snd {

namespace {

template <class F>
Buffer render(float seconds, F f) {
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = f(timeOf(i));
  return b;
}

// A voiced sound: a pulse wave through two formants, with breath.
Buffer formantVoice(float seconds, float f0a, float f0b, float f1, float f2, float rough, int syllables, uint32_t seed) {
  Osc src(3, 0.3f), vib(0);
  Svf a, c;
  Noise n(seed);
  return render(seconds, [&](float t) {
    const float syl = seconds / static_cast<float>(syllables);
    const float u = std::fmod(t, syl) / syl;
    const float f0 = lerpExp(f0a, f0b, u) * (1.0f + 0.02f * vib.tick(6.0f));
    const float env = std::sin(kPi * std::min(1.0f, u * 1.15f)) * (u < 0.87f ? 1.0f : 0.0f);
    float x = src.tick(f0) + rough * n.next();
    x = a.bandpass(x, f1, 5) * 1.0f + c.bandpass(x, f2, 7) * 0.6f;
    return x * env * (1.0f - rough * 0.5f * (0.5f + 0.5f * std::sin(2 * kPi * 38 * t)));
  });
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

// A goblin knocked out: a squeaky "eek" falling away, then a sparkly puff.
Buffer enemyDeath() {
  Buffer b = formantVoice(0.32f, 980, 420, 1100, 2600, 0.1f, 1, 91);
  mixAt(b, poof(92), 0.24f, 0.8f);
  mixAt(b, grains(0.5f, 12, 0.2f, 4000, 8000, 0.004f, 4.0f, 93), 0.26f, 0.3f);
  return b;
}

Buffer buzz() {
  Osc o(2), vib(0), am(0);
  Svf f, g;
  return render(0.7f, [&](float t) {
    const float fr = 210 * (1.0f + 0.04f * vib.tick(11)) * (1.0f + 0.1f * std::sin(2 * kPi * 1.6f * t));
    const float x = o.tick(fr);
    return (f.bandpass(x, 900, 1.5f) * 2.0f + g.bandpass(x, 2400, 3.0f) * 0.8f) *
           adsr(t, 0.55f, 0.04f, 0.1f, 0.8f, 0.12f) * (0.75f + 0.25f * am.tick(34));
  });
}

// The blue bird: two rising chirps with a flutter.
Buffer chirps() {
  Buffer b = make(0.5f);
  mixAt(b, whistle(0.13f, [](float u) { return lerpExp(2200, 3600, u); }, 0.04f, 0.25f, 101), 0.02f, 1.0f);
  mixAt(b, whistle(0.15f, [](float u) { return lerpExp(2500, 4000, u) * (1 - 0.12f * u); }, 0.05f, 0.25f, 102), 0.19f, 0.9f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    b[i] *= (t > 0.02f && t < 0.15f) ? std::sin(kPi * (t - 0.02f) / 0.13f) : (t > 0.19f && t < 0.34f) ? std::sin(kPi * (t - 0.19f) / 0.15f) : 0.0f;
  }
  return b;
}

// The hedgehog: a squeaky-toy "squee-ek", a pulse through two formants with breath.
Buffer squeak() {
  Osc o(3, 0.25f), vib(0);
  Svf f1, f2, air;
  Noise n(111);
  return render(0.36f, [&](float t) {
    const float u = t / 0.34f;
    const float fr = (u < 0.45f ? lerpExp(700, 1150, u / 0.45f) : lerpExp(1150, 880, (u - 0.45f) / 0.55f)) * (1.0f + 0.03f * vib.tick(24));
    const float x = o.tick(fr) + 0.15f * n.next();
    const float gap = u > 0.48f && u < 0.56f ? 0.25f : 1.0f;  // the toy's two notes
    return (f1.bandpass(x, 1700, 3) + f2.bandpass(x, 3000, 5) * 0.6f + air.highpass(n.next(), 5000, 1) * 0.05f) *
           std::sin(kPi * std::min(1.0f, u)) * gap * 1.2f;
  });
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

std::vector<Effect> makeEffects(const Soundfont& font) {
  std::vector<Effect> e;
  e.push_back({"elastic", elastic()});
  e.push_back({"ability_ready", abilityReady()});
  e.push_back({"explosion", explosion()});
  e.push_back({"retire", poof(9)});
  e.push_back({"splash", splash()});
  addMaterials(e);
  e.push_back({"enemy_death", enemyDeath()});
  e.push_back({"voice_aveja", buzz()});
  e.push_back({"voice_pajaro_azul", chirps()});
  e.push_back({"voice_mono", formantVoice(0.6f, 260, 190, 520, 1150, 0.15f, 2, 5)});
  e.push_back({"voice_erizo", squeak()});
  e.push_back({"voice_cerdo", formantVoice(0.45f, 190, 130, 620, 1150, 0.45f, 1, 6)});
  e.push_back({"ability_aveja", zoom()});
  e.push_back({"ability_pajaro_azul", bombWhistle()});
  e.push_back({"ability_mono", whoosh(0.45f, 300, 2600, 64)});
  e.push_back({"ability_erizo", whirr()});
  addJingles(font, e);
  return e;
}

}  // namespace snd
