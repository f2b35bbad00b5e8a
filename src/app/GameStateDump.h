#pragma once
// The "game" section of the state dump: what the player of the game scene sees (score, the
// state of the level, the stars and coins of a tally, the coin balance, the caption) and the
// level being played. Documented in docs/state-dump.md.

#include <nlohmann/json.hpp>
#include <string>

class CanvasGameManager;

namespace eng {
class Engine;
}

namespace app {

// "playing", "won" (the last enemy is gone), "tally" (stars and coins arriving), "lost" (the
// loss is declared and its panel on its way), "result" (the level-end buttons can be pressed)
// or "paused".
std::string MatchResult(const CanvasGameManager& gm, const eng::Engine& engine);
nlohmann::json GameStateJson(const eng::Engine& engine);
// Adds the section to every dump from now on.
void AddGameStateDumpSection(const eng::Engine& engine);

}  // namespace app
