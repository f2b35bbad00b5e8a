#pragma once
// The game as `tirachinas --headless` runs it, for the fuzz targets that hand it outside values:
// a data folder of its own, a start at a level, a script played for a few seconds, and the
// checks that every value the game then holds is one it can live with.

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzCheck.h"
#include "app/App.h"
#include "app/GameScriptEvents.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"
#include "progress/SaveFileFormat.h"

class GamePlay {
public:
    explicit GamePlay(std::string assets) : m_assets(std::move(assets)) {
        namespace fs = std::filesystem;
        m_data =
            (fs::temp_directory_path() / ("tirachinas-fuzz-data-" + std::to_string(::getpid())))
                .string();
    }
    ~GamePlay() {
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
    }
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // A script that shoots with bar buttons 1 to `buttons`, `spacing` seconds apart from 3.2 s
    // (once the level is in play), each shot followed by a tap on the character in flight.
    static std::string ShotsWithEachButton(int buttons, double spacing, double tapAfter) {
        nlohmann::json events = nlohmann::json::array();
        for (int button = 1; button <= buttons; ++button) {
            const double at = 3.2 + spacing * (button - 1);
            events.push_back({{"at", at},
                              {"type", "shoot"},
                              {"character", button},
                              {"pull", {-2.9, -0.7 + 0.3 * button}},
                              {"hold", 0.2}});
            events.push_back({{"at", at + tapAfter}, {"type", "tap_character"}});
        }
        return events.dump();
    }

    const std::string& dataFolder() const { return m_data; }
    // A fresh, empty data folder for the next run.
    void ClearData() const {
        std::error_code ec;
        std::filesystem::remove_all(m_data, ec);
        std::filesystem::create_directories(m_data, ec);
    }

    // Starts level `level`, plays `script` (when it reads) for `seconds` of 1/20 s frames, and
    // checks what the game holds on the way and at the end.
    void Play(int level, const std::string& script, double seconds) const {
        app::Options o = app::Options::Headless(level, m_data, 3);
        LevelManager::coins = 0;
        auto engine = app::MakeEngine(o, m_assets);
        std::string error;
        FUZZ_CHECK(app::LoadFirstScene(*engine, o, &error), "a shipped level starts");
        CheckProgress();
        app::ScriptPlayer player(*engine);
        app::RegisterGameScriptEvents(player);
        // Events that write files are read as the game reads them but do nothing here.
        auto noFile = [](const nlohmann::json& d) {
            return d.contains("file") && d["file"].is_string() &&
                           !d["file"].get<std::string>().empty()
                       ? std::string()
                       : std::string("needs \"file\"");
        };
        player.RegisterKind("dump", {noFile, [](const app::ScriptEvent&, app::ScriptPlayer&) {}});
        player.RegisterKind("screenshot",
                            {noFile, [](const app::ScriptEvent&, app::ScriptPlayer&) {}});
        const bool scripted = player.Load(script, "fuzz.json", &error);
        FUZZ_CHECK(scripted || error.starts_with("fuzz.json: "), "a refused script is named");
        for (double t = 0; t < seconds; t += kFrame) {
            if (scripted) player.Update(engine->time.unscaledTime);
            engine->Frame(static_cast<float>(kFrame));
            if (engine->quitRequested() || player.quitRequested()) break;
        }
        CheckWorld(*engine);
        CheckProgress();
        app::StoreBeforeLeaving(*engine);
        CheckSaved();
    }

private:
    static constexpr double kFrame = 1.0 / 20.0;

    // The progress the game holds is always one the save file can hold.
    static void CheckProgress() {
        FUZZ_CHECK(Ads::instance, "the progress store exists");
        DatosAGuardar d;
        d.coins = LevelManager::coins;
        d.nivelMejoraPotencia = Ads::instance->nivelMejoraPotencia;
        d.nivelMejoraLaser = Ads::instance->nivelMejoraLaser;
        d.nivelPersonaje1 = Ads::instance->nivelPersonaje[0];
        d.nivelPersonaje2 = Ads::instance->nivelPersonaje[1];
        d.nivelPersonaje3 = Ads::instance->nivelPersonaje[2];
        d.nivelPersonaje4 = Ads::instance->nivelPersonaje[3];
        d.nivelPersonaje5 = Ads::instance->nivelPersonaje[4];
        d.potenciaMejora = Ads::instance->potenciaHondaMaxima;
        d.potenciaMassPersonaje = Ads::instance->potenciaMassPersonaje;
        FUZZ_CHECK(SaveFileFormat::Repair(d).empty(), "the progress values are in range");
    }

    static void CheckWorld(const eng::Engine& engine) {
        for (const auto& o : engine.world.objects()) {
            const eng::Vec3 p = o->transform().position();
            FUZZ_CHECK(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z),
                       "every object stands at a finite position");
        }
    }

    void CheckSaved() const {
        auto bytes = eng::ReadFile(m_data + "/12122222.yin");
        if (!bytes) return;
        auto d = SaveFileFormat::Decode(*bytes, nullptr);
        FUZZ_CHECK(d.has_value(), "the game writes whole records");
        FUZZ_CHECK(SaveFileFormat::Repair(*d).empty(), "the game saves values in range");
    }

    std::string m_assets;
    std::string m_data;
};
