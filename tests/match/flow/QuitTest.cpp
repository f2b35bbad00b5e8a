// Closing the program (or hiding its page) with a won level or a tally not stored yet stores it
// first, as the tally would; what the player sees goes on as before.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "app/App.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "match/CanvasGameManager.h"
#include "match/flow/Partida.h"
#include "menu/LevelManager.h"
#include "progress/SaveFileFormat.h"

namespace {

using partida::Partida;

// The level is won and the continue button is on screen.
void Ganar(Partida& p) {
    p.EsperarNivel();
    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    ASSERT_TRUE(p.Activo(p.Boton(2)));
}

int CoinsGuardados(Partida& p) {
    auto bytes = eng::ReadFile(p.folder.File("12122222.yin"));
    if (!bytes) return -1;
    auto datos = SaveFileFormat::Decode(*bytes, nullptr);
    return datos ? datos->coins : -2;
}

eng::Settings AjustesGuardados(Partida& p) {
    eng::Settings s;
    s.Open(p.folder.File("settings.json"));
    return s;
}

TEST(Salida, AWinWithoutItsTallyIsStoredWhenTheProgramCloses) {
    Partida p(1, 10);
    Ganar(p);
    const int score = p.gm().score;
    const int coins = CanvasGameManager::CoinsDelTally(CanvasGameManager::EstrellasDelTally(score));
    ASSERT_EQ(coins, 6);
    app::StoreBeforeLeaving(p.e());
    EXPECT_EQ(LevelManager::coins, 16);
    EXPECT_EQ(CoinsGuardados(p), 16);
    EXPECT_EQ(AjustesGuardados(p).GetInt("Niveles1scorestart"), score);
    EXPECT_EQ(AjustesGuardados(p).GetInt("Niveles2"), 1);

    // The page is shown again and the player runs the tally: it shows the coins it stored, once.
    p.gm().BotonSiguiente();
    p.SegundosDeJuego(1.5);
    EXPECT_EQ(LevelManager::coins, 16);
    EXPECT_EQ(p.gm().coinsText->text, "16");
    EXPECT_EQ(CoinsGuardados(p), 16);
    app::StoreBeforeLeaving(p.e());
    EXPECT_EQ(CoinsGuardados(p), 16);
}

// The tally stores its coins in one commit with the best score and the unlock, as soon as it
// counts them: a program cut short during the tally's pulse keeps all three or none.
TEST(Salida, ATallyCutShortHasSavedItsCoinsWithTheUnlock) {
    Partida p(1, 10);
    Ganar(p);
    p.gm().BotonSiguiente();
    p.SegundosDeJuego(0.3);  // the coins are counted; the pulse of the tally's end is not over
    ASSERT_EQ(LevelManager::coins, 16);
    EXPECT_EQ(CoinsGuardados(p), 16);
    EXPECT_EQ(AjustesGuardados(p).GetInt("Niveles2"), 1);
    app::StoreBeforeLeaving(p.e());
    EXPECT_EQ(CoinsGuardados(p), 16);
    EXPECT_EQ(LevelManager::coins, 16);
}

TEST(Salida, AWinGivenUpByARestartStoresNothing) {
    Partida p(1);
    Ganar(p);
    p.gm().Reiniciar();
    p.Frames(2);
    app::StoreBeforeLeaving(p.e());
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_EQ(CoinsGuardados(p), -1);
    EXPECT_FALSE(AjustesGuardados(p).HasKey("Niveles2"));
}

TEST(Salida, ATallyStopsTheCoinsAtTheLargestBalance) {
    constexpr int kTope = std::numeric_limits<int>::max();
    Partida p(1, kTope - 2);
    Ganar(p);
    p.gm().BotonSiguiente();
    p.SegundosDeJuego(1.5);
    EXPECT_EQ(LevelManager::coins, kTope);
    EXPECT_EQ(p.gm().coinsText->text, std::to_string(kTope));
    EXPECT_EQ(CoinsGuardados(p), kTope) << "saved as a good record";
}

}  // namespace
