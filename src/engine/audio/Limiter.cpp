#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

Limiter::Limiter(int rate)
    : m_window(std::clamp(static_cast<int>(std::lround(rate * kLookAheadSeconds)), 1, kMostWindow)),
      // A hair under the ceiling, so that rounding in the averages below cannot reach it.
      m_ceiling(std::pow(10.0f, kCeilingDecibels / 20.0f) * 0.9999f),
      m_release(1.0f - static_cast<float>(std::exp(-1.0 / (kReleaseSeconds * rate)))) {
    m_needed.fill(1.0f);
    m_minima.fill(1.0f);
}

// The frame that leaves is the oldest of the window, and its gain is the mean of the window's
// minima: each of those looks far enough ahead to include that frame, so the mean is never above
// what the frame needs, and it moves in a straight ramp over the look-ahead instead of a step.
void Limiter::Process(float* stereo, int frames) {
    const size_t w = static_cast<size_t>(m_window);
    for (int i = 0; i < frames; ++i) {
        float* frame = stereo + 2 * i;
        const size_t slot = static_cast<size_t>(m_at);
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        m_needed[slot] = peak > m_ceiling ? m_ceiling / peak : 1.0f;
        m_minima[slot] = *std::min_element(m_needed.begin(), m_needed.begin() + static_cast<long>(w));
        float sum = 0;
        for (size_t k = 0; k < w; ++k) sum += m_minima[k];
        m_env = std::min(sum / static_cast<float>(w), m_env + (1.0f - m_env) * m_release);

        m_delay[slot * 2] = frame[0];
        m_delay[slot * 2 + 1] = frame[1];
        const size_t oldest = (slot + 1) % w;
        frame[0] = m_delay[oldest * 2] * m_env;
        frame[1] = m_delay[oldest * 2 + 1] * m_env;
        m_at = static_cast<int>(oldest);
    }
}

}  // namespace eng
