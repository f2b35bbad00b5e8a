// Enemies: the death and eye thresholds, the blink and its restart, the death's swell, the
// trigger tags and the 1.5 s before an enemy takes part.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "match/CanvasGameManager.h"
#include "world/Enemy.h"
#include "world/WorldFixture.h"

namespace {

// Drives enemies through entry, contact, blink, death and exit on a headless engine and checks the
// state each stage leaves behind. Tests place an enemy, usually let its 1.5 s entry pass, then
// either hand OnContactStart a made-up hit or let simulated balls, floors and tagged zones reach
// it. Outcomes are read from the collider, the body and eye pictures, the size of the enemies
// container, the score and the sound counts. Everything runs on simulated time, so the waits
// inside one test add up and their order matters.
class EnemyTest : public WorldFixture {
protected:
    // A floating enemy that has just come into play.
    Enemy& EnemigoEnJuego(int tipo = 0, eng::Vec3 en = {0, 5, 0}) {
        // Kinematic, so gravity leaves it in place once it takes part. The wait is exactly the
        // entry time, 90 frames, which makes this moment the zero that the blink tests count from.
        Enemy& e = ColocarEnemigo(en, tipo, /*isKinematic=*/true);
        Seconds(1.5f);
        return e;
    }
    // Looks a picture up by the enemy's own type: 0 is the body, 1 and 2 are the two eye pictures.
    // Both indices must exist in the catalogue.
    const eng::Sprite* Ojos(const Enemy& e, int a) const {
        return catalogo().contenedorTipoEnemigos[static_cast<size_t>(e.tipoDeSprite)]
            .spriteEnemigos[static_cast<size_t>(a)]
            .sprite;
    }
    // Death is read from the circle collider being off. AnimacionSalida switches it off too, so on
    // its own this doesn't tell a death from an exit.
    static bool Muerto(const Enemy& e) { return !e.circleCollider2D->enabled(); }
};

TEST_F(EnemyTest, ContactsKillAboveOneAndAHalfAndStartleAboveAHalf) {
    // Each limit is tried at its exact value and just above it, which pins both comparisons as
    // strict: 0.5 leaves the eyes alone and 0.5001 changes them; 1.5 only startles and 1.5001
    // kills.
    struct Caso {
        float velocidad;
        bool muere;
        bool ojosCambian;
    } casos[] = {
        {0.5f, false, false},
        {0.5001f, false, true},
        {1.5f, false, true},
        {1.5001f, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.velocidad);
        // Every case gets a fresh enemy, and the survivors of earlier cases stay in the container.
        // That is why the count is compared with the one taken just before the hit: the last case
        // goes from 4 to 3.
        Enemy& e = EnemigoEnJuego();
        // Starting from picture 1 is what makes picture 2 afterwards proof of a change.
        ASSERT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 1));
        const int vivos = enemigos->childCount();
        e.OnContactStart(Golpe(caso.velocidad));
        EXPECT_EQ(Muerto(e), caso.muere);
        EXPECT_EQ(enemigos->childCount(), vivos - (caso.muere ? 1 : 0));
        EXPECT_EQ(e.spriteRendererOjos->enabled(), !caso.muere);
        // Holds for the lethal hit as well: the eyes get picture 2 even though their renderer is
        // then off.
        EXPECT_EQ(e.spriteRendererOjos->sprite() == Ojos(e, 2), caso.ojosCambian);
    }
}

TEST_F(EnemyTest, DeathSoundsScoresAndAsksForTheWinAfterLeavingTheContainer) {
    Enemy& a = EnemigoEnJuego();
    Enemy& b = EnemigoEnJuego();
    a.OnContactStart(Golpe(2));
    EXPECT_EQ(Sonidos(12), 1);
    EXPECT_EQ(gm->score, gm->sumarPuntos);
    // Leaving the container is what lets the count of remaining enemies reach zero, so it has to
    // happen before the win is asked for.
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(a.rb->gravityScale(), 0);
    EXPECT_FALSE(a.rb->IsAwake());
    // Longer than the one-second delay of the win button, so its absence here shows that the first
    // death did not win while b was still in the container.
    Seconds(1.1f);
    EXPECT_FALSE(gm->botonActivables[2]->gameObject().activeSelf());
    b.OnContactStart(Golpe(2));
    EXPECT_EQ(gm->score, 2 * gm->sumarPuntos);
    EXPECT_EQ(enemigos->childCount(), 0);
    Seconds(1.1f);
    EXPECT_TRUE(gm->botonActivables[2]->gameObject().activeSelf());
}

