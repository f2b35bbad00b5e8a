// Every level's replay, played by the browser's build of the game (WebAssembly, here run by
// node on the real files), must win as it won on the desktop, with the same score: the
// demonstrations the page shows are these replays, and they win only if the physics gives the
// same bits in the browser as where the replays were proven.
//   node replay_check.js ASSET_FOLDER [FIRST LAST]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"

namespace {

// The loss watcher ends a level 12 s after the last launch; a structure may fall a little later.
constexpr double kAfterLastEvent = 14;

// Empty when the replay wins with its recorded score; otherwise what happened.
std::string Check(const std::string& assets, int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/levels/%03d.replay.json", level);
    const auto text = eng::ReadFile(assets + name);
    if (!text) return "no replay";
    const nlohmann::json replay = nlohmann::json::parse(*text, nullptr, false);
    app::Options o;
    o.headless = true;
    o.level = level;
    o.seed = replay.value("seed", uint64_t{0});
    o.seedGiven = true;
    auto engine = app::MakeEngine(o, assets);
    engine->renderer->OpenOffscreen(o.width, o.height);
    app::ScriptPlayer script(*engine);
    app::RegisterGameScriptEvents(script);
    std::string error;
    if (!script.Load(*text, name, &error) || !app::LoadFirstScene(*engine, o, &error)) return error;
    double end = 0;
    for (const auto& e : replay["events"]) end = std::max(end, e["at"].get<double>());
    nlohmann::json game;
    while (engine->time.unscaledTime < end + kAfterLastEvent) {
        script.Update(engine->time.unscaledTime);
        engine->Frame(static_cast<float>(o.frameTime));
        game = app::GameStateJson(*engine);
        if (game["enemiesLeft"] == 0 && game["result"] != "playing") break;
    }
    if (game["enemiesLeft"] != 0) return "not won: " + game["result"].get<std::string>();
    if (replay.contains("score") && game["score"] != replay["score"]) {
        return "won with " + game["score"].dump() + " points, the desktop " + replay["score"].dump();
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: replay_check ASSET_FOLDER [FIRST LAST]\n");
        return 2;
    }
    const std::string assets = argv[1];
    const int first = argc > 3 ? std::atoi(argv[2]) : 1;
    const int last = argc > 3 ? std::atoi(argv[3]) : 999;
    int failed = 0;
    for (int level = first; level <= last; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "/levels/%03d.replay.json", level);
        if (!eng::FileExists(assets + name)) continue;
        const std::string fault = Check(assets, level);
        std::printf("%s level %d%s%s\n", fault.empty() ? "ok  " : "FAIL", level,
                    fault.empty() ? "" : ": ", fault.c_str());
        failed += !fault.empty();
    }
    return failed ? 1 : 0;
}
