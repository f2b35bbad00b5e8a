// Drawing cost of the heaviest level (by pieces), settled, at 1280x720 on SDL's OpenGL renderer
// offscreen, each frame read back, against replaying exactly the SDL calls the engine made for
// one such frame, recorded as they reached SDL (SdlCallRecorder.h), on the same renderer, textures
// and target: both sides pay the same rasterising and read-back, and the difference is the
// engine's own work (scene walk, order, transforms, draw context). Wall time and the thread's
// CPU time are both reported. Run it where OpenGL exists: SDL_VIDEODRIVER=offscreen, or xvfb-run.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <string>

#include "GameRun.h"
#include "SdlCallRecorder.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The heaviest level opened and left to settle, on the OpenGL renderer offscreen.
struct SettledLevel {
    SettledLevel() : run(bench_game::HeaviestLevel()) {
        run.engine->renderer->OpenOffscreen(kWidth, kHeight, true);
        ok = run.Open(&error) && run.WaitSettled();
        if (!ok && error.empty()) error = "the level never came into play";
    }
    bool Draw(eng::Bitmap* frame) { return run.engine->renderer->ReadFrame(frame, &error); }
    bench_game::GameRun run;
    bool ok = false;
    std::string error;
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_EngineLevel(benchmark::State& state) {
    SettledLevel level;
    if (!level.ok) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    eng::Bitmap frame;
    for (auto _ : state) {
        if (!level.Draw(&frame)) {
            state.SkipWithError(level.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(frame.rgba.data());
    }
    state.counters["level"] = level.run.options.level;
    state.counters["draw_calls"] = level.run.engine->renderer->drawCalls();
    state.SetLabel(level.run.engine->renderer->deviceName());
}
BENCHMARK(BM_EngineLevel)->Unit(benchmark::kMillisecond);

// A frame of the engine and a replay of its recorded SDL calls in turn, so that a busy machine
// slows both alike: the time is the engine's, `engine_over_bare` the ratio of the summed times.
void BM_Interleaved(benchmark::State& state) {
    SettledLevel level;
    eng::Bitmap frame;
    if (!level.ok || !level.Draw(&frame)) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    sdl_calls::calls.clear();
    sdl_calls::recording = true;
    const bool drawn = level.Draw(&frame);
    sdl_calls::recording = false;
    if (!drawn || sdl_calls::calls.empty() || sdl_calls::calls.back().kind != sdl_calls::Call::ReadPixels) {
        state.SkipWithError("the engine's frame did not end in a read-back");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double engineWall = 0, bareWall = 0, engineCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double c0 = ThreadSeconds();
        if (!level.Draw(&frame)) {
            state.SkipWithError(level.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(frame.rgba.data());
        const auto t1 = Clock::now();
        const double c1 = ThreadSeconds();
        sdl_calls::Replay();
        benchmark::DoNotOptimize(frame.rgba.data());
        const auto t2 = Clock::now();
        const double c2 = ThreadSeconds();
        engineWall += std::chrono::duration<double>(t1 - t0).count();
        bareWall += std::chrono::duration<double>(t2 - t1).count();
        engineCpu += c1 - c0;
        bareCpu += c2 - c1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["level"] = level.run.options.level;
    state.counters["draw_calls"] = level.run.engine->renderer->drawCalls();
    state.counters["bare_draw_calls"] = sdl_calls::DrawCalls();
    state.counters["sdl_calls"] = static_cast<double>(sdl_calls::calls.size());
    state.counters["bare_ms"] = bareWall / n * 1e3;
    state.counters["engine_extra_ms"] = (engineWall - bareWall) / n * 1e3;
    state.counters["engine_cpu_ms"] = engineCpu / n * 1e3;
    state.counters["bare_cpu_ms"] = bareCpu / n * 1e3;
    state.counters["engine_over_bare"] = bareWall > 0 ? engineWall / bareWall : 0;
    state.counters["cpu_engine_over_bare"] = bareCpu > 0 ? engineCpu / bareCpu : 0;
    state.SetLabel(level.run.engine->renderer->deviceName());
}
BENCHMARK(BM_Interleaved)->UseManualTime()->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