TEST_F(EnemyTest, TheBlinkSwapsTheEyesEverySecondAfterAOneSecondDelay) {
    Enemy& e = EnemigoEnJuego();
    struct Paso {
        float hasta;
        int ojos;
    } pasos[] = {{1.9f, 1}, {2.1f, 1}, {3.1f, 2}, {4.1f, 1}, {5.1f, 2}, {6.1f, 1}};
    float t = 0;
    for (const Paso& paso : pasos) {
        // Turns the absolute time into the remaining wait, for example 3.1 - 2.1 = 1 s.
        Seconds(paso.hasta - t);
        t = paso.hasta;
        SCOPED_TRACE(t);
        EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, paso.ojos));
    }
}

TEST_F(EnemyTest, OnlyTheFirstNoticeableContactRestartsTheBlink) {
    Enemy& e = EnemigoEnJuego();
    Seconds(0.3f);
    e.OnContactStart(Golpe(0.8f));
    EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 2));
    // Without the restart, picture 1 would come back 2 s after activation; with it, 2 s after
    // the hit.
    Seconds(1.8f);
    // Now 2.1 s after activation but only 1.8 s after the hit: the old blink would already show
    // picture 1.
    EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 2));
    Seconds(0.3f);
    // 2.1 s after the first hit, so the restarted blink has brought picture 1 back.
    EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 1));
    // Above 0.5 and below 1.5, so it would startle a fresh enemy; on one already startled it must
    // change nothing.
    e.OnContactStart(Golpe(1.2f));
    EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 1));
    // The blink runs on from the first restart: picture 2 one second after picture 1.
    Seconds(1.0f);
    EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 2));
}

TEST_F(EnemyTest, TheDeathSwellsBySizeAndFadesAfterHalfASecond) {
    struct Caso {
        int tipo;
        // Growth depends on the collider radius, with the step between 0.53 and 0.54. The two
        // appended types are copies of type 0 that differ only in radius, so they isolate that
        // limit.
        float crece;
    } casos[] = {{0, 0.3f}, {kEnemigo053, 0.3f}, {kEnemigo054, 0.7f}, {2, 0.7f}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        Enemy& e = EnemigoEnJuego(caso.tipo);
        EXPECT_FLOAT_EQ(e.circleCollider2D->radius(),
                        catalogo().contenedorTipoEnemigos[static_cast<size_t>(caso.tipo)].sizeCollider);
        e.OnContactStart(Golpe(3));
        Seconds(0.5f);
        EXPECT_NEAR(e.transform().localScale().x, 1 + caso.crece, 1e-4);
        EXPECT_NEAR(e.transform().localScale().z, 1 + caso.crece, 1e-4);
        EXPECT_NEAR(e.spriteRenderer->alpha(), 1, 1e-4);
        // 0.75 s after the hit, in the middle of the fade; the next wait brings it to 1.05 s, past
        // its end.
        Seconds(0.25f);
        EXPECT_GT(e.spriteRenderer->alpha(), 0.05f);
        EXPECT_LT(e.spriteRenderer->alpha(), 0.95f);
        Seconds(0.3f);
        EXPECT_NEAR(e.spriteRenderer->alpha(), 0, 1e-4);
        // The explosion's last frame stays on the body renderer, tinted with the type's colour.
        const auto& tipo = catalogo().contenedorTipoEnemigos[static_cast<size_t>(caso.tipo)];
        EXPECT_EQ(e.spriteRenderer->sprite(), gm->explosiones->fondos.back().sprite);
        EXPECT_NEAR(e.spriteRenderer->color().r, tipo.colorExplosion.r / 255.0f, 1e-4);
    }
}

TEST_F(EnemyTest, EntryFadesInOverOneAndAHalfSecondsAndNothingMovesItMeanwhile) {
    // The zone covers the enemy from the start and would kill it at once if triggers counted
    // during the entry.
    Zona("Habilidad4", {0, 5}, {2, 2});
    Enemy& e = ColocarEnemigo({0, 5, 0}, 1, false);
    EXPECT_EQ(e.spriteRenderer->sprite(), Ojos(e, 0));
    EXPECT_EQ(e.spriteRendererOjos->sprite(), Ojos(e, 1));
    Seconds(0.75f);
    EXPECT_GT(e.spriteRenderer->alpha(), 0.05f);
    EXPECT_LT(e.spriteRenderer->alpha(), 0.95f);
    EXPECT_FLOAT_EQ(e.spriteRendererOjos->alpha(), e.spriteRenderer->alpha());
    Seconds(0.7f);
    // At 1.45 s it is still in the container and has not fallen, although it was placed as a free
    // body. At 1.55 s the zone has killed it, which shows as the lost parent.
    EXPECT_EQ(e.transform().parent(), enemigos);
    EXPECT_NEAR(e.transform().position().y, 5, 1e-4);
    Seconds(0.1f);
    EXPECT_EQ(e.transform().parent(), nullptr);
}

