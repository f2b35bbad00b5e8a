// The level builder: pools that grow only to the largest level and are reused object for
// placement, the first lay-out and the lay-out after a clear on their timelines, with the
// physics held still meanwhile.

#include <cmath>

#include "PoolFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace {

// True for a world place at height 20 exactly, with a whole x from 10 to 49: (17, 20) passes,
// (17.5, 20) and (50, 20) do not. An object caught in flight below that height fails too.
bool Parked(const eng::Transform& t) {
    const eng::Vec3 p = t.position();
    return p.y == 20 && p.x >= 10 && p.x <= 49 && p.x == std::floor(p.x);
}

// A block leaves play through its renderer and all three colliders. Its object's active switch is
// not looked at, unlike the tanks, which the tests expect to be switched off whole.
bool OutOfPlay(const Bloques& b) {
    return !b.spriteRenderer->enabled() && !b.polygonCollider->enabled() &&
           !b.circleCollider->enabled() && !b.boxCollider->enabled();
}

struct ObjectPoolTest : PoolFixture {
    // The first lay-out, run until every laid-out object is in play.
    void FirstLayout() {
        // The level laid out is number 1, which LevelFixture sets. 3.1 s is past both the
        // placement at 1.5 s and the start of the physics at 2.5 s.
        pool->StartRoutine(pool->LlamarInicio());
        Run(3.1f);
    }
    // Sets the level before starting the clear, so that the lay-out finds the right one whenever
    // it reads it. Levels count from 1 in the order of the AddLevel calls, and passing the current
    // number is a restart. Only the immediate part has happened on return; the caller runs the
    // rest with Run.
    void Clear(int nivel) {
        LevelManager::nivel = nivel;
        pool->SiguienteNivelTodos();
    }
};

// The readings fall three frames either side of each mark: 1.45 s and 1.55 s for the placement,
// 2.45 s and 2.55 s for the physics. PoolFixture starts the engine in Script mode, so PhysicsRuns
// turns true only once the mode has been switched to Automatic.
TEST_F(ObjectPoolTest, FirstLayoutPlacesAtOneAndAHalfAndRunsThePhysicsAtTwoAndAHalf) {
    AddLevel(4, 2, 1);
    MakePool();
    pool->StartRoutine(pool->LlamarInicio());
    Run(1.45f);
    EXPECT_TRUE(pool->listBloques.empty());
    EXPECT_TRUE(pool->listEnemigos.empty());
    EXPECT_FALSE(PhysicsRuns());
    Run(0.1f);
    ASSERT_EQ(pool->listBloques.size(), 4u);
    EXPECT_EQ(pool->listEnemigos.size(), 2u);
    EXPECT_EQ(pool->listaTanques.size(), 1u);
    for (Bloques* b : pool->listBloques) {
        EXPECT_TRUE(b->gameObject().activeSelf());
        EXPECT_EQ(b->transform().parent(), &respawn.transform());
    }
    for (Enemy* e : pool->listEnemigos) EXPECT_EQ(e->transform().parent(), &enemigos.transform());
    EXPECT_EQ(pool->listaTanques[0]->transform().parent(), &respawn.transform());
    Run(0.9f);
    EXPECT_FALSE(PhysicsRuns());
    Run(0.1f);
    EXPECT_TRUE(PhysicsRuns());
}

// Where an object flying in a straight line toward `target` must have started, given where it
// is: the start's height is 20, so its x follows from the fraction of the way already done.
float StartX(eng::Vec3 now, eng::Vec3 target) {
    // The path is straight, so the fraction read from the height also holds for x, whatever the
    // easing. From (12, 20) to (4, 0), an object at (10, 15) has f = 5 / 20 = 0.25 and started at
    // (10 - 1) / 0.75 = 12. It must still be in flight, as f = 1 divides by zero, and the target's
    // height must not be 20.
    const float f = (20 - now.y) / (20 - target.y);
    return (now.x - f * target.x) / (1 - f);
}

