// The map and level lists of the real menu: locks and stars from the stored results, the
// requirement of each map, the two pages of a map, and the start of the level a button shows.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/BotonMapas.h"
#include "menu/BotonesNiveles.h"
#include "menu/MenuFixture.h"

namespace {

using MapsAndLevels = MenuFixture;

BotonesNiveles& Nivel(const LevelManager& lm, int i) { return *lm.botonesNiveles[static_cast<size_t>(i)]; }

TEST_F(MapsAndLevels, FirstStartOpensOnlyTheMapsThatNeedNoStarsAndOnlyTheFirstLevel) {
    Start();
    EXPECT_EQ(lm().startTotal, 0);
    EXPECT_EQ(lm().textoCoins->text, "0");
    EXPECT_EQ(lm().textoEstrellasTotales->text, "0");
    const auto& mapas = catalogo().botones;
    ASSERT_EQ(mapas.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const BotonMapas& b = *lm().botonesMapas[i];
        const bool abierto = mapas[i].requisitoStarts == 0;
        EXPECT_EQ(b.textNumero->text, std::to_string(i + 1));
        EXPECT_EQ(b.textStarts->text, "0/126");
        EXPECT_EQ(b.textStarts->gameObject().activeSelf(), abierto) << i;
        EXPECT_EQ(b.block->activeSelf(), !abierto) << i;
        EXPECT_EQ(b.boton->interactable(), abierto) << i;
        EXPECT_EQ(b.textStartsBlock->text, std::to_string(mapas[i].requisitoStarts));
    }
    EXPECT_EQ(lm().botonesMapas[0]->imageBotonMapa->sprite, mapas[0].spriteBoton.sprite);
    EXPECT_EQ(lm().botonesMapas[1]->imageBotonMapa->sprite, mapas[1].spriteBoton.sprite);

    OpenLevels(1);
    EXPECT_FALSE(Visible("PanelMapas"));
    EXPECT_TRUE(Visible("PanelNiveles"));
    const auto& sprites = catalogo().spritesBotones;
    for (int i = 0; i < LevelManager::kBotonesNiveles; ++i) {
        const BotonesNiveles& b = Nivel(lm(), i);
        EXPECT_EQ(b.boton->interactable(), i == 0) << i;
        EXPECT_EQ(b.textoNivel->text, i == 0 ? "1" : "") << i;
        EXPECT_EQ(b.spriteBoton->sprite, sprites[i == 0 ? 0 : 5].sprite) << i;
        EXPECT_EQ(b.spriteEstrellas->gameObject().activeSelf(), i == 0) << i;
    }
    EXPECT_EQ(Nivel(lm(), 0).spriteEstrellas->sprite, sprites[1].sprite);

    // The second page has no level that is always open.
    Tap("NivelesPagina2");
    EXPECT_FALSE(Nivel(lm(), 0).boton->interactable());
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "");
}

TEST_F(MapsAndLevels, StarsOfEachLevelFollowItsBestScore) {
    struct Caso {
        int score;
        int estrellas;
    };
    const Caso casos[] = {{50000, 3}, {49999, 2}, {40000, 2}, {39999, 1}, {1, 1}, {0, 0}};
    Start([&](eng::Engine& e) {
        for (int i = 0; i < 6; ++i) {
            e.settings.SetInt("Niveles" + std::to_string(i + 1) + "scorestart", casos[i].score);
            if (i > 0) e.settings.SetInt("Niveles" + std::to_string(i + 1), 1);
        }
    });
    EXPECT_EQ(lm().startTotal, 9);
    EXPECT_EQ(lm().botonesMapas[0]->textStarts->text, "9/126");
    EXPECT_EQ(lm().botonesMapas[1]->textStarts->text, "0/126");
    OpenLevels(1);
    const auto& sprites = catalogo().spritesBotones;
    for (int i = 0; i < 6; ++i) {
        const BotonesNiveles& b = Nivel(lm(), i);
        EXPECT_TRUE(b.boton->interactable()) << i;
        EXPECT_EQ(b.textoNivel->text, std::to_string(i + 1));
        EXPECT_EQ(b.spriteEstrellas->sprite, sprites[static_cast<size_t>(casos[i].estrellas + 1)].sprite)
            << "score " << casos[i].score;
    }
    EXPECT_FALSE(Nivel(lm(), 6).boton->interactable());
}

TEST_F(MapsAndLevels, TheSecondPageShowsPositions22To42OfTheMap) {
    Start([](eng::Engine& e) {
        e.settings.SetInt("Niveles22", 1);
        e.settings.SetInt("Niveles22scorestart", 45000);
        e.settings.SetInt("Niveles42", 1);
    });
    OpenLevels(1);
    Tap("NivelesPagina2");
    EXPECT_TRUE(Visible("NivelesPagina1"));
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "22");
    EXPECT_EQ(Nivel(lm(), 0).spriteEstrellas->sprite, catalogo().spritesBotones[3].sprite);
    EXPECT_EQ(Nivel(lm(), 20).textoNivel->text, "42");
    EXPECT_FALSE(Nivel(lm(), 1).boton->interactable());
    Tap("NivelesPagina1");
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "1");
}

TEST_F(MapsAndLevels, TheSecondMapOpensAt60StarsAndItsFirstButtonStartsLevel43) {
    Start([](eng::Engine& e) {
        for (int n = 1; n <= 20; ++n) e.settings.SetInt("Niveles" + std::to_string(n) + "scorestart", 50000);
    });
    ASSERT_EQ(lm().startTotal, 60);
    EXPECT_TRUE(lm().botonesMapas[1]->boton->interactable());
    EXPECT_FALSE(lm().botonesMapas[1]->block->activeSelf());
    OpenLevels(2);
    EXPECT_EQ(lm().num, 42);
    EXPECT_EQ(Nivel(lm(), 0).textoNivel->text, "1");
    EXPECT_FALSE(Nivel(lm(), 1).boton->interactable());
    Tap("BotonNivel1");
    EXPECT_EQ(LevelManager::nivel, 43);
    EXPECT_EQ(engine->world.activeSceneName(), "Juego");
}

TEST_F(MapsAndLevels, ALockedMapCannotBeOpened) {
    Start();
    Tap("BotonPrincipal");
    Tap("BotonMapa2");
    EXPECT_TRUE(Visible("PanelMapas"));
    EXPECT_FALSE(Visible("PanelNiveles"));
}

TEST_F(MapsAndLevels, BackFromTheLevelListShowsTheMapsAgain) {
    Start();
    OpenLevels(1);
    Tap("VolverAMapas");
    EXPECT_TRUE(Visible("PanelMapas"));
    EXPECT_FALSE(Visible("PanelNiveles"));
    Tap("CerrarMapas");
    EXPECT_FALSE(Visible("PanelMapas"));
}

}  // namespace
