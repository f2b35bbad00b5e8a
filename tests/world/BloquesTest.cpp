// Blocks: the three hit thresholds, the trigger tags, the break and the exit.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/WorldFixture.h"

namespace {

using eng::RigidbodyConstraints;

// What a hit has left of a block, from least to worst. Estado reads it back from the block's
// picture and body.
enum class Resultado { Intacto, Suelto, Agrietado, Roto };

class BloquesTest : public WorldFixture {
protected:
    // A frozen block standing in the air, in play.
    Bloques& BloqueEnJuego(int tipo, eng::Vec3 en = {0, 5, 0}) {
        // Held in full so that a freed block can be told from an untouched one: Estado takes a
        // body without constraints for Suelto, so a block with none to lose would read as hit from
        // the start.
        Bloques& b = ColocarBloque(en, tipo, /*isKinematic=*/true, /*congelarRotacion=*/true);
        // The entry takes a second and a half, and nothing touches the block before that. The
        // extra tenth makes sure it is over.
        Seconds(1.6f);
        return b;
    }

    Resultado Estado(const Bloques& b, int tipo) const {
        // The worst state is asked first because the states overlap: a cracked block may have lost
        // its hold as well, and must read as Agrietado, not as Suelto.
        if (!b.spriteRenderer->enabled()) return Resultado::Roto;
        if (b.spriteRenderer->sprite() == catalogo().contenedorTipoBloques[tipo].spriteDamage.sprite)
            return Resultado::Agrietado;
        if (b.rb->constraints() == RigidbodyConstraints::None) return Resultado::Suelto;
        return Resultado::Intacto;
    }

