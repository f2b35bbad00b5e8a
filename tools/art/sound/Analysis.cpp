/*
 * Reduces audio to a few comparable numbers, keeping no state from one call to the next. Most
 * measures start at powerSpectra, which mixes the channels down, cuts the mix into windowed frames
 * and returns linear power per bin; the loudness range and the seam step work without it. The
 * results can feed a second stage: grooves go on to the correlation functions, and pitch classes
 * to the key and clash functions. One Pearson correlation serves the grooves, the key search and
 * the comparison of takes, so a change to its handling of flat input reaches all three.
 */
#include "Analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace snd {

namespace {

constexpr double kTau = 6.283185307179586;

// In-place radix-2 forward transform, unscaled. The length must be a power of two, since both the
// reordering and the butterflies halve it down to 1.
void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Puts the input in bit-reversed order, with j counting as i does but carrying from the top bit
  // down. For n = 8, j runs 4, 2, 6, 1, 5, 3, 7; swapping only when i < j keeps a pair from being
  // swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w(std::cos(kTau / static_cast<double>(len)), -std::sin(kTau / static_cast<double>(len)));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

// The first channel sets the length: a longer one is cut and a shorter one adds silence. The sum
// is not averaged, so two identical channels give four times the power of one, which cancels out
// in shares and ratios.
Buffer mono(const Channels& c) {
  Buffer m(c.empty() ? 0 : c.front()->size(), 0.0f);
  for (const Buffer* b : c)
    for (size_t i = 0; i < m.size() && i < b->size(); ++i) m[i] += (*b)[i];
  return m;
}

// Adds the frames bin by bin; no frame may have more bins than the first, which sizes the sum.
std::vector<double> summed(const std::vector<std::vector<float>>& spectra) {
  std::vector<double> sum(spectra.empty() ? 0 : spectra.front().size(), 0.0);
  for (const auto& s : spectra)
    for (size_t k = 0; k < s.size(); ++k) sum[k] += s[k];
  return sum;
}

// `b` must be at least as long as `a`. A constant or empty input has no variance and gives 0
// instead of a division by zero.
double pearson(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = static_cast<double>(a.size());
  double ma = 0, mb = 0;
  for (size_t i = 0; i < a.size(); ++i) ma += a[i], mb += b[i];
  ma /= n, mb /= n;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0.0;
}

}  // namespace

std::vector<std::vector<float>> powerSpectra(const Channels& c, int size, int hop) {
  const Buffer m = mono(c);
  const size_t n = static_cast<size_t>(size);
  std::vector<double> window(n);
  // The half-sample offset makes the window symmetric with no zero at either end: for n = 4 it is
  // about 0.15, 0.85, 0.85, 0.15.
  for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(kTau * (static_cast<double>(i) + 0.5) / static_cast<double>(n));
  std::vector<std::vector<float>> out;
  std::vector<std::complex<double>> a(n);
  // A sound shorter than one frame still gives one, padded with zeros. In a longer sound, a tail
  // that doesn't fill a frame is dropped: 5000 samples at size 4096 and hop 2048 give one frame.
  for (size_t start = 0; start + n <= m.size() || (start == 0 && !m.empty()); start += static_cast<size_t>(hop)) {
    for (size_t i = 0; i < n; ++i) a[i] = start + i < m.size() ? m[start + i] * window[i] : 0.0;
    fft(a);
    // The input is real, so the upper half of the transform mirrors the lower and only n / 2 + 1
    // bins are kept.
    std::vector<float> p(n / 2 + 1);
    for (size_t k = 0; k < p.size(); ++k) p[k] = static_cast<float>(std::norm(a[k]));
    out.push_back(std::move(p));
    if (start + n > m.size()) break;
  }
  return out;
}

float centroidHz(const Channels& c) {
  const int size = 4096;
  const std::vector<double> p = summed(powerSpectra(c, size, size / 2));
  double num = 0, den = 0;
  // Starts at bin 1 so that a constant offset in the signal doesn't pull the mean down.
  for (size_t k = 1; k < p.size(); ++k) num += p[k] * binHz(static_cast<int>(k), size), den += p[k];
  return den > 0 ? static_cast<float>(num / den) : 0.0f;
}

