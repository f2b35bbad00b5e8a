#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Limiter.h"

namespace eng {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
const float kCeiling = std::pow(10.0f, Limiter::kCeilingDecibels / 20.0f);

// A mono signal on both channels, through the limiter; the left channel of the output, moved
// back by the limiter's lag so that out[i] is what became of in[i].
std::vector<float> Limited(const std::vector<float>& in) {
    Limiter limiter(kRate);
    const size_t lag = static_cast<size_t>(limiter.latency());
    std::vector<float> stereo((in.size() + lag) * 2, 0.0f);
    for (size_t i = 0; i < in.size(); ++i) stereo[2 * i] = stereo[2 * i + 1] = in[i];
    // In blocks of uneven length, as a sound card asks for them.
    for (size_t at = 0, block = 1; at < in.size() + lag; at += block, block = block * 7 % 1031 + 1) {
        const size_t n = std::min(block, in.size() + lag - at);
        limiter.Process(stereo.data() + 2 * at, static_cast<int>(n));
    }
    std::vector<float> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = stereo[2 * (i + lag)];
        EXPECT_EQ(stereo[2 * (i + lag) + 1], out[i]) << "both channels share one gain";
    }
    return out;
}

// The true peak, read independently of the limiter's own interpolator: eight points between
// every two samples from a 64-tap Blackman-windowed sinc.
float TruePeak(const std::vector<float>& s) {
    constexpr int over = 8, half = 32;
    float peak = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        peak = std::max(peak, std::fabs(s[i]));
        for (int p = 1; p < over; ++p) {
            const double at = static_cast<double>(p) / over;
            double v = 0;
            for (int k = -half + 1; k <= half; ++k) {
                const long j = static_cast<long>(i) + k;
                if (j < 0 || j >= static_cast<long>(s.size())) continue;
                const double x = at - k;
                const double w = 0.42 + 0.5 * std::cos(kPi * x / half) + 0.08 * std::cos(2 * kPi * x / half);
                v += s[static_cast<size_t>(j)] * std::sin(kPi * x) / (kPi * x) * w;
            }
            peak = std::max(peak, static_cast<float>(std::fabs(v)));
        }
    }
    return peak;
}

float SamplePeak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Loud material whose peaks fall between samples: a tone at a sixth of the rate whose crests
// sit half-way between samples (its samples read 1.25 dB under its true peak), then bright
// crashes (forty partials from 1 to 14 kHz), each well past full scale, between quiet stretches.
std::vector<float> PeaksBetweenSamples() {
    std::vector<float> s(static_cast<size_t>(kRate) * 3 / 2, 0.05f);
    for (size_t i = 2000; i < 8000; ++i) s[i] = 2.0f * static_cast<float>(std::sin(kPi / 3 * static_cast<double>(i) + kPi / 3));
    uint32_t r = 12345;
    const auto uniform = [&r] {
        r ^= r << 13; r ^= r >> 17; r ^= r << 5;
        return static_cast<double>(r & 0xFFFFFF) / 16777216.0;
    };
    for (size_t crash = 0; crash < 6; ++crash) {
        double hz[40], phase[40];
        for (int k = 0; k < 40; ++k) hz[k] = 1000 + 13000 * uniform(), phase[k] = 2 * kPi * uniform();
        for (size_t i = 0; i < 1500; ++i) {
            double v = 0;
            for (int k = 0; k < 40; ++k) v += std::sin(2 * kPi * hz[k] * static_cast<double>(i) / kRate + phase[k]);
            s[12000 + crash * 5000 + i] = static_cast<float>(0.5 * v);
        }
    }
    return s;
}

TEST(Limiter, NothingLeavesAboveTheCeilingNotEvenBetweenSamples) {
    const std::vector<float> in = PeaksBetweenSamples();
    ASSERT_GT(TruePeak(in), 2.0f * kCeiling);
    const std::vector<float> out = Limited(in);
    EXPECT_LE(TruePeak(out), kCeiling);
    // The tone is turned down for its peaks between samples, not for its samples: those stay
    // clearly under the ceiling.
    EXPECT_LT(SamplePeak(out, 2500, 7500), kCeiling * 0.9f);
    EXPECT_GT(SamplePeak(out, 2500, 7500), kCeiling * 0.85f);
    // Quiet material is left as it is, between the loud parts.
    EXPECT_FLOAT_EQ(out[1000], in[1000]);
    EXPECT_NEAR(out.back(), in.back(), 1e-3f * in.back());
}

// A steady level with a burst twenty times louder (four times full scale) in the middle: the
// gain the limiter applies at every frame.
struct Burst {
    static constexpr size_t kAt = kRate / 4, kLength = 300;
    static float Level(size_t i) { return i >= kAt && i < kAt + kLength ? 4.0f : 0.2f; }
    Burst() {
        std::vector<float> in(static_cast<size_t>(kRate));
        for (size_t i = 0; i < in.size(); ++i) in[i] = Level(i);
        const std::vector<float> out = Limited(in);
        for (size_t i = 0; i < in.size(); ++i) gain.push_back(out[i] / in[i]);
    }
    std::vector<float> gain;
};

TEST(Limiter, TurnsDownInARampAheadOfAPeak) {
    Burst b;
    const int ramp = Limiter(kRate).lookAhead();
    const float least = *std::min_element(b.gain.begin(), b.gain.end());
    EXPECT_LT(least, kCeiling / 4.0f);
    EXPECT_GT(least, kCeiling / 4.0f * 0.85f) << "the burst is not turned down further than it needs";
    float steepest = 0;
    for (size_t i = 1; i < b.gain.size(); ++i) steepest = std::max(steepest, b.gain[i - 1] - b.gain[i]);
    EXPECT_LT(steepest, (1.0f - least) / static_cast<float>(ramp) * 1.1f) << "a ramp, not a step";
    EXPECT_FLOAT_EQ(b.gain[Burst::kAt - static_cast<size_t>(2 * ramp)], 1.0f);
    EXPECT_LT(b.gain[Burst::kAt - 1], 0.5f) << "already down when the burst comes";
}

// After the burst the gain comes back over the release: by the same share in every equal
// stretch of time, 1 - e^(-t / 80 ms) of the way, and all the way back in the end.
TEST(Limiter, ComesBackOverTheReleaseTime) {
    Burst b;
    const auto below = [&](double msAfter) {
        return 1.0 - b.gain[Burst::kAt + Burst::kLength + static_cast<size_t>(msAfter * kRate / 1000)];
    };
    EXPECT_GT(below(10), 0.6) << "still turned down 10 ms after the burst";
    for (double t : {10.0, 40.0, 100.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(below(t + 40) / below(t), std::exp(-40.0 / (Limiter::kReleaseSeconds * 1000)), 0.02);
    }
    EXPECT_NEAR(b.gain.back(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace eng
