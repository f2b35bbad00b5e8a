/*
 * Builds a JSON snapshot of the running engine and writes it to a file. MakeStateDump fills a
 * fixed set of keys from the world, the clock and the physics mode, then lets each registered
 * section add its own key. Sections sit in one process-wide map, so they stay registered until
 * ClearStateDumpSections runs.
 */
#include "app/StateDump.h"

#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {

using nlohmann::json;

namespace {
std::map<std::string, std::function<json()>>& Sections() {
    static std::map<std::string, std::function<json()>> sections;
    return sections;
}

// A float 0.1f widens to about 0.1000000015 as a double and comes out of here as 0.1.
json Round(double v) {
    // Six decimals keep dumps stable to read and to compare.
    return std::round(v * 1e6) / 1e6;
}

json ObjectJson(const eng::GameObject& o) {
    const eng::Transform& t = o.transform();
    eng::Vec3 p = t.position();
    eng::Vec3 s = t.lossyScale();
    json components = json::array();
    for (const auto& c : o.components()) components.push_back(c->TypeName());
    return {
        {"name", o.name},
        {"tag", o.tag},
        {"active", o.activeSelf()},
        {"activeInHierarchy", o.activeInHierarchy()},
        {"parent", t.parent() ? json(t.parent()->gameObject().name) : json(nullptr)},
        {"position", {Round(p.x), Round(p.y), Round(p.z)}},
        {"rotation", Round(t.rotation())},
        {"scale", {Round(s.x), Round(s.y), Round(s.z)}},
        {"components", components},
    };
}
}  // namespace

void AddStateDumpSection(const std::string& name, std::function<json()> fill) {
    Sections()[name] = std::move(fill);
}

void ClearStateDumpSections() { Sections().clear(); }

json MakeStateDump(eng::Engine& engine) {
    json objects = json::array();
    for (const auto& o : engine.world.objects()) {
        // Objects marked for destruction can still be in the world's list, so they are left out
        // here.
        if (!o->destroyPending()) objects.push_back(ObjectJson(*o));
    }
    json dump = {
        {"scene", engine.world.activeSceneName()},
        {"sceneIndex", engine.world.activeSceneIndex()},
        {"frame", engine.time.frameCount},
        {"time", Round(engine.time.time)},
        {"unscaledTime", Round(engine.time.unscaledTime)},
        {"timeScale", Round(engine.time.timeScale)},
        {"physics", engine.physics->simulationMode() == eng::SimulationMode::Automatic
                        ? "automatic"
                        : "script"},
        {"objects", objects},
    };
    // Sections run last and in name order. One named like a built-in key, such as "objects",
    // replaces that key's value.
    for (auto& [name, fill] : Sections()) dump[name] = fill();
    return dump;
}

bool WriteStateDump(eng::Engine& engine, const std::string& path, std::string* error) {
    // The path is checked before the dump is built, so a refused path runs no section.
    if (std::string problem = eng::OutputFileProblem(path); !problem.empty()) {
        if (error) *error = "not written over " + path + ": " + problem;
        return false;
    }
    return eng::WriteFileAtomic(path, MakeStateDump(engine).dump(1) + "\n", error);
}

}  // namespace app
