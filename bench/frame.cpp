// Frame cost of the heaviest level (by pieces) while its structures collapse, through the real
// game scene (logic, tweens, physics, contact events), against bare Box2D stepping a copy of the
// same bodies from the same moment, interleaved; and the heap allocations of steady play, a
// collapse, a restart, a next level and a shot played with input and drawn frames after the first
// lay-out, the game's apart from Box2D's.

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

enum class Phase { Steady, Collapse, Restart, NextLevel, Shot };

// What a player does in a shot, as the pointer events a window would feed: a character loaded
// from the bar, the pouch pulled and let go, the ability tapped, the game paused and resumed.
constexpr const char* kShot = R"([
  {"at": 0.2, "type": "shoot", "character": 1, "pull": [-2.8, -0.9], "hold": 0.5},
  {"at": 1.6, "type": "tap_character"},
  {"at": 3.5, "type": "tap", "target": "BotonPausa"},
  {"at": 4.5, "type": "tap", "target": "BotonReanudar"}])";

// A player's shot as a script, ready to play from now on.
std::unique_ptr<app::ScriptPlayer> Shot(eng::Engine& engine, std::string* error) {
    auto script = std::make_unique<app::ScriptPlayer>(engine);
    app::RegisterGameScriptEvents(*script);
    if (!script->Load(kShot, "shot", error)) return nullptr;
    return script;
}

// The shot's frames, each drawn offscreen and read back as a window's would be shown.
bool PlayShot(bench_game::GameRun& run, app::ScriptPlayer& script, int frames, eng::Bitmap& picture,
              std::string* error) {
    eng::Engine& engine = *run.engine;
    const double start = engine.time.unscaledTime;
    for (int i = 0; i < frames; ++i) {
        script.Update(engine.time.unscaledTime - start);
        run.Frame();
        engine.renderer->ReadFrame(&picture, error);
    }
    if (!script.runErrors().empty()) *error = script.runErrors().front();
    return error->empty();
}

// The shot is played first before a restart and again after one (a restart turns the blocks'
// points on), so that everything it shows has been drawn once: a picture is read from its file,
// and its texture made, the first time it is drawn. The level is restarted once more and the
// same shot counted.
allocations::Counts CountShot(bench_game::GameRun& run, int frames, std::string* error) {
    eng::Engine& engine = *run.engine;
    engine.renderer->OpenOffscreen(640, 360);  // the software renderer: small keeps it quick
    eng::Bitmap picture;
    for (int round = 0; round < 3; ++round) {
        auto script = Shot(engine, error);
        if (!script) return {};
        if (round == 2) {
            allocations::Reset();
            allocations::counting = true;
        }
        PlayShot(run, *script, frames, picture, error);
        allocations::counting = false;
        if (!error->empty()) return {};
        if (round == 2) break;
        run.gm()->Reiniciar();
        if (!run.WaitSettled()) {
            *error = "not back in play after the restart";
            return {};
        }
    }
    return allocations::counts;
}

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
        if (phase == Phase::Shot) {
            std::string error;
            total = CountShot(run, frames, &error);
            if (!error.empty()) state.SkipWithError(error.c_str());
            continue;
        }
        total = CountAllocations(run, frames, [&] {
            switch (phase) {
            case Phase::Steady: break;
            case Phase::Collapse: run.KnockDown(); break;
            case Phase::Restart: run.gm()->Reiniciar(); break;
            case Phase::NextLevel: run.gm()->SiguienteNivel(); break;
            case Phase::Shot: break;  // counted by CountShot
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
    state.counters["platform_allocations"] = static_cast<double>(total.platform);
    state.counters["platform_bytes"] = static_cast<double>(total.platformBytes);
}
BENCHMARK(BM_Allocations)
    ->ArgName("steady0_collapse1_restart2_next3_shot4")
    ->DenseRange(0, 4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
