/*
 * Renders single notes and drum hits into fresh mono buffers. The mallets hand a list of partials
 * to `modes`, the plucked string runs its own delay line, and the other tones and drums mostly
 * pass a per-sample lambda to `voice`. Oscillators, filters and noise live inside each call, so
 * notes share no state and the same arguments give the same sound. Pitched notes come back longer
 * than `len` to hold their tail.
 */
#include "Instruments.h"

#include <cmath>

namespace snd {

namespace {
// `f` keeps state in its captured oscillators, filters and noise, so it must be called exactly
// once per sample and in time order.
template <class F>
Buffer voice(float seconds, F f) {
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = f(timeOf(i));
  return b;
}
}  // namespace

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz; fractional notes work too.
float midiHz(float m) { return 440.0f * std::pow(2.0f, (m - 69.0f) / 12.0f); }

Buffer marimba(float hz, float len) {
  // The ring grows with the note up to a cap: `len` 0.5 gives 0.35 s, and from 0.75 on it stays at
  // 0.45 s.
  const float tau = std::min(0.45f, 0.15f + len * 0.4f);
  return modes(tau * 5, {{hz, 1.0f, tau}, {hz * 4.0f, 0.28f, tau * 0.25f}, {hz * 9.9f, 0.08f, tau * 0.1f}}, 0.002f, 3);
}

Buffer celesta(float hz, float len) {
  const float tau = std::min(0.9f, 0.3f + len * 0.5f);
  return modes(tau * 5, {{hz, 1.0f, tau}, {hz * 2.0f, 0.35f, tau * 0.5f}, {hz * 3.0f, 0.12f, tau * 0.3f}, {hz * 5.2f, 0.06f, tau * 0.15f}},
               0.001f, 5);
}

// Karplus-Strong: a burst of noise circulating in a delay line one period long, softened on
// every pass.
Buffer pluck(float hz, float len, float brightness, uint32_t seed) {
  // The pitch is rounded to whole samples: 440 Hz at 44.1 kHz gives 100. At least 2 keeps `next` a
  // different sample from `y`.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
  std::vector<float> line(period);
  Noise n(seed);
  Svf tone;
  for (float& s : line) s = tone.lowpass(n.next(), 1500 + 6000 * brightness, 0.7f);
  // Must stay below 1 or the string would not die away; it runs from 0.992 when dull to 0.996 at
  // full brightness.
  const float damping = 0.996f - 0.004f * (1.0f - brightness);
  Buffer b = make(len + 0.25f);
  size_t k = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float next = line[(k + 1) % period];
    const float y = line[k];
    // Averaging two neighbours wears down the high partials faster than the low ones, as on a real
    // string.
    line[k] = damping * 0.5f * (y + next);
    k = (k + 1) % period;
    b[i] = y * adsr(timeOf(i), len, 0.001f, 0.05f, 1.0f, 0.2f);
  }
  return b;
}

Buffer whistleLead(float hz, float len) {
  Osc vib(0);
  Noise n(17);
  Svf air;
  double phase = 0;
  return voice(len + 0.2f, [&](float t) {
    // The vibrato fades in over the first third of a second, so the attack is in tune.
    const float f = hz * (1.0f + 0.008f * vib.tick(5.5f) * std::min(1.0f, t * 3));
    // Summing the phase step by step keeps the wave continuous while `f` wobbles; `hz * t` would
    // not.
    phase += 2.0 * 3.14159265358979 * f / kRate;
    const float tone = static_cast<float>(std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase));
    return (tone + air.bandpass(n.next(), f * 2, 3) * 0.2f) * adsr(t, len, 0.03f, 0.08f, 0.75f, 0.12f) * 0.6f;
  });
}

Buffer pad(float hz, float len) {
  Osc a(2), b(2), c(2);
  Svf f;
  return voice(len + 0.6f, [&](float t) {
    // The slight detuning makes the three beat slowly: at 200 Hz the second sits at 201 Hz, one
    // beat a second against the first.
    const float x = a.tick(hz) + b.tick(hz * 1.005f) + c.tick(hz * 0.996f);
    return f.lowpass(x, 1400, 0.8f) * adsr(t, len, 0.35f, 0.2f, 0.8f, 0.5f) * 0.18f;
  });
}

Buffer bass(float hz, float len, bool round) {
  if (!round) {
    Buffer b = pluck(hz, len, 0.35f, 23);
    for (float& s : b) s *= 1.4f;
    return b;
  }
  Osc o(1), h(0);
  Svf f;
  return voice(len + 0.1f, [&](float t) {
    return f.lowpass(o.tick(hz) * 0.8f + h.tick(hz * 2) * 0.25f, 1100, 1) * adsr(t, len, 0.006f, 0.12f, 0.6f, 0.06f);
  });
}

Buffer kick(float weight) {
  Osc o(0);
  Noise n(29);
  Svf click;
  return voice(0.3f, [&](float t) {
    // The pitch drops from 160 to 55 Hz in 80 ms and then holds, because the clamp stops the
    // slide.
    return o.tick(lerpExp(160, 55, std::min(1.0f, t / 0.08f))) * hit(t, 0, 0.001f, 0.05f + 0.05f * weight) +
           click.bandpass(n.next(), 3000, 1) * hit(t, 0, 0.0005f, 0.004f) * 0.5f;
  });
}

Buffer snare(uint32_t seed, float brush) {
  Noise n(seed);
  Svf f;
  Osc o(1);
  // `brush` from 0 to 1 turns a tight stick hit into a longer, darker, softer-edged swish, and
  // fades out the 200 Hz drum tone.
  const float tau = 0.05f + 0.08f * brush;
  return voice(0.35f, [&](float t) {
    return f.bandpass(n.next(), 2600 - 800 * brush, 0.8f) * hit(t, 0, 0.001f + 0.01f * brush, tau) * 0.9f +
           o.tick(200) * hit(t, 0, 0.001f, 0.025f) * 0.35f * (1 - brush);
  });
}

Buffer hat(uint32_t seed, float tau) {
  Noise n(seed);
  Svf f;
  return voice(0.12f, [&](float t) { return f.highpass(n.next(), 7000, 1) * hit(t, 0, 0.001f, tau) * 0.5f; });
}

// A bunch of small bells shaken: a few metallic partials on a crisp noise rattle.
Buffer sleighBells(uint32_t seed) {
  Buffer b = grains(0.25f, 6, 0.02f, 6000, 8500, 0.01f, 8.0f, seed);
  // The offset of 3 keeps this generator's seed apart from those of the grains and the three
  // bells, which use `seed` to `seed + 2`.
  Noise r(seed + 3);
  for (int k = 0; k < 3; ++k) {
    const float hz = 5200 + 2200 * r.uniform();
    mixAt(b, modes(0.2f, {{hz, 0.3f, 0.05f}, {hz * 1.37f, 0.2f, 0.04f}}, 0.0005f, seed + static_cast<uint32_t>(k)),
          0.004f * static_cast<float>(k), 1.0f);
  }
  return b;
}

Buffer shaker(uint32_t seed) {
  Noise n(seed);
  Svf f;
  return voice(0.1f, [&](float t) { return f.bandpass(n.next(), 6000, 1.2f) * hit(t, 0, 0.01f, 0.02f) * 0.5f; });
}

}  // namespace snd
