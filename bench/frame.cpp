// Frame cost of the heaviest level (by pieces) while its structures collapse, through the real
// game scene (logic, tweens, physics, contact events), against bare Box2D stepping a copy of the
// same bodies from the same moment, interleaved; and the heap allocations of steady play, a
// collapse, a restart and a next level after the first lay-out, the game's apart from Box2D's.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "GameRun.h"
#include "SideBySide.h"

namespace {

constexpr int kCollapseFrames = 180;  // 3 s of game time at 60 frames a second

// A settled heaviest level, or an error on the state.
bool OpenSettled(bench_game::GameRun& run, benchmark::State& state) {
    std::string error;
    if (!run.Open(&error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    if (!run.WaitSettled()) {
        state.SkipWithError("the level never came into play");
        return false;
    }
    return true;
}

// Each iteration opens the level afresh, lets it settle and blows it up; a bare copy of its world
// then steps beside it for 3 s of game time, frame by frame, keeping the same bodies alive (see
// BareMirror.h). The benchmark's own time is the engine's frame.
void BM_CollapseFrame(benchmark::State& state) {
    size_t placed = 0;
    const int level = bench_game::HeaviestLevel(&placed);
    bench_physics::SideBySide total;
    for (auto _ : state) {
        bench_game::GameRun run(level);
        if (!OpenSettled(run, state)) break;
        run.KnockDown();
        const bench_physics::SideBySide one = bench_physics::RunSideBySide(run, kCollapseFrames);
        total.Add(one);
        state.SetIterationTime(one.engineSeconds / kCollapseFrames);
    }
    bench_physics::Report(state, total);
    state.counters["level"] = level;
    state.counters["pieces"] = static_cast<double>(placed);
}
BENCHMARK(BM_CollapseFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Allocations over `frames` frames (after `before`, which is counted too).
template <class F>
allocations::Counts CountAllocations(bench_game::GameRun& run, int frames, F before) {
    allocations::Reset();
    allocations::counting = true;
    before();
    run.Frames(frames);
    allocations::counting = false;
    return allocations::counts;
}

enum class Phase { Steady, Collapse, Restart, NextLevel };

// Heap allocations per frame of one phase of play, after the first lay-out of the level.
void BM_Allocations(benchmark::State& state) {
    if (!allocations::CounterWorks()) {
        state.SkipWithError("the allocation counter sees nothing");
        return;
    }
    const auto phase = static_cast<Phase>(state.range(0));
    const int level = bench_game::HeaviestLevel();
    const int frames = phase == Phase::Steady || phase == Phase::Collapse ? 300 : 600;
    const int first = phase == Phase::NextLevel && level > 1 ? level - 1 : level;
    allocations::Counts total;
    for (auto _ : state) {
        state.PauseTiming();
        // Restart and steady play the heaviest level; the next level goes to it from the one
        // before, which asks the most of the pools.
        bench_game::GameRun run(first);
        if (!OpenSettled(run, state)) break;
        state.ResumeTiming();
        total = CountAllocations(run, frames, [&] {
            switch (phase) {
            case Phase::Steady: break;
            case Phase::Collapse: run.KnockDown(); break;
            case Phase::Restart: run.gm()->Reiniciar(); break;
            case Phase::NextLevel: run.gm()->SiguienteNivel(); break;
            }
        });
        if ((phase == Phase::Restart || phase == Phase::NextLevel) && !run.LaidOut()) {
            const std::string result = run.gm() ? app::MatchResult(*run.gm(), *run.engine) : "none";
            state.SkipWithError(("not back in play after the phase: " + result).c_str());
        }
    }
    state.counters["level"] = first;
    state.counters["frames"] = frames;
    state.counters["allocations"] = static_cast<double>(total.game);
    state.counters["bytes"] = static_cast<double>(total.gameBytes);
    state.counters["box2d_allocations"] = static_cast<double>(total.box2d);
    state.counters["box2d_bytes"] = static_cast<double>(total.box2dBytes);
}
BENCHMARK(BM_Allocations)
    ->ArgName("steady0_collapse1_restart2_next3")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
