// Explosive tanks: the contact threshold, the blast and its timeline, chain reactions, kinematic
// placements, the limits and the restoration after an explosion cut short.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/TanqueExplosivo.h"
#include "world/WorldFixture.h"

namespace {

// Checks when explosive tanks go off, how the blast unfolds and what state the tank is left in. A
// blast swaps the solid box for a growing circle with a point effector, plays its frames on the
// tank's own renderer and ends by switching the object off. Tests start it through the handlers or
// through simulated bodies and zones, then sample it at chosen times. Because tanks are used
// again, several tests check that scale, picture and colliders are back to their resting state.
class TanqueExplosivoTest : public WorldFixture {
protected:
    TanqueExplosivo& TanqueEnJuego(eng::Vec3 en = {0, 5, 0}, bool isKinematic = true) {
        TanqueExplosivo& t = ColocarTanque(en, isKinematic);
        // A little past the 1.5 s entry, so the box is solid and contacts count.
        Seconds(1.6f);
        return t;
    }
    // True only while the blast runs: before it the box is on, and after it all three are off. A
    // finished tank therefore reads as not exploding.
    static bool Explotando(const TanqueExplosivo& t) {
        return t.collider2d->enabled() && t.pointEffector2D->enabled() &&
               !t.boxCollider2D->enabled();
    }
    const eng::Sprite* Intacto() const { return catalogo().FindFondos("explosion_tank")->spriteDefault.sprite; }
};

TEST_F(TanqueExplosivoTest, OnlyAContactFasterThanOneAndAHalfSetsItOff) {
    struct Caso {
        float velocidad;
        bool explota;
    } casos[] = {{1.0f, false}, {1.5f, false}, {1.5001f, true}, {6.0f, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.velocidad);
        TanqueExplosivo& t = TanqueEnJuego();
        // Play counts build up over the whole test, so each case compares with the count taken
        // just before its own hit.
        const int sonidos = Sonidos(2);
        t.OnContactStart(Golpe(caso.velocidad));
        EXPECT_EQ(Explotando(t), caso.explota);
        EXPECT_EQ(Sonidos(2) - sonidos, caso.explota ? 1 : 0);
    }
}

TEST_F(TanqueExplosivoTest, TheBlastGrowsSwellsThenSwitchesTheTankOff) {
    TanqueExplosivo& t = TanqueEnJuego({0, 5, 0}, false);
    // Tilted on purpose, so the zero rotation checked below shows that the blast straightens the
    // tank.
    t.transform().SetRotation(30);
    // The handler is called directly with a zone far from the tank, so the start of the blast is
    // known to the frame and no overlap takes part.
    t.OnTriggerStart(*Zona("Habilidad4", {10, 10}, {1, 1}).GetComponent<eng::BoxCollider2D>());
    ASSERT_TRUE(Explotando(t));
    EXPECT_TRUE(t.rb->isKinematic());
    EXPECT_FLOAT_EQ(t.transform().rotation(), 0);
    EXPECT_FLOAT_EQ(t.collider2d->radius(), 0);
    // Halfway through the 0.3 s growth; after the next wait, at 0.35 s, the radius has reached its
    // full 1.5.
    Seconds(0.15f);
    EXPECT_GT(t.collider2d->radius(), 0.1f);
    EXPECT_LT(t.collider2d->radius(), 1.4f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(t.collider2d->radius(), 1.5f);
    // The frames play in their own colours on the tank's picture.
    EXPECT_EQ(t.spriteRenderer->sprite(), catalogo().FindFondos("explosion_tank")->fondos.back().sprite);
    EXPECT_EQ(t.spriteRenderer->color().g, 1);
    EXPECT_GT(t.transform().localScale().x, 1.2f);
    // 1.05 s after the start the blast is over. Scale and picture must be restored by now, or the
    // tank's next use would begin swollen and showing the last explosion frame.
    Seconds(0.7f);
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(t.transform().localScale().x, 1);
    EXPECT_EQ(t.spriteRenderer->sprite(), Intacto());
    EXPECT_FALSE(t.collider2d->enabled() || t.pointEffector2D->enabled() ||
                 t.boxCollider2D->enabled());
}

TEST_F(TanqueExplosivoTest, AKinematicTankNeverFallsButExplodesWhenStruck) {
    TanqueExplosivo& t = TanqueEnJuego({0, 5, 0}, true);
    EXPECT_TRUE(t.boxCollider2D->enabled());
    Seconds(2);
    EXPECT_NEAR(t.transform().position().y, 5, 1e-4);
    Pelota({-3, 5}, {4, 0});
    Seconds(1);
    // The moment of impact isn't fixed to the frame, so the blast may still be running or already
    // be over. The single sound below proves that it went off exactly once.
    EXPECT_TRUE(Explotando(t) || !t.gameObject().activeSelf());
    EXPECT_EQ(Sonidos(2), 1);
}

TEST_F(TanqueExplosivoTest, ABlastFlingsANeighbourThatExplodesOnTheWall) {
    Suelo({0, -0.5f}, {30, 1});
    // The wall's near face is at x = 3, in the path of the second tank, whose centre at 1.5 lies
    // just at the full reach of the first blast.
    Suelo({3.5f, 2}, {1, 6});
    TanqueExplosivo& a = TanqueEnJuego({0, 0.5f, 0}, false);
    TanqueExplosivo& b = TanqueEnJuego({1.5f, 0.5f, 0}, false);
    // Lets both tanks settle, so the assertion can rule out that landing set them off.
    Seconds(1);
    ASSERT_FALSE(Explotando(a) || Explotando(b));
    a.OnContactStart(Golpe(3));
    Seconds(1.5f);
    // One sound for the struck tank and one for the neighbour, whose own blast has also finished
    // by now, since it is switched off.
    EXPECT_EQ(Sonidos(2), 2);
    EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(TanqueExplosivoTest, LimitsSwitchTheTankOffWithoutAnExplosion) {
    // Covers the tank from the first frame, yet acts only once the entry is over: still on at 1.45
    // s, off at 1.65 s.
    Zona("Limites", {0, 0}, {4, 2});
    TanqueExplosivo& t = ColocarTanque({0, 0, 0}, true);
    Seconds(1.45f);
    EXPECT_TRUE(t.gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_FALSE(t.collider2d->enabled());
    EXPECT_EQ(Sonidos(2), 0);
}

TEST_F(TanqueExplosivoTest, AFreeTankFallsOnceInPlayAndAKinematicOneStays) {
    TanqueExplosivo& libre = ColocarTanque({-2, 5, 0}, false);
    TanqueExplosivo& fijo = ColocarTanque({2, 5, 0}, true);
    Seconds(1.45f);
    // Even the free tank hangs in place until the entry ends; both bodies differ only afterwards.
    EXPECT_NEAR(libre.transform().position().y, 5, 1e-4);
    Seconds(1);
    EXPECT_LT(libre.transform().position().y, 4.5f);
    EXPECT_NEAR(fijo.transform().position().y, 5, 1e-4);
}

TEST_F(TanqueExplosivoTest, AnExplosionCutShortLeavesTheTankIntactForItsNextEntry) {
    TanqueExplosivo& t = TanqueEnJuego({0, 5, 0}, false);
    t.OnContactStart(Golpe(3));
    Seconds(0.4f);
    ASSERT_GT(t.transform().localScale().x, 1.2f);
    // Leaving the level: the running tweens are completed, then the builder switches it off.
    engine().tweens.CompleteAllExcept({0, 1, 3, 4});
    // With the tweens already completed, switching off must still leave the normal scale and
    // picture.
    t.DesactivarGameObject();
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(t.transform().localScale().x, 1);
    EXPECT_EQ(t.spriteRenderer->sprite(), Intacto());
    // Time passes while the tank is off, so any leftover step of the old blast would have its
    // chance to spoil the next entry.
    Seconds(1);
    t.gameObject().SetActive(true);
    t.AnimacionEntrada({2, 3, 0}, 0, false);
    Seconds(1.4f);
    // No solid shape before its first second and a half.
    EXPECT_FALSE(t.boxCollider2D->enabled());
    EXPECT_TRUE(t.rb->isKinematic());
    Seconds(0.2f);
    EXPECT_TRUE(t.boxCollider2D->enabled());
    EXPECT_FALSE(t.rb->isKinematic());
    EXPECT_FLOAT_EQ(t.transform().localScale().x, 1);
    EXPECT_EQ(t.spriteRenderer->sprite(), Intacto());
    // Only x is compared, because the tank is a free body again and has begun to fall.
    EXPECT_NEAR(t.transform().position().x, 2, 1e-3);
}

TEST_F(TanqueExplosivoTest, SwitchingOffMidBlastRestoresScaleAndPictureAtOnce) {
    TanqueExplosivo& t = TanqueEnJuego();
    t.OnContactStart(Golpe(3));
    Seconds(0.2f);
    // Here the blast's tweens are not completed first, so the switch-off itself has to undo the
    // swelling. The wait and second check below prove that nothing still running writes over it.
    t.DesactivarGameObject();
    EXPECT_FLOAT_EQ(t.transform().localScale().x, 1);
    EXPECT_EQ(t.spriteRenderer->sprite(), Intacto());
    Seconds(1);
    EXPECT_FLOAT_EQ(t.transform().localScale().x, 1);
    EXPECT_EQ(t.spriteRenderer->sprite(), Intacto());
}

}  // namespace

namespace {

TEST_F(TanqueExplosivoTest, NothingSetsATankOffBeforeItsFirstSecondAndAHalf) {
    Zona("Habilidad4", {0, 2}, {1.5f, 1.5f});
    TanqueExplosivo& t = ColocarTanque({0, 2, 0}, true);
    Seconds(0.6f);
    // Leaves at 0.6 s with speed 10, so at 1.4 s it is near x = 6 if nothing stops it. Being past
    // x = 2 shows that it flew through the tank's place without touching a solid shape.
    eng::Rigidbody2D& pelota = Pelota({-2, 2}, {10, 0});
    Seconds(0.8f);
    EXPECT_GT(pelota.position().x, 2);
    EXPECT_FALSE(Explotando(t));
    EXPECT_EQ(Sonidos(2), 0);
    Seconds(0.2f);
    // At 1.6 s the zone that was there all along has set it off, with no new overlap needed.
    EXPECT_TRUE(Explotando(t));
}

}  // namespace