float bandShare(const Channels& c, double lo, double hi) {
  const int size = 4096;
  const std::vector<double> p = summed(powerSpectra(c, size, size / 2));
  double in = 0, all = 0;
  for (size_t k = 1; k < p.size(); ++k) {
    const double hz = binHz(static_cast<int>(k), size);
    all += p[k];
    // The upper edge is excluded, so adjoining bands never count a bin twice.
    if (hz >= lo && hz < hi) in += p[k];
  }
  return all > 0 ? static_cast<float>(in / all) : 0.0f;
}

float loudnessRange(const Channels& c, bool loop) {
  std::vector<float> st;
  for (float l : shortTermLufs(c, loop))
    if (l > -70) st.push_back(l);
  if (st.empty()) return 0;
  double power = 0;
  // Loudness is averaged as power, not in decibels: -20 and -40 average to about -23, so the gate
  // below lies near -43 and keeps both. The loudest value is never under the mean, so `gated`
  // can't be empty.
  for (float l : st) power += std::pow(10.0, (l + 0.691) / 10.0);
  const double mean = -0.691 + 10.0 * std::log10(power / static_cast<double>(st.size()));
  std::vector<float> gated;
  for (float l : st)
    if (l > mean - 20) gated.push_back(l);
  std::sort(gated.begin(), gated.end());
  // Takes the nearest rank without interpolating: with two values, 0.95 picks the second and 0.10
  // the first.
  const auto at = [&](double q) { return gated[static_cast<size_t>(std::lround(q * static_cast<double>(gated.size() - 1)))]; };
  return at(0.95) - at(0.10);
}

std::vector<Groove> grooves(const Channels& c, const SongForm& form) {
  const int size = 1024, hop = 256;
  const std::vector<std::vector<float>> spectra = powerSpectra(c, size, hop);
  const double bar = form.barSeconds(), sixteenth = bar / 16;
  std::vector<Groove> out;
  std::vector<int> bars;
  auto partOf = [&](char letter) -> size_t {
    for (size_t k = 0; k < out.size(); ++k)
      if (out[k].part == letter) return k;
    out.push_back({letter, {}});
    bars.push_back(0);
    return out.size() - 1;
  };
  // Enters the parts before any frame is read, so a part that the audio never reaches still
  // appears, with zero onsets.
  for (char letter : form.form) partOf(letter);
  for (size_t f = 1; f < spectra.size(); ++f) {
    double flux = 0;
    for (size_t k = 1; k < spectra[f].size(); ++k) {
      // Compares log-compressed amplitudes, so soft notes count beside loud ones. Only rises are
      // added, since a fall is a note dying away.
      const double d = std::log1p(1e3 * std::sqrt(spectra[f][k])) - std::log1p(1e3 * std::sqrt(spectra[f - 1][k]));
      if (d > 0) flux += d;
    }
    // The frame's middle, where a note that starts there shows.
    const double t = (static_cast<double>(f * hop) + size / 2.0) / kRate;
    const size_t barIndex = static_cast<size_t>(t / bar);
    const size_t phrase = barIndex / SongForm::kBarsPerPhrase;
    if (phrase >= form.form.size()) break;
    // A time just before the next bar line rounds to 16 and wraps to step 0. With a 2 s bar, t =
    // 3.95 lies 1.95 s into its bar, 15.6 sixteenths, and lands on step 0.
    const int step = static_cast<int>(std::lround((t - static_cast<double>(barIndex) * bar) / sixteenth)) % 16;
    out[partOf(form.form[phrase])].onsets[static_cast<size_t>(step)] += static_cast<float>(flux);
  }
  // `bars` counts phrases here; the division below turns them into bars.
  for (char letter : form.form) ++bars[partOf(letter)];
  for (size_t k = 0; k < out.size(); ++k)
    for (float& v : out[k].onsets) v /= static_cast<float>(bars[k] * SongForm::kBarsPerPhrase);
  return out;
}

float grooveCorrelation(const Groove& a, const Groove& b) {
  return static_cast<float>(pearson(std::vector<double>(a.onsets.begin(), a.onsets.end()),
                                    std::vector<double>(b.onsets.begin(), b.onsets.end())));
}

float mostAlikeParts(const std::vector<Groove>& g) {
  // Fewer than two parts leave -1, the lowest possible correlation.
  float most = -1;
  for (size_t a = 0; a < g.size(); ++a)
    for (size_t b = a + 1; b < g.size(); ++b) most = std::max(most, grooveCorrelation(g[a], g[b]));
  return most;
}

