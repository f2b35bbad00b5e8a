// Frame cost of the heaviest level while its structures collapse, through the real game scene
// (logic, tweens, physics, contact events), against bare Box2D stepping copies of the same bodies
// from the same moment; and the heap allocations of steady play, a collapse, a restart and a
// next level after the first lay-out.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GameRun.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCollapseFrames = 180;  // 3 s of game time at 60 frames a second

// Dynamic bodies more than half a unit away from where they were, in body-list order.
std::vector<b2Vec2> Places(const b2World& world) {
    std::vector<b2Vec2> places;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->IsEnabled() && b->GetType() == b2_dynamicBody) places.push_back(b->GetPosition());
    }
    return places;
}
int Moved(const std::vector<b2Vec2>& before, const std::vector<b2Vec2>& after) {
    int n = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        n += (after[i] - before[i]).Length() > 0.5f ? 1 : 0;
    }
    return n;
}

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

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

// Each iteration opens the level afresh, lets it settle, blows it up, copies its bodies into a
// bare b2World and times 3 s of game time on both. The benchmark's own time is the engine's.
void BM_CollapseFrame(benchmark::State& state) {
    size_t placed = 0;
    const int level = bench_game::HeaviestLevel(&placed);
    double engineTotal = 0, bareTotal = 0;
    int bodies = 0, movedEngine = 0, movedBare = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        bench_game::GameRun run(level);
        if (!OpenSettled(run, state)) break;
        run.KnockDown();
        auto bare = bench_game::CopyWorld(run.box2d(), &bodies);
        const auto engineBefore = Places(run.box2d()), bareBefore = Places(*bare);
        const double gameStart = run.engine->time.time;
        auto t0 = Clock::now();
        run.Frames(kCollapseFrames);
        auto t1 = Clock::now();
        // As many fixed steps as the engine took: the game slows time down on some hits.
        gameSeconds = run.engine->time.time - gameStart;
        const int steps = static_cast<int>(gameSeconds / eng::PhysicsWorld::kFixedStep + 0.5);
        for (int i = 0; i < steps; ++i) {
            bare->Step(eng::PhysicsWorld::kFixedStep, eng::PhysicsWorld::kVelocityIterations,
                       eng::PhysicsWorld::kPositionIterations);
        }
        auto t2 = Clock::now();
        movedEngine = Moved(engineBefore, Places(run.box2d()));
        movedBare = Moved(bareBefore, Places(*bare));
        const double engineSeconds = Seconds(t0, t1), bareSeconds = Seconds(t1, t2);
        engineTotal += engineSeconds;
        bareTotal += bareSeconds;
        state.SetIterationTime(engineSeconds / kCollapseFrames);
    }
    const double frames = static_cast<double>(state.iterations()) * kCollapseFrames;
    state.counters["level"] = level;
    state.counters["bodies"] = bodies;
    state.counters["game_seconds"] = gameSeconds;
    state.counters["moved_engine"] = movedEngine;
    state.counters["moved_bare"] = movedBare;
    state.counters["engine_ms_per_frame"] = engineTotal / frames * 1e3;
    state.counters["bare_box2d_ms_per_frame"] = bareTotal / frames * 1e3;
    state.counters["ratio"] = bareTotal > 0 ? engineTotal / bareTotal : 0;
}
BENCHMARK(BM_CollapseFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Allocations over `frames` frames (after `before`, which is counted too).
template <class F>
long CountAllocations(bench_game::GameRun& run, int frames, F before) {
    allocations::count = 0;
    allocations::counting = true;
    before();
    run.Frames(frames);
    allocations::counting = false;
    return allocations::count;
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
    long total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The next level after the last one is the first; restart and steady play the heaviest.
        bench_game::GameRun run(phase == Phase::NextLevel ? 1 : level);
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
    state.counters["frames"] = frames;
    state.counters["allocations"] = static_cast<double>(total);
    state.counters["allocations_per_frame"] = static_cast<double>(total) / frames;
}
BENCHMARK(BM_Allocations)
    ->ArgName("steady0_collapse1_restart2_next3")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
