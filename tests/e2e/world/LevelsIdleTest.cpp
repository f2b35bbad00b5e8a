// Every shipped level, opened through the real game scene and left alone, must stand: no block,
// enemy or tank may be lost to its own weight, a bad placement or the ground it stands on, and
// every held block on nothing is seen standing on its two pillars, which cross no other piece.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "content/NivelesSo.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "support/TestEngine.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace {

struct Perdidas {
    std::vector<int> bloques, enemigos, tanques;
    // Held blocks on nothing whose two pillars do not show, or cross another piece.
    std::vector<int> sinPilares;
    bool empty() const { return bloques.empty() && enemigos.empty() && tanques.empty() && sinPilares.empty(); }
};

// Both pillars show, and nothing solid lies inside either but the block it holds up.
bool PilaresLimpios(eng::Engine& engine, const Bloques& b) {
    for (const eng::SpriteRenderer* p : b.pilar) {
        if (!p || !p->enabled()) return false;
        const eng::Vec3 c = p->transform().position();
        for (int k = 1; k < 40; ++k) {
            for (float dx : {-p->drawSize.x / 2 + 0.01f, 0.0f, p->drawSize.x / 2 - 0.01f}) {
                const eng::Vec2 punto{c.x + dx, c.y - p->drawSize.y / 2 + p->drawSize.y * k / 40.0f};
                const eng::Collider2D* en = engine.physics->OverlapPoint(punto, false);
                if (en && &en->gameObject() != &b.gameObject()) return false;
            }
        }
    }
    return true;
}

std::string Lista(const std::vector<int>& v) {
    std::ostringstream s;
    for (size_t i = 0; i < v.size(); ++i) s << (i ? "," : "") << v[i];
    return s.str();
}

// Opens level `nivel` as `tirachinas --headless --level nivel` does and lets it run.
Perdidas Abandonar(int nivel, float segundos, std::string* error) {
    testing_support::TempFolder datos;
    app::Options o;
    o.headless = true;
    o.level = nivel;
    o.dataDir = datos.path();
    // The content is found as the game finds it, so $TIRACHINAS_ASSETS can point at another.
    auto engine = app::MakeEngine(o, app::FindAssetFolder().found);
    Perdidas p;
    if (!app::LoadFirstScene(*engine, o, error)) return p;
    const int frames = static_cast<int>(segundos * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60.0f);

    const CanvasGameManager& gm = *CanvasGameManager::gm;
    const ObjectPool& pool = *gm.objectPooling;
    const NivelesSo& n = gm.NivelActual();
    for (size_t i = 0; i < n.posicionesBloques.size(); ++i) {
        const Bloques& b = *pool.listBloques[i];
        if (!b.spriteRenderer->enabled()) p.bloques.push_back(static_cast<int>(i));
        if (n.posicionesBloques[i].colgado && !PilaresLimpios(*engine, b)) p.sinPilares.push_back(static_cast<int>(i));
    }
    for (size_t i = 0; i < n.posicionesEnemigos.size(); ++i) {
        if (pool.listEnemigos[i]->transform().parent() != gm.enemigos)
            p.enemigos.push_back(static_cast<int>(i));
    }
    for (size_t i = 0; i < n.posicionesTanques.size(); ++i) {
        if (!pool.listaTanques[i]->gameObject().activeSelf()) p.tanques.push_back(static_cast<int>(i));
    }
    return p;
}

TEST(LevelsIdleTest, EveryLevelLeftAloneForFifteenSecondsLosesNothing) {
    std::string faltas;
    for (int nivel = 1;; ++nivel) {
        std::string error;
        Perdidas p = Abandonar(nivel, 15, &error);
        if (!error.empty()) {
            // The first level number past the catalogue ends the walk.
            ASSERT_GT(nivel, 1) << error;
            break;
        }
        if (p.empty()) continue;
        faltas += "level " + std::to_string(nivel) + ":";
        if (!p.bloques.empty()) faltas += " blocks " + Lista(p.bloques);
        if (!p.enemigos.empty()) faltas += " enemies " + Lista(p.enemigos);
        if (!p.tanques.empty()) faltas += " tanks " + Lista(p.tanques);
        if (!p.sinPilares.empty()) faltas += " held blocks without clear pillars " + Lista(p.sinPilares);
        faltas += "\n";
    }
    EXPECT_TRUE(faltas.empty()) << faltas;
}

}  // namespace
