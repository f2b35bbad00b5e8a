#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Limiter::Limiter(int rate)
    : m_window(std::clamp(static_cast<int>(std::lround(rate * kLookAheadSeconds)), 1, kMostWindow)),
      m_ceiling(std::pow(10.0f, (kCeilingDecibels - kMarginDecibels) / 20.0f)),
      m_release(1.0f - static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * rate)))) {
    // A Hann-windowed sinc over kTaps samples, read at the eighths 1/8, 3/8, 5/8 and 7/8 of the
    // way between two samples: m_taps[k * kOver + p] weighs the sample k frames back from the
    // newest for point p.
    constexpr int n = kOver * kTaps;
    for (int i = 0; i < n; ++i) {
        const double x = (i - (n - 1) / 2.0) / kOver;
        const double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(kPi * x) / (kPi * x);
        const double window = 0.5 - 0.5 * std::cos(2 * kPi * (i + 0.5) / n);
        m_taps[static_cast<size_t>(i)] = static_cast<float>(sinc * window);
    }
    m_needed.fill(1.0f);
    m_minima.fill(1.0f);
}

float Limiter::IntervalPeak() const {
    float peak = 0;
    for (const auto& channel : m_history) {
        // newest[-k] is the sample k frames back.
        const float* newest = channel.data() + m_in + kHistory;
        peak = std::max({peak, std::fabs(newest[-kTaps / 2]), std::fabs(newest[1 - kTaps / 2])});
        // The four points side by side, so that they are summed together.
        std::array<float, kOver> s{};
        for (int k = 0; k < kTaps; ++k) {
            const float x = newest[-k];
            for (int p = 0; p < kOver; ++p) s[static_cast<size_t>(p)] += m_taps[static_cast<size_t>(k * kOver + p)] * x;
        }
        for (float v : s) peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

// Each frame goes through two stages. The detector finds the true peak of every interval
// between two samples and gives each frame the gain that the loudest interval within kHold
// frames asks for, so that every sample that builds a peak between samples is turned down as
// far as the peak needs. The limiting stage then looks ahead over the window for the gain.
void Limiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float* frame = stereo + 2 * i;
        for (size_t c = 0; c < 2; ++c) {
            m_history[c][static_cast<size_t>(m_in)] = m_history[c][static_cast<size_t>(m_in + kHistory)] = frame[c];
        }

        m_peaks[static_cast<size_t>(m_peakAt)] = IntervalPeak();
        m_peakAt = (m_peakAt + 1) % kPeaks;
        const float peak = *std::max_element(m_peaks.begin(), m_peaks.end());
        const size_t held = static_cast<size_t>(m_in + kHistory - kDetectorLag);
        Limit(m_history[0][held], m_history[1][held], peak > m_ceiling ? m_ceiling / peak : 1.0f, frame);
        m_in = (m_in + 1) & (kHistory - 1);
    }
}

// The frame that leaves is the oldest of the window, and its gain is the mean of the window's
// minima: each of those looks far enough ahead to include that frame, so the mean is never above
// what the frame needs, and it moves in a straight ramp over the look-ahead instead of a step.
void Limiter::Limit(float left, float right, float needed, float* out) {
    const size_t w = static_cast<size_t>(m_window);
    const size_t slot = static_cast<size_t>(m_at);
    m_needed[slot] = needed;
    m_minima[slot] = *std::min_element(m_needed.begin(), m_needed.begin() + static_cast<long>(w));
    float sum = 0;
    for (size_t k = 0; k < w; ++k) sum += m_minima[k];
    m_env = std::min(sum / static_cast<float>(w), m_env + (1.0f - m_env) * m_release);

    m_delay[slot * 2] = left;
    m_delay[slot * 2 + 1] = right;
    const size_t oldest = (slot + 1) % w;
    out[0] = m_delay[oldest * 2] * m_env;
    out[1] = m_delay[oldest * 2 + 1] * m_env;
    m_at = static_cast<int>(oldest);
}

}  // namespace eng
