// The play controls: pause, continue, restart, next level and exit.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/flow/Partida.h"
#include "play/Ball.h"
#include "play/Honda.h"

using partida::Partida;

namespace {

// Plays real levels through a Partida and works the controls, either by calling the manager's
// methods or by clicking its buttons. The usual path is to wait for the level, kill every enemy,
// let the win settle, press continue, and then go on to the next level, restart or leave. The time
// scale doubles as a state: 0 is paused, 1 is play and 0.99 is a result on display. Level numbers
// count from 1 while the catalogue's list counts from 0, so level 42 is niveles[41]. Sound counts
// only grow, so most tests compare them with a count taken earlier.
int SonidoUI(Partida& p, int n) {
    return p.e().audio->PlayCount(p.catalogo().audios[static_cast<size_t>(n)].name);
}

bool Activo(const eng::RectTransform* r) { return r->gameObject().activeSelf(); }

// Reads the sky material of the catalogue, where the tests expect 0 for a clear sky and 1 for a
// cloudy one.
float Nublado(Partida& p) {
    return p.catalogo().materialFondo.material->GetFloat("_Nublado");
}

// A button in the bar stands for a character still to be played, so after a reset this count
// should equal the length of the level's queue.
int BotonesBarraActivos(Partida& p) {
    int n = 0;
    for (eng::Button* b : p.gm().botonesPersonajes) n += b->gameObject().activeSelf() ? 1 : 0;
    return n;
}

}  // namespace

TEST(Pausa, StopsTimeHidesThePlayControlsAndComesBack) {
    Partida p(1);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    const int clicks = SonidoUI(p, 1);
    gm.PauseEntrar();
    EXPECT_EQ(p.timeScale(), 0.0f);
    EXPECT_TRUE(gm.pause->activeSelf());
    EXPECT_FALSE(Activo(gm.hud));
    EXPECT_FALSE(Activo(gm.hudScore));
    EXPECT_FALSE(Activo(gm.hudPersonajes));
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(p.Activo(p.Boton(i))) << i;
    // Compared exactly further down: with a time scale of 0 a frame adds nothing to game time, so
    // no tolerance is needed. Segundos still returns, as it does not wait on that clock.
    const double t = p.e().time.time;
    p.Segundos(2);
    EXPECT_EQ(p.e().time.time, t) << "game time stands still";
    gm.PauseSalir();
    EXPECT_EQ(p.timeScale(), 1.0f);
    EXPECT_FALSE(gm.pause->activeSelf());
    EXPECT_TRUE(Activo(gm.hud));
    EXPECT_TRUE(Activo(gm.hudScore));
    EXPECT_TRUE(Activo(gm.hudPersonajes));
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(p.Activo(p.Boton(i))) << i;
    // One click for entering the pause and one for leaving it.
    EXPECT_EQ(SonidoUI(p, 1), clicks + 2);
}

TEST(Continuar, RunsOnceAndShowsTheResult) {
    Partida p(1, 5);
    p.EsperarNivel();
    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    CanvasGameManager& gm = p.gm();
    ASSERT_TRUE(p.Activo(p.Boton(2)));
    const int clicks = SonidoUI(p, 1);
    // Three presses in a row, two on the button and one straight on the manager. Only the first
    // may count, which gives one more click, one tally and one payment of 6 coins on top of the 5
    // at the start.
    p.Boton(2).Click();
    p.Boton(2).Click();
    gm.BotonSiguiente();
    // This value is also what makes the later presses do nothing, as the next test shows by
    // setting it by hand.
    EXPECT_FLOAT_EQ(p.timeScale(), 0.99f);
    EXPECT_EQ(SonidoUI(p, 1), clicks + 1);
    EXPECT_EQ(SonidoUI(p, 3), 1) << "one tally";
    EXPECT_EQ(LevelManager::coins, 5 + 6);
    EXPECT_TRUE(gm.estrellas->activeSelf());
    EXPECT_TRUE(Activo(gm.hudScore2));
    EXPECT_FLOAT_EQ(gm.musicFondo->volume, 0.3f);
    p.SegundosDeJuego(1.5);
    EXPECT_FALSE(p.Activo(p.Boton(2))) << "the continue button leaves";
    EXPECT_TRUE(p.Activo(p.Boton(0))) << "the next-level button is offered";
    EXPECT_NEAR(p.Boton(0).gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x,
                -180, 1e-3);
    EXPECT_NEAR(gm.hudScore2->transform().localScale().x, 1, 1e-4);
    // Checked again after the result has played out, so a second payment made during the animation
    // would be caught.
    EXPECT_EQ(LevelManager::coins, 11);
}

