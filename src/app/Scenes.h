#pragma once
// The game's scenes in build order, and how a run starts.

#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

// Registers every scene of the game with the engine's world, in build order.
void RegisterScenes(eng::Engine& engine, const Options& options);
// Loads the scene that the options ask for (the menu, or the game scene for --level N).
// False with a message when that cannot be done.
bool LoadFirstScene(eng::Engine& engine, const Options& options, std::string* error);
// Makes the game scene now, playing level `level` (1 is the first), as a level button would.
void LoadGameSceneNow(eng::Engine& engine, int level);

}  // namespace app
