// The water and cloud scrolls start with the program and run on, never restarted, through a
// level start from the menu, a restart of the level and the way back to the menu.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "match/CanvasGameManager.h"
#include "menu/MenuFixture.h"

namespace {

using Scrolls = MenuFixture;

// Reads the offset from the catalogue's material, which outlives a scene change, so values from
// the menu and the level can be compared directly.
float Agua(const ContenedorDatos& c) { return c.materialAgua.material->GetTextureOffset("_TexturaAgua").x; }
float Nubes(const ContenedorDatos& c) {
    return c.materialNubes.material->GetTextureOffset("_TexturaNubes").x;
}

TEST_F(Scrolls, TheScrollsRunOnThroughALevelARestartAndTheWayBack) {
    Start({}, 5);
    const ContenedorDatos& c = catalogo();
    // Kept to check at the end that the same object came through both scene changes.
    Ads* ads = Ads::instance;
    // -10 over 50 s and over 700 s, linear.
    EXPECT_NEAR(Agua(c), -1.0f, 0.02f);
    // Water moves 0.2 a second and reaches -1 after 5 s; clouds move about 0.0143 a second and
    // reach about -0.071.
    EXPECT_NEAR(Nubes(c), -10.0f * 5 / 700, 0.002f);

    OpenLevels(1);
    Tap("BotonNivel1");
    ASSERT_EQ(engine->world.activeSceneName(), "Juego");
    Seconds(5);
    // A scroll restarted by the level would read about -1 here. The tolerance of 0.05 is a quarter
    // of a second of water, room for the frames spent on taps and loading.
    EXPECT_NEAR(Agua(c), -2.0f, 0.05f);
    ASSERT_NE(CanvasGameManager::gm, nullptr);
    CanvasGameManager::gm->Reiniciar();
    Seconds(5);
    EXPECT_NEAR(Agua(c), -3.0f, 0.05f);
    CanvasGameManager::gm->Salir();
    Frames(2);
    ASSERT_EQ(engine->world.activeSceneName(), "Menu");
    Seconds(5);
    EXPECT_NEAR(Agua(c), -4.0f, 0.05f);
    EXPECT_NEAR(Nubes(c), -10.0f * 20 / 700, 0.01f);
    EXPECT_EQ(Ads::instance, ads);
    // Exactly one tween under each id: coming back to the menu must not start a second one beside
    // the first.
    EXPECT_EQ(engine->tweens.CountWithId(Ads::kTweenAgua), 1);
    EXPECT_EQ(engine->tweens.CountWithId(Ads::kTweenNubes), 1);
}

TEST_F(Scrolls, AfterFiftySecondsTheWaterStartsANewPass) {
    Start({}, 49.5);
    const ContenedorDatos& c = catalogo();
    EXPECT_NEAR(Agua(c), -9.9f, 0.02f);
    Seconds(1);
    // At 50.5 s the new pass is half a second old: 0.5 x -0.2 = -0.1. Without the wrap it would
    // read -10.1.
    EXPECT_NEAR(Agua(c), -0.1f, 0.02f);
}

TEST_F(Scrolls, ComingBackToTheMenuReloadsTheSaveAndKeepsOneProgressObject) {
    Start();
    OpenLevels(1);
    Tap("BotonNivel1");
    Seconds(1);
    LevelManager::coins = 33;
    Ads::Guardar();
    // Memory now disagrees with the file, so the 33 seen later can only have been loaded from the
    // save.
    LevelManager::coins = 0;
    CanvasGameManager::gm->Salir();
    Frames(3);
    EXPECT_EQ(LevelManager::coins, 33);
    EXPECT_EQ(lm().textoCoins->text, "33");
    int stores = 0;
    // Counts over the whole world, since a second progress object made by the returning menu would
    // not show through Ads::instance.
    for (const auto& o : engine->world.objects()) stores += o->GetComponent<Ads>() ? 1 : 0;
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(catalogo().materialFondo.material->GetFloat("_Nublado"), 0.0f);
}

}  // namespace