TEST(Continuar, IgnoredWhilePausedOrAfterALoss) {
    Partida p(1);
    p.EsperarNivel();
    p.gm().PauseEntrar();
    p.gm().BotonSiguiente();
    EXPECT_FALSE(p.gm().estrellas->activeSelf());
    EXPECT_EQ(SonidoUI(p, 3), 0);
    p.gm().PauseSalir();
    // Set directly, so the refusal is tested without having to lose a level first.
    p.e().time.timeScale = 0.99f;  // the loss display's state
    p.gm().BotonSiguiente();
    EXPECT_FALSE(p.gm().estrellas->activeSelf());
}

TEST(Continuar, TheLastLevelOffersNoNextLevel) {
    Partida p(84);
    ASSERT_TRUE(p.gm().NivelActual().ultimoNivel);
    p.EsperarNivel();
    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    p.gm().BotonSiguiente();
    // Checked at once and again two seconds later, because the button normally appears only after
    // a delay and a single early check would prove nothing.
    EXPECT_FALSE(p.Activo(p.Boton(0)));
    p.SegundosDeJuego(2);
    EXPECT_FALSE(p.Activo(p.Boton(0)));
    EXPECT_TRUE(p.Activo(p.Boton(1)));
    EXPECT_EQ(p.e().settings.GetInt("Niveles85"), 1) << "the unlock is stored all the same";
}

// Restart and menu are offered after a win as after a loss: the menu button waits off screen
// from the start and slides in with the result.
TEST(Continuar, TheResultOffersNextLevelRestartAndMenu) {
    Partida p(1);
    p.EsperarNivel();
    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    p.gm().BotonSiguiente();
    p.SegundosDeJuego(2);
    // Button 2 is left out because it is the continue button, which leaves once the result is
    // shown.
    for (int i : {0, 1, 3}) {
        EXPECT_TRUE(p.Activo(p.Boton(i))) << "button " << i;
        EXPECT_TRUE(p.Boton(i).interactable()) << "button " << i;
    }
    EXPECT_NEAR(p.Boton(3).gameObject().GetComponent<eng::RectTransform>()->anchoredPosition.x,
                130, 1e-3);
}

TEST(Reiniciar, FromThePausePanelClosesItAndPlaysTheClickTwice) {
    Partida p(3);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    gm.PauseEntrar();
    // Read after the pause has begun, so that its click is not counted and both of the new ones
    // belong to the restart.
    const int clicks = SonidoUI(p, 1);
    gm.Reiniciar();
    EXPECT_EQ(SonidoUI(p, 1), clicks + 2);
    EXPECT_FALSE(gm.pause->activeSelf());
    EXPECT_EQ(p.timeScale(), 1.0f);
    EXPECT_EQ(gm.score, 0);
    EXPECT_EQ(gm.textPuntuacion->text, "0");
    EXPECT_EQ(gm.spawn, 3);
    EXPECT_EQ(gm.spawnTotal, 3);
    EXPECT_EQ(BotonesBarraActivos(p), 3);
    // This flag lets broken blocks score. It is on after a restart and off after moving to the
    // next level.
    EXPECT_TRUE(gm.activadorBloquesPuntos);
    EXPECT_TRUE(p.Boton(1).interactable());
    EXPECT_FALSE(p.Boton(3).interactable());
    // Right after the reset the bar and the HUD are at their off-screen start. By the time the
    // level is ready the HUD has slid from -110 to 110.
    EXPECT_NEAR(gm.hudPersonajes->anchoredPosition.y, -150.5f, 1e-4);
    EXPECT_NEAR(gm.hud->anchoredPosition.x, -110, 1e-4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gm.start[static_cast<size_t>(i)]->transform().localScale().x, 0);
    p.EsperarNivel();
    EXPECT_EQ(static_cast<int>(p.Enemigos().size()), p.EnemigosNivel()) << "laid out again";
    EXPECT_NEAR(gm.hud->anchoredPosition.x, 110, 1e-3);
}

