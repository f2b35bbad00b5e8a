#pragma once
// Replay files: a level's winning script with the seed it was found with, and how one is played
// back from the level's start.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "LevelRun.h"
#include "ShotSearch.h"

namespace ltools {

// {"level": N, "seed": S, "shots": k, "score": x, "stars": s, "events": [...]}: a script that
// `tirachinas --headless --level N --seed S --script FILE` plays.
nlohmann::json MakeReplay(const SearchResult& result, uint64_t seed);
// The file of level `level`'s replay in `levelsFolder`: NNN.replay.json.
std::string ReplayPath(const std::string& levelsFolder, int level);

// Plays a replay in a fresh run until the level is won, or 14 s after its last event.
LevelState PlayReplay(const nlohmann::json& replay, std::string* error);

}  // namespace ltools
