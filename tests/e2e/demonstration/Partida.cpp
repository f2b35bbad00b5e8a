/*
 * Runs the game headless for tests of the demonstration, and fills or reads back the data folder
 * such a run uses. The constructor sets up engine, screen, demonstration and first scene in that
 * order. After that, game time passes through app::PlayFrame, given the same engine, script and
 * demonstration: Frame steps by 1/60 s, while Picture takes the count and length of its frames
 * from app::FramesForPicture. Taps enter through the demonstration's own player input.
 */
#include "Partida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/Scenes.h"
#include "app/StateDump.h"
#include "app/TapTarget.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Storage.h"
#include "engine/render/Renderer.h"
#include "menu/LevelManager.h"
#include "progress/DatosAGuardar.h"
#include "progress/SaveFileFormat.h"

namespace demo_test {

namespace fs = std::filesystem;

// A failed ASSERT here leaves only this function: the calling test is marked failed but runs on.
void WritePlayersFiles(const std::string& folder) {
    DatosAGuardar d;
    d.coins = 321;
    d.nivelMejoraPotencia = 3;
    d.nivelMejoraLaser = 3;
    d.nivelPersonaje1 = d.nivelPersonaje2 = d.nivelPersonaje3 = d.nivelPersonaje4 =
        d.nivelPersonaje5 = 3;
    // These match level 3 of the power upgrade: the shop test reads the same 26 and 1.7 after both
    // purchases.
    d.potenciaMejora = 26;
    d.potenciaMassPersonaje = 1.7f;
    std::string error;
    ASSERT_TRUE(eng::WriteFileAtomic(folder + "/12122222.yin", SaveFileFormat::Encode(d), &error))
        << error;
    eng::Settings settings;
    settings.Open(folder + "/settings.json");
    settings.SetFloat("Musica", 0.25f);
    settings.SetFloat("Sonidos", 0.5f);
    settings.SetInt("Niveles2", 1);
    // 40500 lies in the two-star band, 40000 to 49999.
    settings.SetInt("Niveles1scorestart", 40500);
    ASSERT_TRUE(settings.Flush());
}

std::map<std::string, std::string> FilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        // The lock a running copy holds on the folder is no stored file.
        if (!e.is_regular_file() || e.path().filename() == eng::Storage::kLockName) continue;
        // Binary mode keeps the bytes as stored, with no newline translation, so two maps can be
        // compared exactly.
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // Keys are relative to the folder, so copies in different folders give equal maps. An
        // empty file sets the stream's fail bit but still yields an empty string.
        files[fs::relative(e.path(), folder).string()] = bytes.str();
    }
    return files;
}

Partida::Partida(int level, const std::string& dataFolder, uint64_t seed, eng::Vec2 size,
                 const std::string& assetFolder) {
    app::Options o = app::Options::Headless(level, dataFolder, seed);
    o.width = static_cast<int>(size.x);
    o.height = static_cast<int>(size.y);
    // The coins are static and outlive a run; without this, one test's balance would carry into
    // the next.
    LevelManager::coins = 0;
    engine = app::MakeEngine(o, assetFolder.empty() ? app::FindAssetFolder().found : assetFolder);
    engine->renderer->OpenOffscreen(o.width, o.height);
    demo = std::make_unique<app::Demostracion>(*engine);
    std::string error;
    // EXPECT, because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(app::LoadFirstScene(*engine, o, &error)) << error;
}

Partida::~Partida() {
    // Script and demonstration were built on *engine, so they go before it.
    script.reset();
    demo.reset();
    engine.reset();
}

// Until Play is called the script is null, and PlayFrame is handed that null pointer.
void Partida::Frame() { app::PlayFrame(*engine, script.get(), *demo, 1.0f / 60.0f); }

void Partida::Play(nlohmann::json events) {
    // An event at 2 s, given when the clock stands at 5 s, is moved to 7 s. The list is taken by
    // value, so the caller's stays as it was.
    for (auto& e : events) e["at"] = e["at"].get<double>() + engine->time.unscaledTime;
    // A second call replaces the script, and what the earlier one had left to play is dropped.
    script = std::make_unique<app::ScriptPlayer>(*engine);
    app::RegisterGameScriptEvents(*script);
    std::string error;
    EXPECT_TRUE(script->Load(events.dump(), "script", &error)) << error;
}

void Partida::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void Partida::Seconds(double seconds) {
    // The small margin absorbs the rounding of summed frame times, which could otherwise cost one
    // frame too many.
    const double end = engine->time.unscaledTime + seconds - 1e-9;
    while (engine->time.unscaledTime < end) Frame();
}

bool Partida::Until(const std::function<bool()>& done, double seconds) {
    const double end = engine->time.unscaledTime + seconds;
    // The condition is tested before the first frame and again after the last, so one that already
    // holds returns true without playing anything.
    while (!done()) {
        if (engine->time.unscaledTime > end) return false;
        Frame();
    }
    return true;
}

int Partida::Picture(double wallSeconds) {
    const app::FrameTimes frames =
        app::FramesForPicture(frameClock, wallSeconds, false, *demo, 1.0 / 60.0);
    for (int i = 0; i < frames.count; ++i) {
        app::PlayFrame(*engine, script.get(), *demo, frames.seconds);
    }
    return frames.count;
}

void Partida::Tap(const std::string& name) {
    eng::GameObject* target = engine->world.Find(name);
    ASSERT_NE(target, nullptr) << name;
    std::string why;
    const std::optional<eng::Vec2> at = app::TapPoint(*engine, *target, &why);
    ASSERT_TRUE(at) << why;
    // The press goes to the player's input, not to engine->input, which is what lets the
    // demonstration treat it as the player's.
    demo->EntradaDelJugador().MouseDown(*at);
    demo->EntradaDelJugador().MouseUp(*at);
    Frames(2);
}

void Partida::Watch() {
    Tap("BotonPausa");
    Tap("BotonMiraComo");
    Frame();
}

nlohmann::json Partida::Game() const { return app::GameStateJson(*engine); }

nlohmann::json Partida::Dump() const {
    nlohmann::json d = app::MakeStateDump(*engine);
    d["game"] = Game();
    // Only these top-level keys go; the "game" object stays whole.
    for (const char* clock : {"frame", "time", "unscaledTime"}) d.erase(clock);
    return d;
}

}  // namespace demo_test