// Each frame's spectral peaks from low to high: a peak that sits on a harmonic of a lower peak
// is that note's overtone and counts for it; any other starts a note of its own.
std::array<float, 12> pitchClasses(const Channels& c) {
  const int size = 8192;
  std::array<double, 12> pc{};
  for (const std::vector<float>& p : powerSpectra(c, size, size / 2)) {
    float top = 0;
    for (float v : p) top = std::max(top, v);
    std::vector<std::pair<double, double>> notes;  // fundamental Hz, energy
    for (size_t k = 2; k + 2 < p.size(); ++k) {
      const double hz = binHz(static_cast<int>(k), size);
      if (hz < 80 || hz > 4000) continue;
      // A peak must reach a thousandth of the frame's strongest power (30 dB down) and be no lower
      // than two bins on either side.
      if (p[k] < top * 1e-3f || p[k] < p[k - 1] || p[k] < p[k + 1] || p[k] < p[k - 2] || p[k] < p[k + 2]) continue;
      // A tone stands well above the spectrum around it; the peaks of noise (a cymbal) do not.
      const size_t from = k > 8 ? k - 8 : 0, to = std::min(p.size(), k + 9);
      double around = 0;
      for (size_t j = from; j < to; ++j) around += p[j];
      // The mean includes the peak itself: a lone bin among 17 stands at 17 times the mean, a flat
      // stretch at 1.
      if (p[k] < 4 * around / static_cast<double>(to - from)) continue;
      const double energy = p[k - 1] + p[k] + p[k + 1];
      bool overtone = false;
      for (auto& [f0, e] : notes) {
        const double h = hz / f0;
        // The tolerance is 3% of the harmonic number: a ratio of 2.05 counts as the octave, while
        // 2.12, a semitone above it, starts a new note. Peaks come in rising order, so the lowest
        // matching fundamental takes the energy.
        if (h > 1.5 && std::fabs(h - std::round(h)) < 0.03 * std::round(h) && std::round(h) <= 8) {
          e += energy;
          overtone = true;
          break;
        }
      }
      if (!overtone) notes.push_back({hz, energy});
    }
    for (const auto& [f0, e] : notes) {
      // Peaks were gathered up to 4 kHz so that overtones could join their notes; a fundamental
      // this high is left out.
      if (f0 > 2000) continue;
      // Numbers notes as MIDI does: 440 Hz gives 69, and 69 % 12 = 9 is A.
      const long note = std::lround(69 + 12 * std::log2(f0 / 440.0));
      pc[static_cast<size_t>(((note % 12) + 12) % 12)] += e;
    }
  }
  double sum = 0;
  for (double v : pc) sum += v;
  std::array<float, 12> out{};
  for (size_t k = 0; k < 12; ++k) out[k] = sum > 0 ? static_cast<float>(pc[k] / sum) : 0.0f;
  return out;
}


