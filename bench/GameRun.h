#pragma once
// The game as `tirachinas --headless --level N` runs it, for the benchmarks: a fresh data folder,
// the real scenes, the level opened and played frame by frame, and the heaviest level found.

#include <box2d/box2d.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "content/ContenedorDatos.h"
#include "content/NivelesSo.h"
#include "engine/core/Transform.h"
#include "match/CanvasGameManager.h"

namespace bench_game {

inline std::string AssetFolder() { return app::FindAssetFolder().found; }

// Bodies a level file places: blocks, enemies and tanks.
inline size_t BodiesOf(const std::string& levelFile) {
    std::ifstream in(levelFile);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return 0;
    size_t n = 0;
    for (const char* key : {"posicionesBloques", "posicionesEnemigos", "posicionesTanques"}) {
        if (j.contains(key) && j[key].is_array()) n += j[key].size();
    }
    return n;
}

inline int LevelCount() {
    int n = 0;
    while (true) {
        char name[32];
        std::snprintf(name, sizeof name, "/levels/%03d.json", n + 1);
        if (!std::filesystem::exists(AssetFolder() + name)) return n;
        ++n;
    }
}

// The level with the most bodies (the first of equals), and how many it places.
inline int HeaviestLevel(size_t* bodies = nullptr) {
    int best = 1;
    size_t most = 0;
    for (int level = 1; level <= LevelCount(); ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "/levels/%03d.json", level);
        size_t n = BodiesOf(AssetFolder() + name);
        if (n > most) {
            most = n;
            best = level;
        }
    }
    if (bodies) *bodies = most;
    return best;
}

// One run of the game in its own temporary data folder.
class GameRun {
public:
    explicit GameRun(int level, uint64_t seed = 7) {
        char folder[] = "/tmp/tirachinas-bench-XXXXXX";
        m_folder = mkdtemp(folder) ? folder : "";
        options.headless = true;
        options.level = level;
        options.dataDir = m_folder;
        options.seed = seed;
        options.seedGiven = true;
        engine = app::MakeEngine(options, AssetFolder());
    }
    ~GameRun() {
        engine.reset();
        std::error_code ec;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ec);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Open(std::string* error) { return app::LoadFirstScene(*engine, options, error); }
    // From now on every frame is drawn and read back, as a window shows it: on SDL's software
    // renderer (small keeps it quick), opened before the scene loads so that the scene readies
    // its pictures as a window's does.
    bool DrawEveryFrame(std::string* error) {
        engine->renderer->OpenOffscreen(640, 360);
        m_drawn = true;
        return engine->renderer->ReadFrame(&m_picture, error);
    }
    void Frame() {
        engine->Frame(1.0f / 60.0f);
        std::string error;
        if (m_drawn) engine->renderer->ReadFrame(&m_picture, &error);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    CanvasGameManager* gm() const { return CanvasGameManager::gm; }
    bool InPlay() const {
        return gm() && app::MatchResult(*gm(), *engine) == "playing";
    }
    // Every enemy of the level stands in the scene and the match is in play.
    bool LaidOut() const {
        return InPlay() && gm()->enemigos &&
               static_cast<size_t>(gm()->enemigos->childCount()) ==
                   gm()->NivelActual().posicionesEnemigos.size();
    }
    // Frames until the level is laid out and nothing moves any more (at least 3 s, at most
    // `seconds`): a restart within the lay-out is another case (see docs/performance.md).
    bool WaitSettled(double seconds = 20) {
        for (int i = 0; i < seconds * 60; ++i) {
            Frame();
            if (i >= 180 && LaidOut() && !AnythingAwake()) return true;
        }
        return LaidOut();
    }
    bool AnythingAwake() const {
        for (const b2Body* b = box2d().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled()) return true;
        }
        return false;
    }
    b2World& box2d() const { return engine->physics->box2d(); }

    // An explosion under the middle of the structures: every dynamic body flies away from it.
    void KnockDown(float speed = 9) {
        b2Vec2 centre(0, 0);
        int n = 0;
        for (b2Body* b = box2d().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
            centre += b->GetPosition();
            ++n;
        }
        if (n == 0) return;
        centre *= 1.0f / static_cast<float>(n);
        centre.y -= 3;
        for (b2Body* b = box2d().GetBodyList(); b; b = b->GetNext()) {
            if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
            b2Vec2 d = b->GetPosition() - centre;
            float length = d.Length();
            if (length > 1e-3f) d *= speed / length;
            b->SetLinearVelocity(d);
            b->SetAngularVelocity(static_cast<float>((n++ % 5) - 2));
            b->SetAwake(true);
        }
    }

    app::Options options;
    std::unique_ptr<eng::Engine> engine;

private:
    std::string m_folder;
    bool m_drawn = false;
    eng::Bitmap m_picture;
};

// Replaces the first level of the run's catalogue with a wall of `blocks` wood squares, 1 by 1,
// standing on the level's flat ground from x = 0 rightwards, at most 40 columns wide and as many
// rows as that takes, with one enemy on the ground far beyond it. Call it before Open.
inline void MakeWallLevel(GameRun& run, int blocks) {
    auto& catalogue = const_cast<ContenedorDatos&>(*GameContent::Catalogue(*run.engine));
    NivelesSo& level = catalogue.niveles.front();
    const int columns = std::min(blocks, 40);
    level.posicionesBloques.clear();
    for (int i = 0; i < blocks; ++i) {
        PosicionesBloques p;
        p.posicionesBloques = {0.5f + static_cast<float>(i % columns),
                               -7.5f + static_cast<float>(i / columns), 0};
        p.tipoDeBloque = 0;
        level.posicionesBloques.push_back(p);
    }
    level.posicionesEnemigos.resize(1);
    level.posicionesEnemigos[0].posicionesEnemigos = {43, -7.4f, 0};
    level.posicionesTanques.clear();
}

// A full-power flat shot of the first character of the bar, from the usual moment of a first
// shot; returns once the character has left the pouch.
inline bool ShootFullPower(GameRun& run, std::string* error) {
    const std::string shot =
        R"([{"at": 6, "type": "shoot", "character": 1, "pull": [-3, 0], "hold": 0.5}])";
    app::ScriptPlayer script(*run.engine);
    app::RegisterGameScriptEvents(script);
    if (!script.Load(shot, "full-power shot", error)) return false;
    while (run.engine->time.unscaledTime < 6.6) {
        script.Update(run.engine->time.unscaledTime);
        run.Frame();
    }
    if (!script.runErrors().empty()) *error = script.runErrors().front();
    return script.runErrors().empty();
}

}  // namespace bench_game
