#pragma once
// The engine's frames against a bare Box2D copy of its world (BareMirror.h), run side by side.

#include <benchmark/benchmark.h>

#include <chrono>

#include "BareMirror.h"
#include "GameRun.h"

namespace bench_physics {

// The engine's frames against the bare copy's steps, interleaved frame by frame: after each
// engine frame the copy follows the bodies the game switched on or off (untimed) and takes as
// many steps as the engine took in that frame. The work each side did is summed after every
// frame, so that the two can be shown to be alike.
struct SideBySide {
    double engineSeconds = 0, bareSeconds = 0;
    int frames = 0, steps = 0, bodies = 0;
    bench_physics::Load engine, bare;
    double ratio() const { return bareSeconds > 0 ? engineSeconds / bareSeconds : 0; }
    void Add(const SideBySide& o) {
        engineSeconds += o.engineSeconds;
        bareSeconds += o.bareSeconds;
        frames += o.frames;
        steps += o.steps;
        bodies = o.bodies;
        engine.awakeBodies += o.engine.awakeBodies;
        engine.touchingContacts += o.engine.touchingContacts;
        bare.awakeBodies += o.bare.awakeBodies;
        bare.touchingContacts += o.bare.touchingContacts;
    }
};

// `aroundEngine(true)` and `(false)`, when given, are called just before and after each engine
// frame (untimed), for what a benchmark counts of the engine's side alone.
inline SideBySide RunSideBySide(bench_game::GameRun& run, int frames,
                                void (*aroundEngine)(bool) = nullptr) {
    using Clock = std::chrono::steady_clock;
    bench_physics::BareMirror bare(run.box2d());
    SideBySide out;
    out.bodies = bare.bodies();
    for (int i = 0; i < frames; ++i) {
        const int64_t stepsBefore = run.engine->physics->stepCount();
        if (aroundEngine) aroundEngine(true);
        const auto t0 = Clock::now();
        run.Frame();
        const auto t1 = Clock::now();
        if (aroundEngine) aroundEngine(false);
        const int steps = static_cast<int>(run.engine->physics->stepCount() - stepsBefore);
        bare.Follow(run.box2d());
        const auto t2 = Clock::now();
        for (int s = 0; s < steps; ++s) bare.Step();
        const auto t3 = Clock::now();
        out.engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        out.bareSeconds += std::chrono::duration<double>(t3 - t2).count();
        out.steps += steps;
        out.engine.Add(run.box2d());
        out.bare.Add(bare.world());
    }
    out.frames = frames;
    return out;
}

// The two sides' times, their ratio and the work each did (awake bodies and touching contacts,
// summed after every frame).
inline void Report(benchmark::State& state, const SideBySide& t) {
    state.counters["bodies"] = t.bodies;
    state.counters["steps_per_run"] = state.iterations() ? t.steps / static_cast<double>(state.iterations()) : 0;
    state.counters["engine_ms_per_frame"] = t.frames ? t.engineSeconds / t.frames * 1e3 : 0;
    state.counters["bare_box2d_ms_per_frame"] = t.frames ? t.bareSeconds / t.frames * 1e3 : 0;
    state.counters["ratio"] = t.ratio();
    state.counters["awake_engine_over_bare"] =
        t.bare.awakeBodies > 0 ? t.engine.awakeBodies / t.bare.awakeBodies : 0;
    state.counters["contacts_engine_over_bare"] =
        t.bare.touchingContacts > 0 ? t.engine.touchingContacts / t.bare.touchingContacts : 0;
}

}  // namespace bench_physics