TEST_F(EnemyTest, AFloatingEnemyStaysUntilStruckAndDiesFromAFastBall) {
    Enemy& e = EnemigoEnJuego(0, {0, 5, 0});
    Seconds(2);
    EXPECT_NEAR(e.transform().position().y, 5, 1e-3);
    // The gap is under 3 units at speed 4, so the ball arrives within 0.75 s, well above the
    // lethal 1.5.
    Pelota({-3, 5}, {4, 0});
    Seconds(1.5f);
    EXPECT_TRUE(Muerto(e));
    EXPECT_EQ(enemigos->childCount(), 0);
}

TEST_F(EnemyTest, ASlowContactOnlyStartlesAndAFallOnTheGroundKills) {
    Suelo({0, -0.5f}, {20, 1});
    Enemy& blando = ColocarEnemigo({-4, 0.5f, 0}, 0, false);
    Enemy& cae = ColocarEnemigo({4, 3, 0}, 0, false);
    // Ends 2 s after the entry. The soft landing comes slightly after the entry, so its picture 2
    // is still showing, just before the restarted blink would bring picture 1 back.
    Seconds(3.5f);
    EXPECT_FALSE(Muerto(blando));
    EXPECT_EQ(blando.spriteRendererOjos->sprite(), Ojos(blando, 2));
    EXPECT_TRUE(Muerto(cae));
    EXPECT_EQ(enemigos->childCount(), 1);
}

TEST_F(EnemyTest, LimitsAndWaterKillWhateverTheSpeedAndStillCount) {
    // Both zones are triggers with their top at y = -0.5, and there is no floor, so the enemies
    // sink into them once they are in play.
    Zona("Limites", {-4, -1}, {3, 1});
    Zona("Water", {4, -1}, {3, 1});
    Enemy& limites = ColocarEnemigo({-4, 0.2f, 0}, 0, false);
    Enemy& agua = ColocarEnemigo({4, 0.2f, 0}, 0, false);
    Seconds(2.5f);
    EXPECT_TRUE(Muerto(limites));
    EXPECT_TRUE(Muerto(agua));
    EXPECT_EQ(enemigos->childCount(), 0);
    EXPECT_EQ(gm->score, 2 * gm->sumarPuntos);
    EXPECT_EQ(Sonidos(12), 2);
    // The last death wins the level: its continue button shows a second later.
    Seconds(1.1f);
    EXPECT_TRUE(gm->botonActivables[2]->gameObject().activeSelf());
    // The death puts the body to sleep before the water reads its speed: no splash.
    EXPECT_EQ(EfectosActivos(0), 0);
}

// The pig's explosion: a kinematic trigger tagged "Habilidad5" growing from nothing to 1.5
// over 0.3 s, as the ability makes it; the enemy it reaches dies, the one beyond it does not.
TEST_F(EnemyTest, ThePigsGrowingExplosionKillsTheEnemyItReaches) {
    Suelo({0, -0.5f}, {20, 1});
    Enemy& cerca = ColocarEnemigo({1.3f, 0.5f, 0}, 0, false);
    Enemy& lejos = ColocarEnemigo({4.5f, 0.5f, 0}, 0, false);
    Seconds(2.5f);
    // Checks that settling on the floor killed nobody, so a later death can only come from the
    // explosion.
    ASSERT_FALSE(Muerto(cerca));
    eng::GameObject& cerdo = engine().world.CreateObject("cerdo");
    cerdo.tag = "Habilidad5";
    cerdo.transform().SetPosition({0, 0.5f, 0});
    cerdo.AddComponent<eng::Rigidbody2D>().SetKinematic(true);
    auto& area = cerdo.AddComponent<eng::CircleCollider2D>();
    area.SetIsTrigger(true);
    // Starts at zero so that the tween alone brings the area to the enemy. At its full 1.5 it
    // overlaps the one centred at 1.3 and stays well short of the one at 4.5.
    area.SetRadius(0);
    engine()
        .tweens.To([&area] { return area.radius(); }, [&area](float r) { area.SetRadius(r); }, 1.5f, 0.3f)
        .SetTarget(&cerdo);
    Seconds(0.5f);
    EXPECT_TRUE(Muerto(cerca));
    EXPECT_FALSE(Muerto(lejos));
    EXPECT_EQ(enemigos->childCount(), 1);
}

TEST_F(EnemyTest, ExitSwitchesOffAndFadesOutInNineTenths) {
    Enemy& e = EnemigoEnJuego();
    e.AnimacionSalida();
    EXPECT_TRUE(Muerto(e));
    EXPECT_EQ(e.rb->gravityScale(), 0);
    Seconds(0.45f);
    EXPECT_GT(e.spriteRenderer->alpha(), 0.05f);
    EXPECT_LT(e.spriteRenderer->alpha(), 0.95f);
    Seconds(0.5f);
    EXPECT_NEAR(e.spriteRenderer->alpha(), 0, 1e-4);
    EXPECT_NEAR(e.spriteRendererOjos->alpha(), 0, 1e-4);
    // Unlike a death, an exit leaves the enemy in its container.
    EXPECT_EQ(e.transform().parent(), enemigos);
}

}  // namespace
