#pragma once
// A headless engine with the shipped catalogue, and the single instances that pooled objects
// read when they are made (the match controller for the catalogue, the progress store for the
// character levels), held on inactive objects so that none of their own handlers run.

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"

inline eng::EngineOptions HeadlessOptions() {
    eng::EngineOptions o;
    o.headless = true;
    o.assetFolder = TIRACHINAS_ASSET_DIR;
    return o;
}

struct LevelFixture : ::testing::Test {
    eng::Engine engine{HeadlessOptions()};
    const ContenedorDatos& catalogue = GameContent::Load(engine);
    eng::GameObject& statics = engine.world.CreateObject("statics");

    LevelFixture() {
        statics.SetActive(false);
        auto& gm = statics.AddComponent<CanvasGameManager>();
        gm.contenedorInfo = &catalogue;
        gm.audioSource = &statics.AddComponent<eng::AudioSource>();
        CanvasGameManager::gm = &gm;
        auto& ads = statics.AddComponent<Ads>();
        ads.contenedorDatos = &catalogue;
        Ads::instance = &ads;
        LevelManager::nivel = 1;
    }
    ~LevelFixture() override {
        CanvasGameManager::gm = nullptr;
        Ads::instance = nullptr;
        LevelManager::nivel = 1;
    }

    // Advances game time by whole frames of 1/60 s.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60.0f);
    }
};
