#pragma once
// The level builder of the game scene: lays the current level out from pooled blocks, enemies
// and tanks, clears it again before a restart or the next level, and holds the physics still
// while it does so. It also owns the pools of short-lived effects (splashes, bombs, bananas,
// debris, character bursts): one queue per effect kind, filled once, reused oldest first.

#include <map>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "level/ColaEfectos.h"

class Bloques;
class Enemy;
class TanqueExplosivo;
struct ContenedorDatos;
struct NivelesSo;

class ObjectPool : public eng::Behaviour {
public:
    const char* TypeName() const override { return "ObjectPool"; }

    std::vector<Bloques*> listBloques;
    eng::Transform* posicionRespawn = nullptr;
    std::vector<Enemy*> listEnemigos;
    eng::Transform* respawnEnemigos = nullptr;
    std::vector<TanqueExplosivo*> listaTanques;
    const ContenedorDatos* niveles = nullptr;
    std::map<int, ColaEfectos> poolP;

    void OnCreate() override;

    // Level builder.
    void SiguienteNivelTodos();
    void ResetearTodos();
    void IniciarPooling();
    eng::Routine LlamarInicio();
    eng::Routine NivelTodos();
    eng::Routine ResetearPosicionesBloques();

    // Effect pools.
    void SpawnParticulas(eng::Vec2 posicion, int tipoDeParticulas);
    void SpawnParticulasPersonajes(eng::Vec2 posicion, int tipoDeParticulas);
    void SpawnParticulasBloques(eng::Vec2 posicion, const eng::Sprite* sprite);
    void SpawnHabilidad3(eng::Vec3 posicion, float y);

    // A parking position: (x, 20, 0) with x a whole number from 10 to 49.
    eng::Vec3 PosicionAparcada();

private:
    void PoolingBloques();
    void ForBloques();
    void DesactivarPoolingBloques();
    void PoolingEnemigos();
    void ForEnemigos();
    void DesactivarEnemigos();
    void PoolingTanques();
    void ForTanques();
    void DesactivarTanques();
    void ActualizarParticulasBloques();
    void DesactivarBananas();
    void PoolParticulas();
    const NivelesSo& NivelActual() const;
    // Takes the head of queue `tipo` and moves it; Encolar puts it back at the end.
    eng::GameObject& Spawn(int tipo, eng::Vec3 posicion);
    void Encolar(int tipo, eng::GameObject& objeto);
    void Aparcar(eng::Transform& t);
    // A new block or tank, made at a parking place under the spawn anchor, inactive.
    eng::GameObject& CrearAparcado(int tipo);
    // A new enemy or debris object where its template puts it, inactive.
    eng::GameObject& Crear(int tipo);
    // Makes, when the game scene is made, every object that the largest level of the catalogue
    // will take from the pools, with their handlers not yet run: a lay-out later takes them
    // instead of asking the heap, and runs their handlers then, as if it made them.
    void Reservar();
    eng::GameObject& Sacar(int tipo);
    // A new object of that kind from its template, inactive, its handlers not run.
    eng::GameObject& Preparar(int tipo);
    static void ReservarParticulas(eng::GameObject& o);

    // Made ahead by Reservar and not yet taken, by kind (block, enemy, tank, debris).
    static constexpr int kReservas = 4;
    std::vector<eng::GameObject*> m_reserva[kReservas];
    size_t m_sacados[kReservas] = {};
};
