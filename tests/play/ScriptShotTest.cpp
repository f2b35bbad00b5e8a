// Shots and taps played by script on the real game scene, as `--script` plays them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "play/Honda.h"

namespace {

class ScriptShot : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions o;
        o.headless = true;
        o.assetFolder = std::string(TIRACHINAS_SOURCE_DIR) + "/assets";
        engine = std::make_unique<eng::Engine>(o);
        app::Options options;
        options.level = 1;
        app::RegisterScenes(*engine, options);
        std::string error;
        ASSERT_TRUE(app::LoadFirstScene(*engine, options, &error)) << error;
        script = std::make_unique<app::ScriptPlayer>(*engine);
        app::RegisterGameScriptEvents(*script);
    }
    void Load(const std::string& text) {
        std::string error;
        ASSERT_TRUE(script->Load(text, "s.json", &error)) << error;
    }
    // Runs until `seconds` of unscaled time, the script's events before each frame.
    void RunUntil(double seconds) {
        while (engine->time.unscaledTime < seconds - 1e-9) {
            script->Update(engine->time.unscaledTime);
            engine->Frame(1.0f / 60.0f);
        }
    }
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<app::ScriptPlayer> script;
};

TEST_F(ScriptShot, AShotPicksTheCharacterPullsAndReleases) {
    // The level opens and hands over control after 3.5 s.
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [-2.4, -0.6], "hold": 0.5}])");
    RunUntil(5.5);
    CanvasGameManager* gm = CanvasGameManager::gm;
    const int antes = gm->spawnTotal;
    ASSERT_EQ(gm->spawn, antes);
    EXPECT_TRUE(Honda::honda->isPickable);
    RunUntil(5.62);
    // The pull is measured where the finger was, and the speed follows from it.
    eng::Vec2 tirado = Honda::honda->transform().position().xy() - Honda::honda->anchorPos;
    EXPECT_NEAR(tirado.x, -2.4f, 0.02f);
    EXPECT_NEAR(tirado.y, -0.6f, 0.02f);
    RunUntil(5.75);
    EXPECT_EQ(gm->spawn, antes - 1);
    Ball* pelota = gm->pelotas[static_cast<size_t>(gm->spawn)];
    EXPECT_EQ(pelota->transform().parent(), nullptr);
    EXPECT_GT(pelota->rb->velocity().x, 10);
    EXPECT_TRUE(script->runErrors().empty());
}

// In the real scene the character sits on its seat, a little off the pouch's origin: it flies the
// dots' path shifted by that offset.
TEST_F(ScriptShot, TheCharacterFliesAlongTheDotsOfTheRealScene) {
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [-2.8, -0.5], "hold": 0.4}])");
    CanvasGameManager* gm = CanvasGameManager::gm;
    Honda* honda = Honda::honda;
    std::vector<eng::Vec2> puntos;
    eng::Vec2 asiento{};
    Ball* pelota = nullptr;
    while (engine->time.unscaledTime < 7) {
        script->Update(engine->time.unscaledTime);
        if (gm->spawn == gm->spawnTotal && honda->dots.size() > 1 && honda->dots[1]->activeSelf()) {
            puntos.clear();
            for (size_t i = 1; i < honda->dots.size(); ++i)
                puntos.push_back(honda->dots[i]->transform().position().xy());
            pelota = gm->pelotas[static_cast<size_t>(gm->spawn - 1)];
            asiento = pelota->transform().position().xy() - honda->transform().position().xy();
        }
        engine->Frame(0.02f);
        if (gm->spawn < gm->spawnTotal) break;  // launched: this frame held the first step
    }
    ASSERT_NE(pelota, nullptr);
    ASSERT_LT(gm->spawn, gm->spawnTotal);
    ASSERT_EQ(puntos.size(), honda->dots.size() - 1);
    for (size_t i = 0; i < puntos.size(); ++i) {
        for (int k = 0; k < (i == 0 ? 4 : 5); ++k) engine->Frame(0.02f);
        eng::Vec2 esperado = puntos[i] + asiento;
        EXPECT_NEAR(pelota->transform().position().x, esperado.x, 0.02f) << "dot " << i + 1;
        EXPECT_NEAR(pelota->transform().position().y, esperado.y, 0.1f) << "dot " << i + 1;
    }
}

TEST_F(ScriptShot, ATapOnTheFlyingCharacterFiresItsAbility) {
    Load(R"([{"at": 5, "type": "shoot", "character": 1, "pull": [-2.4, -0.6], "hold": 0.3},
             {"at": 5.75, "type": "tap_character"}])");
    RunUntil(5.74);
    Ball* pelota =
        CanvasGameManager::gm->pelotas[static_cast<size_t>(CanvasGameManager::gm->spawn)];
    ASSERT_TRUE(pelota->activableHabilidad);
    RunUntil(5.78);
    EXPECT_FALSE(pelota->activableHabilidad);
    EXPECT_LT(engine->time.timeScale, 1);  // the bee's slow motion
    EXPECT_TRUE(script->runErrors().empty());
}

TEST_F(ScriptShot, EventsThatFindNothingToActOnAreReported) {
    Load(R"([{"at": 0.1, "type": "tap_character"},
             {"at": 0.2, "type": "shoot", "character": 6, "pull": [-2, 0], "hold": 0.2}])");
    RunUntil(0.5);
    ASSERT_EQ(script->runErrors().size(), 2u);
    EXPECT_NE(script->runErrors()[0].find("no character has been launched"), std::string::npos);
    EXPECT_NE(script->runErrors()[1].find("bar button 6"), std::string::npos);
}

TEST(ScriptShotFormat, BadFieldsAreRefusedNamingTheEvent) {
    eng::EngineOptions o;
    o.headless = true;
    eng::Engine engine(o);
    app::ScriptPlayer player(engine);
    app::RegisterGameScriptEvents(player);
    struct Caso {
        const char* texto;
        const char* parte;
    };
    for (Caso c :
         {Caso{R"([{"at":0,"type":"shoot","hold":1}])", "\"pull\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1],"hold":1}])", "\"pull\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2]}])", "\"hold\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":-1}])", "\"hold\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":7}])", "\"character\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":1.5}])",
               "\"character\""},
          // Values that make no sense: a pull whose screen point is not finite, a button number
          // that wraps round to button 1.
          Caso{R"([{"at":0,"type":"shoot","pull":[1e300,0],"hold":1}])", "each from -100 to 100"},
          Caso{R"([{"at":0,"type":"shoot","pull":[0,-100.5],"hold":1}])", "\"pull\""},
          Caso{R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":4294967297}])",
               "\"character\" out of range"},
          Caso{
              R"([{"at":0,"type":"shoot","pull":[1,2],"hold":1,"character":18446744073709551615}])",
              "\"character\" out of range"}}) {
        std::string error;
        EXPECT_FALSE(player.Load(c.texto, "s.json", &error)) << c.texto;
        EXPECT_NE(error.find(c.parte), std::string::npos) << error;
        EXPECT_NE(error.find("event 0 (shoot)"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(player.Load(R"([{"at":0,"type":"shoot","pull":[-100,100],"hold":0.4,"character":6},
                                {"at":0,"type":"shoot","pull":[-2,0.5],"hold":0.4},
                                {"at":1,"type":"tap_character"}])",
                            "s.json", &error))
        << error;
}

}  // namespace
