// The upgrade shop of the real menu: prices from the catalogue, the top level shown as MAX with
// a dead button, purchases saved at once and back after a restart of the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MenuFixture.h"
#include "progress/SaveFileFormat.h"

namespace {

using Shop = MenuFixture;

TEST_F(Shop, PowerBoughtTwiceReachesMaxAndComesBackAfterARestart) {
    Start();
    const auto& precios = catalogo().mejorasPotenciaHonda.preciosMejorasPotencia;
    // Exactly both prices, so charging too much would block the second purchase and charging too
    // little would leave coins over.
    LevelManager::coins = precios[0] + precios[1];
    Tap("BotonTienda");
    EXPECT_EQ(lm().nivelMejoraPotenciaTexto->text, "Lvl : 1");
    // The price shown is that of the next step: entry 0 takes level 1 to level 2.
    EXPECT_EQ(lm().precioMejoraPotenciaTexto->text, std::to_string(precios[0]));
    Tap("BotonMejoraPotencia");
    EXPECT_EQ(lm().nivelMejoraPotenciaTexto->text, "Lvl : 2");
    EXPECT_EQ(lm().precioMejoraPotenciaTexto->text, std::to_string(precios[1]));
    // The second purchase leaves exactly the price in the balance.
    EXPECT_EQ(LevelManager::coins, precios[1]);
    Tap("BotonMejoraPotencia");
    Ads& ads = *Ads::instance;
    EXPECT_FLOAT_EQ(ads.potenciaHondaMaxima, 26);
    EXPECT_FLOAT_EQ(ads.potenciaMassPersonaje, 1.7f);
    EXPECT_EQ(ads.nivelMejoraPotencia, 3);
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_EQ(lm().textoCoins->text, "0");
    EXPECT_EQ(lm().nivelMejoraPotenciaTexto->text, "Lvl : MAX");
    EXPECT_EQ(lm().precioMejoraPotenciaTexto->text, "MAX");
    EXPECT_FALSE(lm().botonMejoraHondaPoder->interactable());
    // One sound for each purchase.
    EXPECT_EQ(engine->audio->PlayCount(catalogo().audios[2].name), 2);

    Start();
    // Taken again after the restart, since the reference above belongs to the earlier run.
    Ads& again = *Ads::instance;
    EXPECT_FLOAT_EQ(again.potenciaHondaMaxima, 26);
    EXPECT_FLOAT_EQ(again.potenciaMassPersonaje, 1.7f);
    EXPECT_EQ(again.nivelMejoraPotencia, 3);
    EXPECT_EQ(lm().nivelMejoraPotenciaTexto->text, "Lvl : MAX");
    EXPECT_FALSE(lm().botonMejoraHondaPoder->interactable());
    LevelManager::coins = 1000;
    // Called directly, as the button is dead: the method itself must refuse at the top level,
    // however many coins there are.
    lm().ComprarMejoraPotencia();
    EXPECT_EQ(LevelManager::coins, 1000);
}

TEST_F(Shop, TooFewCoinsBuyNothingAndKeepThePriceShown) {
    Start();
    const int precio = catalogo().mejorasLaser.preciosMejorasLaser[0];
    // One coin short, the closest a refused purchase can come.
    LevelManager::coins = precio - 1;
    Tap("BotonTienda");
    Tap("BotonMejoraLaser");
    EXPECT_EQ(Ads::instance->nivelMejoraLaser, 1);
    EXPECT_EQ(LevelManager::coins, precio - 1);
    EXPECT_EQ(lm().precioMejoraLaserTexto->text, std::to_string(precio));
    EXPECT_TRUE(lm().botonMejoraLaser->interactable());
    // Nothing was bought, so no save file exists yet. The purchase below creates it.
    EXPECT_FALSE(eng::FileExists(data.File("12122222.yin")));

    // A balance equal to the price is enough.
    LevelManager::coins = precio;
    Tap("BotonMejoraLaser");
    EXPECT_EQ(Ads::instance->nivelMejoraLaser, 2);
    EXPECT_EQ(LevelManager::coins, 0);
    // The laser upgrade does not bring the 26 that the power upgrade ends at.
    EXPECT_FLOAT_EQ(Ads::instance->potenciaHondaMaxima, 22);
    auto saved = SaveFileFormat::Decode(*eng::ReadFile(data.File("12122222.yin")), nullptr);
    ASSERT_TRUE(saved);
    // Level and coins are saved together, so a restart cannot bring back the coins of a purchase
    // already made.
    EXPECT_EQ(saved->nivelMejoraLaser, 2);
    EXPECT_EQ(saved->coins, 0);
}

// Which upgrades the coins pay for shows at a glance; a press that cannot be paid shows and
// plays nothing: the button stays where it stands and no sound starts.
TEST_F(Shop, UpgradesTheCoinsDoNotReachLookDimAndARefusedPressShowsAndPlaysNothing) {
    const int laser = 20, potencia = 30;  // the catalogue's first prices
    // Set during the setup, so the menu starts with these coins. 25 lies between the two prices:
    // it pays for the laser at 20 but not for the power at 30.
    Start([](eng::Engine&) { LevelManager::coins = 25; });
    // Guards the constants: if the catalogue's prices change, the test stops here and not at a
    // puzzling colour.
    ASSERT_EQ(catalogo().mejorasLaser.preciosMejorasLaser[0], laser);
    ASSERT_EQ(catalogo().mejorasPotenciaHonda.preciosMejorasPotencia[0], potencia);
    Tap("BotonTienda");
    // True when a button looks out of reach: its red is dimmed below 0.9 and its price is written
    // in red, with little green.
    auto caro = [this](eng::Button* boton, eng::Text* precio) {
        return boton->normalColor.r < 0.9f && precio->color.r > 0.6f && precio->color.g < 0.3f;
    };
    EXPECT_FALSE(caro(lm().botonMejoraLaser, lm().precioMejoraLaserTexto));
    EXPECT_TRUE(caro(lm().botonMejoraHondaPoder, lm().precioMejoraPotenciaTexto));
    EXPECT_FALSE(caro(lm().botonMejoraPersonaje, lm().preciosMejoraPersonajeTexto));  // 25 for 25
    // Out of reach is a look only: the button still takes presses, unlike the dead one at the top
    // level.
    EXPECT_TRUE(lm().botonMejoraHondaPoder->interactable());

    // Every press the coins cannot pay, each watched for half a second.
    auto negado = [this](const char* boton) {
        SCOPED_TRACE(boton);
        auto* rect = engine->world.Find(boton)->GetComponent<eng::RectTransform>();
        const eng::Vec2 donde = rect->anchoredPosition;
        const auto sonidos = engine->audio->playCounts();
        Tap(boton);
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            EXPECT_EQ(rect->anchoredPosition.x, donde.x) << "frame " << i;
            EXPECT_EQ(rect->anchoredPosition.y, donde.y) << "frame " << i;
        }
        // The counts of all sounds are compared, so a different sound than the purchase's would be
        // caught too.
        EXPECT_EQ(engine->audio->playCounts(), sonidos) << "no sound";
    };
    negado("BotonMejoraPotencia");
    EXPECT_EQ(Ads::instance->nivelMejoraPotencia, 1);
    EXPECT_EQ(LevelManager::coins, 25);

