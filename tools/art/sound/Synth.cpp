/*
 * Makes sounds as mono buffers: the generators allocate one and fill it sample by sample, and the
 * other buffer functions mix, reverberate, trim or filter it in place. Noise, oscillators and
 * filters carry state from sample to sample, so each voice needs its own and must run in time
 * order. Randomness comes from the seeds alone, so equal arguments repeat a sound. Trimming with a
 * fade belongs last, as a later mix or reverb could put sound back at the end.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

Buffer make(float seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }

float Noise::next() {
  s_ ^= s_ << 13; s_ ^= s_ >> 17; s_ ^= s_ << 5;
  // The low 24 bits fit a float exactly, and the result stays just below 1, so uniform() never
  // reaches 1 either.
  return static_cast<float>(s_ & 0xFFFFFF) / 8388608.0f - 1.0f;
}

namespace {

// Band-limited step correction: smooths each jump of a saw or square over one sample so the
// high notes do not alias into inharmonic buzz.
float polyBlep(float t, float dt) {
  // Just after the wrap, at t = 0, this gives -1, which lifts the saw from -1 to 0, the middle of
  // its jump.
  if (t < dt) { t /= dt; return t + t - t * t - 1.0f; }
  if (t > 1.0f - dt) { t = (t - 1.0f) / dt; return t * t + t + t + 1.0f; }
  return 0.0f;
}

}  // namespace

float Osc::tick(float freq) {
  // The step stays above zero because polyBlep divides by it, and is at most half a cycle.
  const float dt = std::clamp(freq / kRate, 1e-6f, 0.5f);
  phase_ += dt;
  phase_ -= std::floor(phase_);
  switch (wave_) {
    case 0: return std::sin(2 * kPi * phase_);
    case 1: return 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
    case 2: return 2.0f * phase_ - 1.0f - polyBlep(phase_, dt);
    default: {
      float v = phase_ < pw_ ? 1.0f : -1.0f;
      // Moves the falling edge to phase zero, so the same correction serves both edges, with
      // opposite signs.
      float shifted = phase_ + 1.0f - pw_;
      shifted -= std::floor(shifted);
      return v + polyBlep(phase_, dt) - polyBlep(shifted, dt);
    }
  }
}

void Svf::run(float x, float cutoff, float q) {
  // Cutoffs above a fifth of the rate, 8820 Hz, act as 8820 Hz.
  const float f = 2.0f * std::sin(kPi * std::min(cutoff, kRate * 0.2f) / kRate);
  const float damp = 1.0f / std::max(q, 0.5f);
  for (int i = 0; i < 2; ++i) {  // two passes keep the filter stable at high cutoffs
    low_ += f * 0.5f * band_;
    high_ = x - low_ - damp * band_;
    band_ += f * 0.5f * high_;
  }
}

float expDecay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }

// With an attack of zero the ramp is skipped, so nothing divides by zero.
float hit(float t, float start, float attack, float tau) {
  const float u = t - start;
  if (u < 0) return 0;
  if (u < attack) return u / attack;
  return std::exp(-(u - attack) / tau);
}

float adsr(float t, float len, float a, float d, float s, float r) {
  if (t < 0) return 0;
  float v;
  if (t < a) v = t / a;
  else if (t < a + d) v = 1.0f - (1.0f - s) * (t - a) / d;
  else v = s;
  // Release scales the level reached so far, so a note let go during its attack or decay does not
  // jump; it is silent at len + r.
  if (t > len) v *= std::max(0.0f, 1.0f - (t - len) / r);
  return v;
}

// Both ends must be nonzero and of one sign; halfway from 100 to 400 is 200.
float lerpExp(float a, float b, float t) { return a * std::pow(b / a, std::clamp(t, 0.0f, 1.0f)); }

void addInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
  for (size_t i = 0; i < src.size() && offset + i < dst.size(); ++i) dst[offset + i] += src[i] * gain;
}

// The length stays the same, so a tail that runs past the end is lost; leave room for it
// beforehand.
void reverb(Buffer& b, float wet, float room, float damping) {
  // Schroeder: four damped combs in parallel, two allpasses in series.
  const float combT[] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
  const float apT[] = {0.005f, 0.0017f};
  Buffer out(b.size(), 0.0f);
  for (float ct : combT) {
    // A room of 0.05 keeps the listed delays, and 0.1 doubles them.
    const size_t n = static_cast<size_t>(ct * kRate * (room / 0.05f));
    std::vector<float> line(std::max<size_t>(n, 1), 0.0f);
    const float fb = 0.78f;
    float lp = 0;
    for (size_t i = 0, k = 0; i < b.size(); ++i, k = (k + 1) % line.size()) {
      const float y = line[k];
      // More damping takes more treble from each round of the echo.
      lp = y * (1 - damping) + lp * damping;
      line[k] = b[i] + lp * fb;
      out[i] += y * 0.25f;
    }
  }
  for (float at : apT) {
    std::vector<float> line(static_cast<size_t>(at * kRate), 0.0f);
    for (size_t i = 0, k = 0; i < out.size(); ++i, k = (k + 1) % line.size()) {
      const float y = line[k];
      const float x = out[i];
      line[k] = x + y * 0.5f;
      out[i] = y - x * 0.5f;
    }
  }
  for (size_t i = 0; i < b.size(); ++i) b[i] = b[i] * (1 - wet) + out[i] * wet;
}

void fadeOut(Buffer& b, float seconds) {
  const size_t n = std::min(b.size(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(n);
    // Counts back from the end: the last sample is multiplied by 0.
    b[b.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * u);
  }
}

void endInSilence(Buffer& b, float fade) {
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::fabs(s));
  const float floor = peak * 0.001f;
  size_t last = b.size();
  while (last > 0 && std::fabs(b[last - 1]) < floor) --last;
  // Keeps half a fade beyond the last loud sample, where the buffer has it, so the fade also
  // covers some audible sound.
  b.resize(std::min(b.size(), last + static_cast<size_t>(fade * 0.5f * kRate)));
  fadeOut(b, fade);
}

void mixAt(Buffer& dst, const Buffer& src, float seconds, float gain) {
  const size_t at = static_cast<size_t>(std::max(0.0f, seconds) * kRate);
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

Buffer modes(float seconds, const std::vector<Mode>& m, float attack, uint32_t seed) {
  Buffer b = make(seconds);
  Noise r(seed);
  for (const Mode& mode : m) {
    const float phase = r.uniform() * 2 * kPi;
    const double w = 2.0 * 3.14159265358979 * mode.hz / kRate;
    for (size_t i = 0; i < b.size(); ++i) {
      // The envelope starts at zero, which hides the jump a random start phase would make.
      const float t = timeOf(i);
      b[i] += static_cast<float>(std::sin(w * static_cast<double>(i) + phase)) * mode.amp * hit(t, 0, attack, mode.tau);
    }
  }
  return b;
}

// Two band-passes in a row: the skirts fall 12 dB an octave, so a grain of crunch does not
// spread into hiss.
Buffer noiseHit(float seconds, float hz, float q, float attack, float tau, uint32_t seed) {
  Noise n(seed);
  Svf f, g;
  Buffer b = make(seconds);
  for (size_t i = 0; i < b.size(); ++i) b[i] = g.bandpass(f.bandpass(n.next(), hz, q), hz, q) * hit(timeOf(i), 0, attack, tau);
  return b;
}

Buffer fmTone(float seconds, float hz, float ratio, float index, float indexTau, float attack, float tau) {
  Buffer b = make(seconds);
  double pc = 0, pm = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = timeOf(i);
    const float mod = static_cast<float>(std::sin(pm)) * index * expDecay(t, indexTau);
    b[i] = static_cast<float>(std::sin(pc + mod)) * hit(t, 0, attack, tau);
    pc += 2.0 * 3.14159265358979 * hz / kRate;
    pm += 2.0 * 3.14159265358979 * hz * ratio / kRate;
  }
  return b;
}

Buffer grains(float seconds, int count, float spread, float lo, float hi, float tau, float q, uint32_t seed) {
  Buffer b = make(seconds);
  Noise r(seed);
  for (int g = 0; g < count; ++g) {
    // The power crowds grains towards the start: a draw of 0.5 lands at about 0.33 of the spread.
    const float start = spread * std::pow(r.uniform(), 1.6f);
    const float cut = lo * std::pow(hi / lo, r.uniform());
    const float amp = 0.4f + 0.6f * r.uniform();
    Noise n(seed * 7919u + static_cast<uint32_t>(g) * 13u);
    Svf f, f2;
    const size_t s0 = static_cast<size_t>(start * kRate);
    // After seven time constants a grain is down to about a thousandth, so cutting it there is not
    // heard as a click.
    const size_t len = static_cast<size_t>(tau * 7 * kRate);
    for (size_t i = 0; i < len && s0 + i < b.size(); ++i)
      b[s0 + i] += f2.bandpass(f.bandpass(n.next(), cut, q), cut, q) * amp * hit(timeOf(i), 0, 0.0004f, tau);
  }
  return b;
}

void removeDc(Buffer& b) {
  float x1 = 0, y1 = 0;
  for (float& s : b) {
    // A one-pole high-pass with its corner near 35 Hz.
    const float y = s - x1 + 0.995f * y1;
    x1 = s;
    y1 = y;
    s = y;
  }
}

}  // namespace snd
