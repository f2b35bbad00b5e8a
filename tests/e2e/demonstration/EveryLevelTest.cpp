// Every level's demonstration wins, in a window whose frames come at any pace: the window's
// pictures are fed wall times jittered at random between 1/144 and 1/30 s, on a phone's screen,
// for a player whose upgrades would change every shot. It plays to the bit as its replay does
// headless from the program's start, whatever the player did before asking for it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "Partida.h"
#include "app/AssetFolder.h"
#include "app/GameScriptEvents.h"
#include "app/Script.h"
#include "engine/core/Files.h"
#include "support/PoseHash.h"
#include "support/TestEngine.h"

namespace {

using demo_test::Partida;
using nlohmann::json;

std::vector<int> LevelsWithReplays() {
    std::set<int> found;
    const std::regex name("(\\d{3})\\.replay\\.json");
    for (const auto& e :
         std::filesystem::directory_iterator(app::FindAssetFolder().found + "/levels")) {
        std::smatch m;
        const std::string f = e.path().filename().string();
        if (std::regex_match(f, m, name)) found.insert(std::stoi(m[1]));
    }
    return {found.begin(), found.end()};
}

json Replay(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/levels/%03d.replay.json", level);
    return json::parse(*eng::ReadFile(app::FindAssetFolder().found + name));
}

class EveryLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, ItsDemonstrationWinsWhateverTheFramePace) {
    const int level = GetParam();
    testing_support::TempFolder data;
    demo_test::WritePlayersFiles(data.path());
    Partida p(level, data.path(), 11, {1688, 780});
    p.Seconds(4);
    p.Watch();
    ASSERT_TRUE(p.demonstrating());
    std::mt19937 random(static_cast<unsigned>(level));
    std::uniform_real_distribution<double> wall(1.0 / 144, 1.0 / 30);
    bool won = false;
    int pictures = 0;
    while (p.demonstrating() && !won) {
        p.Picture(wall(random));
        ++pictures;
        // Every frame it runs is as long as its replay's.
        ASSERT_FLOAT_EQ(p.engine->time.unscaledDeltaTime, 1.0f / 60.0f);
        won = p.Game()["result"] == "won" && p.Game()["enemiesLeft"] == 0;
    }
    EXPECT_TRUE(won) << "level " << level << " after " << pictures << " pictures";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(LevelsWithReplays()),
                         [](const testing::TestParamInfo<int>& p) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%03d", p.param);
                             return std::string(name);
                         });

// The replay as tools and tests prove it: a program started headless at the level with the
// replay's seed. The pose of every object when the level is won, and how long that took.
struct Proof {
    uint64_t pose = 0;
    double wonAfter = 0;
};

Proof Proven(int level) {
    testing_support::TempFolder data;
    Partida p(level, data.path(), Replay(level)["seed"].get<uint64_t>());
    app::ScriptPlayer script(*p.engine);
    app::RegisterGameScriptEvents(script);
    std::string error;
    EXPECT_TRUE(script.Load(Replay(level).dump(), "replay", &error)) << error;
    while (p.Game()["result"] != "won" && p.engine->time.unscaledTime < 120) {
        script.Update(p.engine->time.unscaledTime);
        p.engine->Frame(1.0f / 60.0f);
    }
    return {testing_support::PoseHash(p.engine->world), p.engine->time.unscaledTime};
}

// Before asking for it the player bought upgrades, shot at the level and pressed restart, and
// pokes at the screen while it plays: none of it moves one object of the demonstration.
TEST(Demonstration, PlaysToTheBitAsItsReplayWhateverCameBefore) {
    for (int level : {4, 47}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const Proof proof = Proven(level);
        testing_support::TempFolder data;
        demo_test::WritePlayersFiles(data.path());
        Partida p(level, data.path(), 99, {2340, 1080});
        app::ScriptPlayer script(*p.engine);
        app::RegisterGameScriptEvents(script);
        const json before = {{{"at", 6.5}, {"type", "shoot"}, {"character", 1},
                              {"pull", {-3, -0.5}}, {"hold", 0.4}},
                             {{"at", 11}, {"type", "tap"}, {"target", "BotonPausa"}},
                             {{"at", 11.5}, {"type", "tap"}, {"target", "BotonPausaReiniciar"}}};
        std::string error;
        ASSERT_TRUE(script.Load(before.dump(), "before", &error)) << error;
        while (p.engine->time.unscaledTime < 16) app::PlayFrame(*p.engine, &script, *p.demo, 1 / 60.f);
        p.Watch();
        const double start = p.engine->time.unscaledTime - 1.0 / 60.0;
        eng::Input& finger = p.demo->EntradaDelJugador();
        int frame = 0;
        while (p.demonstrating() && p.Game()["result"] != "won") {
            // The pouch, the bar and the middle of the screen, pressed, dragged and let go.
            if (++frame % 40 == 0) finger.MouseDown({150.0f + static_cast<float>(frame % 7) * 40, 500});
            if (frame % 40 == 10) finger.MouseMove({60, 300});
            if (frame % 40 == 20) finger.MouseUp({60, 300});
            p.Frame();
        }
        EXPECT_EQ(p.Game()["result"], "won");
        EXPECT_EQ(testing_support::PoseHash(p.engine->world), proof.pose);
        EXPECT_NEAR(p.engine->time.unscaledTime - start, proof.wonAfter, 1e-6);
    }
}

}  // namespace
