// A soak run: the whole game, headless, played by seeded random but valid input for a set span
// of game time: shots with random pulls, ability taps, presses on whatever buttons are on screen
// (pause, resume, restart, next level, the level-end buttons, the menu and its maps, levels and
// shop), stray taps and drags, and now and then the game closed and opened again, at the menu or
// at a random level. It must not crash, must keep changing state, and must leave a save file
// and a settings store that read back whole.
//
// The short run is a test; a long one is the same test with
//   TIRACHINAS_SOAK_SECONDS=<game seconds> TIRACHINAS_SOAK_SEED=<n> test_robust --gtest_filter='Soak*'
// (docs/performance.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "app/TapTarget.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "progress/SaveFileFormat.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace robust_test {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// No change of what the player sees for this long, with input all along, is a stuck game.
constexpr double kStuckSeconds = 40;

double EnvNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtod(v, nullptr) : fallback;
}

struct Tally {
    int shots = 0, abilityTaps = 0, buttons = 0, strayTaps = 0, drags = 0, launches = 0;
    int levelsOpened = 0, frames = 0, stateChanges = 0, scriptErrors = 0;
    double longestStill = 0;
    std::set<int> levelsPlayed;
    int menuFrames = 0, gameFrames = 0;
    std::set<int> coinBalances;  // every balance seen; a change is earned or spent, and saved
};

class Soak {
public:
    Soak(uint64_t seed, int levels) : m_random(seed), m_levels(levels) {}

    // Plays for `seconds` of game time (frame time, pauses included); a failure message or empty.
    std::string Play(double seconds) {
        Launch(0);
        double nextAction = 1.0, lastChange = 0, played = 0;
        std::string seen;
        while (played < seconds) {
            if (m_engine->quitRequested() || m_script->quitRequested()) {
                Note("the game quit");
                Launch(RandomLevelOrMenu());
                nextAction = 1.0;
            }
            if (m_engine->time.unscaledTime >= nextAction && m_script->finished()) {
                const double wait = Act();  // may open a new game, with its own clock
                nextAction = m_engine->time.unscaledTime + wait;
            }
            const double now = m_engine->time.unscaledTime;
            m_script->Update(now);
            m_engine->Frame(static_cast<float>(kFrame));
            played += kFrame;
            ++tally.frames;
            const bool inGame = m_engine->world.activeSceneName() == "Juego";
            ++(inGame ? tally.gameFrames : tally.menuFrames);
            if (inGame && CanvasGameManager::gm) tally.levelsPlayed.insert(LevelShown());
            tally.coinBalances.insert(LevelManager::coins);
            if (tally.frames % 30 == 0) {
                std::string state = Signature();
                if (state != seen) {
                    seen = state;
                    lastChange = played;
                    ++tally.stateChanges;
                }
                tally.longestStill = std::max(tally.longestStill, played - lastChange);
                if (played - lastChange > kStuckSeconds)
                    return "stuck for 40 s at " + state + "\nlast actions:" + RecentActions() +
                           "\nbuttons:" + ButtonReport();
            }
        }
        m_script.reset();
        m_engine.reset();  // the settings are written as the game closes
        return {};
    }

