// Frame cost of the heaviest level (by pieces) while its structures collapse, through the real
// game scene (logic, tweens, physics, contact events), against bare Box2D stepping a copy of the
// same bodies from the same moment, interleaved; and the heap allocations of steady play, a
// collapse, a restart, a next level, a shot, and the pig's blast with the blue bird's bombs,
// played with input and drawn frames after the first lay-out, the game's apart from Box2D's.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "GameRun.h"
#include "SideBySide.h"
#include "engine/render/Renderer.h"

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

enum class Phase { Steady, Collapse, Restart, NextLevel, Shot, PigBlast };

// What a player does in a shot, as the pointer events a window would feed: a character loaded
// from the bar, the pouch pulled and let go, the ability tapped, the game paused and resumed.
constexpr const char* kShot = R"([
  {"at": 0.2, "type": "shoot", "character": 1, "pull": [-2.8, -0.9], "hold": 0.5},
  {"at": 1.6, "type": "tap_character"},
  {"at": 3.5, "type": "tap", "target": "BotonPausa"},
  {"at": 4.5, "type": "tap", "target": "BotonReanudar"}])";

// The pig (the heaviest level's second bar button) shot into the first tower and blown up, then
// the blue bird (the third) shot after it and its bombs dropped on the tower: a bomb turns
// kinematic as it meets a block, so the pairs it touched are spared a second start. (The pig
// itself blows up with nothing touching it in this shot.)
constexpr const char* kPigBlast = R"([
  {"at": 0.2, "type": "shoot", "character": 2, "pull": [-2.8, -0.9], "hold": 0.5},
  {"at": 2.2, "type": "tap_character"},
  {"at": 4.5, "type": "shoot", "character": 3, "pull": [-2.8, -0.9], "hold": 0.5},
  {"at": 5.4, "type": "tap_character"}])";

// A player's shot as a script, ready to play from now on.
std::unique_ptr<app::ScriptPlayer> Shot(eng::Engine& engine, const char* events,
                                        std::string* error) {
    auto script = std::make_unique<app::ScriptPlayer>(engine);
    app::RegisterGameScriptEvents(*script);
    if (!script->Load(events, "shot", error)) return nullptr;
    return script;
}

// The shot's frames (each drawn: see GameRun::DrawEveryFrame).
bool PlayShot(bench_game::GameRun& run, app::ScriptPlayer& script, int frames, std::string* error) {
    eng::Engine& engine = *run.engine;
    const double start = engine.time.unscaledTime;
    for (int i = 0; i < frames; ++i) {
        script.Update(engine.time.unscaledTime - start);
        run.Frame();
    }
    if (!script.runErrors().empty()) *error = script.runErrors().front();
    return error->empty();
}

// The allocations of the level's first shot, and of the same shot once everything it shows has
// been shown (a label's text, say, takes room for its longest yet): played first, again after a
// restart (which turns the blocks' points on), and counted a third time after another.
struct ShotCounts {
    allocations::Counts first, later;
};

ShotCounts CountShot(bench_game::GameRun& run, const char* events, int frames, std::string* error) {
    ShotCounts counts;
    for (int round = 0; round < 3; ++round) {
        auto script = Shot(*run.engine, events, error);
        if (!script) return {};
        allocations::Reset();
        allocations::counting = round != 1;
        PlayShot(run, *script, frames, error);
        allocations::counting = false;
        (round == 0 ? counts.first : counts.later) = allocations::counts;
        if (!error->empty() || round == 2) break;
        run.gm()->Reiniciar();
        if (!run.WaitSettled()) {
            *error = "not back in play after the restart";
            return {};
        }
    }
    return counts;
}

// Heap allocations per frame of one phase of play, after the first lay-out of the level.
void BM_Allocations(benchmark::State& state) {
    if (!allocations::CounterWorks()) {
        state.SkipWithError("the allocation counter sees nothing");
        return;
    }
    const auto phase = static_cast<Phase>(state.range(0));
    const bool drawn = phase == Phase::Shot || phase == Phase::PigBlast;
    const int level = bench_game::HeaviestLevel();
    const int frames = phase == Phase::Steady || phase == Phase::Collapse ? 300 : 600;
    const int opened = phase == Phase::NextLevel && level > 1 ? level - 1 : level;
    allocations::Counts total, first;
    for (auto _ : state) {
        state.PauseTiming();
        // Restart and steady play the heaviest level; the next level goes to it from the one
        // before, which asks the most of the pools.
        bench_game::GameRun run(opened);
        std::string error;
        if (drawn && !run.DrawEveryFrame(&error)) state.SkipWithError(error.c_str());
        if (!OpenSettled(run, state)) break;
        state.ResumeTiming();
        if (drawn) {
            const ShotCounts shot = CountShot(run, phase == Phase::Shot ? kShot : kPigBlast, frames, &error);
            if (!error.empty()) state.SkipWithError(error.c_str());
            total = shot.later;
            first = shot.first;
            continue;
        }
        total = CountAllocations(run, frames, [&] {
            switch (phase) {
            case Phase::Steady: break;
            case Phase::Collapse: run.KnockDown(); break;
            case Phase::Restart: run.gm()->Reiniciar(); break;
            case Phase::NextLevel: run.gm()->SiguienteNivel(); break;
            case Phase::Shot:
            case Phase::PigBlast: break;  // counted by CountShot
            }
        });
        if ((phase == Phase::Restart || phase == Phase::NextLevel) && !run.LaidOut()) {
            const std::string result = run.gm() ? app::MatchResult(*run.gm(), *run.engine) : "none";
            state.SkipWithError(("not back in play after the phase: " + result).c_str());
        }
    }
    state.counters["level"] = opened;
    state.counters["frames"] = frames;
    state.counters["allocations"] = static_cast<double>(total.game);
    state.counters["bytes"] = static_cast<double>(total.gameBytes);
    state.counters["box2d_allocations"] = static_cast<double>(total.box2d);
    state.counters["box2d_bytes"] = static_cast<double>(total.box2dBytes);
    state.counters["platform_allocations"] = static_cast<double>(total.platform);
    state.counters["platform_bytes"] = static_cast<double>(total.platformBytes);
    if (drawn) {
        state.counters["first_shot_allocations"] = static_cast<double>(first.game);
        state.counters["first_shot_bytes"] = static_cast<double>(first.gameBytes);
    }
}
BENCHMARK(BM_Allocations)
    ->ArgName("steady0_collapse1_restart2_next3_shot4_pig5")
    ->DenseRange(0, 5)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
