// How the engine's cost grows with the bodies: walls of 50 to 800 wood squares (1 by 1, in the
// game's first level, laid out by the real level builder) hit by a full-power shot, the first 3 s
// after the launch through the whole game scene, against a bare Box2D copy of the same world
// stepped beside it frame by frame with the same bodies alive (BareMirror.h). Besides the ratio
// it reports the engine's own time over Box2D's per frame, which should grow in step with the
// bodies, not faster, and the heap allocations of the engine's frames, Box2D's (its fixed scratch
// stack overflowing with many awake bodies) apart from the game's.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "GameRun.h"
#include "SideBySide.h"

namespace {

constexpr int kFrames = 180;  // 3 s of game time at 60 frames a second

void BM_WallHit(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    if (!allocations::CounterWorks()) {
        state.SkipWithError("the allocation counter sees nothing");
        return;
    }
    allocations::Reset();
    bench_physics::SideBySide total;
    for (auto _ : state) {
        bench_game::GameRun run(1);
        bench_game::MakeWallLevel(run, blocks);
        std::string error;
        if (!run.Open(&error) || !bench_game::ShootFullPower(run, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        const bench_physics::SideBySide one = bench_physics::RunSideBySide(
            run, kFrames, [](bool engineFrame) { allocations::counting = engineFrame; });
        total.Add(one);
        state.SetIterationTime(one.engineSeconds / kFrames);
    }
    bench_physics::Report(state, total);
    state.counters["blocks"] = blocks;
    const double steps = total.steps > 0 ? total.steps : 1;
    state.counters["box2d_allocations_per_step"] = static_cast<double>(allocations::counts.box2d) / steps;
    state.counters["box2d_bytes_per_step"] = static_cast<double>(allocations::counts.box2dBytes) / steps;
    state.counters["game_allocations"] = static_cast<double>(allocations::counts.game);
    state.counters["extra_ms_per_frame"] =
        total.frames ? (total.engineSeconds - total.bareSeconds) / total.frames * 1e3 : 0;
}
BENCHMARK(BM_WallHit)
    ->ArgName("blocks")
    ->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Arg(800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
