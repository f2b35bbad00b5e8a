// The level builder's cost: the first lay-out of the shipped level with the most objects (made
// from the templates), a lay-out that reuses the pools, and the heap allocations of a restart
// after the first lay-out, from the clear until the objects are in play again (the goal is none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <memory>

#include "app/GameContent.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"

namespace {

constexpr float kFrame = 1.0f / 60;

int Objetos(const NivelesSo& n) {
    return static_cast<int>(n.posicionesBloques.size() + n.posicionesEnemigos.size() +
                            n.posicionesTanques.size());
}

// The shipped level with the most blocks, enemies and tanks, counted from 1.
int NivelMayor(const ContenedorDatos& c) {
    int mejor = 1;
    for (size_t i = 0; i < c.niveles.size(); ++i) {
        if (Objetos(c.niveles[i]) > Objetos(c.niveles[static_cast<size_t>(mejor - 1)]))
            mejor = static_cast<int>(i) + 1;
    }
    return mejor;
}

// A game scene reduced to what the level builder works with: its anchor and enemies
// container, the level's ground colliders, and the match controller and progress store that
// the pooled objects read.
struct Escena {
    eng::Engine engine;
    const ContenedorDatos& catalogue;
    ObjectPool* pool = nullptr;

    Escena() : engine(Options()), catalogue(GameContent::Load(engine)) {
        engine.tweens.SetCapacity(300, 100);  // as the progress store does at program start
        LevelManager::nivel = NivelMayor(catalogue);
        eng::GameObject& statics = engine.world.CreateObject("statics");
        statics.SetActive(false);
        auto& gm = statics.AddComponent<CanvasGameManager>();
        gm.contenedorInfo = &catalogue;
        gm.audioSource = &statics.AddComponent<eng::AudioSource>();
        CanvasGameManager::gm = &gm;
        auto& ads = statics.AddComponent<Ads>();
        ads.contenedorDatos = &catalogue;
        Ads::instance = &ads;
        for (const auto& forma : Nivel().posicionesSpriteShapes) {
            eng::GameObject& suelo = engine.world.CreateObject("suelo");
            suelo.AddComponent<eng::EdgeCollider2D>().SetPoints(forma.colliderEdges);
        }
        eng::GameObject& respawn = engine.world.CreateObject("respawn");
        eng::GameObject& enemigos = engine.world.CreateObject("enemigos");
        {
            eng::ConstructionScope scope(engine.world);
            pool = &engine.world.CreateObject("ObjectPool").AddComponent<ObjectPool>();
            pool->posicionRespawn = &respawn.transform();
            pool->respawnEnemigos = &enemigos.transform();
            pool->niveles = &catalogue;
        }
        gm.objectPooling = pool;
        gm.enemigos = &enemigos.transform();
        engine.physics->SetSimulationMode(eng::SimulationMode::Script);
    }
    ~Escena() {
        CanvasGameManager::gm = nullptr;
        Ads::instance = nullptr;
    }
    static eng::EngineOptions Options() {
        eng::EngineOptions o;
        o.headless = true;
        o.assetFolder = TIRACHINAS_ASSET_DIR;
        return o;
    }
    const NivelesSo& Nivel() const {
        return catalogue.niveles[static_cast<size_t>(LevelManager::nivel - 1)];
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(kFrame);
    }
    // Runs frames up to the one that lays the level out (the pools hold it afterwards).
    void RunUntilLaidOut(size_t bloques) {
        while (pool->listBloques.size() < bloques) engine.Frame(kFrame);
    }
};

// The frame of the first lay-out: every block, enemy and tank made from its template, parked,
// then sent to its place; the debris queue grown.
void BM_FirstLayOutOfTheLargestLevel(benchmark::State& state) {
    int nivel = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto escena = std::make_unique<Escena>();
        nivel = LevelManager::nivel;
        escena->pool->StartRoutine(escena->pool->LlamarInicio());
        escena->Run(1.45f);
        const size_t bloques = escena->Nivel().posicionesBloques.size();
        state.ResumeTiming();
        escena->RunUntilLaidOut(bloques);
        state.PauseTiming();
        escena.reset();
        state.ResumeTiming();
    }
    state.counters["level"] = nivel;
}
BENCHMARK(BM_FirstLayOutOfTheLargestLevel)->Unit(benchmark::kMicrosecond)->Iterations(20);

// A restart after the first lay-out, from the clear until the objects are in play again
// (2.5 s of frames): the time of the whole span, and what it allocates.
void BM_RestartAfterTheFirstLayOut(benchmark::State& state) {
    if (!allocations::CounterWorks()) state.SkipWithError("allocation counter sees nothing");
    Escena escena;
    escena.pool->StartRoutine(escena.pool->LlamarInicio());
    escena.Run(4.0f);
    long primera = -1;
    long total = 0, box2d = 0;
    int reinicios = 0;
    for (auto _ : state) {
        allocations::Reset();
        allocations::counting = true;
        // As the match's restart does: every tween but the long-lived ones ends first, so the
        // enemies' endless blinks do not pile up from one restart to the next.
        escena.engine.tweens.CompleteAllExcept({0, 1, 3, 4});
        escena.pool->SiguienteNivelTodos();
        escena.Run(2.55f);
        allocations::counting = false;
        if (primera < 0) primera = allocations::counts.game;
        total += allocations::counts.game;
        box2d += allocations::counts.box2d;
        ++reinicios;
        state.PauseTiming();
        escena.Run(1.0f);  // play goes on a little before the next restart
        state.ResumeTiming();
    }
    state.counters["allocs_first_restart"] = static_cast<double>(primera);
    state.counters["allocs_per_restart"] = static_cast<double>(total) / reinicios;
    state.counters["box2d_allocs_per_restart"] = static_cast<double>(box2d) / reinicios;
    state.counters["blocks"] = static_cast<double>(escena.pool->listBloques.size());
    state.counters["level"] = LevelManager::nivel;
}
BENCHMARK(BM_RestartAfterTheFirstLayOut)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
