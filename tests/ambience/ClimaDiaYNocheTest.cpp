// Day-night, snow and the sky by level: the tint follows the gradient for ever and comes back
// after a tween clean-up, snow follows the winter maps, and the sky turns cloudy from level 43.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ambience/ClimaDiaYNoche.h"
#include "ambience/GradienteColor.h"
#include "content/ContenedorDatos.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"
#include "support/TestEngine.h"

namespace {

struct Clima : ::testing::Test {
    testing_support::HeadlessEngine engine;
    eng::Material suelo{"suelo", eng::MaterialPass::Ground};
    eng::SpriteRenderer* fondo = nullptr;
    ClimaDiaYNoche* clima = nullptr;

    void SetUp() override { LevelManager::nivel = 1; }
    void TearDown() override { LevelManager::nivel = 1; }

    void Make(bool ciclo, std::vector<int> nieve) {
        eng::ConstructionScope scope(engine->world);
        fondo = &engine->world.CreateObject("Cielo").AddComponent<eng::SpriteRenderer>();
        auto& forma = engine->world.CreateObject("Suelo").AddComponent<eng::SpriteShape>();
        forma.material = &suelo;
        clima = &engine->world.CreateObject("Clima").AddComponent<ClimaDiaYNoche>();
        clima->fondo = fondo;
        clima->spriteShapeRenderer = &forma;
        clima->duracionDiaYNoche = 10;
        clima->diaYnocheColor.claves = {{0, {1, 1, 1, 1}}, {0.5f, {0, 0, 0.5f, 1}}, {1, {1, 1, 1, 1}}};
        clima->cicloDiaYNoche = ciclo;
        clima->mapasConNieve = std::move(nieve);
    }
    float Nieve() const { return suelo.GetFloat("_SnowAmount"); }
};

TEST(GradienteColor, BlendsBetweenKeysAndHoldsTheEnds) {
    GradienteColor g{{{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 0, 1, 1}}}};
    EXPECT_EQ(g.Evaluate(0), (eng::Color{1, 0, 0, 1}));
    EXPECT_NEAR(g.Evaluate(0.4f).r, 0.5f, 1e-5f);
    EXPECT_NEAR(g.Evaluate(0.4f).b, 0.5f, 1e-5f);
    EXPECT_EQ(g.Evaluate(0.9f), (eng::Color{0, 0, 1, 1}));
    EXPECT_EQ(GradienteColor{}.Evaluate(0.5f), eng::Color::White());
}

// The day names no easing, so it paces the gradient with the tween library's default: a
// quarter of the day in, the tint stands where that curve puts it, not a quarter of the way.
eng::Color Hora(const ClimaDiaYNoche& clima, float fraccion) {
    return clima.diaYnocheColor.Evaluate(eng::EaseValue(eng::kDefaultEase, fraccion));
}

TEST_F(Clima, TheDayTintsSkyAndGroundAlikeAndRepeats) {
    Make(true, {});
    engine.Seconds(2.5);
    const eng::Color cuarto = Hora(*clima, 0.25f);
    ASSERT_GT(std::abs(cuarto.r - clima->diaYnocheColor.Evaluate(0.25f).r), 0.1f);
    EXPECT_NEAR(fondo->color().r, cuarto.r, 0.02f);
    EXPECT_NEAR(fondo->color().b, cuarto.b, 0.02f);
    EXPECT_NEAR(suelo.GetColor("_ColorDiaYNoche").r, cuarto.r, 0.02f);
    EXPECT_NEAR(suelo.GetColor("_ColorDiaYNoche").b, cuarto.b, 0.02f);
    engine.Seconds(10);  // a whole day later: the same hour
    EXPECT_NEAR(fondo->color().r, cuarto.r, 0.02f);
}

TEST_F(Clima, ADayRemovedByATweenCleanUpStartsAgain) {
    Make(true, {});
    engine.Seconds(2.5);
    engine->tweens.CompleteAllExcept({0, 1, 3, 4});
    engine.Frames(1);
    engine.Seconds(2.5);
    EXPECT_NEAR(fondo->color().r, Hora(*clima, 0.25f).r, 0.03f);
}

TEST_F(Clima, WithoutTheCycleNothingIsTinted) {
    Make(false, {});
    engine.Seconds(3);
    EXPECT_EQ(fondo->color(), eng::Color::White());
    EXPECT_EQ(engine->tweens.activeCount(), 0);
}

TEST_F(Clima, SnowFallsOnTheLevelsOfAWinterMapOnly) {
    suelo.SetFloat("_SnowAmount", 1);  // left over from the last scene
    LevelManager::nivel = 42;
    Make(false, {1});
    engine.Frames(1);
    EXPECT_EQ(Nieve(), 0);
    LevelManager::nivel = 43;  // the next level, in the same scene
    engine.Seconds(0.5);
    EXPECT_GT(Nieve(), 0.3f);
    EXPECT_LT(Nieve(), 1);
    engine.Seconds(0.6);
    EXPECT_FLOAT_EQ(Nieve(), 1);
    LevelManager::nivel = 0;
    engine.Frames(1);
    EXPECT_EQ(Nieve(), 0);
}

TEST_F(Clima, TheSkyIsCloudyFromTheSecondMap) {
    ContenedorDatos c;
    eng::Material cielo{"cielo", eng::MaterialPass::Sky};
    c.materialFondo.material = &cielo;
    {
        eng::ConstructionScope scope(engine->world);
        engine->world.CreateObject("Ads").AddComponent<Ads>().contenedorDatos = &c;
    }
    const int casos[][2] = {{1, 0}, {42, 0}, {43, 1}, {84, 1}, {0, 0}};
    for (const auto& caso : casos) {
        LevelManager::nivel = caso[0];
        Ads::instance->CambioClima();
        EXPECT_EQ(cielo.GetFloat("_Nublado"), static_cast<float>(caso[1])) << caso[0];
    }
}

}  // namespace
