#pragma once
// The level builder on its own object, with its spawn anchor and enemies container, reading a
// catalogue of made-up levels (sized as each test needs) that shares the shipped templates,
// effect entries and character types. Blocks and enemies read their types through the match
// controller, which holds the shipped catalogue.

#include <vector>

#include "LevelFixture.h"
#include "content/ContenedorDatos.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "level/ObjectPool.h"

struct PoolFixture : LevelFixture {
    ContenedorDatos prueba;
    eng::GameObject& respawn = engine.world.CreateObject("respawn");
    eng::GameObject& enemigos = engine.world.CreateObject("enemigos");
    ObjectPool* pool = nullptr;

    PoolFixture() {
        prueba.prefapsObjectos = catalogue.prefapsObjectos;
        prueba.ObjectDictonary = catalogue.ObjectDictonary;
        prueba.personajes = catalogue.personajes;
        // The anchor away from the origin, so that local and world placements differ.
        respawn.transform().SetPosition({2, -3, 0});
        engine.physics->SetSimulationMode(eng::SimulationMode::Script);
    }

    // Makes the builder; its creation handler fills the effect pools.
    ObjectPool& MakePool() {
        {
            eng::ConstructionScope scope(engine.world);
            eng::GameObject& o = engine.world.CreateObject("ObjectPool");
            pool = &o.AddComponent<ObjectPool>();
            pool->posicionRespawn = &respawn.transform();
            pool->respawnEnemigos = &enemigos.transform();
            pool->niveles = &prueba;
        }
        CanvasGameManager::gm->objectPooling = pool;
        CanvasGameManager::gm->enemigos = &enemigos.transform();
        return *pool;
    }

    // A level with this many blocks, enemies and tanks, each at a place of its own.
    NivelesSo& AddLevel(int bloques, int enemigosN, int tanques) {
        NivelesSo n;
        for (int i = 0; i < bloques; ++i)
            n.posicionesBloques.push_back({{1.5f * static_cast<float>(i), 1.5f * static_cast<float>(i % 4), 0},
                                           15.0f * static_cast<float>(i % 3), i % 2 == 0,
                                           i % 2 == 0 ? 0 : 8, false});
        for (int i = 0; i < enemigosN; ++i)
            n.posicionesEnemigos.push_back({{-4.0f + static_cast<float>(i), 2, 0}, 0, true});
        for (int i = 0; i < tanques; ++i)
            n.posicionesTanques.push_back({{6.0f + static_cast<float>(i), 4, 0}, 10, true});
        prueba.niveles.push_back(n);
        return prueba.niveles.back();
    }

    bool PhysicsRuns() const {
        return engine.physics->simulationMode() == eng::SimulationMode::Automatic;
    }
};
