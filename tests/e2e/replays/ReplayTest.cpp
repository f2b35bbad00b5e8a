// Every level's recorded solution, played headless from the level's start, must still win it: a
// change to physics, rules or content that breaks a level fails here. The replays are written
// by tools/solver (docs/levels.md); a level whose replay no longer wins is re-solved or
// redesigned, never dropped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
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
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "match/CanvasGameManager.h"
#include "support/PoseHash.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Off while the level set is being authored: a level with no replay is listed, not failed.
// Turned on once every level has its replay.
constexpr bool kEveryLevelNeedsAReplay = true;

// The loss watcher ends a level 12 s after the last launch; a structure may fall a little later.
constexpr double kAfterLastEvent = 14;

std::string LevelsFolder() { return app::FindAssetFolder().found + "/levels"; }

std::set<int> Numbered(const std::string& suffix) {
    std::set<int> found;
    const std::regex name("(\\d{3})" + std::regex_replace(suffix, std::regex("\\."), "\\."));
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(LevelsFolder(), ec)) {
        std::smatch m;
        const std::string f = e.path().filename().string();
        if (std::regex_match(f, m, name)) found.insert(std::stoi(m[1]));
    }
    return found;
}

std::vector<int> LevelsWithReplays() {
    std::set<int> r = Numbered(".replay.json");
    return {r.begin(), r.end()};
}

std::string ReplayFile(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/%03d.replay.json", level);
    return LevelsFolder() + name;
}

// What a replay left behind: the game's state and a hash of every object's pose.
struct Played {
    json game;
    uint64_t hash = 0;
    std::vector<std::string> errors;
    double endedAt = 0;
    std::vector<std::string> picturesReadAtLayOut, picturesReadInPlay;  // when drawn
};

// As `tirachinas --headless --level N --seed S --script NNN.replay.json`, frame by frame; `drawn`
// draws every frame as a window would (on a small target standing for the window's size), and
// lists the pictures read from their files once the level was laid out.
Played PlayReplay(int level, const json& replay, bool drawn = false) {
    Played out;
    testing_support::TempFolder data;
    const app::Options o = app::Options::Headless(level, data.path(), replay["seed"].get<uint64_t>());
    auto engine = app::MakeEngine(o, app::FindAssetFolder().found);
    eng::Bitmap frame;
    const auto draw = [&] {
        std::string error;
        if (drawn && !engine->renderer->ReadFrame(&frame, &error)) out.errors.push_back(error);
    };
    if (drawn) {
        engine->renderer->OpenOffscreen(320, 180);
        engine->renderer->SetLogicalSize({static_cast<float>(o.width), static_cast<float>(o.height)});
    } else {
        engine->renderer->OpenOffscreen(o.width, o.height);
    }
    draw();  // a window's drawing device is there before the first scene loads
    app::ScriptPlayer script(*engine);
    app::RegisterGameScriptEvents(script);
    std::string error;
    if (!script.Load(replay.dump(), ReplayFile(level), &error) ||
        !app::LoadFirstScene(*engine, o, &error)) {
        out.errors.push_back(error);
        return out;
    }
    const auto& read = engine->renderer->assets.decoded();
    const size_t readAtLayOut = read.size();
    double end = 0;
    for (const json& e : replay["events"]) end = std::max(end, e["at"].get<double>());
    end += kAfterLastEvent;
    while (engine->time.unscaledTime < end) {
        script.Update(engine->time.unscaledTime);
        engine->Frame(static_cast<float>(o.frameTime));
        draw();
        out.game = app::GameStateJson(*engine);
        if (out.game["enemiesLeft"] == 0 && out.game["result"] != "playing") break;
    }
    out.picturesReadAtLayOut.assign(read.begin(), read.begin() + static_cast<long>(readAtLayOut));
    out.picturesReadInPlay.assign(read.begin() + static_cast<long>(readAtLayOut), read.end());
    for (const auto& e : script.runErrors()) out.errors.push_back(e);
    out.endedAt = engine->time.unscaledTime;
    out.hash = testing_support::PoseHash(engine->world);
    return out;
}

json ReadReplay(int level) {
    std::ifstream in(ReplayFile(level));
    return json::parse(in, nullptr, false);
}

class ReplayTest : public testing::TestWithParam<int> {};