TEST_F(ObjectPoolTest, NewBlocksAndTanksStartFromAParkingPlace) {
    const NivelesSo& nivel = AddLevel(6, 1, 2);
    MakePool();
    pool->StartRoutine(pool->LlamarInicio());
    // Three frames after the placement, so the objects have left their parking places but not yet
    // arrived.
    Run(1.55f);
    const eng::Vec3 anchor = respawn.transform().position();
    for (size_t i = 0; i < 6; ++i) {
        // Block placements are relative to the anchor at (2, -3): block 1's (1.5, 1.5) is (3.5,
        // -1.5) in the world.
        const eng::Vec3 target = anchor + nivel.posicionesBloques[i].posicionesBloques;
        const float x = StartX(pool->listBloques[i]->transform().position(), target);
        EXPECT_NEAR(x, std::round(x), 0.01f) << i;
        EXPECT_GE(std::round(x), 10) << i;
        EXPECT_LE(std::round(x), 49) << i;
    }
    for (size_t i = 0; i < 2; ++i) {
        // Tank placements are world positions, so the anchor is not added even though the tanks
        // are its children.
        const eng::Vec3 target = nivel.posicionesTanques[i].posicionesTanques;
        const float x = StartX(pool->listaTanques[i]->transform().position(), target);
        EXPECT_NEAR(x, std::round(x), 0.01f) << i;
        EXPECT_GE(std::round(x), 10) << i;
    }
}