// The reset gives every slot back its plain form, whatever an ability made of it: the
// hedgehog's and the pig's tags, the pig's pushing trigger of radius 0, the hedgehog's trigger.
TEST(Reiniciar, EverySlotComesBackAPlainCharacter) {
    Partida p(3);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    const char* tags[] = {"Habilidad4", "Habilidad5"};
    // Spoils every field the reset is responsible for, in every slot, so that a field it forgets
    // stays visibly wrong. The two tags alternate between slots.
    for (size_t i = 0; i < gm.pelotas.size(); ++i) {
        Ball& b = *gm.pelotas[i];
        b.gameObject().SetActive(true);
        b.gameObject().tag = tags[i % 2];
        b.col->SetIsTrigger(true);
        b.col->SetRadius(0);
        b.col->SetUsedByEffector(true);
        b.col->SetEnabled(true);
        b.activableHabilidad = true;
        b.colHabilidad->SetEnabled(true);
    }
    gm.Reiniciar();
    for (size_t i = 0; i < gm.pelotas.size(); ++i) {
        // Adds the slot number to any failure inside the loop.
        SCOPED_TRACE(i);
        const Ball& b = *gm.pelotas[i];
        EXPECT_EQ(b.gameObject().tag, "Explosiones");
        EXPECT_FALSE(b.col->isTrigger());
        EXPECT_FLOAT_EQ(b.col->radius(), 0.45f);
        EXPECT_FALSE(b.col->usedByEffector());
        EXPECT_FALSE(b.col->enabled());
        EXPECT_FALSE(b.activableHabilidad);
        EXPECT_FALSE(b.colHabilidad->enabled());
        EXPECT_FALSE(b.gameObject().activeSelf());
    }
}

// The ground sequence sets the tutorial picture for the level it brings in, once the old
// ground is down: going on from a level with a picture to one without hides it.
TEST(SiguienteNivel, TheGroundSequenceShowsTheNewLevelsTutorial) {
    Partida p(5);
    ASSERT_FALSE(p.catalogo().niveles[4].spriteTutorial.empty());
    ASSERT_TRUE(p.catalogo().niveles[5].spriteTutorial.empty());
    p.EsperarNivel();
    ASSERT_TRUE(p.gm().spriteTutorial->enabled());
    p.gm().SiguienteNivel();
    // The two samples, at 0.9 s and 1.1 s, lie on either side of the moment when the old ground is
    // down and the picture may change.
    p.SegundosDeJuego(0.9);
    EXPECT_TRUE(p.gm().spriteTutorial->enabled()) << "still the old ground's";
    p.SegundosDeJuego(0.2);
    EXPECT_FALSE(p.gm().spriteTutorial->enabled());
}

TEST(PuntosBloques, CountOnlyAfterARestartAndNotAfterTheNextLevel) {
    Partida p(5);
    p.EsperarNivel();
    CanvasGameManager& gm = p.gm();
    // Before any restart the call is ignored, so the score stays at 0.
    gm.PuntosBloques();
    EXPECT_EQ(gm.score, 0) << "first play";
    gm.Reiniciar();
    gm.PuntosBloques();
    gm.PuntosBloques();
    // Two calls at 100 points each. The earlier ignored call must not be added afterwards.
    EXPECT_EQ(gm.score, 200);
    EXPECT_EQ(gm.textPuntuacion->text, "200");
    gm.SiguienteNivel();
    // The next level both clears the 200 points and turns block scoring off again, so this call
    // adds nothing until the restart below.
    gm.PuntosBloques();
    EXPECT_EQ(gm.score, 0) << "the next level";
    gm.Reiniciar();
    gm.PuntosBloques();
    EXPECT_EQ(gm.score, 100);
}

