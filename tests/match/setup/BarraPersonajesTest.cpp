// The character bar of the real game scene: which buttons show, what a tap loads into the
// pouch and where, the swap before a launch, the slot below after a launch, the exit of the
// last character, the time-scale gate and the loading sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/setup/GameSceneFixture.h"
#include "play/Ball.h"
#include "play/Honda.h"

namespace {

class BarraPersonajesTest : public GameSceneFixture {
protected:
    // Level 43 queues Aveja, PajaroAzul, Mono.
    void OpenLevel43() {
        Open(43);
        Seconds(2.5);  // the opening is over and the bar is in
    }
    float Y(int button) const { return gm->botonesPersonajesRect[static_cast<size_t>(button)]->anchoredPosition.y; }
    bool Pressable(int button) const { return gm->botonesPersonajes[static_cast<size_t>(button)]->interactable(); }
    bool Shown(int button) const { return gm->botonesPersonajes[static_cast<size_t>(button)]->gameObject().activeSelf(); }
    Ball& Slot(int i) const { return *gm->pelotas[static_cast<size_t>(i)]; }
    // What a launch does to the match controller: one character fewer to launch, and (0.65 s
    // later) its button leaves the bar.
    void Launch() {
        --gm->spawn;
        gm->SacarHudPersonajes();
    }
};

TEST_F(BarraPersonajesTest, AQueueOfThreeShowsThreeButtonsWithTheirTypesIcons) {
    OpenLevel43();
    const ContenedorDatos& c = *gm->contenedorInfo;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(i), i < 3) << "button " << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gm->imagenPersonajes[static_cast<size_t>(i)]->sprite,
                  c.personajes[static_cast<size_t>(i)].spritePersonajesUI.sprite)
            << "button " << i;
    }
    EXPECT_FLOAT_EQ(gm->hudPersonajes->anchoredPosition.y, 120);
}

TEST_F(BarraPersonajesTest, ATapLoadsTheLastSlotAndRaisesItsButtonAnotherTapSwapsInTheSameSlot) {
    OpenLevel43();
    const ContenedorDatos& c = *gm->contenedorInfo;
    Tap("BotonPersonaje3");
    Ball& s = Slot(2);
    ASSERT_TRUE(s.gameObject().activeSelf());
    EXPECT_EQ(s.transform().parent(), Honda::honda->posicionRespawn);
    EXPECT_EQ(s.transform().position().xy(), Honda::honda->posicionRespawn->position().xy());
    EXPECT_FALSE(s.col->enabled());
    EXPECT_EQ(s.personaje, 2);
    EXPECT_EQ(s.tipoDePersonaje, 2);
    EXPECT_EQ(s.spriteRenderer->sprite(), c.personajes[2].sprites[0].sprite);
    EXPECT_EQ(s.trailRenderer->startColor, c.personajes[2].colorTrailRenderStart.ToColor());
    EXPECT_EQ(s.trailRenderer->endColor, c.personajes[2].colorTrailRenderEnd.ToColor());
    EXPECT_EQ(Camara::camara->pelota, &s.transform());
    EXPECT_TRUE(Camara::camara->activador && Camara::camara->activador2);
    EXPECT_TRUE(Honda::honda->isPickable);
    EXPECT_EQ(gm->botonTipoPersonaje, 3);
    EXPECT_FALSE(Pressable(2));
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Y(2), 140);
    EXPECT_FLOAT_EQ(Y(0), 120);

    Tap("BotonPersonaje1");
    Seconds(0.35);
    EXPECT_FLOAT_EQ(Y(2), 120) << "dropped back";
    EXPECT_TRUE(Pressable(2));
    EXPECT_FLOAT_EQ(Y(0), 140) << "raised";
    EXPECT_FALSE(Pressable(0));
    EXPECT_EQ(s.personaje, 0) << "the same slot";
    EXPECT_EQ(s.tipoDePersonaje, 0);
    EXPECT_EQ(s.spriteRenderer->sprite(), c.personajes[0].sprites[0].sprite);
    EXPECT_FALSE(Slot(0).gameObject().activeSelf());
    EXPECT_FALSE(Slot(1).gameObject().activeSelf());
    EXPECT_EQ(gm->spawn, 3);
}