    const testing_support::TempFolder& folder() const { return m_folder; }
    Tally tally;

private:
    int RandomLevelOrMenu() {
        return Chance(0.5) ? 0 : std::uniform_int_distribution<int>(1, m_levels)(m_random);
    }
    void Note(const std::string& what) {
        char at[32];
        std::snprintf(at, sizeof at, "\n  %.2f ", m_engine->time.unscaledTime);
        m_recent.push_back(at + what);
        // A crash under the sanitizers prints no message of ours: trace every action as it goes.
        if (m_trace) std::fprintf(stderr, "soak:%s\n", m_recent.back().c_str() + 1);
        if (m_recent.size() > 60) m_recent.erase(m_recent.begin());
    }
    std::string RecentActions() const {
        std::string s;
        for (const auto& r : m_recent) s += r;
        return s;
    }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_random); }

    // Closes the running game, if any, and opens it again on the same data folder.
    void Launch(int level) {
        if (m_script) tally.scriptErrors += static_cast<int>(m_script->runErrors().size());
        m_script.reset();
        m_engine.reset();
        const app::Options o = app::Options::Headless(level, m_folder.File("data"), m_random());
        m_engine = app::MakeEngine(o, app::FindAssetFolder().found);
        std::string error;
        if (!app::LoadFirstScene(*m_engine, o, &error)) throw std::runtime_error(error);
        m_script = std::make_unique<app::ScriptPlayer>(*m_engine);
        app::RegisterGameScriptEvents(*m_script);
        if (level > 0) ++tally.levelsOpened;
        Note("opened at level " + std::to_string(level));
    }

    int LevelShown() const { return app::GameStateJson(*m_engine)["level"].get<int>(); }

    bool Playing() const {
        return CanvasGameManager::gm && m_engine->world.activeSceneName() == "Juego" &&
               app::MatchResult(*CanvasGameManager::gm, *m_engine) == "playing";
    }

    // What the player sees, coarsely: the scene, the match and the screen's buttons.
    std::string Signature() const {
        std::string s = m_engine->world.activeSceneName();
        if (m_engine->world.activeSceneName() == "Juego" && CanvasGameManager::gm)
            s += app::GameStateJson(*m_engine).dump();
        for (eng::Button* b : VisibleButtons()) s += "|" + b->gameObject().name;
        return s;
    }

    // Every active button and whether it could be pressed, for the message of a stuck run.
    std::string ButtonReport() const {
        std::string s;
        for (const auto& obj : m_engine->world.objects()) {
            if (obj->name == "PantallaVideo" && obj->activeInHierarchy()) s += "\n  (video cover shown)";
            auto* b = obj->GetComponent<eng::Button>();
            if (!b || !obj->activeInHierarchy()) continue;
            auto at = m_engine->ui->ScreenCenterOf(*obj);
            char line[160];
            std::snprintf(line, sizeof line, "\n  %s enabled %d interactable %d at %s", obj->name.c_str(),
                          b->enabled(), b->interactable(),
                          at ? (std::to_string(at->x) + "," + std::to_string(at->y)).c_str() : "none");
            s += line;
        }
        return s;
    }

    // The buttons a player could press now: shown, on screen, not covered, interactable.
    std::vector<eng::Button*> VisibleButtons() const {
        std::vector<eng::Button*> out;
        for (const auto& obj : m_engine->world.objects()) {
            auto* b = obj->GetComponent<eng::Button>();
            if (!b || !b->enabled() || !obj->activeInHierarchy()) continue;
            if (app::TapPoint(*m_engine, *obj, nullptr)) out.push_back(b);
        }
        return out;
    }

    void Run(const json& event) {
        std::string error;
        Note(event.dump());
        if (!m_script->Load(json::array({event}).dump(), "soak", &error))
            throw std::runtime_error(error);
    }

    // One random action now; returns the seconds until the next.
    double Act() {
        const double now = m_engine->time.unscaledTime;
        const double roll = Uniform(0, 1);
        if (Playing() && roll < 0.45) {
            const double angle = Uniform(-0.9, 0.9) + 3.14159265, length = Uniform(1.2, 3.2);
            const double hold = Uniform(0.1, 0.8);
            json shot = {{"at", now}, {"type", "shoot"},
                         {"pull", {length * std::cos(angle), length * std::sin(angle)}}, {"hold", hold}};
            // The slingshot is loaded from the bar, most often with a character on show.
            std::vector<int> bar;
            for (eng::Button* b : VisibleButtons()) {
                const std::string& name = b->gameObject().name;
                if (name.size() == 15 && name.rfind("BotonPersonaje", 0) == 0) bar.push_back(name[14] - '0');
            }
            if (!bar.empty() && Chance(0.8))
                shot["character"] = bar[std::uniform_int_distribution<size_t>(0, bar.size() - 1)(m_random)];
            Run(shot);
            ++tally.shots;
            return hold + Uniform(0.3, 2.5);
        }
        if (Playing() && roll < 0.55 && CanvasGameManager::gm->spawn > 0) {
            Run({{"at", now}, {"type", "tap_character"}});
            ++tally.abilityTaps;
            return Uniform(0.2, 2);
        }
        if (roll < 0.85) {
            auto buttons = VisibleButtons();
            if (!buttons.empty()) {
                eng::Button* b = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(m_random)];
                eng::Vec2 at = *m_engine->ui->ScreenCenterOf(b->gameObject());
                Note("press " + b->gameObject().name);
                m_engine->input.MouseDown(at);
                m_engine->input.MouseUp(at);
                ++tally.buttons;
                return Uniform(0.2, 3);
            }
        }
        if (roll < 0.97) {
            const eng::Vec2 screen = m_engine->renderer->screenSize();
            json from = {Uniform(0, screen.x), Uniform(0, screen.y)};
            if (Chance(0.5)) {
                Run({{"at", now}, {"type", "pointer_down"}, {"screen", from}});
                m_script->Update(now);
                Run({{"at", now}, {"type", "pointer_up"}, {"screen", from}});
                ++tally.strayTaps;
            } else {
                json to = {Uniform(0, screen.x), Uniform(0, screen.y)};
                Run({{"at", now}, {"type", "drag"}, {"from", {{"screen", from}}},
                     {"to", {{"screen", to}}}, {"duration", Uniform(0.05, 0.6)}});
                ++tally.drags;
            }
            return Uniform(0.2, 1.5);
        }
        ++tally.launches;
        const int level = RandomLevelOrMenu();
        Note("relaunch at level " + std::to_string(level));
        Launch(level);
        return Uniform(0.5, 2);
    }

    std::mt19937_64 m_random;
    int m_levels;
    testing_support::TempFolder m_folder;
    std::unique_ptr<eng::Engine> m_engine;
    std::unique_ptr<app::ScriptPlayer> m_script;
    std::vector<std::string> m_recent;
    bool m_trace = EnvNumber("TIRACHINAS_SOAK_TRACE", 0) != 0;
};

