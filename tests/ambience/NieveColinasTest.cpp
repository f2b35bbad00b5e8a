// The distant hills and the green below them follow the map of the current level: winter's
// picture and snow on a winter map from the first frame, summer's elsewhere.

#include <gtest/gtest.h>

#include <cmath>

#include "ambience/ClimaDiaYNoche.h"
#include "ambience/NieveColinas.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/LevelManager.h"
#include "support/TestEngine.h"

namespace {

struct Colinas : ::testing::Test {
    testing_support::HeadlessEngine engine;
    eng::Material colinas{"colinas", eng::MaterialPass::Sky};
    eng::SpriteRenderer* base = nullptr;

    void SetUp() override { colinas.blendProperty = eng::Material::PropertyToId("_SnowAmount"); }
    void TearDown() override { LevelManager::nivel = 1; }

    // The hills' component as the game scene wires it, with the second map (1) under snow.
    void Crear() {
        eng::ConstructionScope scope(engine->world);
        auto& clima = engine->world.CreateObject("Clima").AddComponent<ClimaDiaYNoche>();
        clima.mapasConNieve = {1};
        eng::GameObject& o = engine->world.CreateObject("ColinasBase");
        base = &o.AddComponent<eng::SpriteRenderer>();
        auto& nieve = o.AddComponent<NieveColinas>();
        nieve.clima = &clima;
        nieve.colinas = &colinas;
        nieve.base = base;
    }
    float Nieve() const { return colinas.GetFloat(colinas.blendProperty); }
    // The green below the hills shows this colour, to a hair.
    bool Base(eng::Color c) const {
        const eng::Color b = base->color();
        const float d = std::abs(b.r - c.r) + std::abs(b.g - c.g) + std::abs(b.b - c.b);
        return d + std::abs(b.a - c.a) < 1e-5f;
    }
};

TEST_F(Colinas, ShowTheMapsSeasonFromTheirFirstFrame) {
    struct Caso {
        int nivel;
        bool invierno;
    };
    for (Caso c :
         {Caso{1, false}, Caso{42, false}, Caso{43, true}, Caso{84, true}, Caso{0, false}}) {
        SCOPED_TRACE(c.nivel);
        LevelManager::nivel = c.nivel;
        colinas.SetFloat(colinas.blendProperty, c.invierno ? 0.0f : 1.0f);  // the other season
        Crear();
        EXPECT_EQ(Nieve(), c.invierno ? 1.0f : 0.0f) << "before any frame";
        EXPECT_TRUE(Base(c.invierno ? NieveColinas::kNieveColinas : NieveColinas::kVerdeColinas));
    }
}

TEST_F(Colinas, FollowTheNextLevelOntoAndOffAWinterMap) {
    LevelManager::nivel = 42;
    Crear();
    engine.Frames(1);
    LevelManager::nivel = 43;
    engine.Frames(1);
    EXPECT_EQ(Nieve(), 1.0f);
    EXPECT_TRUE(Base(NieveColinas::kNieveColinas));
    LevelManager::nivel = 1;
    engine.Frames(1);
    EXPECT_EQ(Nieve(), 0.0f);
    EXPECT_TRUE(Base(NieveColinas::kVerdeColinas));
}

}  // namespace