TEST_F(BarraPersonajesTest, AfterALaunchTheNextTapLoadsTheSlotBelowAndDisarmsTheLaunchedOne) {
    OpenLevel43();
    Tap("BotonPersonaje1");
    Seconds(0.4);
    Launch();
    Ball& lanzado = Slot(2);
    lanzado.activableHabilidad = true;  // its ability came armed in flight
    lanzado.colHabilidad->SetEnabled(true);
    EXPECT_FALSE(Shown(0));
    EXPECT_EQ(gm->botonesPersonajesRect[1]->anchoredPosition, gm->contenedorInfo->botonesPersonajes[0].posicionesBotones)
        << "the rest close up from the first place";
    EXPECT_EQ(gm->botonesPersonajesRect[2]->anchoredPosition, gm->contenedorInfo->botonesPersonajes[1].posicionesBotones);
    Tap("BotonPersonaje2");
    EXPECT_TRUE(Slot(1).gameObject().activeSelf());
    EXPECT_EQ(Slot(1).personaje, 1);
    EXPECT_FALSE(lanzado.activableHabilidad);
    EXPECT_FALSE(lanzado.colHabilidad->enabled());
}

// With a full queue of six the first character leaves from the top slot: loading the next one
// switches its ability off too.
TEST_F(BarraPersonajesTest, AFullQueueDisarmsTheFirstLaunchedFromTheTopSlot) {
    Open(84);
    Seconds(2.5);
    ASSERT_EQ(gm->spawnTotal, 6);
    Tap("BotonPersonaje1");
    Seconds(0.4);
    Launch();
    // Six were queued, so the first went into slot 6 - 1 = 5, the highest index used here. The
    // next tap fills slot 4 and must still reach back to this one.
    Ball& lanzado = Slot(5);
    lanzado.activableHabilidad = true;
    lanzado.colHabilidad->SetEnabled(true);
    Tap("BotonPersonaje2");
    EXPECT_TRUE(Slot(4).gameObject().activeSelf());
    EXPECT_FALSE(lanzado.activableHabilidad);
    EXPECT_FALSE(lanzado.colHabilidad->enabled());
}

TEST_F(BarraPersonajesTest, LoadingTheLastCharacterSlidesTheBarAwayAndRemovesItsButton) {
    OpenLevel43();
    for (const char* boton : {"BotonPersonaje1", "BotonPersonaje3"}) {
        Tap(boton);
        Seconds(0.4);
        Launch();
    }
    EXPECT_EQ(gm->spawn, 1);
    ASSERT_TRUE(Shown(1));
    EXPECT_EQ(gm->botonesPersonajesRect[1]->anchoredPosition, gm->contenedorInfo->botonesPersonajes[0].posicionesBotones);
    const int barTweens = engine->tweens.CountWithId(3);
    Tap("BotonPersonaje2");
    EXPECT_EQ(Slot(0).personaje, 1);
    EXPECT_EQ(engine->tweens.CountWithId(3), barTweens) << "the exit is not the bar's usual move";
    Seconds(0.2);
    EXPECT_GT(gm->hudPersonajes->anchoredPosition.y, -150);
    EXPECT_LT(gm->hudPersonajes->anchoredPosition.y, 120);
    EXPECT_TRUE(Shown(1));
    Seconds(0.3);
    EXPECT_FLOAT_EQ(gm->hudPersonajes->anchoredPosition.y, -150);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(i)) << "button " << i;
}

TEST_F(BarraPersonajesTest, TapsAreIgnoredUnlessTheTimeScaleIsExactlyOne) {
    OpenLevel43();
    for (float scale : {0.5f, 0.0f, 0.99f}) {
        engine->time.timeScale = scale;
        Tap("BotonPersonaje1");
        EXPECT_EQ(gm->botonTipoPersonaje, 0) << scale;
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(Slot(i).gameObject().activeSelf()) << scale;
    }
    engine->time.timeScale = 1;
    Frames(1);
    EXPECT_EQ(engine->audio->PlayCount("voice_aveja"), 0);
}