int LevelCount() {
    const std::string assets = app::FindAssetFolder().found;
    int n = 0;
    while (true) {
        char name[32];
        std::snprintf(name, sizeof name, "/levels/%03d.json", n + 1);
        if (!eng::ReadFile(assets + name)) return n;
        ++n;
    }
}

TEST(Soak, RandomPlayAcrossLevelsNeverCrashesSticksOrDamagesTheFiles) {
    const double seconds = EnvNumber("TIRACHINAS_SOAK_SECONDS", 60);
    const auto seed = static_cast<uint64_t>(EnvNumber("TIRACHINAS_SOAK_SEED", 1));
    const int levels = LevelCount();
    ASSERT_GT(levels, 0);
    Soak soak(seed, levels);
    std::string failure = soak.Play(seconds);
    const Tally& t = soak.tally;
    std::printf("soak seed %llu, %.0f s of game time in %d frames: %d shots, %d ability taps, "
                "%d button presses, %d stray taps, %d drags, %d relaunches, %d levels opened, "
                "%d state changes, longest still %.1f s, %d script events that found no target; "
                "%d frames in the menu, %d in play, %zu distinct levels played, %zu coin balances\n",
                static_cast<unsigned long long>(seed), seconds, t.frames, t.shots, t.abilityTaps,
                t.buttons, t.strayTaps, t.drags, t.launches, t.levelsOpened, t.stateChanges,
                t.longestStill, t.scriptErrors, t.menuFrames, t.gameFrames, t.levelsPlayed.size(), t.coinBalances.size());
    ASSERT_EQ(failure, "");
    EXPECT_GT(t.shots + t.buttons, 0);

    // Coins are won at a level's end, earned by a video or spent in the shop, and each of
    // those saves; a run that did none of them may have no save file.
    auto save = eng::ReadFile(soak.folder().File("data/12122222.yin"));
    if (t.coinBalances.size() > 1) {
        ASSERT_TRUE(save) << "coins changed but nothing was saved";
    }
    std::string why;
    if (save) {
        EXPECT_TRUE(SaveFileFormat::Decode(*save, &why).has_value()) << why;
    }
    // A store nothing was ever written to has no file, and reads as empty.
    if (auto settingsText = eng::ReadFile(soak.folder().File("data/settings.json"))) {
        eng::Settings settings;
        EXPECT_TRUE(settings.Parse(*settingsText, &why)) << why;
    }
}

}  // namespace
}  // namespace robust_test