namespace {
// The key by the pitch classes (Krumhansl and Kessler's profiles): its tonic and whether minor.
std::pair<size_t, bool> keyOf(const std::array<float, 12>& classes) {
  static const double major[] = {6.35, 2.23, 3.48, 2.33, 4.38, 4.09, 2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
  static const double minor[] = {6.33, 2.68, 3.52, 5.38, 2.60, 3.53, 2.54, 4.75, 3.98, 2.69, 3.34, 3.17};
  std::pair<size_t, bool> best{0, false};
  // Lies below any correlation, so the first key is always taken. Ties keep the earlier key, so
  // all-zero classes come out as C major.
  double bestR = -2;
  for (size_t tonic = 0; tonic < 12; ++tonic)
    for (bool isMinor : {false, true}) {
      std::vector<double> a, b;
      for (size_t k = 0; k < 12; ++k) {
        // Rotates the classes so that the candidate tonic meets the profile's first weight: for
        // tonic 7, k = 0 reads G.
        a.push_back(classes[(tonic + k) % 12]);
        b.push_back(isMinor ? minor[k] : major[k]);
      }
      const double r = pearson(a, b);
      if (r > bestR) bestR = r, best = {tonic, isMinor};
    }
  return best;
}

// The root, third and fifth as pitch classes: A minor gives 9, 0, 4.
std::array<size_t, 3> tonicTriad(const std::array<float, 12>& classes) {
  const auto [tonic, isMinor] = keyOf(classes);
  return {tonic, (tonic + (isMinor ? 3 : 4)) % 12, (tonic + 7) % 12};
}
}  // namespace

std::string keyName(const std::array<float, 12>& classes) {
  static const char* names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  const auto [tonic, isMinor] = keyOf(classes);
  return std::string(names[tonic]) + (isMinor ? " minor" : " major");
}

float clashWith(const std::array<float, 12>& sting, const std::array<float, 12>& music) {
  std::array<bool, 12> strong{}, near{};
  for (size_t n : tonicTriad(music)) {
    strong[n] = true;
    // Adding 11 modulo 12 is one semitone down. For C major (0, 4, 7) this marks 1, 3, 5, 6, 8 and
    // 11.
    near[(n + 1) % 12] = near[(n + 11) % 12] = true;
  }
  float clash = 0;
  for (size_t k = 0; k < 12; ++k)
    if (near[k] && !strong[k]) clash += sting[k];
  return clash;
}

namespace {

// Semitone bands from 150 Hz, 10 ms frames, in dB.
std::vector<std::vector<double>> semitoneBands(const Buffer& b) {
  const int size = 4096, hop = kRate / 100;
  const std::vector<std::vector<float>> spectra = powerSpectra({&b}, size, hop);
  const int bands = static_cast<int>(12 * std::log2(16000.0 / 150.0));
  std::vector<std::vector<double>> out;
  for (const auto& s : spectra) {
    std::vector<double> row(static_cast<size_t>(bands), 0.0);
    for (size_t k = 1; k < s.size(); ++k) {
      // Bands are centred on semitones above 150 Hz, so 300 Hz falls in band 12. The clamp keeps
      // the logarithm finite.
      const long band = std::lround(12 * std::log2(std::max(1.0, binHz(static_cast<int>(k), size)) / 150.0));
      if (band >= 0 && band < bands) row[static_cast<size_t>(band)] += s[k];
    }
    for (double& v : row) v = 10 * std::log10(v + 1e-12);
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace

float takeLikeness(const Buffer& a, const Buffer& b) {
  const auto sa = semitoneBands(a), sb = semitoneBands(b);
  double top = -300;
  for (const auto* s : {&sa, &sb})
    for (const auto& row : *s)
      for (double v : row) top = std::max(top, v);
  // Both limits hang on the louder take's peak, so a much quieter take loses detail to the floor.
  const double floor = top - 60, audible = top - 50;
  float best = -1;
  const long frames = static_cast<long>(std::min(sa.size(), sb.size()));
  const long bands = sa.empty() ? 0 : static_cast<long>(sa.front().size());
  for (long shift = -3; shift <= 3; ++shift) {
    for (long lag = -3; lag <= 3; ++lag) {
      std::vector<double> x, y;
      for (long f = 0; f < frames; ++f) {
        const long g = f + lag;
        if (g < 0 || g >= static_cast<long>(sb.size())) continue;
        for (long k = 0; k < bands; ++k) {
          const long j = k + shift;
          if (j < 0 || j >= bands) continue;
          const double va = std::max(floor, sa[static_cast<size_t>(f)][static_cast<size_t>(k)]);
          const double vb = std::max(floor, sb[static_cast<size_t>(g)][static_cast<size_t>(j)]);
          // Cells quiet in both takes are skipped, or their shared silence would pass for
          // likeness.
          if (va < audible && vb < audible) continue;
          x.push_back(va);
          y.push_back(vb);
        }
      }
      // Too few pairs would correlate by chance; if no alignment has more than 16, the result
      // stays -1.
      if (x.size() > 16) best = std::max(best, static_cast<float>(pearson(x, y)));
    }
  }
  return best;
}

float seamStep(const Channels& c) {
  float worst = 0;
  for (const Buffer* b : c) {
    if (b->size() < 3) continue;
    std::vector<float> steps(b->size() - 1);
    for (size_t i = 1; i < b->size(); ++i) steps[i - 1] = std::fabs((*b)[i] - (*b)[i - 1]);
    // For 10000 steps this is index 9990, so a handful of sharp clicks inside the loop can't raise
    // the yardstick.
    const size_t q = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(q), steps.end());
    const float join = std::fabs(b->front() - b->back());
    // The worst channel decides, and the tiny minimum avoids dividing by zero when the signal
    // hardly moves.
    worst = std::max(worst, join / std::max(steps[q], 1e-9f));
  }
  return worst;
}

}  // namespace snd
