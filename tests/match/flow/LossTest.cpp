// The loss watcher: 12 s of game time after the last launch, tested once.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/RectTransform.h"
#include "app/App.h"
#include "match/flow/Partida.h"

using partida::Partida;

namespace {

// Checks when a level is declared lost, by stepping a headless level through game time and reading
// the loss panel, the end buttons, the sound counts and what was stored. Vigilada brings the level
// to the moment after the last launch, and the tests then vary what happens during the wait:
// nothing, slowed time, a pause, the deaths of the enemies, or a restart once the panel is out.
// The waits follow scaled time, except the one inside the pause, which has to count real frames.
int SonidoUI(Partida& p, int n) {
    return p.e().audio->PlayCount(p.catalogo().audios[static_cast<size_t>(n)].name);
}

// A level whose every character has been launched, with its enemies standing: the watcher is
// started as the last launch starts it.
struct Vigilada : Partida {
    Vigilada() : Partida(1) {
        EsperarNivel();
        // Set before Perdiste so that the watcher starts with no character left to launch, as
        // after a real last launch.
        gm().spawn = 0;
        gm().Perdiste();
    }
    bool PanelPerdiste() { return gm().perdiste->gameObject().activeSelf(); }
};

}  // namespace

TEST(Perdiste, DeclaredTwelveSecondsAfterTheLastLaunchAndStoresNothing) {
    Vigilada p;
    p.SegundosDeJuego(11.9);
    EXPECT_FALSE(p.PanelPerdiste());
    EXPECT_EQ(p.timeScale(), 1.0f);
    // The total is now about 12.1 s, past the limit, yet the panel shows only by 12.6 s.
    p.SegundosDeJuego(0.2);
    EXPECT_FALSE(p.PanelPerdiste()) << "the HUD slides out first";
    p.SegundosDeJuego(0.5);
    EXPECT_TRUE(p.PanelPerdiste());
    EXPECT_FLOAT_EQ(p.timeScale(), 0.99f);
    EXPECT_FLOAT_EQ(p.gm().musicFondo->volume, 0.1f);
    EXPECT_NEAR(p.gm().hud->anchoredPosition.x, -110, 1e-3);
    EXPECT_TRUE(p.Activo(p.Boton(1)));
    EXPECT_TRUE(p.Activo(p.Boton(3)));
    EXPECT_FALSE(p.Activo(p.Boton(2)));
    EXPECT_EQ(SonidoUI(p, 4), 0);
    p.SegundosDeJuego(1.0);
    EXPECT_NEAR(p.gm().perdiste->anchoredPosition.y, -150, 1e-3);
    EXPECT_EQ(SonidoUI(p, 4), 1);
    EXPECT_TRUE(p.Boton(1).interactable());
    EXPECT_TRUE(p.Boton(3).interactable());
    // No score, coins, unlock or save on a loss.
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_FALSE(p.e().settings.HasKey("Niveles1scorestart"));
    EXPECT_FALSE(p.e().settings.HasKey("Niveles2"));
    EXPECT_FALSE(std::filesystem::exists(p.folder.File("12122222.yin")));
}

TEST(Perdiste, NotDeclaredWhenTimeIsSlowedAtTheTestNorLater) {
    Vigilada p;
    p.SegundosDeJuego(11.5);
    p.e().time.timeScale = 0.5f;  // a slow motion still running
    // Runs from 11.5 to 12.5 game seconds, so the single test at 12 s falls inside the slowed
    // stretch.
    p.SegundosDeJuego(1.0);
    p.e().time.timeScale = 1;
    p.SegundosDeJuego(20);
    EXPECT_FALSE(p.PanelPerdiste());
    EXPECT_EQ(p.timeScale(), 1.0f);
    // The restart and menu buttons still become pressable.
    EXPECT_TRUE(p.Boton(1).interactable());
    EXPECT_TRUE(p.Boton(3).interactable());
}

TEST(Perdiste, APauseStopsTheWait) {
    Vigilada p;
    p.SegundosDeJuego(6);
    p.gm().PauseEntrar();
    // Scaled time stands still in a pause, so this wait must be in real seconds. The watcher has
    // then counted 6 + 5.9 = 11.9 s, not 41.9.
    p.Segundos(30);
    p.gm().PauseSalir();
    p.SegundosDeJuego(5.9);
    EXPECT_FALSE(p.PanelPerdiste());
    p.SegundosDeJuego(1.0);
    EXPECT_TRUE(p.PanelPerdiste());
}

TEST(Perdiste, TheLastEnemyDyingInTimeLeavesNothingToDeclare) {
    Vigilada p;
    const double lanzamiento = p.e().time.time;
    p.SegundosDeJuego(11.0);
    p.MatarTodos();
    ASSERT_EQ(p.gm().enemigos->childCount(), 0);
    // MatarTodos may run for up to 5 s, which would overshoot the limit from 11 s; this guards the
    // premise.
    ASSERT_LT(p.e().time.time - lanzamiento, 12.0) << "the last death comes just in time";
    p.SegundosDeJuego(5);
    EXPECT_FALSE(p.PanelPerdiste());
    EXPECT_TRUE(p.Activo(p.Boton(2))) << "the win offers the continue button";
}

TEST(Perdiste, RestartWhileTheLossPanelSlidesInPlaysItsSoundAtOnce) {
    Vigilada p;
    p.SegundosDeJuego(12.6);  // the panel is on its way
    ASSERT_TRUE(p.PanelPerdiste());
    ASSERT_EQ(SonidoUI(p, 4), 0);
    const int clicks = SonidoUI(p, 1);
    p.gm().Reiniciar();
    EXPECT_EQ(SonidoUI(p, 4), 1);
    EXPECT_EQ(SonidoUI(p, 1), clicks + 1);
    EXPECT_EQ(p.timeScale(), 1.0f);
    p.SegundosDeJuego(0.6);
    EXPECT_FALSE(p.PanelPerdiste()) << "it slides away and goes";
    EXPECT_EQ(SonidoUI(p, 4), 1);
}

// The first result stands: once the loss is declared, an enemy that dies later (one rolling into
// the sea during the HUD's slide, or seconds after the panel) wins nothing. No sting, no continue
// button, nothing stored when the program ends; a restart plays the level afresh.
TEST(Perdiste, ALateDeathAfterTheLossWinsNothing) {
    for (double tarde : {0.2, 8.0}) {
        SCOPED_TRACE(testing::Message() << tarde << " s after the loss");
        Vigilada p;
        p.SegundosDeJuego(12.0 + tarde);
        p.MatarTodos();
        ASSERT_EQ(p.gm().enemigos->childCount(), 0);
        p.SegundosDeJuego(2.0);
        EXPECT_TRUE(p.PanelPerdiste());
        EXPECT_FALSE(p.Activo(p.Boton(2))) << "no continue button";
        for (const auto& sting : p.catalogo().audiosVictoria)
            EXPECT_EQ(p.e().audio->PlayCount(sting.name), 0) << sting.name;
        app::StoreBeforeLeaving(p.e());
        EXPECT_EQ(LevelManager::coins, 0);
        EXPECT_FALSE(p.e().settings.HasKey("Niveles1scorestart"));
        EXPECT_FALSE(p.e().settings.HasKey("Niveles2"));
        EXPECT_FALSE(std::filesystem::exists(p.folder.File("12122222.yin")));

        p.gm().Reiniciar();
        p.EsperarNivel();
        p.MatarTodos();
        p.SegundosDeJuego(1.6);
        EXPECT_TRUE(p.Activo(p.Boton(2))) << "the restarted level is won";
    }
}
