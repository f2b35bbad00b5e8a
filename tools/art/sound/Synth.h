#pragma once
// Small synthesis toolkit: a sample buffer with oscillators, envelopes, filters, noise and a
// plate-like reverb, all mono at 44.1 kHz.
#include <cstdint>
#include <functional>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

Buffer make(float seconds);
inline float timeOf(size_t i) { return static_cast<float>(i) / kRate; }

// Deterministic white noise.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed * 747796405u + 2891336453u) {}
  float next();  // -1..1
  float uniform() { return 0.5f * (next() + 1.0f); }
 private:
  uint32_t s_;
};

// Oscillator whose frequency can change every sample; wave: 0 sine, 1 triangle, 2 saw, 3 square.
class Osc {
 public:
  explicit Osc(int wave, float pulseWidth = 0.5f) : wave_(wave), pw_(pulseWidth) {}
  float tick(float freq);
 private:
  int wave_;
  float pw_;
  float phase_ = 0;
};

// Resonant state-variable filter; call lowpass/bandpass/highpass per sample.
class Svf {
 public:
  float lowpass(float x, float cutoff, float q) { run(x, cutoff, q); return low_; }
  float bandpass(float x, float cutoff, float q) { run(x, cutoff, q); return band_; }
  float highpass(float x, float cutoff, float q) { run(x, cutoff, q); return high_; }
 private:
  void run(float x, float cutoff, float q);
  float low_ = 0, band_ = 0, high_ = 0;
};

float expDecay(float t, float tau);
// Attack then exponential decay; zero before `start`.
float hit(float t, float start, float attack, float tau);
float adsr(float t, float len, float a, float d, float s, float r);
float lerpExp(float a, float b, float t);  // geometric sweep from a to b, t in 0..1

void addInto(Buffer& dst, const Buffer& src, size_t offset, float gain);
// Adds `src` at `seconds` into `dst`, growing `dst` if it runs past the end.
void mixAt(Buffer& dst, const Buffer& src, float seconds, float gain);

// One resonance of a struck body: frequency, amplitude and decay time.
struct Mode {
  float hz, amp, tau;
};
// A struck body: its modes as decaying sinusoids, each with a start phase of its own, the
// attack `attack` seconds long.
Buffer modes(float seconds, const std::vector<Mode>& m, float attack, uint32_t seed);
// White noise through a band-pass at `hz`, shaped by hit(t, 0, attack, tau).
Buffer noiseHit(float seconds, float hz, float q, float attack, float tau, uint32_t seed);
// A two-operator FM tone: carrier `hz`, modulator at `ratio` times it with an index that falls
// from `index` with time constant `indexTau`; the amplitude rises in `attack` and decays with `tau`.
Buffer fmTone(float seconds, float hz, float ratio, float index, float indexTau, float attack, float tau);
// Short noise grains scattered over `spread` seconds (denser at the start): crackle, grit,
// shatter. Each grain is band-passed somewhere between `lo` and `hi` Hz.
Buffer grains(float seconds, int count, float spread, float lo, float hi, float tau, float q, uint32_t seed);
void reverb(Buffer& b, float wet, float roomSeconds, float damping);
void fadeOut(Buffer& b, float seconds);  // raised-cosine fade to zero over the end
// Cuts the sound where it has decayed 60 dB below its peak (or at its end) and fades the last
// `fade` seconds, so that it always ends in silence.
void endInSilence(Buffer& b, float fade);
void removeDc(Buffer& b);

}  // namespace snd
