// What the mixdown costs the audio thread: one device buffer (1024 frames, 23.2 ms at 44.1 kHz)
// mixed from a crowd of effects over the music, through the crowd gain and the limiter, and the
// heap allocations it makes (the goal is none: the audio thread must never wait on the heap).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/Mixdown.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBuffer = 1024;

// Stereo 16-bit frames of a decaying noisy tone, `seconds` long.
std::vector<int16_t> Sound(double seconds, double hz, uint32_t seed) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / kRate;
        const double v = (std::sin(2 * 3.14159265 * hz * t) * 0.6 + (static_cast<double>(seed >> 9) / 8388608.0 - 1) * 0.3) *
                         std::exp(-t * 3);
        s[2 * i] = s[2 * i + 1] = static_cast<int16_t>(v * 30000);
    }
    return s;
}

// `effects` sounds at once (each a sound of its own, restarted as it ends) over a music loop.
void BM_MixOneDeviceBuffer(benchmark::State& state) {
    if (!allocations::CounterWorks()) state.SkipWithError("allocation counter sees nothing");
    const int effects = static_cast<int>(state.range(0));
    eng::Mixdown mixer(kRate);
    const std::vector<int16_t> music = Sound(30, 220, 1);
    std::vector<std::vector<int16_t>> hits;
    for (int k = 0; k < effects; ++k) hits.push_back(Sound(1.0 + 0.1 * k, 400 + 90 * k, static_cast<uint32_t>(k + 2)));
    std::vector<int> sounds(static_cast<size_t>(effects) + 1);
    mixer.Start({{music.data(), music.size() / 2}, &sounds.back(), eng::AudioGroup::Music, 0.3f, true});
    std::vector<int> ids(static_cast<size_t>(effects), -1);
    std::vector<float> out(kBuffer * 2);
    allocations::Reset();
    for (auto _ : state) {
        for (size_t k = 0; k < ids.size(); ++k) {
            if (mixer.Gain(ids[k]) >= 0) continue;
            ids[k] = mixer.Start({{hits[k].data(), hits[k].size() / 2}, &sounds[k], eng::AudioGroup::Effects, 0.5f});
        }
        mixer.EndFrame();
        allocations::counting = true;
        mixer.Render(out.data(), kBuffer);
        allocations::counting = false;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs_per_buffer"] =
        benchmark::Counter(static_cast<double>(allocations::counts.game), benchmark::Counter::kAvgIterations);
    state.counters["voices"] = mixer.voiceCount();
}
BENCHMARK(BM_MixOneDeviceBuffer)->Arg(0)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
