// The script reader: any text is read as a script or refused with a message, and a script it
// reads plays to its end without fault. The game's own events (shoot, tap_character) are read
// as the game reads them; here, with no game scene, they only report that nothing is there to
// shoot (fuzz_play plays them in the game). Events that write files are checked by the real
// reader but do nothing when played, so a fuzzed name never reaches the disk.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "app/GameScriptEvents.h"
#include "app/Script.h"
#include "engine/Engine.h"

namespace {
eng::Engine& SharedEngine() {
    static eng::Engine* engine = [] {
        eng::EngineOptions o;
        o.headless = true;
        return new eng::Engine(o);
    }();
    return *engine;
}

bool NamesAFile(const nlohmann::json& d) {
    return d.contains("file") && d["file"].is_string() && !d["file"].get<std::string>().empty();
}

void Play(eng::Engine& engine, const std::string& text) {
    app::ScriptPlayer player(engine);
    app::RegisterGameScriptEvents(player);
    auto noFile = [](const nlohmann::json& d) {
        return NamesAFile(d) ? std::string() : std::string("needs \"file\"");
    };
    player.RegisterKind("dump", {noFile, [](const app::ScriptEvent&, app::ScriptPlayer&) {}});
    player.RegisterKind("screenshot", {noFile, [](const app::ScriptEvent&, app::ScriptPlayer&) {}});
    std::string error;
    FUZZ_CHECK(player.Load(text, "fuzz.json", &error), "the file-writing stand-ins accept the same");
    const double times[] = {0, 0.25, 1, 30, 4000, 1e300};
    for (double now : times) {
        player.Update(now);
        engine.Frame(1.0f / 60.0f);
    }
    FUZZ_CHECK(player.finished(), "a played script ends");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::Engine& engine = SharedEngine();
    std::string error;
    bool loaded;
    {
        app::ScriptPlayer reader(engine);
        app::RegisterGameScriptEvents(reader);
        loaded = reader.Load(text, "fuzz.json", &error);
    }
    if (!loaded) {
        FUZZ_CHECK(error.starts_with("fuzz.json: "), "a refused script is named in its message");
        return 0;
    }
    Play(engine, text);
    // Leave no pointer held for the next input.
    engine.input.MouseUp({0, 0});
    engine.Frame(1.0f / 60.0f);
    return 0;
}
