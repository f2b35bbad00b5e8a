// Headless play speed: every level played through the real game scene with its replay
// (assets/levels/NNN.replay.json) or, where a level has none, a fixed sequence of shots and
// ability taps, until its level-end buttons come up or 40 s of game time have passed. Reports
// seconds of game time per second of machine time over all frames, and the slowest level.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRun.h"
#include "app/GameScriptEvents.h"
#include "app/Script.h"
#include "engine/core/Files.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMaxSeconds = 40;

// Four shots, each followed by an ability tap, aimed as level 1's winning shot is.
std::string FixedShots() {
    nlohmann::json events = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) {
        const double at = 4 + 8.0 * i;
        events.push_back({{"at", at}, {"type", "shoot"}, {"pull", {-2.911, -0.726 + 0.3 * i}},
                          {"hold", 0.5}});
        events.push_back({{"at", at + 1.2}, {"type", "tap_character"}});
    }
    return events.dump();
}

struct Played {
    double gameSeconds = 0, wallSeconds = 0, openSeconds = 0;
    bool replay = false;
};

bool PlayLevel(int level, Played* p, std::string* error) {
    char name[48];
    std::snprintf(name, sizeof name, "/levels/%03d.replay.json", level);
    const std::string replayFile = bench_game::AssetFolder() + name;
    std::string text = FixedShots();
    if (auto replay = eng::ReadFile(replayFile)) {
        text = *replay;
        p->replay = true;
    }
    auto t0 = Clock::now();
    bench_game::GameRun run(level);
    if (!run.Open(error)) return false;
    app::ScriptPlayer script(*run.engine);
    app::RegisterGameScriptEvents(script);
    if (!script.Load(text, p->replay ? replayFile : "fixed shots", error)) return false;
    auto t1 = Clock::now();
    eng::Engine& engine = *run.engine;
    while (engine.time.unscaledTime < kMaxSeconds && !script.quitRequested()) {
        script.Update(engine.time.unscaledTime);
        run.Frame();
        if (run.gm() && app::MatchResult(*run.gm(), engine) == "result") break;
    }
    auto t2 = Clock::now();
    p->openSeconds = std::chrono::duration<double>(t1 - t0).count();
    p->wallSeconds = std::chrono::duration<double>(t2 - t1).count();
    p->gameSeconds = engine.time.unscaledTime;
    return true;
}

void BM_PlayEveryLevel(benchmark::State& state) {
    const int levels = bench_game::LevelCount();
    double game = 0, wall = 0, open = 0, slowest = 1e30;
    int slowestLevel = 0, replays = 0;
    for (auto _ : state) {
        game = wall = open = 0;
        replays = 0;
        for (int level = 1; level <= levels; ++level) {
            Played p;
            std::string error;
            if (!PlayLevel(level, &p, &error)) {
                state.SkipWithError(("level " + std::to_string(level) + ": " + error).c_str());
                return;
            }
            game += p.gameSeconds;
            wall += p.wallSeconds;
            open += p.openSeconds;
            replays += p.replay ? 1 : 0;
            const double speed = p.gameSeconds / p.wallSeconds;
            if (speed < slowest) {
                slowest = speed;
                slowestLevel = level;
            }
        }
    }
    state.counters["levels"] = levels;
    state.counters["replays"] = replays;
    state.counters["game_seconds"] = game;
    state.counters["machine_seconds"] = wall;
    state.counters["times_real_time"] = game / wall;
    state.counters["slowest_times_real_time"] = slowest;
    state.counters["slowest_level"] = slowestLevel;
    state.counters["open_ms_per_level"] = open / levels * 1e3;
}
BENCHMARK(BM_PlayEveryLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