TEST(SiguienteNivel, LaysOutTheNewLevelInTheSameScene) {
    // Level 41 is chosen because one step from it stays on the first map and the second step, to
    // level 43, crosses to the next, so both sky cases are covered in one run.
    Partida p(41);
    p.EsperarNivel();
    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    CanvasGameManager& gm = p.gm();
    gm.BotonSiguiente();
    p.SegundosDeJuego(2);
    EXPECT_EQ(Nublado(p), 0.0f);
    const int scene = p.e().world.activeSceneIndex();
    const int clicks = SonidoUI(p, 1);
    // With equal counts the checks on the enemy total below would pass even if the old level's
    // value had been kept.
    ASSERT_NE(p.EnemigosNivel(), static_cast<int>(p.catalogo().niveles[41].posicionesEnemigos.size()))
        << "the two levels need different enemy counts";
    gm.SiguienteNivel();
    EXPECT_EQ(LevelManager::nivel, 42);
    // The points per enemy are drawn again for the new level's enemies.
    EXPECT_EQ(gm.enemigosIniciales, p.EnemigosNivel());
    // A total between 51000 and 51999 is shared among the enemies by whole-number division. With 4
    // enemies each is worth from 12750 to 12999.
    EXPECT_GE(gm.sumarPuntos, 51000 / gm.enemigosIniciales);
    EXPECT_LE(gm.sumarPuntos, 51999 / gm.enemigosIniciales);
    EXPECT_EQ(gm.textoMapaNivel->text, p.catalogo().niveles[41].nivelMapa);
    EXPECT_EQ(gm.score, 0);
    EXPECT_EQ(gm.textPuntuacion->text, "0");
    const int cola = static_cast<int>(p.catalogo().niveles[41].tipoDePersonajes.size());
    EXPECT_EQ(gm.spawn, cola);
    EXPECT_EQ(BotonesBarraActivos(p), cola);
    EXPECT_FALSE(gm.estrellas->activeSelf());
    EXPECT_FALSE(gm.activadorBloquesPuntos);
    EXPECT_EQ(p.timeScale(), 1.0f);
    EXPECT_EQ(SonidoUI(p, 1), clicks + 1);
    EXPECT_EQ(Nublado(p), 0.0f) << "level 42 is still on the first map";
    p.EsperarNivel();
    EXPECT_EQ(p.e().world.activeSceneIndex(), scene);
    EXPECT_EQ(static_cast<int>(p.Enemigos().size()), p.EnemigosNivel());
    // Continue had turned the music down, and the volume must be back up once the new level is in
    // play.
    EXPECT_NEAR(gm.musicFondo->volume, 0.7f, 1e-4);

    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    gm.BotonSiguiente();
    p.SegundosDeJuego(2);
    gm.SiguienteNivel();
    EXPECT_EQ(LevelManager::nivel, 43);
    EXPECT_EQ(gm.textoMapaNivel->text, "Mapa 2 - Nivel 1");
    EXPECT_EQ(Nublado(p), 1.0f) << "the second map is cloudy";
}

