#pragma once
// The state dump: a JSON picture of what the player would see and of every object in the
// world, for tests and tools. Documented in docs/state-dump.md.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Engine;
}

namespace app {

// Adds a top-level section to every dump from now on (the game's "game" section, for example).
void AddStateDumpSection(const std::string& name, std::function<nlohmann::json()> fill);
void ClearStateDumpSections();

nlohmann::json MakeStateDump(eng::Engine& engine);
bool WriteStateDump(eng::Engine& engine, const std::string& path, std::string* error);

}  // namespace app