    const BloquesSo& Tipo(int tipo) const {
        return catalogo().contenedorTipoBloques[static_cast<size_t>(tipo)];
    }
};

TEST_F(BloquesTest, EachHitIsJudgedAgainstTheThreeLimitsStrictly) {
    for (int tipo : {0, 5, 10, 15}) {
        // Only the third limit comes from the type. The first two, 0.25 and 3, are expected to be
        // the same for all four types tried.
        const float rotura = Tipo(tipo).damage;
        // Each limit is tried exactly and then just above, since a hit equal to a limit still
        // belongs to the milder state. Stone, with a limit of 8, is cracked by 8 and broken by
        // 8.001.
        struct Caso {
            float velocidad;
            Resultado esperado;
        } casos[] = {
            {0.25f, Resultado::Intacto},    {0.2501f, Resultado::Suelto},
            {3.0f, Resultado::Suelto},      {3.001f, Resultado::Agrietado},
            {rotura, Resultado::Agrietado}, {rotura + 0.001f, Resultado::Roto},
        };
        for (const Caso& caso : casos) {
            SCOPED_TRACE(testing::Message() << "type " << tipo << " speed " << caso.velocidad);
            // A new block for each case, because damage stays and an earlier hit would colour the
            // next result.
            Bloques& b = BloqueEnJuego(tipo);
            // The contact is handed straight to the block instead of being played out by the
            // physics, so the speed judged is the one the case names.
            b.OnContactStart(Golpe(caso.velocidad));
            EXPECT_EQ(Estado(b, tipo), caso.esperado);
        }
    }
}

TEST_F(BloquesTest, ABreakHidesSwitchesOffSoundsScoresAndShowsTheTypesDebris) {
    const int tipo = 5;
    Bloques& b = BloqueEnJuego(tipo);
    const int antes = gm->score;
    // One above the type's own limit, so the hit breaks the block whatever the catalogue sets.
    b.OnContactStart(Golpe(Tipo(tipo).damage + 1));
    EXPECT_FALSE(b.spriteRenderer->enabled());
    EXPECT_FALSE(b.boxCollider->enabled());
    // Without gravity the hidden body does not go on falling.
    EXPECT_EQ(b.rb->gravityScale(), 0);
    EXPECT_EQ(Sonidos(Tipo(tipo).audioexplosion), 1);
    EXPECT_EQ(gm->score, antes + 100);
    const eng::Sprite* escombro =
        b.spritesDeParticulas->fondos[static_cast<size_t>(Tipo(tipo).spriteParticula)].sprite;
    // Stops here if the type has no debris picture, as the count below would then look for a null
    // sprite.
    ASSERT_NE(escombro, nullptr);
    EXPECT_EQ(EscombrosCon(escombro), 1);
}

TEST_F(BloquesTest, ABlockThatBreaksBelowThreeNeverShowsItsCrackedPicture) {
    // This type's break limit lies below the 3 at which others crack: 2.51 breaks it already. 3.01
    // and 4 are above both limits, and there the break must win.
    for (float v : {3.01f, 4.0f, 2.51f}) {
        SCOPED_TRACE(v);
        Bloques& b = BloqueEnJuego(kBloqueFragil);
        b.OnContactStart(Golpe(v));
        EXPECT_EQ(Estado(b, kBloqueFragil), Resultado::Roto);
        // Estado answers Roto as soon as the renderer is off and looks no further, so the picture
        // left on it is checked separately.
        EXPECT_NE(b.spriteRenderer->sprite(), Tipo(kBloqueFragil).spriteDamage.sprite);
    }
    Bloques& b = BloqueEnJuego(kBloqueFragil);
    // Exactly at the break limit, so the block holds. 2.5 is above 0.25 and not above 3, which
    // makes it a light hit: it frees the block without an impact sound.
    b.OnContactStart(Golpe(2.5f));
    EXPECT_EQ(Estado(b, kBloqueFragil), Resultado::Suelto);
    EXPECT_EQ(Sonidos(Tipo(kBloqueFragil).audioImpacto), 0);
}

TEST_F(BloquesTest, EveryMediumHitPlaysTheImpactSoundAndTheCrackStays) {
    const int tipo = 0;
    Bloques& b = BloqueEnJuego(tipo);
    b.OnContactStart(Golpe(4));
    // The second hit finds the block cracked already and must sound all the same.
    b.OnContactStart(Golpe(4));
    EXPECT_EQ(Sonidos(Tipo(tipo).audioImpacto), 2);
    // A light hit on a cracked block neither sounds nor puts the whole picture back.
    b.OnContactStart(Golpe(1));
    EXPECT_EQ(Estado(b, tipo), Resultado::Agrietado);
    EXPECT_EQ(Sonidos(Tipo(tipo).audioImpacto), 2);
}

// A medium hit sounds as hard as it was: full at the break speed, softer down to 3.
TEST_F(BloquesTest, AnImpactSoundsAsHardAsTheHitWas) {
    const int tipo = 5;  // stone, which breaks above 8
    // The volumes below are worked out for a break speed of 8, so a changed catalogue stops the
    // test here, before they mislead.
    ASSERT_FLOAT_EQ(Tipo(tipo).damage, 8.0f);
    // The volume expected is the speed divided by the break speed: 3.2 / 8 = 0.4, 6 / 8 = 0.75 and
    // 8 / 8 = 1. The last is still a medium hit, as only more than 8 breaks.
    for (auto [velocidad, volumen] : {std::pair{3.2f, 0.4f}, std::pair{6.0f, 0.75f}, std::pair{8.0f, 1.0f}}) {
        SCOPED_TRACE(velocidad);
        Bloques& b = BloqueEnJuego(tipo);
        b.OnContactStart(Golpe(velocidad));
        engine().Frame(1.0f / 60);
        const auto& heard = engine().audio->RecentlyPlayed();
        // Just this hit may be in the list: the one of the round before lies more than a second
        // and a half back.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].clip, catalogo().audiosEfectos[static_cast<size_t>(Tipo(tipo).audioImpacto)].name);
        EXPECT_NEAR(heard[0].volume, volumen, 1e-4f);
    }
}

TEST_F(BloquesTest, EntryFliesInWithTheIntactPictureAndTheTypesShapes) {
    for (int tipo : {0, 3, 4}) {
        SCOPED_TRACE(tipo);
        // Entered by hand and not through ColocarBloque, so that the rotation it starts from can
        // be set first.
        Bloques& b = NuevoBloque();
        b.transform().SetLocalRotation(350);
        b.gameObject().SetActive(true);
        b.AnimacionEntrada({2, 3, 0}, 20, false, tipo, false);
        // Checked before any frame has run: the picture must be there from the start of the
        // flight.
        EXPECT_EQ(b.spriteRenderer->sprite(), Tipo(tipo).spriteBase.sprite);
        Seconds(1.3f);
        EXPECT_NEAR(b.transform().localPosition().x, 2, 1e-4);
        EXPECT_NEAR(b.transform().localPosition().y, 3, 1e-4);
        // The shorter way from 350 to 20 passes through 0.
        EXPECT_NEAR(b.transform().localRotation(), 20, 1e-3);
        // At 1.3 s the block has arrived but is not yet solid. The next 0.25 s carry it past 1.5
        // s, when the colliders its type asks for come on.
        EXPECT_FALSE(b.boxCollider->enabled() || b.circleCollider->enabled() ||
                     b.polygonCollider->enabled());
        Seconds(0.25f);
        EXPECT_EQ(b.boxCollider->enabled(), Tipo(tipo).boxColider);
        EXPECT_EQ(b.circleCollider->enabled(), Tipo(tipo).circleColider);
        EXPECT_EQ(b.polygonCollider->enabled(), Tipo(tipo).polyColider);
        EXPECT_FLOAT_EQ(b.circleCollider->radius(), Tipo(tipo).circleColiderSize);
        EXPECT_FLOAT_EQ(b.boxCollider->size().x, Tipo(tipo).boxColiderSize.x);
        EXPECT_FLOAT_EQ(b.damageActual(), Tipo(tipo).damage);
    }
}

// Squares of the four materials (wood 0, stone 5, glass 10, ice 15), pushed along a floor at the
// same speed: stone weighs most and glass least, and ice slides farthest.
TEST_F(BloquesTest, MaterialsHaveTheirOwnWeightAndGrip) {
    // The floor's top is at y = 0: its centre is at -0.5 and it is 1 high.
    Suelo({0, -0.5f}, {60, 1});
    const int tipos[] = {0, 5, 10, 15};
    std::vector<Bloques*> bloques;
    for (int i = 0; i < 4; ++i) {
        // The squares start at x -15, -5, 5 and 15. At speed 2 for 2 s none slides farther than
        // about 4, so they never meet.
        bloques.push_back(&ColocarBloque({-15.0f + 10 * static_cast<float>(i), 0.5f, 0}, tipos[i],
                                         /*isKinematic=*/false));
    }
    Seconds(1.6f);
    // Set only after the entry, so that all four start sliding from rest on the floor at the same
    // moment.
    for (Bloques* b : bloques) b->rb->SetVelocity({2, 0});
    Seconds(2);
    auto recorrido = [&](int i) {
        return bloques[static_cast<size_t>(i)]->transform().position().x - (-15.0f + 10 * static_cast<float>(i));
    };
    auto masa = [&](int i) { return bloques[static_cast<size_t>(i)]->rb->mass(); };
    EXPECT_FLOAT_EQ(masa(0), 1) << "a wooden square";
    EXPECT_GT(masa(1), 2 * masa(0));
    EXPECT_LT(masa(2), masa(0));
    EXPECT_GT(recorrido(3), 2 * recorrido(0)) << "ice slides";
    EXPECT_GT(recorrido(0), 0.1f);
    // A plank of wood has half a square's area and half its weight.
    Bloques& tablon = ColocarBloque({15, 0.125f, 0}, 1, /*isKinematic=*/false);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(tablon.rb->mass(), 0.5f);
}

TEST_F(BloquesTest, AFrozenBlockStandsUntilALightHitFreesItRotationIncluded) {
    Suelo({0, -0.5f}, {40, 1});
    Bloques& b = ColocarBloque({0, 4, 0}, 0, /*isKinematic=*/true, /*congelarRotacion=*/true);
    Seconds(3);
    EXPECT_NEAR(b.transform().position().y, 4, 1e-3);
    EXPECT_EQ(b.rb->constraints(), RigidbodyConstraints::FreezeAll);
    // A slow ball from the left touches its upper corner, which also gives it a turn.
    Pelota({-3, 4.3f}, {1, 0}, 0.2f);
    // At speed 1 from x = -3 the ball needs more than 2 s to reach the block near x = 0.
    Seconds(2.6f);
    EXPECT_EQ(b.rb->constraints(), RigidbodyConstraints::None);
    EXPECT_FALSE(b.rb->freezeRotation());
    EXPECT_TRUE(b.spriteRenderer->enabled());
    // A touch at speed 1 is above 0.25 and below 3, so it frees the block without cracking it.
    EXPECT_NE(b.spriteRenderer->sprite(), Tipo(0).spriteDamage.sprite);
    Seconds(2);
    EXPECT_LT(b.transform().position().y, 1);
}

// A held block is drawn frosted; one that rests on nothing also stands on two ice pillars frozen
// up from what lies beneath it: the sea, or another block. A pillar goes where no enemy is in
// its way, and crosses nothing. A light hit frees the block: the frost
// and the pillars go with the hold, and a block that stood on it reaches down past it.
TEST_F(BloquesTest, AHeldBlockOnNothingStandsOnTwoIcePillarsThatCrossNoOtherPiece) {
    constexpr int kPlancha = 2;
    const eng::Vec2 medida = Tipo(kPlancha).boxColiderSize;
    Zona("Water", {0, -2}, {30, 4});  // its surface at y 0
    auto colocar = [&](eng::Vec3 en, bool colgado) -> Bloques& {
        Bloques& b = NuevoBloque();
        b.gameObject().SetActive(true);
        b.AnimacionEntrada(en, 0, /*isKinematic=*/true, kPlancha, false, colgado);
        pool->listBloques.push_back(&b);
        return b;
    };
    Bloques& bajo = colocar({0, 4, 0}, true);
    Bloques& alto = colocar({0, 7, 0}, true);
    Bloques& sujeto = colocar({8, 4, 0}, false);
    // An enemy floating under the lower plank's left end: no pillar may stand on it or pass it.
    Enemy& enemigo = ColocarEnemigo({-1.4f, 2.5f, 0}, 0, /*isKinematic=*/true);
    Seconds(3);
    for (const eng::SpriteRenderer* p : sujeto.pilar) {
        ASSERT_NE(p, nullptr) << "the block template carries its pillars";
        EXPECT_FALSE(p->enabled()) << "a held block that is not marked resting on nothing";
    }
    // Each pillar of `b`: shown, upright, from the block's underside down to `pie`, one in each
    // half, and nothing solid in its way but what it joins.
    auto pilares = [&](const Bloques& b, float pie, const char* que, const Bloques* cayendo = nullptr) {
        SCOPED_TRACE(que);
        const float techo = b.transform().position().y - medida.y / 2;
        for (int i = 0; i < 2; ++i) {
            const eng::SpriteRenderer& p = *b.pilar[i];
            ASSERT_TRUE(p.enabled()) << "pillar " << i;
            const eng::Vec3 c = p.transform().position();
            EXPECT_NEAR(p.transform().rotation(), 0, 1e-3);
            EXPECT_NEAR(c.y + p.drawSize.y / 2, techo, 1e-3) << "under the block";
            EXPECT_NEAR(c.y - p.drawSize.y / 2, pie, 0.02f) << "down to what holds it";
            EXPECT_EQ(c.x < b.transform().position().x, i == 0) << "one near each end";
            const eng::Vec2 e = enemigo.transform().position().xy();
            const float r = enemigo.circleCollider2D->radius();
            EXPECT_FALSE(std::abs(c.x - e.x) < p.drawSize.x / 2 + r && pie < e.y)
                << "pillar " << i << " passes the enemy";
            for (int k = 1; k < 20; ++k) {
                for (float dx : {-p.drawSize.x / 2 + 0.01f, 0.0f, p.drawSize.x / 2 - 0.01f}) {
                    const eng::Vec2 punto{c.x + dx, pie + (techo - pie) * k / 20.0f};
                    const eng::Collider2D* en = engine().physics->OverlapPoint(punto, false);
                    if (en && cayendo && &en->gameObject() == &cayendo->gameObject()) continue;
                    EXPECT_EQ(en, nullptr) << "pillar " << i << " crosses " << en->gameObject().name;
                }
            }
        }
    };
    pilares(bajo, -0.5f, "over the sea, its feet under the surface");
    pilares(alto, 4 + medida.y / 2, "on the held plank below");
    // Both held blocks are drawn frosted, frozen in place.
    for (const Bloques* b : {&bajo, &sujeto}) EXPECT_LT(b->spriteRenderer->color().r, 0.9f);
    bajo.OnContactStart(Golpe(1));
    ASSERT_EQ(bajo.rb->constraints(), RigidbodyConstraints::None);
    for (const eng::SpriteRenderer* p : bajo.pilar) EXPECT_FALSE(p->enabled());
    EXPECT_EQ(bajo.spriteRenderer->color().r, 1) << "the frost goes with the hold";
    pilares(alto, -0.5f, "the plank below freed, down to the sea past it and the enemy", &bajo);
}

TEST_F(BloquesTest, AFreeBlockFallsOnlyAfterItsFirstSecondAndAHalf) {
    Bloques& b = ColocarBloque({0, 4, 0}, 0, false, true);
    // Just short of the second and a half: the block has arrived and still has no gravity.
    Seconds(1.45f);
    EXPECT_NEAR(b.transform().position().y, 4, 1e-4);
    EXPECT_EQ(b.rb->gravityScale(), 0);
    Seconds(1);
    EXPECT_LT(b.transform().position().y, 3.5f);
    // Starting to fall does not free the rotation. That takes a hit, and there was none.
    EXPECT_TRUE(b.rb->freezeRotation());
}

TEST_F(BloquesTest, WaterFreesAndSplashesOnlyAFastBlock) {
    struct Caso {
        float altura;
        bool salpica;
    } casos[] = {{1.0f, false}, {5.0f, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.altura);
        // The water's surface is at y = 0; the block falls with frozen rotation.
        eng::GameObject& agua = Zona("Water", {0, -2}, {6, 4});
        // Half a block is added to the height, so the lower side starts 1 or 5 above the water.
        // Only the longer fall is fast enough to splash.
        Bloques& b = ColocarBloque({0, caso.altura + 0.5f, 0}, 0, false, true);
        // Counted before and after, because what the earlier round played must not count for this
        // one.
        const int sonidos = Sonidos(4);
        const int salpicaduras = EfectosActivos(0);
        Seconds(1.5f + 1.5f);
        EXPECT_EQ(EfectosActivos(0) - salpicaduras, caso.salpica ? 1 : 0);
        EXPECT_EQ(Sonidos(4) - sonidos, caso.salpica ? 1 : 0);
        // A slow block enters the water with its rotation still frozen; the splash is what frees
        // it.
        EXPECT_EQ(b.rb->freezeRotation(), !caso.salpica);
        EXPECT_TRUE(b.spriteRenderer->enabled());
        // Both go before the next round, or its block would meet a second water area and the old
        // block.
        engine().world.Destroy(agua);
        engine().world.Destroy(b.gameObject());
        Seconds(0.1f);
    }
}

TEST_F(BloquesTest, LeavingThroughTheLimitsScoresNothingAndLeavesNoDebris) {
    // The area reaches from y -3 to -1, below the block, which is free and falls into it once its
    // entry is over.
    Zona("Limites", {0, -2}, {6, 2});
    Bloques& b = ColocarBloque({0, 1, 0}, 0, false);
    Seconds(3);
    EXPECT_FALSE(b.spriteRenderer->enabled());
    EXPECT_FALSE(b.boxCollider->enabled());
    // The block is hidden and switched off as in a break, but the player gets no points, debris or
    // sound for it.
    EXPECT_EQ(gm->score, 0);
    EXPECT_EQ(EfectosActivos(3), 0);
    EXPECT_EQ(Sonidos(Tipo(0).audioexplosion), 0);
    // The body is off: it no longer falls.
    const float y = b.transform().position().y;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(b.transform().position().y, y);
}

TEST_F(BloquesTest, TheHedgehogsSpinBreaksAndScoresAndExplosionsFreeAFrozenBlock) {
    Zona("Habilidad4", {-3, 2}, {1, 1});
    Zona("Explosiones", {3, 2}, {1, 1});
    // Both blocks are held inside their areas, so the overlap comes from their colliders switching
    // on, not from any movement.
    Bloques& roto = ColocarBloque({-3, 2, 0}, 0, true);
    Bloques& suelto = ColocarBloque({3, 2, 0}, 0, true, true);
    Seconds(1.6f);
    EXPECT_EQ(Estado(roto, 0), Resultado::Roto);
    EXPECT_EQ(gm->score, 100);
    // One debris effect for two blocks: the explosion area only frees its block, which stays whole
    // and gets its gravity back.
    EXPECT_EQ(EfectosActivos(3), 1);
    EXPECT_EQ(suelto.rb->constraints(), RigidbodyConstraints::None);
    EXPECT_EQ(suelto.rb->gravityScale(), 1);
    EXPECT_TRUE(suelto.spriteRenderer->enabled());
}

TEST_F(BloquesTest, ExitShowsDebrisOnlyForABlockStillShowing) {
    Bloques& b = BloqueEnJuego(10);
    b.AnimacionSalida();
    EXPECT_FALSE(b.spriteRenderer->enabled());
    EXPECT_FALSE(b.boxCollider->enabled());
    const eng::Sprite* escombro =
        b.spritesDeParticulas->fondos[static_cast<size_t>(Tipo(10).spriteParticula)].sprite;
    EXPECT_EQ(EscombrosCon(escombro), 1);
    // The block is hidden by now, so a second exit must add nothing and the count of debris stays
    // at 1. Unlike a break, an exit neither sounds nor scores.
    b.AnimacionSalida();
    EXPECT_EQ(EfectosActivos(3), 1);
    EXPECT_EQ(Sonidos(Tipo(10).audioexplosion), 0);
    EXPECT_EQ(gm->score, 0);
}

}  // namespace

namespace {

TEST_F(BloquesTest, NothingTouchesABlockBeforeItsFirstSecondAndAHalf) {
    // This area breaks blocks and covers the block's place from the start, so only the entry can
    // be holding the break back.
    Zona("Habilidad4", {0, 2}, {1.5f, 1.5f});
    Bloques& b = ColocarBloque({0, 2, 0}, 0, false);
    Seconds(0.6f);
    // A fast ball passes straight through the block while it flies in.
    eng::Rigidbody2D& pelota = Pelota({-2, 2}, {10, 0});
    Seconds(0.8f);
    // The ball sets off 0.6 s into the entry and needs 0.2 s to reach x = 0, well before 1.5 s.
    // Being past x = 2 shows that nothing stopped it.
    EXPECT_GT(pelota.position().x, 2);
    EXPECT_TRUE(b.spriteRenderer->enabled());
    EXPECT_EQ(gm->score, 0);
    // This brings the total to 1.6 s. The block is now solid, and the area it has stood in all
    // along breaks it and scores.
    Seconds(0.2f);
    EXPECT_FALSE(b.spriteRenderer->enabled());
    EXPECT_EQ(gm->score, 100);
}

}  // namespace
