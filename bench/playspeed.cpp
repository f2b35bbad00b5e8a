// Headless play speed: every shipped level played through the real game scene with its replay
// (assets/levels/NNN.replay.json) up to the frame its last enemy goes: the win, nothing after
// it. Reports seconds of game time per second of machine time over all frames, each level's own
// figure and the slowest, and writes each level's win time to BENCH_PLAYSPEED_LEVELS (when set)
// so that bench/run.sh can time the whole process to that moment. A level with no replay, or
// whose replay no longer wins, is played with a fixed sequence of shots for 40 s and counted
// apart: its time is not a time to a win. Beside the machine's wall time it counts the thread's
// own CPU time, which other programs on a shared machine disturb far less.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <time.h>

#include "GameRun.h"
#include "app/GameScriptEvents.h"
#include "app/Script.h"
#include "engine/core/Files.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
constexpr double kWithoutWin = 40;
// A replay wins within the loss watcher's 12 s after its last shot, and a little more.
constexpr double kAfterLastEvent = 14;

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

double LastEvent(const std::string& script) {
    nlohmann::json j = nlohmann::json::parse(script, nullptr, false);
    const nlohmann::json& events = j.is_object() ? j["events"] : j;
    double last = 0;
    if (events.is_array()) {
        for (const auto& e : events) last = std::max(last, e.value("at", 0.0));
    }
    return last;
}

struct Played {
    int level = 0;
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0, openSeconds = 0;
    bool replay = false, won = false;
    double speed() const { return gameSeconds / wallSeconds; }
    double cpuSpeed() const { return gameSeconds / cpuSeconds; }
};

bool Won(bench_game::GameRun& run) {
    return run.gm() && run.gm()->enemigos && run.gm()->enemigos->childCount() == 0 &&
           app::MatchResult(*run.gm(), *run.engine) != "playing";
}

bool PlayLevel(int level, Played* p, std::string* error) {
    char name[48];
    std::snprintf(name, sizeof name, "/levels/%03d.replay.json", level);
    const std::string replayFile = bench_game::AssetFolder() + name;
    std::string text = FixedShots();
    if (auto replay = eng::ReadFile(replayFile)) {
        text = *replay;
        p->replay = true;
    }
    const double end = p->replay ? LastEvent(text) + kAfterLastEvent : kWithoutWin;
    p->level = level;
    auto t0 = Clock::now();
    bench_game::GameRun run(level);
    if (!run.Open(error)) return false;
    app::ScriptPlayer script(*run.engine);
    app::RegisterGameScriptEvents(script);
    if (!script.Load(text, p->replay ? replayFile : "fixed shots", error)) return false;
    auto t1 = Clock::now();
    const double cpu0 = ThreadSeconds();
    eng::Engine& engine = *run.engine;
    while (engine.time.unscaledTime < end && !script.quitRequested()) {
        script.Update(engine.time.unscaledTime);
        run.Frame();
        if (p->replay && Won(run)) {
            p->won = true;
            break;
        }
    }
    auto t2 = Clock::now();
    p->cpuSeconds = ThreadSeconds() - cpu0;
    p->openSeconds = std::chrono::duration<double>(t1 - t0).count();
    p->wallSeconds = std::chrono::duration<double>(t2 - t1).count();
    p->gameSeconds = engine.time.unscaledTime;
    return true;
}

void WriteLevels(const std::vector<Played>& played) {
    const char* file = std::getenv("BENCH_PLAYSPEED_LEVELS");
    if (!file) return;
    nlohmann::json out = nlohmann::json::array();
    for (const Played& p : played) {
        out.push_back({{"level", p.level}, {"won", p.won}, {"game_seconds", p.gameSeconds},
                       {"machine_seconds", p.wallSeconds}, {"cpu_seconds", p.cpuSeconds},
                       {"open_seconds", p.openSeconds}});
    }
    std::ofstream(file) << out.dump(1) << "\n";
}

void BM_PlayEveryLevelToItsWin(benchmark::State& state) {
    const int levels = bench_game::LevelCount();
    std::vector<Played> played;
    for (auto _ : state) {
        played.clear();
        for (int level = 1; level <= levels; ++level) {
            Played p;
            std::string error;
            if (!PlayLevel(level, &p, &error)) {
                state.SkipWithError(("level " + std::to_string(level) + ": " + error).c_str());
                return;
            }
            played.push_back(p);
        }
    }
    double game = 0, wall = 0, cpu = 0, open = 0;
    int wins = 0, below100 = 0;
    const Played* slowest = nullptr;
    const Played* slowestCpu = nullptr;
    for (const Played& p : played) {
        open += p.openSeconds;
        if (!p.won) continue;
        ++wins;
        game += p.gameSeconds;
        wall += p.wallSeconds;
        cpu += p.cpuSeconds;
        below100 += p.speed() < 100 ? 1 : 0;
        if (!slowest || p.speed() < slowest->speed()) slowest = &p;
        if (!slowestCpu || p.cpuSpeed() < slowestCpu->cpuSpeed()) slowestCpu = &p;
    }
    WriteLevels(played);
    state.counters["levels"] = levels;
    state.counters["wins"] = wins;
    state.counters["game_seconds"] = game;
    state.counters["machine_seconds"] = wall;
    state.counters["times_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["slowest_times_real_time"] = slowest ? slowest->speed() : 0;
    state.counters["slowest_level"] = slowest ? slowest->level : 0;
    state.counters["cpu_times_real_time"] = cpu > 0 ? game / cpu : 0;
    state.counters["cpu_slowest_times_real_time"] = slowestCpu ? slowestCpu->cpuSpeed() : 0;
    state.counters["cpu_slowest_level"] = slowestCpu ? slowestCpu->level : 0;
    state.counters["levels_below_100x"] = below100;
    state.counters["open_ms_per_level"] = open / levels * 1e3;
}
BENCHMARK(BM_PlayEveryLevelToItsWin)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
