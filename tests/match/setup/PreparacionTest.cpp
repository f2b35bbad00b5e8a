// What the match controller makes when the game scene is created and does when it starts:
// the slots and ground shapes made once, the slingshot above the level, the texts, the HUD
// sliding in, the tutorial picture, the sprite switch and the points per enemy.

#include <gtest/gtest.h>

#include <set>

#include "content/ContenedorDatos.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/setup/GameSceneFixture.h"
#include "play/Ball.h"
#include "play/Honda.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"

namespace {

using PreparacionTest = GameSceneFixture;

// No frame runs after Open, so these values are what creation alone leaves behind, before the
// controller's start.
TEST_F(PreparacionTest, CreationMakesSixSlotsAndFiveSunkenShapesAndHoldsTheSlingshotAbove) {
    Open(5);
    const NivelesSo& nivel = gm->NivelActual();
    EXPECT_EQ(gm->honda->transform().position(), (eng::Vec3{nivel.posicionHonda.x, 25, 0}));
    ASSERT_EQ(gm->pelotas.size(), 6u);
    // The set drops repeated pointers, so six entries prove six separate slots; the vector's size
    // alone would also pass with one slot listed six times.
    std::set<Ball*> distintos(gm->pelotas.begin(), gm->pelotas.end());
    EXPECT_EQ(distintos.size(), 6u);
    for (Ball* b : gm->pelotas) {
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->gameObject().activeSelf());
    }
    ASSERT_EQ(gm->spriteShape.size(), 5u);
    ASSERT_EQ(gm->spriteShapeEdgesColliders.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        eng::SpriteShape* shape = gm->spriteShape[static_cast<size_t>(i)];
        ASSERT_NE(shape, nullptr);
        // Shape and edge collider are paired by index and must sit on the same object.
        EXPECT_EQ(&gm->spriteShapeEdgesColliders[static_cast<size_t>(i)]->gameObject(), &shape->gameObject());
        EXPECT_EQ(shape->transform().position(), (eng::Vec3{0, -25, 0}));
        EXPECT_FALSE(shape->gameObject().activeSelf());
    }
    EXPECT_EQ(gm->dissolve, eng::Material::PropertyToId("_Dissolve"));
    EXPECT_FLOAT_EQ(gm->contenedorInfo->materialDissolve.material->GetFloat(gm->dissolve), 0);
    EXPECT_FALSE(engine->time.vSync);
    EXPECT_EQ(engine->time.targetFrameRate, 999);
}

TEST_F(PreparacionTest, SceneStartCountsTheQueueAndTheEnemiesAndFillsTheTexts) {
    Open(5);
    Frames(1);
    const NivelesSo& nivel = gm->NivelActual();
    // spawn counts down with each launch while spawnTotal keeps the queue's length, so the two are
    // equal only until the first character leaves.
    EXPECT_EQ(gm->spawnTotal, 3);
    EXPECT_EQ(gm->spawn, 3);
    EXPECT_EQ(gm->enemigosIniciales, static_cast<int>(nivel.posicionesEnemigos.size()));
    EXPECT_EQ(gm->textoMapaNivel->text, "Mapa 1 - Nivel 5");
    EXPECT_EQ(gm->textPuntuacion->text, "0");
    EXPECT_EQ(gm->coinsText->text, "0");
    EXPECT_EQ(gm->hudScore2->transform().localScale(), (eng::Vec3{0, 0, 0}));
    for (Ball* b : gm->pelotas) {
        EXPECT_FALSE(b->activableHabilidad);
        EXPECT_FALSE(b->colHabilidad->enabled());
        EXPECT_FLOAT_EQ(b->rb->mass(), Ads::instance->potenciaMassPersonaje);
    }
    EXPECT_FALSE(Honda::honda->isPickable) << "no character is loaded at scene start";
}

TEST_F(PreparacionTest, TheHudAndTheScorePanelSlideInAfterTwoPointSevenSeconds) {
    Open(5);
    // 2.65 s is 159 frames, just short of the slide; the 36 frames after it bring the clock to
    // 3.25 s, by when both panels must be at rest.
    Seconds(2.65);
    EXPECT_FLOAT_EQ(gm->hud->anchoredPosition.x, -110);
    const float scoreStart = gm->hudScore->anchoredPosition.x;
    EXPECT_GT(scoreStart, 0) << "waiting off the right edge";
    Seconds(0.6);
    EXPECT_FLOAT_EQ(gm->hud->anchoredPosition.x, 110);
    EXPECT_FLOAT_EQ(gm->hudScore->anchoredPosition.x, -128);
}