TEST_P(ReplayTest, WinsTheLevelFromItsStart) {
    const int level = GetParam();
    const json replay = ReadReplay(level);
    ASSERT_TRUE(replay.is_object() && replay.contains("events")) << ReplayFile(level);
    ASSERT_TRUE(replay.contains("seed")) << "a replay names the seed it was recorded with";
    Played played = PlayReplay(level, replay);
    for (const auto& e : played.errors) ADD_FAILURE() << e;
    const json& game = played.game;
    const std::string result = game.value("result", std::string());
    EXPECT_TRUE(result == "won" || result == "tally" || result == "result")
        << "level " << level << " ended " << result << " at " << played.endedAt << " s";
    EXPECT_EQ(game.value("enemiesLeft", -1), 0) << "level " << level;
    // Still a win, but no longer the one recorded: worth a look, not a failure.
    if (replay.contains("score") && game.value("score", 0) != replay["score"].get<int>()) {
        std::printf("level %d: won with %d points, the replay recorded %d\n", level,
                    game.value("score", 0), replay["score"].get<int>());
    }
}

// The same seed and the same script give the same game, to the bit, run after run.
TEST(ReplayDeterminism, TheSameSeedAndScriptGiveTheSameFinalState) {
    for (int level : {1, 25, 47, 84}) {
        const json replay = ReadReplay(level);
        ASSERT_TRUE(replay.is_object()) << ReplayFile(level);
        Played a = PlayReplay(level, replay);
        Played b = PlayReplay(level, replay);
        EXPECT_EQ(a.hash, b.hash) << "level " << level;
        EXPECT_EQ(a.game, b.game) << "level " << level;
        EXPECT_EQ(a.endedAt, b.endedAt) << "level " << level;
    }
}

// A window readies the pictures a level can show as the level is laid out, and only those: its
// replay played with every frame drawn reads no picture from its file. The levels hold every
// character, tanks, a tutorial and both maps between them; the first has no tank, no pig and
// one tutorial.
TEST(ReplayPictures, PlayingALevelReadsNoPictureItsLayOutDidNotReady) {
    for (int level : {1, 30, 68, 83}) {
        Played played = PlayReplay(level, ReadReplay(level), true);
        for (const auto& e : played.errors) ADD_FAILURE() << e;
        EXPECT_EQ(played.game.value("enemiesLeft", -1), 0) << "level " << level;
        const auto& layOut = played.picturesReadAtLayOut;
        if (level == 1) {
            for (const char* unseen : {"fx/explosion_tank_0", "fx/explosion_pig_0",
                                       "ui/tutorial_cerdo", "characters/cerdo_0"}) {
                EXPECT_EQ(std::count(layOut.begin(), layOut.end(), unseen), 0) << unseen;
            }
        }
        EXPECT_TRUE(played.picturesReadInPlay.empty())
            << "level " << level << " read in play: "
            << testing::PrintToString(played.picturesReadInPlay);
    }
}

// The next level is laid out in the same scene: its pictures are readied then, before its play.
TEST(ReplayPictures, TheNextLevelsPicturesAreReadiedAsItIsLaidOut) {
    testing_support::TempFolder data;
    const app::Options o = app::Options::Headless(29, data.path(), 1);  // level 30 has tanks, 29 none
    auto engine = app::MakeEngine(o, app::FindAssetFolder().found);
    engine->renderer->OpenOffscreen(320, 180);
    eng::Bitmap frame;
    std::string error;
    ASSERT_TRUE(engine->renderer->ReadFrame(&frame, &error)) << error;
    ASSERT_TRUE(app::LoadFirstScene(*engine, o, &error)) << error;
    engine->Frame(static_cast<float>(o.frameTime));
    const auto& read = engine->renderer->assets.decoded();
    const auto tankBlast = [&] {
        return std::count(read.begin(), read.end(), "fx/explosion_tank_0");
    };
    ASSERT_EQ(tankBlast(), 0);
    CanvasGameManager::gm->SiguienteNivel();
    EXPECT_EQ(tankBlast(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, ReplayTest, testing::ValuesIn(LevelsWithReplays()),
                         [](const testing::TestParamInfo<int>& p) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%03d", p.param);
                             return std::string(name);
                         });

TEST(ReplaySet, EveryLevelHasAReplay) {
    const std::set<int> levels = Numbered(".json");
    const std::set<int> replays = Numbered(".replay.json");
    ASSERT_FALSE(levels.empty()) << "no levels in " << LevelsFolder();
    std::string missing;
    for (int level : levels) {
        if (!replays.count(level)) missing += (missing.empty() ? "" : ", ") + std::to_string(level);
    }
    if (missing.empty()) return;
    if (kEveryLevelNeedsAReplay) {
        ADD_FAILURE() << "levels with no replay: " << missing;
    } else {
        std::printf("levels with no replay yet (run tools/solver): %s\n", missing.c_str());
    }
}

}  // namespace
