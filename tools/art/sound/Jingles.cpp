// The interface's sounds and the jingles: the buttons, the coins, the tally's stars, the sad
// trombone of a loss and the three "level cleared" stings. Mallets ring with their real partial
// ratios and brass has a filter that opens with its envelope, so nothing sounds like a test tone.
#include <cmath>

#include "Effects.h"

namespace snd {

namespace {

float noteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// A glockenspiel bar: partials at 1, 2.76 and 5.4 times the note, the upper ones dying first.
Buffer glock(float hz, float tau, uint32_t seed) {
  return modes(tau * 6, {{hz, 1.0f, tau}, {hz * 2.76f, 0.35f, tau * 0.4f}, {hz * 5.4f, 0.15f, tau * 0.2f}}, 0.0008f, seed);
}

// A brass note whose filter opens as it speaks.
Buffer brass(float hz, float len) {
  Osc a(2), b(2), vib(0);
  Svf f;
  Buffer out = make(len + 0.25f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = timeOf(i);
    const float env = adsr(t, len, 0.025f, 0.12f, 0.7f, 0.2f);
    const float v = 1.0f + 0.004f * vib.tick(5.5f) * std::min(1.0f, t * 3);
    const float x = a.tick(hz * v) + b.tick(hz * v * 1.004f);
    out[i] = f.lowpass(x, 600 + 3200 * std::pow(env, 1.5f), 1.2f) * env * 0.4f;
  }
  return out;
}

// Glitter: high grains and a short cymbal-like wash.
Buffer sparkle(float seconds, int count, uint32_t seed) {
  Buffer b = grains(seconds, count, seconds * 0.6f, 5000, 8500, 0.006f, 5.0f, seed);
  Noise n(seed + 1);
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) b[i] += f.highpass(n.next(), 7000, 0.8f) * hit(timeOf(i), 0, 0.05f, 0.25f) * 0.15f;
  return b;
}

Buffer coins() {
  // The classic two-note coin, on a metallic FM bell, with a ring that shimmers away.
  Buffer b = fmTone(0.12f, noteHz(83), 3.5f, 1.6f, 0.03f, 0.001f, 0.05f);
  mixAt(b, fmTone(0.8f, noteHz(88), 3.5f, 1.8f, 0.06f, 0.001f, 0.22f), 0.07f, 1.0f);
  mixAt(b, fmTone(0.7f, noteHz(100), 1.41f, 0.8f, 0.1f, 0.002f, 0.18f), 0.07f, 0.2f);
  reverb(b, 0.12f, 0.03f, 0.3f);
  return b;
}

// The tally's stars: four glockenspiel notes up a C major chord, then the chord ringing with
// brass under it and glitter on top.
Buffer stars() {
  Buffer b = make(1.6f);
  const int notes[] = {84, 88, 91, 96};
  for (int k = 0; k < 4; ++k) mixAt(b, glock(noteHz(notes[k]), 0.25f, 120 + static_cast<uint32_t>(k)), 0.09f * static_cast<float>(k), 0.8f);
  for (int n : {72, 76, 79}) mixAt(b, brass(noteHz(n), 0.5f), 0.36f, 0.35f);
  mixAt(b, glock(noteHz(96), 0.35f, 125), 0.36f, 0.5f);
  mixAt(b, sparkle(1.0f, 24, 126), 0.36f, 0.15f);
  reverb(b, 0.2f, 0.05f, 0.35f);
  return b;
}

// "Level cleared": a brass fanfare of one note more per star, the last one held over a ringing
// glockenspiel, and the more stars the brighter the glitter.
Buffer winSting(int starsWon) {
  static const int lines[3][4] = {{79, 84, 0, 0}, {76, 79, 84, 0}, {72, 76, 79, 84}};
  const int count = starsWon + 1;
  const float step = 0.11f;
  Buffer b = make(1.8f);
  for (int k = 0; k < count; ++k) {
    const bool last = k == count - 1;
    const float at = step * static_cast<float>(k);
    const float hz = noteHz(lines[starsWon - 1][k]);
    mixAt(b, brass(hz, last ? 0.55f : 0.08f), at, 1.0f);
    mixAt(b, glock(hz * 2, last ? 0.28f : 0.12f, 130 + static_cast<uint32_t>(k)), at, 0.35f);
  }
  const float end = step * static_cast<float>(count - 1);
  if (starsWon >= 2) mixAt(b, brass(noteHz(lines[starsWon - 1][count - 1] - 5), 0.55f), end, 0.45f);
  if (starsWon == 3) mixAt(b, brass(noteHz(lines[2][3] - 8), 0.55f), end, 0.4f);
  mixAt(b, sparkle(0.9f, 8 * starsWon, 140 + static_cast<uint32_t>(starsWon)), end, 0.06f + 0.04f * static_cast<float>(starsWon));
  reverb(b, 0.2f, 0.05f, 0.35f);
  return b;
}

Buffer sadTrombone() {
  Buffer b = make(2.6f);
  const float notes[] = {196.0f, 185.0f, 174.6f, 164.8f};
  const float starts[] = {0.0f, 0.38f, 0.76f, 1.14f};
  for (int k = 0; k < 4; ++k) {
    const float len = k == 3 ? 0.9f : 0.32f;
    Osc o(2), vib(0);
    Svf f;
    const size_t s0 = static_cast<size_t>(starts[k] * kRate);
    for (size_t i = 0; s0 + i < b.size(); ++i) {
      const float t = timeOf(i);
      const float v = k == 3 ? 0.025f * vib.tick(5.5f) * std::min(1.0f, t * 3) : 0.0f;
      const float env = adsr(t, len, 0.04f, 0.1f, 0.8f, k == 3 ? 0.35f : 0.12f);
      const float wah = 500 + 1400 * std::min(1.0f, t / 0.15f) * (k == 3 ? std::max(0.3f, 1.0f - t) : 1.0f);
      b[s0 + i] += f.lowpass(o.tick(notes[k] * (1.0f + v) * (1.0f - (k == 3 ? 0.03f * t : 0.0f))), wah, 2.5f) * env * 0.5f;
    }
  }
  reverb(b, 0.18f, 0.05f, 0.4f);
  return b;
}

Buffer softPop() {
  Osc o(0);
  Noise n(72);
  Svf f;
  Buffer b = make(0.14f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    const float body = o.tick(lerpExp(900, 260, std::min(1.0f, t / 0.08f)));
    b[i] = (body + 0.3f * body * body * body + f.bandpass(n.next(), 2500, 1.5f) * expDecay(t, 0.004f) * 0.6f) * hit(t, 0, 0.002f, 0.03f);
  }
  return b;
}

Buffer click() {
  Osc o(0), o2(3);
  Noise n(71);
  Svf f;
  Buffer b = make(0.08f);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    b[i] = (o.tick(1500) * 0.6f + o2.tick(3000) * 0.1f + f.highpass(n.next(), 3000, 1) * 0.4f) * hit(t, 0, 0.0005f, 0.012f);
  }
  return b;
}

Buffer back() {
  Buffer b = make(0.25f);
  for (int k = 0; k < 2; ++k) {
    Osc o(3, 0.25f);
    Svf f;
    const size_t s0 = static_cast<size_t>(0.07f * static_cast<float>(k) * kRate);
    for (size_t i = 0; i < static_cast<size_t>(0.1f * kRate) && s0 + i < b.size(); ++i)
      b[s0 + i] += f.lowpass(o.tick(k ? 440.0f : 660.0f), 2500, 1) * hit(timeOf(i), 0, 0.002f, 0.03f) * 0.5f;
  }
  return b;
}

}  // namespace

void addJingles(std::vector<Effect>& out) {
  out.push_back({"ui_back", back()});
  out.push_back({"ui_click", click()});
  out.push_back({"ui_coins", coins()});
  out.push_back({"ui_stars", stars()});
  out.push_back({"ui_lost", sadTrombone()});
  out.push_back({"ui_buttons", softPop()});
  for (int s = 1; s <= 3; ++s) out.push_back({"win_" + std::to_string(s), winSting(s)});
}

}  // namespace snd