TEST_F(PreparacionTest, TheTutorialPictureShowsOnlyOnLevelsThatHaveOne) {
    Open(1);
    Frames(1);
    const NivelesSo& uno = gm->NivelActual();
    // Guards the premise: without a picture in the level's data the checks below would prove
    // nothing.
    ASSERT_FALSE(uno.spriteTutorial.empty());
    EXPECT_TRUE(gm->spriteTutorial->enabled());
    EXPECT_EQ(gm->spriteTutorial->sprite(), uno.spriteTutorial.sprite);
    EXPECT_EQ(gm->spriteTutorial->transform().localPosition(),
              (eng::Vec3{uno.posicionTutorial.x, uno.posicionTutorial.y, 0}));
    // Open builds a new engine and points gm at the new controller, so everything about level 1
    // has to be compared before this call.
    Open(3);
    Frames(1);
    ASSERT_TRUE(gm->NivelActual().spriteTutorial.empty());
    EXPECT_FALSE(gm->spriteTutorial->enabled());
}

TEST_F(PreparacionTest, CambioSpriteShowsTheSpriteNumberOfTheQueueEntrysType) {
    Open(43);  // Aveja, PajaroAzul, Mono
    eng::SpriteRenderer& r = *gm->pelotas[0]->spriteRenderer;
    const ContenedorDatos& c = *gm->contenedorInfo;
    // The second argument is a place in the queue, the third a sprite number. Entry 1 here is
    // PajaroAzul, type 1, so the renderer ends up with personajes[1].sprites[3].
    gm->CambioSprite(r, 1, 3);
    EXPECT_EQ(r.sprite(), c.personajes[1].sprites[3].sprite);
    gm->CambioSprite(r, 2, 4);
    EXPECT_EQ(r.sprite(), c.personajes[2].sprites[4].sprite);
}

// One of 1000 whole numbers from 51000, shared among the enemies and rounded down. Nothing
// else draws from the random source between the scene's creation and its start.
TEST_F(PreparacionTest, PointsPerEnemyAreADrawFromFiftyOneThousandSplitAmongTheEnemies) {
    std::set<int> vistos;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        const int nivel = seed % 2 ? 4 : 1;
        Open(nivel, seed);
        // A copy of the generator, taken after the scene is made and before the first frame draws
        // from it, so it yields the same number the controller is about to get. Copied after
        // Frames(1), it would be one draw ahead.
        eng::Random misma = engine->random;
        Frames(1);
        const int n = gm->enemigosIniciales;
        ASSERT_EQ(n, static_cast<int>(gm->contenedorInfo->niveles[static_cast<size_t>(nivel - 1)].posicionesEnemigos.size()));
        // The larger bound comes first, yet the results run from 51000 to 51999.
        const int r = misma.Range(52000, 51000);
        EXPECT_GE(r, 51000);
        EXPECT_LE(r, 51999);
        // Integer division drops the remainder: a draw of 51999 between two enemies gives 25999
        // each.
        EXPECT_EQ(gm->sumarPuntos, r / n) << "seed " << seed;
        vistos.insert(r);
    }
    // Different seeds may land on the same number, so twelve runs need only seven different draws.
    EXPECT_GT(vistos.size(), 6u) << "a fresh draw for each run";
}

}  // namespace

namespace {

TEST_F(PreparacionTest, TheProgressStoreOfTheFirstSceneSurvivesAReloadAndTheNewOneGoes) {
    Open(2);
    Frames(1);
    Ads* primero = Ads::instance;
    ASSERT_NE(primero, nullptr);
    engine->world.LoadScene(1);
    Frames(2);
    EXPECT_EQ(Ads::instance, primero);
    int stores = 0;
    for (const auto& o : engine->world.objects()) {
        // A store already marked for destruction may still be in the list, so it is not counted.
        if (o->GetComponent<Ads>() && !o->destroyPending()) ++stores;
    }
    EXPECT_EQ(stores, 1);
    int controllers = 0;
    for (const auto& o : engine->world.objects()) controllers += o->name == "CanvasGameManager";
    EXPECT_EQ(controllers, 1) << "the rest of the scene was made anew";
    // Read through the static pointer because the fixture's gm was set by Open and still refers to
    // the controller from before the reload.
    EXPECT_EQ(primero->contenedorDatos, CanvasGameManager::gm->contenedorInfo) << "one catalogue";
}

TEST_F(PreparacionTest, ALevelPastTheCatalogueIsRefusedWithAMessage) {
    Open(1);
    const int count = static_cast<int>(gm->contenedorInfo->niveles.size());
    app::Options options;
    options.level = count + 1;
    std::string error;
    EXPECT_FALSE(app::LoadFirstScene(*engine, options, &error));
    EXPECT_NE(error.find("--level " + std::to_string(count + 1)), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(count) + " levels"), std::string::npos) << error;
    // Levels count from 1, so the catalogue's size is itself the last valid level. The same engine
    // must still load it after the refusal.
    options.level = count;
    EXPECT_TRUE(app::LoadFirstScene(*engine, options, &error));
    EXPECT_EQ(LevelManager::nivel, count);
}

}  // namespace
