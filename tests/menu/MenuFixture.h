#pragma once
// A program start on the real menu scene, headless, with a data folder that survives restarts
// of the program within one test; buttons are pressed through the pointer, as a player does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"
#include "support/TestEngine.h"

struct MenuFixture : ::testing::Test {
    testing_support::TempFolder data;
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override {
        LevelManager::nivel = 1;
        LevelManager::coins = 0;
    }
    void TearDown() override { engine.reset(); }

    // A new run of the program on the same data folder; `before` runs on the engine before the
    // menu scene loads (stored settings, a different video service). The menu's buttons fly
    // and fade in over its first 2 s, so a player's first press comes after them.
    void Start(const std::function<void(eng::Engine&)>& before = {}, double opening = 2.0) {
        engine.reset();
        LevelManager::nivel = 1;
        LevelManager::coins = 0;
        app::Options o;
        o.headless = true;
        o.dataDir = data.path();
        engine = app::MakeEngine(o, TIRACHINAS_SOURCE_DIR "/assets");
        engine->renderer->OpenOffscreen(1280, 720);
        if (before) before(*engine);
        engine->world.LoadSceneNow(0);
        Frames(1);
        Seconds(opening);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    LevelManager& lm() const { return *LevelManager::levelManager; }
    const ContenedorDatos& catalogo() const { return *lm().contenedorInformacion; }

    eng::GameObject& Obj(const std::string& name) const {
        eng::GameObject* o = engine->world.Find(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    template <class T>
    T& Get(const std::string& name) const {
        T* c = Obj(name).GetComponent<T>();
        if (!c) ADD_FAILURE() << name << " has no such component";
        return *c;
    }
    bool Visible(const std::string& name) const { return Obj(name).activeInHierarchy(); }

    // Presses and releases the pointer at the centre of a visible element: the press is seen
    // on the next frame and the release on the one after.
    void Tap(const std::string& name) {
        eng::GameObject& o = Obj(name);
        ASSERT_TRUE(o.activeInHierarchy()) << name << " is not on screen";
        auto at = engine->ui->ScreenCenterOf(o);
        ASSERT_TRUE(at.has_value()) << name;
        engine->input.MouseDown(*at);
        engine->input.MouseUp(*at);
        Frames(2);
    }
    void OpenLevels(int mapa) {
        Tap("BotonPrincipal");
        Tap("BotonMapa" + std::to_string(mapa));
    }
    void StoreBest(int nivel, int score) const {
        engine->settings.SetInt("Niveles" + std::to_string(nivel) + "scorestart", score);
    }
    void StoreUnlock(int nivel) const { engine->settings.SetInt("Niveles" + std::to_string(nivel), 1); }
};
