#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1; x1 = x; y2 = y1; y1 = y;
    return y;
  }
};

// The two K-weighting stages designed for our sample rate (high shelf +4 dB at 1.68 kHz and a
// 38 Hz high-pass), as derived from the standard's 48 kHz filter.
std::vector<double> kWeighted(const Buffer& b) {
  const double fs = kRate;
  double K = std::tan(3.14159265358979 * 1681.974450955533 / fs);
  const double Vh = std::pow(10.0, 3.999843853973347 / 20.0), Vb = std::pow(Vh, 0.4996667741545416);
  const double Q = 0.7071752369554196;
  double a0 = 1.0 + K / Q + K * K;
  Biquad shelf{(Vh + Vb * K / Q + K * K) / a0, 2.0 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
               2.0 * (K * K - 1.0) / a0, (1.0 - K / Q + K * K) / a0};
  K = std::tan(3.14159265358979 * 38.13547087602444 / fs);
  const double Q2 = 0.5003270373238773;
  a0 = 1.0 + K / Q2 + K * K;
  Biquad hp{1.0, -2.0, 1.0, 2.0 * (K * K - 1.0) / a0, (1.0 - K / Q2 + K * K) / a0};
  std::vector<double> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = hp.run(shelf.run(b[i]));
  return out;
}

std::vector<double> blockPowers(const std::vector<std::vector<double>>& chans) {
  if (chans.empty() || chans.front().empty()) return {};
  const size_t n = chans.front().size();
  const size_t block = static_cast<size_t>(0.4 * kRate), step = static_cast<size_t>(0.1 * kRate);
  std::vector<double> powers;
  auto power = [&](size_t s, size_t e) {
    double sum = 0;
    for (const auto& c : chans)
      for (size_t i = s; i < e; ++i) sum += c[i] * c[i];
    return sum / static_cast<double>(e - s);
  };
  if (n <= block) {  // a sound shorter than one block is measured as one block of its own length
    powers.push_back(power(0, n));
    return powers;
  }
  for (size_t s = 0; s + block <= n; s += step) powers.push_back(power(s, s + block));
  return powers;
}

double gatedLoudness(const std::vector<double>& powers) {
  auto lufs = [](double p) { return -0.691 + 10.0 * std::log10(std::max(p, 1e-12)); };
  double sum = 0;
  int count = 0;
  for (double p : powers) if (lufs(p) > -70.0) { sum += p; ++count; }
  if (count == 0) return -70.0;
  const double relative = lufs(sum / count) - 10.0;
  sum = 0; count = 0;
  for (double p : powers) if (lufs(p) > -70.0 && lufs(p) > relative) { sum += p; ++count; }
  return count ? lufs(sum / count) : -70.0;
}

void limit(std::vector<Buffer*> chans, float ceiling) {
  const size_t n = chans[0]->size();
  std::vector<float> gain(n, 1.0f);
  for (size_t i = 0; i < n; ++i)
    for (Buffer* c : chans) gain[i] = std::min(gain[i], ceiling / std::max(std::fabs((*c)[i]), 1e-9f));
  const size_t look = static_cast<size_t>(0.002f * kRate);
  std::vector<float> g(n, 1.0f);
  for (size_t i = 0; i < n; ++i) {  // the gain drops ahead of a peak
    float m = 1.0f;
    for (size_t k = i; k < std::min(n, i + look); ++k) m = std::min(m, gain[k]);
    g[i] = m;
  }
  const float release = 1.0f - std::exp(-1.0f / (0.06f * kRate));
  float cur = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    cur = g[i] < cur ? g[i] : cur + (g[i] - cur) * release;
    for (Buffer* c : chans) (*c)[i] *= std::min(cur, g[i]);
  }
}

float measure(const std::vector<Buffer*>& chans) {
  std::vector<std::vector<double>> k;
  for (Buffer* c : chans) k.push_back(kWeighted(*c));
  return static_cast<float>(gatedLoudness(blockPowers(k)));
}

float normaliseAll(std::vector<Buffer*> chans, float target, float ceilingDb) {
  const float ceiling = std::pow(10.0f, ceilingDb / 20.0f);
  for (int pass = 0; pass < 6; ++pass) {
    const float now = measure(chans);
    const float g = std::pow(10.0f, (target - now) / 20.0f);
    if (std::fabs(target - now) < 0.1f) break;
    for (Buffer* c : chans) for (float& s : *c) s *= g;
    limit(chans, ceiling);
  }
  return measure(chans);
}

}  // namespace

float integratedLufs(const Buffer& b) {
  Buffer copy = b;
  return measure({&copy});
}

float peakDb(const Buffer& b) {
  float p = 0;
  for (float s : b) p = std::max(p, std::fabs(s));
  return 20.0f * std::log10(std::max(p, 1e-9f));
}

float normalise(Buffer& b, float targetLufs, float ceilingDb) { return normaliseAll({&b}, targetLufs, ceilingDb); }

float normaliseStereo(Buffer& l, Buffer& r, float targetLufs, float ceilingDb) {
  return normaliseAll({&l, &r}, targetLufs, ceilingDb);
}

}  // namespace snd
