/*
 * Turns a finished search into a JSON replay and plays such a replay back from the level's start.
 * The level, the seed and the timed events are all that playback reads; the other fields are there
 * for readers of the file.
 */
#include "Replay.h"

#include <algorithm>
#include <cstdio>

namespace ltools {

namespace {
// Longer than the loss watcher's 12 s after the last launch, so a late fall still counts.
constexpr double kAfterLastEvent = 14;
}  // namespace

nlohmann::json MakeReplay(const SearchResult& result, uint64_t seed) {
    return {{"level", result.level},
            {"seed", seed},
            {"shots", result.shots.size()},
            {"score", result.outcome.score},
            {"stars", StarsForScore(result.outcome.score)},
            {"events", result.events}};
}

std::string ReplayPath(const std::string& levelsFolder, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/%03d.replay.json", level);
    return levelsFolder + name;
}

LevelState PlayReplay(const nlohmann::json& replay, std::string* error) {
    LevelRun run(replay.at("level").get<int>(), replay.at("seed").get<uint64_t>());
    if (!run.Open(error) || !run.Play(replay.at("events"), error)) return {};
    double last = 0;
    for (const auto& e : replay.at("events")) last = std::max(last, e.at("at").get<double>());
    // With the last event at 20 s the run gives up at 34 s; the 0.1 s steps let it stop soon after
    // a win.
    const double end = last + kAfterLastEvent;
    while (run.now() < end && !run.State().won()) run.RunUntil(run.now() + 0.1);
    // Errors are joined to whatever `error` already holds, so it must not be null.
    for (const auto& e : run.Errors()) *error += (error->empty() ? "" : "; ") + e;
    return run.State();
}

}  // namespace ltools
