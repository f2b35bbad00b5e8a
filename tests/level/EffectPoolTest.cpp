// The effect pools: filled once from the catalogue's entries, shown oldest first, the debris
// queue grown to the largest level, the bananas switched off by a clear.

#include <cstdint>

#include "PoolFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Cola looks a queue up by the catalogue entry's tag, and Activos counts the objects in it whose
// own switch is on. The tests go through these two because a spawn turns the queue round: the
// object to watch is taken from front() before the spawn and is found at back() after it.
struct EffectPoolTest : PoolFixture {
    ColaEfectos& Cola(int tipo) { return pool->poolP.at(tipo); }
    int Activos(int tipo) {
        int n = 0;
        for (eng::GameObject* o : Cola(tipo)) n += o->activeSelf() ? 1 : 0;
        return n;
    }
};

// No lay-out is started here, so this is the state that MakePool alone leaves: each entry's size
// honoured, with nothing showing and nothing parented.
TEST_F(EffectPoolTest, EachEntryFillsItsQueueWithInactiveObjects) {
    AddLevel(1, 1, 0);
    MakePool();
    ASSERT_EQ(pool->poolP.size(), catalogue.ObjectDictonary.size());
    for (const auto& e : catalogue.ObjectDictonary) {
        ASSERT_EQ(Cola(e.tag).size(), static_cast<size_t>(e.size)) << e.tag;
        EXPECT_EQ(Activos(e.tag), 0) << e.tag;
        for (eng::GameObject* o : Cola(e.tag)) {
            EXPECT_EQ(o->name, e.prefap.name);
            EXPECT_EQ(o->transform().parent(), nullptr);
        }
    }
}

TEST_F(EffectPoolTest, ABurstLongerThanTheQueueMovesTheOldestStillPlaying) {
    AddLevel(1, 1, 0);
    MakePool();
    const size_t n = Cola(0).size();
    ASSERT_GE(n, 3u);
    eng::GameObject* primero = Cola(0).front();
    // n spawns make one full turn, so the first object is at the head again and still active. With
    // a queue of 5, they land at x = 0 to 4 and the sixth spawn has to take the object placed at x
    // = 0.
    for (size_t i = 0; i < n; ++i) pool->SpawnParticulas({static_cast<float>(i), 1}, 0);
    EXPECT_EQ(Cola(0).back(), Cola(0)[n - 1]);
    EXPECT_EQ(Cola(0).front(), primero);
    EXPECT_TRUE(primero->activeSelf());
    auto* particulas = primero->GetComponent<eng::ParticleSystem>();
    // The particle count is read after a frame so that there is an emission to compare. No frame
    // runs between the two readings, so an unchanged count means that the move neither cleared nor
    // restarted the effect.
    engine.Frame(1.0f / 60);
    const int vivas = particulas->particleCount();
    EXPECT_GT(vivas, 0);
    pool->SpawnParticulas({-7, 3}, 0);
    // It jumps to the new place, still playing its first emission, and goes to the back.
    EXPECT_EQ(primero->transform().position(), eng::Vec3(-7, 3, 0));
    EXPECT_EQ(Cola(0).back(), primero);
    EXPECT_EQ(Cola(0).size(), n);
    EXPECT_EQ(particulas->particleCount(), vivas);
}

TEST_F(EffectPoolTest, EffectsSwitchThemselvesOffWhenDone) {
    AddLevel(1, 1, 0);
    MakePool();
    pool->SpawnParticulas({0, 0}, 0);
    EXPECT_EQ(Activos(0), 1);
    // The test never switches the object off, so the change within these 120 frames comes from the
    // effect itself.
    Run(2.0f);
    EXPECT_EQ(Activos(0), 0);
}

TEST_F(EffectPoolTest, BurstPicturesComeFromTheCharacterTypeOrTheCaller) {
    AddLevel(1, 1, 0);
    MakePool();
    eng::GameObject* personaje = Cola(4).front();
    pool->SpawnParticulasPersonajes({1, 2}, 2);
    auto* p = personaje->GetComponent<eng::ParticleSystem>();
    ASSERT_FALSE(p->frames.empty());
    EXPECT_EQ(p->frames[0], catalogue.personajes[2].spriteExplosion.sprite);
    // Without this check the comparison above would also pass if both pictures were null.
    EXPECT_NE(p->frames[0], nullptr);
    EXPECT_EQ(personaje->transform().position(), eng::Vec3(1, 2, 0));

    eng::GameObject* escombro = Cola(3).front();
    const eng::Sprite* piedra = catalogue.FindFondos("debris")->fondos[1].sprite;
    pool->SpawnParticulasBloques({4, 5}, piedra);
    EXPECT_EQ(escombro->GetComponent<eng::ParticleSystem>()->frames[0], piedra);
    EXPECT_TRUE(escombro->activeSelf());
}

