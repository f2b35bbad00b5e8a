/*
 * Measures how loud and how peaky a sound is, and uses those measurements to bring it to a target
 * level. The loudness readings share one path: each channel is K-weighted, its squares are summed
 * over the channels and averaged in sliding windows, and the powers become LUFS, with gates for
 * the integrated figure. Peaks are read either from the samples or from an oversampled copy. The
 * levelling at the end joins both halves in a loop of gain, limiter and new measurement, because
 * limiting changes the loudness it has just set.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace snd {

namespace {

// The two K-weighting stages designed for our sample rate (high shelf +4 dB at 1.68 kHz and a
// 38 Hz high-pass), as derived from the standard's 48 kHz filter.
std::vector<double> kWeighted(const Buffer& b) {
  const double fs = kRate;
  double K = std::tan(3.14159265358979 * 1681.974450955533 / fs);
  const double Vh = std::pow(10.0, 3.999843853973347 / 20.0), Vb = std::pow(Vh, 0.4996667741545416);
  const double Q = 0.7071752369554196;
  double a0 = 1.0 + K / Q + K * K;
  Biquad shelf;
  shelf.b0 = (Vh + Vb * K / Q + K * K) / a0; shelf.b1 = 2.0 * (K * K - Vh) / a0;
  shelf.b2 = (Vh - Vb * K / Q + K * K) / a0; shelf.a1 = 2.0 * (K * K - 1.0) / a0;
  shelf.a2 = (1.0 - K / Q + K * K) / a0;
  K = std::tan(3.14159265358979 * 38.13547087602444 / fs);
  const double Q2 = 0.5003270373238773;
  a0 = 1.0 + K / Q2 + K * K;
  Biquad hp;
  hp.b0 = 1.0; hp.b1 = -2.0; hp.b2 = 1.0; hp.a1 = 2.0 * (K * K - 1.0) / a0; hp.a2 = (1.0 - K / Q2 + K * K) / a0;
  std::vector<double> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = hp.run(shelf.run(b[i]));
  return out;
}

// Mean square of the K-weighted channels, summed over channels, for each window of `window`
// samples starting every `step` samples; a sound shorter than a window is one window, padded
// with silence.
std::vector<double> windowPowers(const Channels& chans, size_t window, size_t step) {
  // The first channel sets the length, so the others must be at least as long. Running sums of the
  // squares make each window one subtraction, however much the windows overlap.
  std::vector<std::vector<double>> k;
  for (const Buffer* c : chans) k.push_back(kWeighted(*c));
  const size_t n = chans.empty() ? 0 : chans.front()->size();
  std::vector<double> prefix(n + 1, 0.0);
  for (size_t i = 0; i < n; ++i) {
    double s = 0;
    for (const auto& c : k) s += c[i] * c[i];
    prefix[i + 1] = prefix[i] + s;
  }
  // The divisor stays the full window, so a 100 ms sound in a 400 ms window reads about 6 dB lower
  // than its own mean. With no channels this returns a single zero, so callers get at least one
  // power.
  if (n <= window) return {prefix[n] / static_cast<double>(window)};
  std::vector<double> powers;
  for (size_t s = 0; s + window <= n; s += step)
    powers.push_back((prefix[s + window] - prefix[s]) / static_cast<double>(window));
  return powers;
}

// The offset cancels the gain of the K-weighting near 1 kHz. The floor keeps silence finite, at
// about -120.7.
double lufsOf(double power) { return -0.691 + 10.0 * std::log10(std::max(power, 1e-12)); }

// Two gates, averaging powers and not decibels. With windows of power 0.1 and 0.001 (-10.7 and
// -30.7 LUFS), both pass the -70 gate and their mean reads -13.7; the second gate then stands at
// -23.7, drops the quiet window and leaves -10.7.
double gated(const std::vector<double>& powers) {
  double sum = 0;
  int count = 0;
  for (double p : powers) if (lufsOf(p) > -70.0) { sum += p; ++count; }
  if (count == 0) return -70.0;
  const double relative = lufsOf(sum / count) - 10.0;
  sum = 0; count = 0;
  for (double p : powers) if (lufsOf(p) > -70.0 && lufsOf(p) > relative) { sum += p; ++count; }
  return count ? lufsOf(sum / count) : -70.0;
}

// The windowed-sinc interpolator of the true-peak meter: four phases of 16 taps each.
constexpr int kOver = 4, kTaps = 16;
// The 64 taps are centred between two of them, at 31.5, so the four phases read the wave an eighth
// and three eighths of a sample to either side of a sample point.
std::vector<float> interpolator() {
  std::vector<float> h(kOver * kTaps);
  for (int i = 0; i < kOver * kTaps; ++i) {
    const double x = (static_cast<double>(i) - (kOver * kTaps - 1) / 2.0) / kOver;
    const double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(3.14159265358979 * x) / (3.14159265358979 * x);
    const double w = 0.5 - 0.5 * std::cos(2 * 3.14159265358979 * (i + 0.5) / (kOver * kTaps));
    h[static_cast<size_t>(i)] = static_cast<float>(sinc * w);
  }
  return h;
}

float truePeak(const Buffer& b) {
  static const std::vector<float> h = interpolator();
  float peak = 0;
  const long n = static_cast<long>(b.size());
  // Runs past the end by the filter's length so that its tail is heard too; samples outside the
  // buffer count as silence.
  for (long i = 0; i < n + kTaps; ++i) {
    for (int p = 0; p < kOver; ++p) {
      double s = 0;
      for (int k = 0; k < kTaps; ++k) {
        const long at = i - k;
        if (at >= 0 && at < n) s += static_cast<double>(h[static_cast<size_t>(p + kOver * k)]) * b[static_cast<size_t>(at)];
      }
      peak = std::max(peak, static_cast<float>(std::fabs(s)));
    }
  }
  return peak;
}

// Sample-peak limiter with a 2 ms look-ahead and 60 ms release, both channels together.
void limit(const std::vector<Buffer*>& chans, float ceiling) {
  const size_t n = chans[0]->size();
  std::vector<float> need(n, 1.0f);
  // One gain serves all channels, set by the loudest, which keeps the stereo image still: at a
  // ceiling of 0.5, a 0.8 on the left turns both sides down to 0.625.
  for (size_t i = 0; i < n; ++i)
    for (const Buffer* c : chans) need[i] = std::min(need[i], ceiling / std::max(std::fabs((*c)[i]), 1e-9f));
  const size_t look = static_cast<size_t>(0.002f * kRate);
  std::vector<float> g(n, 1.0f);
  for (size_t i = 0; i < n; ++i) {
    float m = 1.0f;
    for (size_t k = i; k < std::min(n, i + look); ++k) m = std::min(m, need[k]);
    g[i] = m;
  }
  const float release = 1.0f - std::exp(-1.0f / (0.06f * kRate));
  float cur = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    // The gain drops at once, ahead of the peak thanks to the look-ahead, and recovers gradually
    // from below the allowed gain, so the recovery does not lift a sample over the ceiling.
    cur = g[i] < cur ? g[i] : cur + (g[i] - cur) * release;
    for (Buffer* c : chans) (*c)[i] *= std::min(cur, g[i]);
  }
}

Channels asChannels(const std::vector<Buffer*>& chans, bool monoPlayedTwice) {
  Channels c(chans.begin(), chans.end());
  // The same buffer listed twice doubles the summed power, which adds 3 dB to the loudness and
  // nothing to a peak.
  if (monoPlayedTwice) c.push_back(chans.front());
  return c;
}

}  // namespace

float toDb(double linear) { return static_cast<float>(20.0 * std::log10(std::max(linear, 1e-9))); }

float integratedLufs(const Channels& c) {
  return static_cast<float>(gated(windowPowers(c, static_cast<size_t>(0.4 * kRate), static_cast<size_t>(0.1 * kRate))));
}

std::vector<float> shortTermLufs(const Channels& c, bool loop) {
  const size_t window = static_cast<size_t>(3 * kRate), step = static_cast<size_t>(0.1 * kRate);
  std::vector<Buffer> wrapped;
  Channels use = c;
  if (loop) {
    for (const Buffer* b : c) {
      Buffer w = *b;
      // The modulo lets a loop shorter than the window repeat as often as needed to fill it.
      for (size_t i = 0; i < window && !b->empty(); ++i) w.push_back((*b)[i % b->size()]);
      wrapped.push_back(std::move(w));
    }
    use.clear();
    // Pointers are taken once all the copies are in place, since a growing vector would move them.
    for (const Buffer& w : wrapped) use.push_back(&w);
  }
  std::vector<float> out;
  for (double p : windowPowers(use, window, step)) out.push_back(static_cast<float>(lufsOf(p)));
  // The wrapped copy yields one window too many, starting at or near the loop's end: a 10 s loop
  // gives 101, cut to 100.
  if (loop && !c.empty()) out.resize(std::min(out.size(), c.front()->size() / step));
  return out;
}

float momentaryMaxLufs(const Channels& c) {
  const std::vector<double> p = windowPowers(c, static_cast<size_t>(0.4 * kRate), static_cast<size_t>(0.01 * kRate));
  return static_cast<float>(lufsOf(*std::max_element(p.begin(), p.end())));
}

float samplePeakDb(const Channels& c) {
  float p = 0;
  for (const Buffer* b : c) for (float s : *b) p = std::max(p, std::fabs(s));
  return toDb(p);
}

float truePeakDb(const Channels& c) {
  float p = 0;
  for (const Buffer* b : c) p = std::max(p, truePeak(*b));
  return toDb(p);
}

float endPeakDb(const Channels& c) {
  float p = 0;
  for (const Buffer* b : c) {
    // Taking the smaller length keeps the unsigned subtraction from wrapping on a sound under 10
    // ms.
    const size_t from = b->size() - std::min(b->size(), static_cast<size_t>(0.01 * kRate));
    for (size_t i = from; i < b->size(); ++i) p = std::max(p, std::fabs((*b)[i]));
  }
  return toDb(p);
}

Buffer highPassed(const Buffer& b, float hz) {
  Biquad f = Biquad::make(Biquad::Kind::HighPass, hz, 0.7071067811865476, kRate);
  Buffer out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = f(b[i]);
  return out;
}

namespace {
// Two second-order sections with these Qs make each fourth-order edge. The result is a plain sum
// of squares, not a mean, so it only means something as a ratio over the same samples.
double bandPower(const Channels& c, double lo, double hi) {
  const double q1 = 0.5411961001461969, q2 = 1.3065629648763766;  // fourth-order Butterworth
  double sum = 0;
  for (const Buffer* b : c) {
    Biquad f[4] = {Biquad::make(Biquad::Kind::HighPass, lo, q1, kRate), Biquad::make(Biquad::Kind::HighPass, lo, q2, kRate),
                   Biquad::make(Biquad::Kind::LowPass, hi, q1, kRate), Biquad::make(Biquad::Kind::LowPass, hi, q2, kRate)};
    for (float x : *b) {
      double y = x;
      for (Biquad& s : f) y = s.run(y);
      sum += y * y;
    }
  }
  return sum;
}
}  // namespace

std::vector<float> phoneBandsDb(const Channels& c) {
  const double above = bandPower(c, kPhoneHighPassHz, 20000);
  std::vector<float> out;
  for (int k = 0; k < kPhoneBands; ++k) {
    const double lo = kPhoneHighPassHz * std::pow(2.0, k);
    // Bands run from 500-1000 Hz up to 8-16 kHz. The floors avoid a division by zero; complete
    // silence reads 0 dB in each band.
    out.push_back(static_cast<float>(10.0 * std::log10(std::max(bandPower(c, lo, lo * 2), 1e-20) / std::max(above, 1e-20))));
  }
  return out;
}

// Works in place and needs at least one channel, all of equal length.
float normalise(std::vector<Buffer*> chans, bool monoPlayedTwice, Measure measure, float target, float ceilingDb) {
  auto level = [&] {
    const Channels c = asChannels(chans, monoPlayedTwice);
    return measure == Measure::Momentary ? momentaryMaxLufs(c) : integratedLufs(c);
  };
  const std::vector<Buffer> original = [&] {
    std::vector<Buffer> o;
    for (Buffer* c : chans) o.push_back(*c);
    return o;
  }();
  // A first guess that is exact if the limiter stays idle.
  float gainDb = target - level(), limited = 0;
  for (int pass = 0; pass < 8; ++pass) {
    // From the untouched sound each time: the gain, then the limiter at a ceiling lowered by
    // however much the last try's true peak went over.
    const float g = std::pow(10.0f, gainDb / 20.0f);
    for (size_t k = 0; k < chans.size(); ++k) {
      *chans[k] = original[k];
      for (float& s : *chans[k]) s *= g;
    }
    const float rawPeak = samplePeakDb(asChannels(chans, false));
    float sampleCeiling = ceilingDb;
    for (int tries = 0; tries < 6; ++tries) {
      // Each try limits a fresh copy, so limiting does not pile up. The sixth try is accepted even
      // if its true peak is still over.
      std::vector<Buffer> trial;
      for (Buffer* c : chans) trial.push_back(*c);
      std::vector<Buffer*> t;
      for (Buffer& c : trial) t.push_back(&c);
      if (rawPeak > sampleCeiling) limit(t, std::pow(10.0f, sampleCeiling / 20.0f));
      const float tp = truePeakDb(Channels(t.begin(), t.end()));
      if (tp <= ceilingDb || tries == 5) {
        for (size_t k = 0; k < chans.size(); ++k) *chans[k] = trial[k];
        limited = std::max(0.0f, rawPeak - std::min(rawPeak, sampleCeiling));
        break;
      }
      // The extra 0.05 dB helps the tries converge: a true peak 0.3 dB over lowers the sample
      // ceiling by 0.35.
      sampleCeiling -= tp - ceilingDb + 0.05f;
    }
    // Limiting costs loudness, so the shortfall goes onto the gain for the next pass, until within
    // 0.05 dB or out of passes.
    const float miss = target - level();
    if (std::fabs(miss) < 0.05f) break;
    gainDb += miss;
  }
  return limited;
}

}  // namespace snd
