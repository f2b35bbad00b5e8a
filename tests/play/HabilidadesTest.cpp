/*
 * Launches the characters by type number, 0 to 4, taps them and checks what their abilities do to
 * speed, time scale, collider, camera, sounds and pooled objects. The tests on Armado begin with
 * Preparar, which leaves the ball in flight with its ability armed; those on Bomba take a bomb
 * straight from the pool, with no launch. Many taps call OnPointerDown directly, so the state is
 * read before another frame can change it. Game time is then advanced in steps that stop just
 * before and just after the moment an effect should end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Reglas.h"
#include "camera/Camara.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "play/ExplosionHabilidad2.h"
#include "play/Honda.h"
#include "play/Objectos.h"
#include "play/PlayFixture.h"

namespace {

using HabilidadesTest = PlayFixture;

// Launched, and past the 0.15 s that arm the ability.
class Armado : public PlayFixture {
protected:
    void Preparar(int tipo) {
        Lanzar(tipo);
        GameSeconds(0.2f);
        ASSERT_TRUE(pelota->activableHabilidad);
    }
};

TEST_F(HabilidadesTest, ATapBeforeTheAbilityIsArmedDoesNothingAndALaterOneFiresIt) {
    Lanzar(0);
    Frames(2);
    // Only x is compared after the early tap, since gravity can change y while the ball flies.
    eng::Vec2 v = pelota->rb->velocity();
    Tocar();
    EXPECT_EQ(engine().time.timeScale, 1);
    EXPECT_NEAR(pelota->rb->velocity().x, v.x, 1e-3);
    GameSeconds(0.15f);
    Tocar();
    EXPECT_LT(engine().time.timeScale, 1);
    EXPECT_FALSE(pelota->activableHabilidad);
    EXPECT_FALSE(pelota->colHabilidad->enabled());
}

TEST_F(Armado, TheBeeSpeedsUpOnceInSlowMotion) {
    Preparar(0);
    // No physics step falls between this reading and the checks after the tap, so both components
    // can be compared closely. The same factor on both keeps the direction of flight.
    eng::Vec2 v = pelota->rb->velocity();
    pelota->OnPointerDown({});
    const float factor = catalogo().personajes[0].velocidadMaxima[0];
    EXPECT_NEAR(pelota->rb->velocity().x, v.x * factor, 1e-3);
    EXPECT_NEAR(pelota->rb->velocity().y, v.y * factor, 1e-3);
    EXPECT_FLOAT_EQ(engine().time.timeScale, 0.5f);
    EXPECT_TRUE(camara->activador);
    EXPECT_FALSE(camara->activador2);
    EXPECT_EQ(Sonidos(18), 1);
    GameSeconds(0.3f);
    // With the scale back at 1, slow motion cannot be what refuses the second tap; the ability
    // itself is spent.
    EXPECT_EQ(engine().time.timeScale, 1);
    eng::Vec2 despues = pelota->rb->velocity();
    pelota->OnPointerDown({});  // a second tap does nothing
    EXPECT_EQ(pelota->rb->velocity(), despues);
    EXPECT_EQ(Sonidos(18), 1);
}

TEST_F(Armado, SlowMotionBlocksTheSlingshotAndTheNextTap) {
    Preparar(0);
    GameSeconds(0.15f);  // the pouch is back at rest
    pelota->OnPointerDown({});
    // Arming it by hand leaves the time scale as the only thing that can refuse this tap; a sound
    // count still at 1 shows that it did.
    pelota->activableHabilidad = true;  // armed again, but the time scale is not 1
    pelota->OnPointerDown({});
    EXPECT_EQ(Sonidos(18), 1);
    // Set by hand for the same reason: if the pouch stays put under the drag, the slow motion held
    // it and not this flag.
    honda->isPickable = true;
    eng::Vec3 antes = honda->transform().position();
    Arrastrar({-3, 0}, 3);
    EXPECT_EQ(honda->transform().position(), antes);
    Soltar();
}

TEST_F(Armado, TheBlueBirdDropsABombBehindAndDives) {
    Preparar(1);
    eng::Vec2 p = PosicionPelota();
    pelota->OnPointerDown({});
    // An object taken from the pool moves to the back of its queue, so the last one is the bomb
    // just dropped.
    eng::GameObject* bomba = pool->poolP.at(1).back();
    ASSERT_TRUE(bomba->activeSelf());
    EXPECT_NEAR(bomba->transform().position().x, p.x - 1, 1e-4);
    EXPECT_NEAR(bomba->transform().position().y, p.y - 1, 1e-4);
    eng::Vec2 v = pelota->rb->velocity();
    const float masa = pelota->rb->mass();
    // The expected speed is a fixed push divided by the mass, with nothing left of the earlier
    // flight: a mass of 2 would give 10 and -12.5.
    EXPECT_NEAR(v.x, 20 / masa, 1e-3);
    EXPECT_NEAR(v.y, -25 / masa, 1e-3);
    EXPECT_FLOAT_EQ(engine().time.timeScale, 0.5f);
    EXPECT_EQ(Sonidos(19), 1);
    EXPECT_TRUE(pelota->habilidadUsada);  // retired by the after-launch sequence as usual
}

TEST_F(Armado, TheMonkeyThrowsItsBananasAndBursts) {
    // The round with 0 shows that the burst and the camera's return do not depend on a banana
    // being thrown.
    for (int cantidad : {3, 0}) {
        SCOPED_TRACE(cantidad);
        gm->spawn = 3;
        Preparar(2);
        // Set after the launch, so the count is the test's own whatever the launch put there.
        pelota->cantidadBananas = cantidad;
        GameSeconds(0.5f);  // the camera has followed it some way
        const float inicio = gm->NivelActual().posicionHonda.x + reglas::camara::kDesdeHonda;
        // The camera must really have moved away, or finding it at its start position later would
        // prove nothing.
        ASSERT_GT(std::abs(camara->transform().position().x - inicio), 1);
        eng::Vec2 p = PosicionPelota();
        int antes = EfectosActivos(2);
        pelota->OnPointerDown({});
        EXPECT_EQ(EfectosActivos(2) - antes, cantidad);
        const auto& cola = pool->poolP.at(2);  // each banana thrown goes to the back
        for (int i = 0; i < cantidad; ++i) {
            // Counts from the back in throwing order: with 10 in the queue and 3 thrown, i = 0, 1,
            // 2 reads places 7, 8 and 9.
            const eng::GameObject* banana = cola[cola.size() - static_cast<size_t>(cantidad - i)];
            EXPECT_NEAR(banana->transform().position().y,
                        p.y + pelota->direccionesBananas[static_cast<size_t>(i)], 1e-4);
        }
        // Unlike the blue bird, the monkey is not marked as used here; it loses its collider and
        // the camera's attention at once, and is inactive about a second later.
        EXPECT_FALSE(pelota->habilidadUsada);
        EXPECT_FALSE(pelota->col->enabled());
        EXPECT_EQ(camara->pelota, nullptr);
        GameSeconds(1.05f);
        EXPECT_NEAR(camara->transform().position().x,
                    gm->NivelActual().posicionHonda.x + reglas::camara::kDesdeHonda, 1e-3);
        EXPECT_FALSE(pelota->gameObject().activeSelf());
        // Puts the bananas away so that the next round starts with none active.
        for (eng::GameObject* b : pool->poolP.at(2)) b->SetActive(false);
    }
}

TEST_F(Armado, TheHedgehogSpinsThroughTheLevelForItsTurnsThenRetires) {
    Preparar(3);
    // Three turns at a second each: the collider is still on at 2.9 s, off at 3.05 s, and the
    // object is inactive by 3.9 s.
    pelota->cantidadVueltas = 3;
    pelota->OnPointerDown({});
    EXPECT_EQ(pelota->gameObject().tag, "Habilidad4");
    // A kinematic body with a trigger collider is not stopped by what it meets, which the distance
    // check below relies on.
    EXPECT_TRUE(pelota->rb->isKinematic());
    EXPECT_TRUE(pelota->col->isTrigger());
    EXPECT_FALSE(pelota->habilidadUsada);
    EXPECT_EQ(Sonidos(21), 1);
    eng::Vec2 p = PosicionPelota();
    GameSeconds(2.9f);
    EXPECT_TRUE(pelota->col->enabled());
    EXPECT_GT(PosicionPelota().x, p.x + 10);  // it flies on, through anything
    EXPECT_NEAR(pelota->transform().localScale().x, pelota->sizePersonaje.x, 1e-4);
    GameSeconds(0.15f);
    EXPECT_FALSE(pelota->col->enabled());
    GameSeconds(0.85f);
    EXPECT_FALSE(pelota->gameObject().activeSelf());
}

// A full turn clockwise each second of game time, whatever angle the launch left the hedgehog
// at: flatter, steeper and rising pulls alike.
TEST_F(HabilidadesTest, TheHedgehogTurnsOnceASecondForEachOfItsTurns) {
    for (eng::Vec2 tiro : {eng::Vec2{-3, -0.6f}, eng::Vec2{-3, -0.1f}, eng::Vec2{-2.6f, -1.4f},
                           eng::Vec2{-2.8f, 0.8f}}) {
        SCOPED_TRACE(testing::Message() << "pull " << tiro.x << ", " << tiro.y);
        gm->spawn = 3;
        Lanzar(3, tiro);
        GameSeconds(0.2f);
        ASSERT_TRUE(pelota->activableHabilidad);
        pelota->cantidadVueltas = 2;
        pelota->OnPointerDown({});
        const double tap = engine().time.time;
        // The turn so far, unwrapped frame by frame, while the spin lasts.
        float girado = 0, antes = pelota->transform().rotation();
        // The 3 s limit makes a spin that never ends fail the checks below instead of hanging the
        // test.
        while (pelota->col->enabled() && engine().time.time - tap < 3) {
            Frames(1);
            if (!pelota->col->enabled()) break;  // retired: set level again
            // The remainder brings the step into -180 to 180, so crossing the wrap does not count
            // as a full turn: from -179 to 179 the raw difference is 358, and the result -2. This
            // holds as long as a frame turns it less than half a circle.
            const float d = std::remainder(pelota->transform().rotation() - antes, 360.0f);
            antes = pelota->transform().rotation();
            girado += d;
            ASSERT_LE(d, 1e-3f) << "it only turns clockwise";
            const double t = engine().time.time - tap;
            // Within the two turns the angle must follow the clock, -180 degrees at 0.5 s for
            // instance; the total is checked after the loop.
            if (t < 2) {
                ASSERT_NEAR(girado, -360 * t, 1) << "at " << t << " s";
            }
        }
        EXPECT_NEAR(engine().time.time - tap, 2, 0.03) << "two turns, a second each";
        EXPECT_NEAR(girado, -720, 1);
        Guardar();
    }
}

TEST_F(Armado, ThePigExplodesWithAGrowingPushThatEndsAfterItsFade) {
    Preparar(4);
    eng::GameObject& vecino = engine().world.CreateObject("vecino");
    vecino.transform().SetPosition(eng::Vec3(PosicionPelota() + eng::Vec2{0.8f, 0}));
    auto& cuerpo = vecino.AddComponent<eng::Rigidbody2D>();
    // Without gravity, and lying 0.6 to 1 from the pig's centre, the neighbour is inside the final
    // radius of 1.5 and gains sideways speed only from the push.
    cuerpo.SetGravityScale(0);
    vecino.AddComponent<eng::CircleCollider2D>().SetRadius(0.2f);
    pelota->OnPointerDown({});
    EXPECT_EQ(engine().time.timeScale, 1);  // no slow motion
    EXPECT_EQ(pelota->gameObject().tag, "Habilidad5");
    // The collider starts from nothing and grows to 1.5 within 0.3 s, so the push spreads
    // outwards; the reading at 0.1 s catches it part way.
    EXPECT_FLOAT_EQ(pelota->col->radius(), 0);
    EXPECT_TRUE(pelota->col->usedByEffector());
    EXPECT_TRUE(pelota->pointEffector->enabled());
    EXPECT_FALSE(pelota->trailRenderer->enabled());
    GameSeconds(0.1f);
    EXPECT_GT(pelota->col->radius(), 0);
    EXPECT_LT(pelota->col->radius(), 1.5f);
    GameSeconds(0.2f);
    EXPECT_FLOAT_EQ(pelota->col->radius(), 1.5f);
    EXPECT_GT(cuerpo.velocity().x, 0.5f);  // pushed away
    // This brings the time since the tap to 1.45 s, with the push still on; the next step, to 1.55
    // s, finds it off.
    GameSeconds(1.15f);
    EXPECT_TRUE(pelota->col->enabled());
    GameSeconds(0.1f);
    EXPECT_FALSE(pelota->col->enabled());
    GameSeconds(12);
    EXPECT_TRUE(pelota->gameObject().activeSelf());  // stays, unseen, until the level is reset
    EXPECT_FLOAT_EQ(pelota->spriteRenderer->alpha(), 0);
}

TEST_F(HabilidadesTest, ThePigCanStillExplodeAfterLanding) {
    // The wall stands across the level shot, and the sprite check makes sure the pig has changed
    // its look before the tap comes.
    Pared(honda->anchorPos + eng::Vec2{6, 0}, {1, 10});
    Lanzar(4, {-3, 0});
    GameSeconds(0.5f);
    ASSERT_EQ(pelota->spriteRenderer->sprite(), SpriteDe(3));
    Tocar();
    EXPECT_EQ(pelota->gameObject().tag, "Habilidad5");
}

class Bomba : public PlayFixture {
protected:
    ExplosionHabilidad2& Lanzada(eng::Vec2 donde) {
        eng::GameObject* o = pool->poolP.at(1).front();
        // Placed before it is activated, because activation already flings it: the first test
        // reads the launch speed without running a frame.
        o->transform().SetPosition(eng::Vec3(donde));
        o->SetActive(true);
        return *o->GetComponent<ExplosionHabilidad2>();
    }
};

TEST_F(Bomba, ItIsFlungBackAndExplodesOnItsFirstSolidContact) {
    Pared({0, -14}, {20, 1});
    ExplosionHabilidad2& b = Lanzada({0, -10});
    EXPECT_FLOAT_EQ(b.sizeExplosion, catalogo().personajes[1].sizeExplosion[0]);
    EXPECT_NEAR(b.transform().rotation(), -30, 1e-4);
    eng::Vec2 v = b.rb->velocity();
    EXPECT_NEAR(v.x, -5 / b.rb->mass(), 1e-3);
    EXPECT_NEAR(v.y, -15 / b.rb->mass(), 1e-3);
    double choque = 0;
    // Steps a frame at a time so that choque holds the time of the frame in which the explosion
    // began, to within one frame. The later steps of 1.2 s and 0.1 s are measured from there.
    while (!b.pointEffector2D->enabled() && engine().time.time < 5) {
        Frames(1);
        choque = engine().time.time;
    }
    ASSERT_TRUE(b.pointEffector2D->enabled());
    EXPECT_TRUE(b.col->isTrigger());
    EXPECT_FLOAT_EQ(b.col->radius(), 1);
    EXPECT_TRUE(b.rb->isKinematic());
    EXPECT_FALSE(b.trailRenderer->enabled());
    EXPECT_EQ(Sonidos(2), 1);
    GameSeconds(1.2f);
    EXPECT_TRUE(b.gameObject().activeSelf());
    GameSeconds(0.1f);
    EXPECT_FALSE(b.gameObject().activeSelf());
    EXPECT_NEAR(engine().time.time - choque, 1.3, 0.05);
}

TEST_F(Bomba, ABombThatFallsIntoWaterNeverExplodes) {
    Zona("Water", {0, -14}, {20, 4});
    ExplosionHabilidad2& b = Lanzada({0, -10});
    while (b.trailRenderer->enabled() && engine().time.time < 5) Frames(1);
    // The same sound is counted in the explosion test, so it cannot tell the two endings apart.
    // The effector does, as does the bomb still being active after 3 s, when an exploded one would
    // be gone at about 1.3 s.
    EXPECT_EQ(Sonidos(2), 1);
    EXPECT_EQ(EfectosActivos(0), 1);  // it went in fast: a splash
    GameSeconds(3);
    EXPECT_FALSE(b.pointEffector2D->enabled());
    EXPECT_TRUE(b.gameObject().activeSelf());
}

TEST_F(HabilidadesTest, ABananaLosesItsTrailOnlyOnAHardHit) {
    eng::GameObject* o = pool->poolP.at(2).front();
    o->SetActive(true);
    Objectos& banana = *o->GetComponent<Objectos>();
    EXPECT_FALSE(banana.rb->isKinematic());
    EXPECT_TRUE(banana.trailRenderer->enabled());
    // A hand-made contact gives the exact speed on each side of the limit: 1.5 still keeps the
    // trail, 1.51 ends it.
    eng::Contact2D golpe;
    golpe.relativeVelocity = {0, 1.5f};
    banana.OnContactStart(golpe);
    EXPECT_TRUE(banana.trailRenderer->enabled());
    golpe.relativeVelocity = {0, 1.51f};
    banana.OnContactStart(golpe);
    EXPECT_FALSE(banana.trailRenderer->enabled());
    // Putting the banana away makes its body kinematic again, the reverse of what activation did
    // above.
    o->SetActive(false);
    EXPECT_TRUE(banana.rb->isKinematic());
}

}  // namespace