// The first level has 30 blocks and the queue starts at 10, so the first lay-out adds 20. The
// second level needs only 20 and must not shrink it, and the queue of tag 0 keeps its 5
// throughout.
TEST_F(EffectPoolTest, DebrisQueueGrowsToTheLargestBlockCountOnly) {
    AddLevel(30, 1, 0);
    AddLevel(20, 1, 0);
    MakePool();
    ASSERT_EQ(Cola(3).size(), 10u);
    pool->StartRoutine(pool->LlamarInicio());
    Run(3.1f);
    EXPECT_EQ(Cola(3).size(), 30u);
    EXPECT_EQ(Activos(3), 0);
    LevelManager::nivel = 2;
    pool->SiguienteNivelTodos();
    Run(3.0f);
    EXPECT_EQ(Cola(3).size(), 30u);
    EXPECT_EQ(Cola(0).size(), 5u);
}

TEST_F(EffectPoolTest, ClearSwitchesActiveBananasOffAndLeavesOtherEffects) {
    AddLevel(1, 1, 0);
    MakePool();
    pool->SpawnHabilidad3({0, 5, 0}, 2);
    pool->SpawnHabilidad3({0, 5, 0}, -1);
    pool->SpawnParticulas({0, 0}, 1);
    pool->SpawnParticulas({3, 3}, 0);
    // Copied after both throws, so it holds the order already turned twice. The clear has to
    // switch bananas off in place, without moving them in the queue.
    std::vector<eng::GameObject*> orden(Cola(2).begin(), Cola(2).end());
    ASSERT_EQ(Activos(2), 2);
    // No frame runs before the checks, so the bananas must go off within this call and not later
    // on the clear's timeline.
    pool->SiguienteNivelTodos();
    EXPECT_EQ(Activos(2), 0);
    EXPECT_EQ(std::vector<eng::GameObject*>(Cola(2).begin(), Cola(2).end()), orden);
    EXPECT_EQ(Activos(1), 1);
    EXPECT_EQ(Activos(0), 1);
}

TEST_F(EffectPoolTest, BananaIsThrownFromItsPlaceWithTheImpulse) {
    AddLevel(1, 1, 0);
    MakePool();
    eng::GameObject* banana = Cola(2).front();
    pool->SpawnHabilidad3({-3, 4, 0}, 6);
    EXPECT_EQ(banana->transform().position(), eng::Vec3(-3, 4, 0));
    auto* rb = banana->GetComponent<eng::Rigidbody2D>();
    // Read before any frame, so gravity has not yet changed it and velocity is simply impulse over
    // mass. The call gives only the vertical 6; the 30 sideways is the pool's own. A mass of 2
    // would give (15, 3).
    const eng::Vec2 v = rb->velocity();
    EXPECT_NEAR(v.x, 30 / rb->mass(), 1e-3f);
    EXPECT_NEAR(v.y, 6 / rb->mass(), 1e-3f);
    EXPECT_EQ(Cola(2).back(), banana);
}

TEST(ColaEfectosTest, RotatesWithoutLosingOrderAcrossTheRingsEnd) {
    ColaEfectos cola;
    std::vector<eng::GameObject*> objetos;
    // Made-up, distinct, non-null addresses: the queue only has to store and return them, and
    // nothing here may dereference them.
    for (int i = 0; i < 5; ++i) objetos.push_back(reinterpret_cast<eng::GameObject*>(static_cast<uintptr_t>(16 * (i + 1))));
    for (auto* o : objetos) cola.push_back(o);
    for (int vuelta = 0; vuelta < 13; ++vuelta) {
        eng::GameObject* o = cola.front();
        cola.pop_front();
        cola.push_back(o);
    }
    ASSERT_EQ(cola.size(), 5u);
    // 13 turns of 5 objects leave the head at 13 % 5 = 3, so the order read from the front is 3,
    // 4, 0, 1, 2.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(cola[i], objetos[(i + 13) % 5]);
    cola.push_back(objetos[0]);  // growing keeps the order from the head
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(cola[i], objetos[(i + 13) % 5]);
    EXPECT_EQ(cola.back(), objetos[0]);
}

}  // namespace