TEST(Salir, BackToTheMenuWithAClearSky) {
    // Starts one level before the second map, so that moving on brings clouds and leaving has
    // something to clear.
    Partida p(42);
    p.EsperarNivel();
    p.MatarTodos();
    p.SegundosDeJuego(1.5);
    p.gm().BotonSiguiente();
    p.SegundosDeJuego(2);
    p.gm().SiguienteNivel();
    ASSERT_EQ(Nublado(p), 1.0f);
    p.EsperarNivel();  // the new lay-out has set the physics running
    // Leaving from a pause means the time scale is 0 at that moment, so the later check for 1
    // shows that it is really restored.
    p.gm().PauseEntrar();
    ASSERT_EQ(p.e().physics->simulationMode(), eng::SimulationMode::Automatic);
    p.gm().Salir();
    EXPECT_EQ(p.e().physics->simulationMode(), eng::SimulationMode::Script)
        << "the physics stands still until the next level's lay-out";
    EXPECT_EQ(LevelManager::nivel, 0);
    EXPECT_EQ(p.timeScale(), 1.0f);
    EXPECT_EQ(p.gm().musicFondo->volume, 1.0f);
    EXPECT_EQ(Nublado(p), 0.0f);
    EXPECT_EQ(p.e().tweens.CountWithId(0), 1) << "the clouds keep moving";
    // The change of scene is not finished when Salir returns. Only after these frames is the menu
    // active and the manager's static pointer null.
    p.Frames(2);
    EXPECT_EQ(p.e().world.activeSceneName(), "Menu");
    EXPECT_EQ(CanvasGameManager::gm, nullptr);
}

TEST(LimpiarTweens, TheScrollsTheBarAndTheSlingshotSurviveEveryReset) {
    Partida p(1);
    p.EsperarNivel();
    // Counts how many of the two scroll ids still have a tween running, not how many tweens there
    // are, so 2 means that both are alive.
    auto vivos = [&p] {
        int n = 0;
        for (int id : {0, 1}) n += p.e().tweens.CountWithId(id) > 0 ? 1 : 0;
        return n;
    };
    ASSERT_EQ(vivos(), 2) << "the water and cloud scrolls run";
    int barra = 0;
    // The five-second length keeps this move running for certain when the restart comes, so it
    // cannot simply have ended by itself.
    p.gm().AnimacionHudPersonaje(-150, 5);  // a long-lived bar move
    barra = p.e().tweens.CountWithId(3);
    ASSERT_EQ(barra, 1);
    p.gm().Reiniciar();
    EXPECT_EQ(vivos(), 2);
    // At least one, not exactly one, since a reset may start bar moves of its own under the same
    // id.
    EXPECT_GE(p.e().tweens.CountWithId(3), 1);
    p.gm().SiguienteNivel();
    EXPECT_EQ(vivos(), 2);
}

namespace {

// A restart pressed while the first lay-out is still bringing the level in must not let the
// earlier entry switch the enemies on before the blocks under them are solid again: the enemies
// would fall, die on their own, and hand the player a free win.
TEST(ReinicioTemprano, ARestartDuringTheOpeningLeavesEveryEnemyStanding) {
    for (double antes : {1.0, 1.6, 2.2}) {
        // A new game for each delay, so nothing carries over from one restart to the next.
        Partida p(4);
        p.Segundos(antes);
        p.gm().Reiniciar();
        // Long enough for the level to be laid out again and for an enemy without support to fall
        // and die, which would lower the child count or raise the score.
        p.Segundos(10);
        EXPECT_EQ(p.gm().enemigos->childCount(), p.EnemigosNivel()) << "restart after " << antes;
        EXPECT_EQ(p.gm().score, 0) << "restart after " << antes;
    }
}

// After a next level the pouch holds nothing until the bar loads a character: a drag cannot
// launch a character loaded on the level before, whose queue entry may not exist any more.
TEST(SiguienteNivelVacio, ThePouchTakesNoShotUntilTheBarLoadsACharacter) {
    Partida p(1);
    p.EsperarNivel();
    p.gm().BotonesPersonajes(1);
    // Makes sure a character really is loaded, since otherwise the check after the next level
    // would pass without proving anything.
    ASSERT_TRUE(Honda::honda->isPickable);
    p.gm().SiguienteNivel();
    EXPECT_FALSE(Honda::honda->isPickable);
    // Lets the new level come in before a character is loaded again, to show that the pouch is
    // only emptied and not locked for good.
    p.Segundos(4);
    p.gm().BotonesPersonajes(1);
    EXPECT_TRUE(Honda::honda->isPickable);
}

}  // namespace