    // Buying the dots leaves 5 coins: the character's 25 is out of reach now, and says so.
    Tap("BotonMejoraLaser");
    EXPECT_EQ(LevelManager::coins, 5);
    EXPECT_TRUE(caro(lm().botonMejoraPersonaje, lm().preciosMejoraPersonajeTexto));
    // The laser is at level 2 now, and its next price is beyond the 5 coins left.
    EXPECT_TRUE(caro(lm().botonMejoraLaser, lm().precioMejoraLaserTexto));
    negado("BotonMejoraPersonaje");
    negado("BotonMejoraLaser");
    EXPECT_EQ(Ads::instance->nivelPersonaje[0], 1);
    // Still the level bought above: the refused press added nothing.
    EXPECT_EQ(Ads::instance->nivelMejoraLaser, 2);
    EXPECT_EQ(LevelManager::coins, 5);
}

TEST_F(Shop, ACharacterLevelChangesOnlyThatCharacterAndStaysWhenSteppingAway) {
    Start();
    const auto& personajes = catalogo().personajes;
    Tap("BotonTienda");
    EXPECT_FALSE(lm().botonAtrasMejoraPersonaje->interactable());
    Tap("PersonajeSiguiente");
    // The index counts from 0, so one step forward is the second character.
    ASSERT_EQ(lm().numeroMejora, 1);
    EXPECT_EQ(lm().imagePersonajeMejora->sprite, personajes[1].spritePersonajesUI.sprite);
    EXPECT_TRUE(lm().botonAtrasMejoraPersonaje->interactable());
    const int precio = personajes[1].preciosMejoras[0];
    LevelManager::coins = precio;
    Tap("BotonMejoraPersonaje");
    // The whole array is compared, so a level given to another character would fail too.
    EXPECT_EQ(Ads::instance->nivelPersonaje, (std::array<int, 5>{1, 2, 1, 1, 1}));
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_EQ(lm().nivelPersonajeTexto->text, "LVL: 2");
    // After the purchase the price moves on to the next step.
    EXPECT_EQ(lm().preciosMejoraPersonajeTexto->text, std::to_string(personajes[1].preciosMejoras[1]));

    Tap("PersonajeAnterior");
    EXPECT_EQ(lm().nivelPersonajeTexto->text, "LVL: 1");
    EXPECT_FALSE(lm().botonAtrasMejoraPersonaje->interactable());
    // The button is dead here, so the method is called directly to check its own limit.
    lm().AtrasMejoraPersonaje();  // nothing before the first
    EXPECT_EQ(lm().numeroMejora, 0);
    Tap("PersonajeSiguiente");
    EXPECT_EQ(lm().nivelPersonajeTexto->text, "LVL: 2");

    auto saved = SaveFileFormat::Decode(*eng::ReadFile(data.File("12122222.yin")), nullptr);
    ASSERT_TRUE(saved);
    // The save's fields count from 1: nivelPersonaje2 holds entry 1 of the array.
    EXPECT_EQ(saved->nivelPersonaje2, 2);
}

TEST_F(Shop, SteppingStopsAtTheLastCharacterAndItsTopLevelShowsMax) {
    Start();
    const int ultimo = static_cast<int>(catalogo().personajes.size()) - 1;
    // Set directly, without buying, before the steps below bring this character into view.
    Ads::instance->nivelPersonaje[static_cast<size_t>(ultimo)] = 3;
    // From character 0, as many steps as the last index.
    for (int i = 0; i < ultimo; ++i) lm().AdelanteMejoraPersonaje();
    EXPECT_EQ(lm().numeroMejora, ultimo);
    EXPECT_FALSE(lm().botonAdelanteMejoraPersonaje->interactable());
    EXPECT_EQ(lm().nivelPersonajeTexto->text, "LVL: MAX");
    EXPECT_EQ(lm().preciosMejoraPersonajeTexto->text, "MAX");
    EXPECT_FALSE(lm().botonMejoraPersonaje->interactable());
    // One step too many must stay on the last character and not run past the catalogue's list.
    lm().AdelanteMejoraPersonaje();
    EXPECT_EQ(lm().numeroMejora, ultimo);
}

}  // namespace
