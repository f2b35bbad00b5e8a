#pragma once
// The real game scene with the shipped content, headless, opened at a level as `--level N`
// opens it, with taps on its UI as a finger would make them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "match/CanvasGameManager.h"

class GameSceneFixture : public ::testing::Test {
protected:
    // `antes` runs on the new engine before the scene is built (stored settings, say).
    void Open(int level, uint64_t seed = 0x7A1C0FFEEULL,
              const std::function<void(eng::Engine&)>& antes = {}) {
        eng::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        o.assetFolder = std::string(TIRACHINAS_SOURCE_DIR) + "/assets";
        engine = std::make_unique<eng::Engine>(o);
        if (antes) antes(*engine);
        app::Options options;
        options.level = level;
        app::RegisterScenes(*engine, options);
        std::string error;
        ASSERT_TRUE(app::LoadFirstScene(*engine, options, &error)) << error;
        gm = CanvasGameManager::gm;
        ASSERT_NE(gm, nullptr);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* o = engine->world.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // A press and a release at the centre of a UI element, a frame each.
    void Tap(const std::string& name) {
        auto at = engine->ui->ScreenCenterOf(Object(name));
        ASSERT_TRUE(at.has_value()) << name << " is not on screen";
        engine->input.MouseDown(*at);
        Frames(1);
        engine->input.MouseUp(*at);
        Frames(1);
    }

    std::unique_ptr<eng::Engine> engine;
    CanvasGameManager* gm = nullptr;
};
