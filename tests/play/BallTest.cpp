/*
 * Follows a launched character from its release to its retirement, and checks what a hit, the edge
 * of the play area, water and a reset do to it on the way. The tests load or launch it through the
 * fixture, let game time pass, then read its body, colliders, picture, sounds and effects. Timed
 * steps are mostly checked just before and just after they are due, counted from the launch. Where
 * a threshold matters, the contact or trigger method is called directly with a chosen speed, so
 * the physics cannot blur the value.
 */
#include <gtest/gtest.h>

#include "camera/Camara.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "play/Honda.h"
#include "play/PlayFixture.h"
#include "progress/Ads.h"

namespace {

using BallTest = PlayFixture;

TEST_F(BallTest, TheLaunchFreesTheCharacterWithTheGivenVelocity) {
    Cargar(0);
    // Read while the character is still held, because the launch itself turns it by -10 from this
    // angle.
    float antes = pelota->transform().rotation();
    pelota->LanzarPersonaje({12, 5});
    EXPECT_EQ(gm->spawn, 2);
    EXPECT_EQ(pelota->transform().parent(), nullptr);
    EXPECT_TRUE(pelota->col->enabled());
    // A kinematic body is not moved by gravity or forces, so the flight needs this switched off as
    // well as a velocity.
    EXPECT_FALSE(pelota->rb->isKinematic());
    EXPECT_EQ(pelota->rb->velocity(), (eng::Vec2{12, 5}));
    EXPECT_TRUE(pelota->trailRenderer->enabled());
    EXPECT_TRUE(pelota->habilidadUsada);
    EXPECT_EQ(pelota->spriteRenderer->sprite(), SpriteDe(2));
    EXPECT_NEAR(pelota->transform().rotation(), antes - 10, 1e-4);
}

// The checks at 0.12 s and 0.18 s enclose the arming at 0.15 s, when the ability, its touch area,
// the tracking particles and the sound come on together. The picture is still the earlier one at
// 0.18 s and has changed by 0.68 s.
TEST_F(BallTest, TheAfterLaunchSequenceArmsAtAFifteenthAndChangesThePictureLater) {
    Lanzar(0);
    GameSeconds(0.12f);
    EXPECT_FALSE(pelota->activableHabilidad);
    EXPECT_FALSE(pelota->colHabilidad->enabled());
    EXPECT_EQ(Sonidos(1), 0);
    GameSeconds(0.06f);
    EXPECT_TRUE(pelota->activableHabilidad);
    EXPECT_TRUE(pelota->colHabilidad->enabled());
    EXPECT_TRUE(pelota->particulasRastreo->gameObject().activeInHierarchy());
    EXPECT_EQ(Sonidos(1), 1);
    EXPECT_NE(pelota->spriteRenderer->sprite(), SpriteDe(1));
    GameSeconds(0.5f);
    EXPECT_EQ(pelota->spriteRenderer->sprite(), SpriteDe(1));
    EXPECT_FALSE(gm->botonesPersonajes[0]->gameObject().activeSelf());  // taken off the bar
}

TEST_F(BallTest, PanAndZoomComeBackAtTwoFifteenOnlyWhileEnemiesRemain) {
    for (bool quedan : {true, false}) {
        SCOPED_TRACE(quedan);
        eng::GameObject* enemigo = nullptr;
        if (quedan) enemigo = &engine().world.CreateObject("enemigo", enemigos);
        // Set again on each pass, since every launch takes one off and the check below expects 2
        // both times.
        gm->spawn = 3;
        Lanzar(0);
        ASSERT_EQ(gm->spawn, 2) << "launched";
        GameSeconds(2.1f);
        EXPECT_FALSE(camara->activador2);
        GameSeconds(0.1f);
        // At 2.2 s the flag is up only in the pass with an enemy; without one it stays down.
        EXPECT_EQ(camara->activador2, quedan);
        // Stored again with its ability area off, so the next press grabs the pouch.
        Guardar();
        // Enemies are counted as children of their container, so detaching this one is enough to
        // leave none for the second pass.
        if (enemigo) enemigo->transform().SetParent(nullptr);
    }
}

TEST_F(BallTest, TheCharacterIsRetiredAtTwelveFifteen) {
    Lanzar(0);
    GameSeconds(12.1f);
    EXPECT_TRUE(pelota->col->enabled());
    GameSeconds(0.1f);
    EXPECT_FALSE(pelota->col->enabled());
    EXPECT_TRUE(pelota->rb->isKinematic());
    EXPECT_FALSE(pelota->trailRenderer->enabled());
    EXPECT_EQ(Sonidos(3), 1);
    // The collider is off but the object stays active, because it still has to play its growing
    // and fading. Retired at 12.15 s, it is gone by 12.95 s, and the last check comes at 13.05 s.
    EXPECT_TRUE(pelota->gameObject().activeSelf());
    GameSeconds(0.85f);  // grows for 0.5 s, fades from 0.5 s to 0.8 s
    EXPECT_FALSE(pelota->gameObject().activeSelf());
}

TEST_F(BallTest, AResetStopsThePendingRetirement) {
    Lanzar(0);
    GameSeconds(5);
    pelota->Resetear();
    EXPECT_FALSE(pelota->particulasRastreo->gameObject().activeSelf());
    EXPECT_EQ(pelota->particulasRastreo->particleCount(), 0);
    // This brings the total to 13 s, past both the retirement at 12.15 s and the end of its fade,
    // so a sequence left running would have shown itself.
    GameSeconds(8);
    EXPECT_TRUE(pelota->gameObject().activeSelf());
    EXPECT_TRUE(pelota->col->enabled());
    EXPECT_EQ(Sonidos(3), 0);
}

// A wall in the path: the first hit ends the ability for every type but the pig.
class BallContact : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BallContact, TheFirstHitDisarmsAllButThePig) {
    const int tipo = GetParam();
    Pared(honda->anchorPos + eng::Vec2{6, 0}, {1, 10});
    Lanzar(tipo, {-3, 0});
    GameSeconds(0.2f);
    // The ability has to be armed before the wall is reached, or finding it off afterwards would
    // prove nothing.
    ASSERT_TRUE(pelota->activableHabilidad);
    GameSeconds(0.3f);
    EXPECT_EQ(pelota->spriteRenderer->sprite(), SpriteDe(3));
    EXPECT_FALSE(pelota->trailRenderer->enabled());
    EXPECT_FALSE(pelota->particulasRastreo->isEmitting());
    // Type 4 is the pig, the one type expected to keep both its ability and its touch area after
    // the hit.
    EXPECT_EQ(pelota->activableHabilidad, tipo == 4);
    EXPECT_EQ(pelota->colHabilidad->enabled(), tipo == 4);
    EXPECT_GE(EfectosActivos(4), 2);  // the burst at 0.15 s and the hard hit
}

