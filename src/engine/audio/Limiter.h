#pragma once
// A look-ahead peak limiter for the final mix: no sample that leaves it is louder than the
// ceiling, however many sounds pile up. The gain starts to fall a little ahead of a peak (the
// signal is delayed by the look-ahead), so a loud hit is turned down smoothly instead of being
// squared off, and it comes back up over the release time. Both channels share one gain, so the
// stereo picture does not lean while it works. Fixed memory: nothing is allocated after it is
// made, so the audio thread may run it.

#include <array>

namespace eng {

class Limiter {
public:
    static constexpr float kCeilingDecibels = -1.0f;
    static constexpr double kLookAheadSeconds = 0.0015;
    static constexpr double kReleaseSeconds = 0.08;

    explicit Limiter(int rate);

    // Limits `frames` interleaved stereo frames in place; the output lags the input by
    // latency() frames.
    void Process(float* stereo, int frames);
    int latency() const { return m_window - 1; }

private:
    static constexpr int kMostWindow = 512;

    int m_window;        // look-ahead in frames
    float m_ceiling;     // linear
    float m_release;     // share of the way back to unity gain per frame
    float m_env = 1;     // the gain applied to the last frame out
    int m_at = 0;        // ring position: the oldest frame
    std::array<float, kMostWindow * 2> m_delay{};
    std::array<float, kMostWindow> m_needed{};   // gain each frame of the window asks for
    std::array<float, kMostWindow> m_minima{};   // smallest needed gain ahead of each frame
};

}  // namespace eng
