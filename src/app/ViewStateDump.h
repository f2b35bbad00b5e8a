#pragma once
// The "view" section of the state dump: where the player sees things, in screen pixels (origin
// top left, y down): the main camera's view, the HUD elements drawn over the level, the
// slingshot, and every block, enemy and tank in play. Documented in docs/state-dump.md.

#include <nlohmann/json.hpp>

namespace eng {
class Engine;
}

namespace app {

nlohmann::json ViewStateJson(const eng::Engine& engine);
// Adds the section to every dump from now on.
void AddViewStateDumpSection(const eng::Engine& engine);

}  // namespace app