INSTANTIATE_TEST_SUITE_P(Types, BallContact, ::testing::Values(0, 1, 2, 3, 4));

// The limit itself does not count: 9 adds no burst and 9.01 adds one. Only the relative speed is
// filled in on the made-up contact.
TEST_F(BallTest, OnlyAHitAboveNineShowsTheBurst) {
    Lanzar(0);
    GameSeconds(1);  // the 0.15 s burst is over
    int antes = EfectosActivos(4);
    eng::Contact2D golpe;
    golpe.relativeVelocity = {9, 0};
    pelota->OnContactStart(golpe);
    EXPECT_EQ(EfectosActivos(4), antes);
    golpe.relativeVelocity = {9.01f, 0};
    pelota->OnContactStart(golpe);
    EXPECT_EQ(EfectosActivos(4), antes + 1);
}

TEST_F(BallTest, ThePlayAreaLimitHaltsTheCharacterWhereItIs) {
    Zona("Limites", honda->anchorPos + eng::Vec2{8, 0}, {1, 20});
    Lanzar(0, {-3, 0});
    GameSeconds(0.6f);
    eng::Vec2 parada = PosicionPelota();
    EXPECT_TRUE(pelota->rb->isKinematic());
    EXPECT_FALSE(pelota->col->enabled());
    EXPECT_FALSE(pelota->activableHabilidad);
    GameSeconds(1);
    EXPECT_EQ(PosicionPelota(), parada);
    // Halting does not cancel the retirement, unlike a reset. The waits add up to 13.1 s, after
    // the fade has ended at 12.95 s.
    GameSeconds(11.5f);  // still retired at 12.15 s, gone 0.8 s later
    EXPECT_FALSE(pelota->gameObject().activeSelf());
}

TEST_F(BallTest, WaterSplashesFromASpeedOfThreeAndAlwaysSounds) {
    // The water lies far below the flight, so the area is touched only through the direct calls in
    // the loop.
    eng::GameObject& agua = Zona("Water", {0, -40}, {4, 4});
    auto* area = agua.GetComponent<eng::Collider2D>();
    struct Caso {
        float velocidad;
        int salpicaduras;
    };
    Lanzar(0);
    int sonidos = 0;
    for (Caso c : {Caso{3, 1}, Caso{2.99f, 0}, Caso{10, 1}}) {
        int antes = EfectosActivos(0);
        pelota->rb->SetVelocity({0, -c.velocidad});
        pelota->OnTriggerStart(*area);
        // Effects are compared as a difference, since a splash from an earlier pass may still be
        // active. A speed of 3 splashes and 2.99 does not, yet the sound count rises by one every
        // time.
        EXPECT_EQ(EfectosActivos(0) - antes, c.salpicaduras) << c.velocidad;
        EXPECT_EQ(Sonidos(4), ++sonidos);
    }
    EXPECT_EQ(pelota->spriteRenderer->sprite(), SpriteDe(3));
    EXPECT_FALSE(pelota->activableHabilidad);
    // Water ends the ability but leaves the body moving, where the play area limit stops it.
    EXPECT_FALSE(pelota->rb->isKinematic());
}

TEST_F(BallTest, TheAbilityValuesComeFromTheBoughtLevels) {
    // The levels are set before the character is made from its template, and the new object
    // already carries the matching values without a frame being run.
    ads->nivelPersonaje = {1, 1, 3, 2, 3};
    eng::GameObject& o = engine().world.Instantiate(*catalogo().prefaps[2].tmpl, nullptr);
    const Ball& b = *o.GetComponent<Ball>();
    EXPECT_EQ(b.cantidadVueltas, 2);
    EXPECT_EQ(b.sizePersonaje, (eng::Vec2{1.8f, 1.8f}));
    EXPECT_EQ(b.cantidadBananas, 5);
    // One direction for each of the five bananas, from the middle outwards in pairs to either
    // side.
    EXPECT_EQ(b.direccionesBananas, (std::vector<float>{0, 1, -1, 2, -2}));
    EXPECT_FLOAT_EQ(b.sizeExplosion, 3.0f);
}

}  // namespace
