// The menu controller's rules that do not need a level: paging thresholds, the press zoom,
// the opening animations, the sounds, and the tween clean-up of a level start.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "app/Scenes.h"
#include "menu/BotonMapas.h"
#include "menu/MenuFixture.h"
#include "menu/ZoomAlPulsar.h"

namespace {

using LevelManagerTest = MenuFixture;

// Each step's first number is added to the current page, so the rows depend on their order: 0, 2,
// 4, 5 and then back to 3. Page 4 is the one place where both arrows show.
TEST_F(LevelManagerTest, PagingShowsForwardBelowPage5AndBackFromPage4) {
    Start();
    struct Paso {
        int a;
        int count;
        bool adelante;
        bool atras;
    };
    const Paso pasos[] = {{0, 0, true, false}, {2, 2, true, false}, {2, 4, true, true},
                          {1, 5, false, true}, {-2, 3, true, false}};
    for (const Paso& p : pasos) {
        lm().BotonAnteriorYSiguiente(p.a);
        EXPECT_EQ(lm().count, p.count);
        EXPECT_EQ(lm().botonAdelante->activeSelf(), p.adelante) << "count " << p.count;
        EXPECT_EQ(lm().botonAtras->activeSelf(), p.atras) << "count " << p.count;
    }
}

TEST_F(LevelManagerTest, MapsPastTheLastAreHiddenAndPagingKeepsThePictures) {
    // The scores are stored before the menu scene loads, so they are there when the buttons first
    // work out their totals. Twenty levels at three stars each give the 60 expected at the end.
    Start([](eng::Engine& e) {
        for (int n = 1; n <= 20; ++n) e.settings.SetInt("Niveles" + std::to_string(n) + "scorestart", 50000);
    });
    // Paging forward by one makes the first button stand for map 2, with its number and star
    // total, while its picture stays the same. The second button would then stand for a map that
    // does not exist, so it is hidden.
    const eng::Sprite* picture1 = lm().botonesMapas[0]->imageBotonMapa->sprite;
    lm().BotonAnteriorYSiguiente(1);
    const BotonMapas& first = *lm().botonesMapas[0];
    EXPECT_EQ(first.textNumero->text, "2");
    EXPECT_EQ(first.textStarts->text, "0/126");
    EXPECT_TRUE(first.boton->interactable());
    EXPECT_EQ(first.imageBotonMapa->sprite, picture1);
    EXPECT_FALSE(lm().botonesMapas[1]->gameObject().activeSelf());
    lm().BotonAnteriorYSiguiente(-1);
    EXPECT_TRUE(lm().botonesMapas[1]->gameObject().activeSelf());
    EXPECT_EQ(first.textStarts->text, "60/126");
}

TEST_F(LevelManagerTest, WithTwoMapsTheMapListHasNoPagingArrows) {
    Start();
    // The map list is opened first, so the arrows are not merely hidden along with a closed list.
    Tap("BotonPrincipal");
    EXPECT_FALSE(Visible("BotonAdelante"));
    EXPECT_FALSE(Visible("BotonAtras"));
}

// The same call works both ways, choosing by the button's present scale: from 1 it goes to 0.8,
// and from 0.8 back to 1. The 0.2 s waits, 12 frames each, let one change finish before the next
// call looks at the scale.
TEST_F(LevelManagerTest, ZoomBotonShrinksAButtonAtScale1AndBringsItBack) {
    Start();
    eng::GameObject& boton = Obj("BotonTienda");
    lm().ZoomBoton(boton);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(boton.transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(boton.transform().localScale().y, 0.8f);
    lm().ZoomBoton(boton);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(boton.transform().localScale().x, 1.0f);
}

// The press feedback of the menu's buttons: a finger down shrinks the button through
// ZoomBoton, lifting it or sliding off brings it back, and quick taps never leave it small.
TEST_F(LevelManagerTest, MenuButtonsShrinkUnderTheFingerAndComeBack) {
    Start();
    auto pressSlideOffAndLift = [this](const char* nombre) {
        SCOPED_TRACE(nombre);
        eng::GameObject& boton = Obj(nombre);
        const eng::Vec2 at = *engine->ui->ScreenCenterOf(boton);
        engine->input.MouseDown(at);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(boton.transform().localScale().x, 0.8f);
        EXPECT_FLOAT_EQ(boton.transform().localScale().y, 0.8f);
        const eng::Vec2 off{at.x < 640 ? at.x + 500 : at.x - 500, at.y};
        engine->input.MouseMove(off);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(boton.transform().localScale().x, 1.0f);
        engine->input.MouseUp(off);
        Frames(1);
    };
    pressSlideOffAndLift("BotonTienda");
    pressSlideOffAndLift("MusicaYSonido");
    Tap("BotonPrincipal");
    pressSlideOffAndLift("BotonMapa1");
    Tap("BotonMapa1");
    pressSlideOffAndLift("NivelesPagina2");
    Tap("VolverAMapas");
    Tap("CerrarMapas");

    // Quick taps, each press while the last zoom is still going, never leave a button small.
    Tap("BotonTienda");
    eng::GameObject& siguiente = Obj("PersonajeSiguiente");
    const eng::Vec2 at = *engine->ui->ScreenCenterOf(siguiente);
    for (int i = 0; i < 2; ++i) {
        engine->input.MouseDown(at);
        Frames(2);
        engine->input.MouseUp(at);
        Frames(2);
    }
    engine->input.MouseDown(at);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(siguiente.transform().localScale().x, 0.8f);
    engine->input.MouseUp(at);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(siguiente.transform().localScale().x, 1.0f);
    EXPECT_EQ(lm().numeroMejora, 3);
    // The main button keeps its pulse: no press zoom fights it.
    EXPECT_EQ(Obj("BotonPrincipal").GetComponent<ZoomAlPulsar>(), nullptr);
}

TEST_F(LevelManagerTest, TheOpeningAnimationsBringTheTitleAndSideButtonsIn) {
    // An opening time of 0 still runs the one frame inside Start, so the exit button is caught
    // near the beginning of its flight.
    Start({}, 0);
    EXPECT_LT(lm().salir->anchoredPosition.x, -100);
    Seconds(2.1);
    EXPECT_EQ(lm().titulo->anchoredPosition, (eng::Vec2{0, -105}));
    EXPECT_EQ(lm().musicaYsonido->anchoredPosition, (eng::Vec2{-86, 0}));
    EXPECT_FLOAT_EQ(lm().salir->anchoredPosition.x, 115);
    EXPECT_FLOAT_EQ(lm().botonPrincipal->gameObject().GetComponent<eng::Image>()->color.a, 1);
    // The main button and the shop's character keep pulsing.
    Seconds(0.4);  // on its way back down from 1.2
    // The bounds are strict, so this holds only in mid-pulse, about 2.5 s after the start.
    // Changing the waits above can land it on an end of the pulse.
    const float escala = lm().botonPrincipal->transform().localScale().x;
    EXPECT_GT(escala, 1.0f);
    EXPECT_LT(escala, 1.2f);
}

TEST_F(LevelManagerTest, MenuSoundsPlayTheirInterfaceClip) {
    Start();
    const auto& audios = catalogo().audios;
    for (int n = 0; n < 3; ++n) {
        lm().SonidoAtrasYSonidoClick(n);
        EXPECT_EQ(lm().audioSource->clip, audios[static_cast<size_t>(n)].clip);
        EXPECT_TRUE(lm().audioSource->isPlaying());
    }
    // The loop above has already played clip 1, so the count is read afresh and only the tap's own
    // click is measured.
    const int clicks = engine->audio->PlayCount(audios[1].name);
    Tap("BotonPrincipal");
    EXPECT_EQ(engine->audio->PlayCount(audios[1].name), clicks + 1);
}

TEST_F(LevelManagerTest, StartingALevelCompletesEveryTweenButTheScrolls) {
    Start();
    Seconds(0.5);
    // Both scrolls must be running beforehand, so that the two tweens left after the level start
    // can be put down to them.
    ASSERT_EQ(engine->tweens.CountWithId(Ads::kTweenAgua), 1);
    ASSERT_EQ(engine->tweens.CountWithId(Ads::kTweenNubes), 1);
    lm().CargarNivel(5);
    // The title's move jumped to its end; the pulses were removed.
    EXPECT_EQ(lm().titulo->anchoredPosition, (eng::Vec2{0, -105}));
    EXPECT_EQ(engine->tweens.activeCount(), 2);
    EXPECT_EQ(LevelManager::nivel, 5);
    // The level number is set at once, but the scene change is checked only after a frame has run.
    Frames(1);
    EXPECT_EQ(engine->world.activeSceneIndex(), 1);
}

// Only the request is checked: the engine object lives on after it, so the flag can still be read.
TEST_F(LevelManagerTest, QuitRequestsTheEndOfTheProgram) {
    Start();
    Tap("Salir");
    EXPECT_TRUE(engine->quitRequested());
}

// A web page cannot end itself: a stopped main loop would freeze it with the music playing.
// Where the program cannot quit, the menu shows no exit button, and nothing else ends the loop.
TEST_F(LevelManagerTest, WhereTheProgramCannotQuitTheMenuShowsNoExitButton) {
    eng::EngineOptions o;
    o.headless = true;
    o.assetFolder = TIRACHINAS_SOURCE_DIR "/assets";
    o.dataFolder = data.path();
    o.canQuit = false;
    engine = std::make_unique<eng::Engine>(o);
    app::RegisterScenes(*engine, app::Options{});
    engine->renderer->OpenOffscreen(1280, 720);
    engine->world.LoadSceneNow(0);
    Frames(1);
    Seconds(2);
    EXPECT_TRUE(Visible("BotonPrincipal"));
    EXPECT_FALSE(Visible("Salir"));
    lm().BotoneSalir();
    Frames(1);
    EXPECT_FALSE(engine->quitRequested());
    Tap("BotonPrincipal");
    EXPECT_TRUE(Visible("PanelMapas")) << "the menu goes on";
}

}  // namespace
