#pragma once
// A look-ahead true-peak limiter for the final mix: nothing that leaves it is louder than the
// ceiling, however many sounds pile up, not even between two samples, where a phone's
// converter rebuilds the wave. It watches the signal four times oversampled (a windowed-sinc
// interpolator, as a true-peak meter does), holds the gain a peak asks for over the stretch of
// samples that build that peak, and starts to turn down a little ahead of it (the signal is
// delayed by the look-ahead), so a loud hit is turned down smoothly instead of being squared
// off; it comes back up over the release time. Both channels share one gain, so the stereo
// picture does not lean while it works. Fixed memory: nothing is allocated after it is made, so
// the audio thread may run it.

#include <array>

namespace eng {

class Limiter {
public:
    static constexpr float kCeilingDecibels = -1.0f;  // dBTP
    // The limiter aims this far under the ceiling: what its four points between two samples can
    // miss of the true peak of the brightest sounds (up to 14 kHz).
    static constexpr float kMarginDecibels = 0.15f;
    static constexpr double kLookAheadSeconds = 0.0015;
    static constexpr double kReleaseSeconds = 0.08;
    // The interpolator: kOver points per sample, each from kTaps samples around it.
    static constexpr int kOver = 4, kTaps = 16;

    explicit Limiter(int rate);

    // Limits `frames` interleaved stereo frames in place; the output lags the input by
    // latency() frames.
    void Process(float* stereo, int frames);
    int latency() const { return kDetectorLag + m_window - 1; }
    // The frames over which the gain goes down ahead of a peak.
    int lookAhead() const { return m_window; }

private:
    static constexpr int kMostWindow = 512;
    // An interval between two samples is judged once the last sample its points need is in:
    // kTaps / 2 frames later; its gain is then held over kHold frames either side.
    static constexpr int kHold = kTaps / 2;
    static constexpr int kDetectorLag = kTaps / 2 + kHold;
    static constexpr int kHistory = 32;  // input frames kept for the interpolator (power of two)
    static constexpr int kPeaks = 2 * kHold + 2;

    // The largest of the interval that ends kTaps / 2 - 1 frames before the newest input: its
    // two samples and the points between them, on either channel.
    float IntervalPeak() const;
    // The limiting stage proper, for one frame that the detector has finished with.
    void Limit(float left, float right, float needed, float* out);

    int m_window;        // look-ahead in frames
    float m_ceiling;     // linear
    float m_release;     // share of the way back to unity gain per frame
    std::array<float, kOver * kTaps> m_taps{};

    // The input of the last kHistory frames, each channel on its own, written twice (at i and
    // i + kHistory) so that the newest kTaps always lie in one unbroken run.
    int m_in = 0;        // frames taken in so far, modulo kHistory
    std::array<std::array<float, kHistory * 2>, 2> m_history{};
    int m_peakAt = 0;
    std::array<float, kPeaks> m_peaks{};  // the last intervals' peaks

    float m_env = 1;     // the gain applied to the last frame out
    int m_at = 0;        // ring position: the oldest frame
    std::array<float, kMostWindow * 2> m_delay{};
    std::array<float, kMostWindow> m_needed{};   // gain each frame of the window asks for
    std::array<float, kMostWindow> m_minima{};   // smallest needed gain ahead of each frame
};

}  // namespace eng