TEST_F(BarraPersonajesTest, LoadingPlaysSoundThirteenPlusTheType) {
    struct Case {
        int level;
        const char* button;
        const char* clip;
    };
    // Level 43 queues Aveja, PajaroAzul, Mono; level 72 Erizo, Erizo, Cerdo, PajaroAzul.
    const Case cases[] = {{43, "BotonPersonaje1", "voice_aveja"},
                          {43, "BotonPersonaje2", "voice_pajaro_azul"},
                          {43, "BotonPersonaje3", "voice_mono"},
                          {72, "BotonPersonaje1", "voice_erizo"},
                          {72, "BotonPersonaje3", "voice_cerdo"}};
    for (const Case& c : cases) {
        Open(c.level);
        Seconds(2.5);
        Tap(c.button);
        EXPECT_EQ(engine->audio->PlayCount(c.clip), 1) << c.level << " " << c.button;
        EXPECT_EQ(gm->contenedorInfo->audiosEfectos[static_cast<size_t>(13 + Slot(gm->spawn - 1).tipoDePersonaje)].name, c.clip);
    }
}

}  // namespace

namespace {

// The smallest and largest scale each bar button is drawn at over some seconds of frames, its
// face and its picture alike.
struct Pulsos {
    float menor[6], mayor[6];
};

class BarraQueInvita : public BarraPersonajesTest {
protected:
    Pulsos Observar(double segundos) {
        Pulsos p;
        for (int i = 0; i < 6; ++i) p.menor[i] = 9, p.mayor[i] = 0;
        for (int f = 0; f < static_cast<int>(segundos * 60 + 0.5); ++f) {
            Frames(1);
            for (size_t i = 0; i < 6; ++i) {
                const float cara = gm->botonesPersonajes[i]->gameObject().GetComponent<eng::Image>()->stateScale;
                EXPECT_EQ(gm->imagenPersonajes[i]->stateScale, cara) << "button " << i;
                p.menor[i] = std::min(p.menor[i], cara);
                p.mayor[i] = std::max(p.mayor[i], cara);
            }
        }
        return p;
    }
    // Which buttons pulsed, and that the others stood still.
    void Pulsan(const Pulsos& p, std::initializer_list<int> cuales, const char* cuando) {
        SCOPED_TRACE(cuando);
        for (int i = 0; i < 6; ++i) {
            const bool pulsa = std::find(cuales.begin(), cuales.end(), i) != cuales.end();
            if (pulsa) {
                EXPECT_GT(p.mayor[i], 1.1f) << "button " << i;
                EXPECT_LT(p.menor[i], 1.01f) << "button " << i;
            } else {
                EXPECT_EQ(p.menor[i], 1) << "button " << i;
                EXPECT_EQ(p.mayor[i], 1) << "button " << i;
            }
        }
    }
};

}  // namespace

// A level opens with an empty pouch: the buttons that can load a character pulse until one is
// loaded, and again once it is launched; a result or a pause on screen stills them.
TEST_F(BarraQueInvita, ButtonsThatCanLoadACharacterPulseWhileThePouchIsEmpty) {
    OpenLevel43();
    Pulsan(Observar(1.3), {0, 1, 2}, "the level's opening");
    Tap("BotonPersonaje3");
    Pulsan(Observar(1.3), {}, "a character in the pouch");
    Launch();
    Pulsan(Observar(1.3), {0, 1}, "launched; its button has left the bar");
    engine->time.timeScale = 0.99f;
    Pulsan(Observar(1.3), {}, "a result on screen");
    engine->time.timeScale = 1;
    gm->PauseEntrar();
    gm->PauseSalir();
    Pulsan(Observar(1.3), {0, 1}, "after a pause");
}