// The levels need 10, 6 and 12 blocks in turn. The second keeps all 10 objects and parks numbers 6
// to 9; the third brings those back and adds two at the end, so that object i serves placement i
// each time.
TEST_F(ObjectPoolTest, BlockPoolGrowsOnlyToTheLargestLevelAndReusesObjectI) {
    AddLevel(10, 1, 0);
    AddLevel(6, 1, 0);
    const NivelesSo& doce = AddLevel(12, 1, 0);
    MakePool();
    FirstLayout();
    const std::vector<Bloques*> primeros = pool->listBloques;
    ASSERT_EQ(primeros.size(), 10u);

    Clear(2);
    // 2.4 s after a clear is past the new placement at 1 s but short of the physics restart at 2.5
    // s, so no block has fallen from where it was put.
    Run(2.4f);
    ASSERT_EQ(pool->listBloques.size(), 10u);
    EXPECT_EQ(pool->listBloques, primeros);
    for (size_t i = 6; i < 10; ++i) {
        EXPECT_TRUE(OutOfPlay(*primeros[i])) << i;
        EXPECT_TRUE(Parked(primeros[i]->transform())) << i;
    }
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(primeros[i]->spriteRenderer->enabled()) << i;

    Clear(3);
    Run(2.4f);
    ASSERT_EQ(pool->listBloques.size(), 12u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(pool->listBloques[i], primeros[i]);
    // Their flight has ended: placement i is where block i stands, in the anchor's space.
    for (size_t i = 0; i < 12; ++i) {
        // Compared in local space because the anchor is off the origin: block 4 is placed at (6,
        // 0), which is (8, -3) in the world.
        const eng::Vec3 want = doce.posicionesBloques[i].posicionesBloques;
        const eng::Vec3 got = pool->listBloques[i]->transform().localPosition();
        EXPECT_NEAR(got.x, want.x, 1e-3f) << i;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << i;
        EXPECT_NEAR(pool->listBloques[i]->transform().localRotation(),
                    doce.posicionesBloques[i].rotacionesObjectosZ, 1e-2f);
    }
}

// The objects the catalogue's largest level needs are all made with the scene, before any
// lay-out; lay-outs, restarts and next levels then only take them, never make more.
TEST_F(ObjectPoolTest, TheLargestLevelsObjectsAreMadeWithTheSceneAndNoLayOutMakesMore) {
    // The largest level is neither the first nor the last, so making enough for only the starting
    // level or the last one added would fail.
    AddLevel(3, 1, 0);
    AddLevel(12, 3, 2);
    AddLevel(6, 2, 1);
    MakePool();
    const size_t made = engine.world.objects().size();
    FirstLayout();
    EXPECT_EQ(pool->listBloques.size(), 3u) << "the lists hold what the levels played needed";
    Clear(2);
    Run(2.4f);
    Clear(3);
    Run(2.4f);
    // Counts each object in the world, debris included: that queue starts at 10 and reaches 12
    // without a new object, so its extra ones must exist beforehand as well.
    EXPECT_EQ(engine.world.objects().size(), made);
    EXPECT_EQ(pool->listBloques.size(), 12u);
    EXPECT_EQ(pool->listEnemigos.size(), 3u);
    EXPECT_EQ(pool->listaTanques.size(), 2u);
    EXPECT_GE(pool->poolP[3].size(), 12u) << "the debris queue grew to the block count";
}

TEST_F(ObjectPoolTest, ClearTimeline) {
    AddLevel(3, 2, 1);
    MakePool();
    FirstLayout();
    Clear(1);
    // At once: blocks out of play, tanks off and parked, physics stopped.
    EXPECT_FALSE(PhysicsRuns());
    for (Bloques* b : pool->listBloques) EXPECT_TRUE(OutOfPlay(*b));
    for (TanqueExplosivo* t : pool->listaTanques) {
        EXPECT_FALSE(t->gameObject().activeSelf());
        EXPECT_TRUE(Parked(t->transform()));
    }
    for (Enemy* e : pool->listEnemigos) EXPECT_FALSE(e->circleCollider2D->enabled());
    const eng::Vec3 antes = pool->listBloques[0]->transform().position();
    // The hidden blocks keep their places until some point between 0.75 s and 0.85 s and only then
    // go to parking, while the tanks are parked at once.
    Run(0.75f);
    EXPECT_EQ(pool->listBloques[0]->transform().position(), antes);
    Run(0.1f);
    for (Bloques* b : pool->listBloques) EXPECT_TRUE(Parked(b->transform()));
    EXPECT_FALSE(pool->listaTanques[0]->gameObject().activeSelf());
    Run(0.2f);
    // At 1 s the objects are given their places again.
    EXPECT_TRUE(pool->listaTanques[0]->gameObject().activeSelf());
    EXPECT_TRUE(pool->listBloques[0]->spriteRenderer->enabled());
    // Brings the time to 2.45 s after the clear; the next six frames cross the restart at 2.5 s.
    Run(1.4f);
    EXPECT_FALSE(PhysicsRuns());
    Run(0.1f);
    EXPECT_TRUE(PhysicsRuns());
}

TEST_F(ObjectPoolTest, TwoOverlappingClearsLayTheSameLevelOutAndTheFirstRestartsThePhysics) {
    AddLevel(5, 2, 1);
    MakePool();
    FirstLayout();
    const std::vector<Bloques*> bloques = pool->listBloques;
    Clear(1);
    Run(0.5f);
    Clear(1);
    // 2.45 s after the first clear but only 1.95 s after the second. The physics must start within
    // the next 0.1 s, so the second clear does not cancel or delay the first one's restart.
    Run(1.95f);
    EXPECT_FALSE(PhysicsRuns());
    Run(0.1f);
    EXPECT_TRUE(PhysicsRuns());
    // Now 3.15 s after the first clear, past the second one's own restart at 3 s, which must leave
    // the physics running. The lists below show that laying out twice added no objects.
    Run(0.6f);
    EXPECT_TRUE(PhysicsRuns());
    EXPECT_EQ(pool->listBloques, bloques);
    EXPECT_EQ(pool->listEnemigos.size(), 2u);
    for (Bloques* b : bloques) EXPECT_TRUE(b->spriteRenderer->enabled());
}

TEST_F(ObjectPoolTest, SurplusEnemiesStayFadedWithoutBodyWhereTheyWereCleared) {
    AddLevel(1, 3, 0);
    AddLevel(1, 1, 0);
    MakePool();
    FirstLayout();
    std::vector<eng::Vec3> donde;
    // Recorded after the physics has run for a while, so these are the places where the enemies
    // really stood at the clear, not their placements.
    for (Enemy* e : pool->listEnemigos) donde.push_back(e->transform().position());
    Clear(2);
    // Goes half a second past the physics restart, so a surplus enemy that was still simulated
    // would have time to drift.
    Run(3.0f);
    ASSERT_EQ(pool->listEnemigos.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        Enemy& e = *pool->listEnemigos[i];
        EXPECT_TRUE(e.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(e.spriteRenderer->alpha(), 0);
        EXPECT_FLOAT_EQ(e.spriteRendererOjos->alpha(), 0);
        EXPECT_FALSE(e.circleCollider2D->enabled());
        EXPECT_NEAR(e.transform().position().x, donde[i].x, 1e-3f);
        EXPECT_NEAR(e.transform().position().y, donde[i].y, 1e-3f);
    }
    EXPECT_FLOAT_EQ(pool->listEnemigos[0]->spriteRenderer->alpha(), 1);
}

TEST_F(ObjectPoolTest, EnemiesFadeInWhereTheirPlacementPutsThem) {
    const NivelesSo& nivel = AddLevel(0, 2, 0);
    MakePool();
    pool->StartRoutine(pool->LlamarInicio());
    // One frame past the placement, when the fade has barely begun. The position must already be
    // final, since enemies do not fly in from parking as blocks do.
    Run(1.5f + 1.0f / 60);
    for (size_t i = 0; i < 2; ++i) {
        Enemy& e = *pool->listEnemigos[i];
        EXPECT_EQ(e.transform().position(), nivel.posicionesEnemigos[i].posicionesEnemigos);
        EXPECT_LT(e.spriteRenderer->alpha(), 0.1f);
    }
}

// The list keeps both tanks for later levels; after the lay-out at 1 s neither may have been
// switched on or moved out of parking.
TEST_F(ObjectPoolTest, LevelWithoutTanksLeavesEveryPooledTankInactiveAndParked) {
    AddLevel(1, 1, 2);
    AddLevel(1, 1, 0);
    MakePool();
    FirstLayout();
    Clear(2);
    Run(3.0f);
    ASSERT_EQ(pool->listaTanques.size(), 2u);
    for (TanqueExplosivo* t : pool->listaTanques) {
        EXPECT_FALSE(t->gameObject().activeSelf());
        EXPECT_TRUE(Parked(t->transform()));
    }
}

TEST_F(ObjectPoolTest, ClearWithEmptyPoolsStillLaysTheLevelOut) {
    AddLevel(2, 1, 0);
    MakePool();
    // Clears without a first lay-out, so the lists are still empty and the lay-out at 1 s has to
    // fill them.
    Clear(1);
    Run(1.05f);
    EXPECT_EQ(pool->listBloques.size(), 2u);
    EXPECT_EQ(pool->listEnemigos.size(), 1u);
}

TEST_F(ObjectPoolTest, ParkingPlacesAreWholeNumbersFromTenToFortyNine) {
    AddLevel(0, 1, 0);
    MakePool();
    // Both start outside the range, so the first draw replaces them.
    int menor = 100, mayor = -1;
    // With 40 possible places, 2000 even draws practically cannot miss either end, so the exact
    // checks on 10 and 49 do not depend on luck.
    for (int i = 0; i < 2000; ++i) {
        const eng::Vec3 p = pool->PosicionAparcada();
        ASSERT_EQ(p.y, 20);
        ASSERT_EQ(p.z, 0);
        ASSERT_EQ(p.x, std::floor(p.x));
        menor = std::min(menor, static_cast<int>(p.x));
        mayor = std::max(mayor, static_cast<int>(p.x));
    }
    EXPECT_EQ(menor, 10);
    EXPECT_EQ(mayor, 49);
}

}  // namespace
