#include "level/ObjectPool.h"

#include <algorithm>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/LevelManager.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace {

constexpr int kBloque = 0;
constexpr int kEnemigo = 1;
constexpr int kTanque = 2;
constexpr int kBananas = 2;
constexpr int kEscombros = 3;
constexpr int kPersonajes = 4;
// The fourth kind of reserved object besides blocks, enemies and tanks.
constexpr int kReservaEscombros = 3;
// Tweens and sequences the menu, the HUD, the camera and the effects may run at once, besides the
// pieces' own glides into place.
constexpr int kTweensSinPiezas = 300;
constexpr int kSecuencias = 100;

size_t Indice(int i) { return static_cast<size_t>(i); }

}  // namespace

void ObjectPool::OnCreate() {
    PoolParticulas();
    Reservar();
}

const NivelesSo& ObjectPool::NivelActual() const {
    return niveles->niveles[Indice(LevelManager::nivel - 1)];
}

eng::Vec3 ObjectPool::PosicionAparcada() {
    return {static_cast<float>(engine().random.Range(10, 50)), 20, 0};
}

void ObjectPool::Aparcar(eng::Transform& t) { t.SetPosition(PosicionAparcada()); }

// The largest placement counts of the catalogue's levels: blocks, enemies, tanks, and the debris
// queue, which grows to the block count.
void ObjectPool::Reservar() {
    size_t mayor[kReservas] = {};
    for (const NivelesSo& n : niveles->niveles) {
        mayor[kBloque] = std::max(mayor[kBloque], n.posicionesBloques.size());
        mayor[kEnemigo] = std::max(mayor[kEnemigo], n.posicionesEnemigos.size());
        mayor[kTanque] = std::max(mayor[kTanque], n.posicionesTanques.size());
    }
    ColaEfectos& escombros = poolP[kEscombros];
    mayor[kReservaEscombros] = mayor[kBloque] > escombros.size() ? mayor[kBloque] - escombros.size() : 0;
    escombros.reserve(escombros.size() + mayor[kReservaEscombros]);
    listBloques.reserve(mayor[kBloque]);
    listEnemigos.reserve(mayor[kEnemigo]);
    listaTanques.reserve(mayor[kTanque]);
    posicionRespawn->ReserveChildren(mayor[kBloque] + mayor[kTanque]);
    // Every block and tank glides into its place with a tween of its own, on top of what the
    // rest of the game keeps running.
    engine().tweens.SetCapacity(kTweensSinPiezas + static_cast<int>(mayor[kBloque] + mayor[kTanque]),
                                kSecuencias);
    respawnEnemigos->ReserveChildren(mayor[kEnemigo]);
    for (int tipo = 0; tipo < kReservas; ++tipo) {
        auto& reserva = m_reserva[tipo];
        reserva.reserve(mayor[tipo]);
        while (reserva.size() < mayor[tipo]) {
            eng::GameObject& o = Preparar(tipo);
            ReservarParticulas(o);
            reserva.push_back(&o);
        }
    }
}

// Every particle system of the object and below it takes its room now, not when first shown.
void ObjectPool::ReservarParticulas(eng::GameObject& o) {
    for (const auto& c : o.components()) {
        if (auto* p = dynamic_cast<eng::ParticleSystem*>(c.get())) p->ReserveParticles();
    }
    for (eng::Transform* hijo : o.transform().children()) ReservarParticulas(hijo->gameObject());
}

// Switched off before the construction scope closes, so no handler runs yet.
eng::GameObject& ObjectPool::Preparar(int tipo) {
    const eng::ObjectTemplate& plantilla = tipo == kReservaEscombros
                                               ? *niveles->ObjectDictonary[kEscombros].prefap.tmpl
                                               : *niveles->prefapsObjectos[Indice(tipo)].tmpl;
    eng::ConstructionScope scope(world());
    eng::GameObject& o = world().Instantiate(plantilla);
    o.SetActive(false);
    return o;
}

// The next object made ahead, or a new one when a level needs more than the catalogue's largest
// (a catalogue changed under a running scene). Either way it stands where its template puts it,
// inactive and with no handler run.
eng::GameObject& ObjectPool::Sacar(int tipo) {
    auto& reserva = m_reserva[tipo];
    if (m_sacados[tipo] < reserva.size()) return *reserva[m_sacados[tipo]++];
    return Preparar(tipo);
}

// Its handlers run once it stands at its parking place, as if made there.
eng::GameObject& ObjectPool::CrearAparcado(int tipo) {
    eng::GameObject& o = Sacar(tipo);
    o.transform().SetPosition(PosicionAparcada());
    o.transform().SetRotation(0);
    o.SetActive(true);
    o.transform().SetParent(posicionRespawn, true);
    o.SetActive(false);
    return o;
}

eng::GameObject& ObjectPool::Crear(int tipo) {
    eng::GameObject& o = Sacar(tipo);
    o.SetActive(true);
    o.SetActive(false);
    return o;
}

// ---- public operations ---------------------------------------------------------------------

void ObjectPool::SiguienteNivelTodos() {
    DesactivarPoolingBloques();
    DesactivarEnemigos();
    DesactivarTanques();
    DesactivarBananas();
    StartRoutine(NivelTodos());
}

void ObjectPool::ResetearTodos() { SiguienteNivelTodos(); }

void ObjectPool::IniciarPooling() { StartRoutine(LlamarInicio()); }

// The physics is already standing still when a game scene starts: the program start and the
// exit to the menu both leave it script-driven.
eng::Routine ObjectPool::LlamarInicio() {
    co_await eng::WaitSeconds{1.5f};
    PoolingBloques();
    PoolingEnemigos();
    PoolingTanques();
    co_await eng::WaitSeconds{1.0f};
    engine().physics->SetSimulationMode(eng::SimulationMode::Automatic);
}

eng::Routine ObjectPool::NivelTodos() {
    engine().physics->SetSimulationMode(eng::SimulationMode::Script);
    co_await eng::WaitSeconds{1.0f};
    PoolingBloques();
    PoolingEnemigos();
    PoolingTanques();
    co_await eng::WaitSeconds{1.5f};
    engine().physics->SetSimulationMode(eng::SimulationMode::Automatic);
}

eng::Routine ObjectPool::ResetearPosicionesBloques() {
    co_await eng::WaitSeconds{0.8f};
    for (Bloques* b : listBloques) Aparcar(b->transform());
}

// ---- blocks --------------------------------------------------------------------------------

void ObjectPool::PoolingBloques() {
    const size_t n = NivelActual().posicionesBloques.size();
    if (listBloques.size() >= n) {
        ForBloques();
        return;
    }
    while (listBloques.size() < n) listBloques.push_back(CrearAparcado(kBloque).GetComponent<Bloques>());
    ForBloques();
    ActualizarParticulasBloques();
}

void ObjectPool::ForBloques() {
    const NivelesSo& nivel = NivelActual();
    for (size_t i = 0; i < nivel.posicionesBloques.size(); ++i) {
        const PosicionesBloques& p = nivel.posicionesBloques[i];
        Bloques& b = *listBloques[i];
        b.gameObject().SetActive(true);
        b.AnimacionEntrada(p.posicionesBloques, p.rotacionesObjectosZ, p.isKinematic,
                           p.tipoDeBloque, p.congelarRotacionZ, p.colgado);
    }
}

void ObjectPool::DesactivarPoolingBloques() {
    for (Bloques* b : listBloques) b->AnimacionSalida();
    if (!listBloques.empty()) StartRoutine(ResetearPosicionesBloques());
}

// ---- enemies -------------------------------------------------------------------------------

void ObjectPool::PoolingEnemigos() {
    const size_t n = NivelActual().posicionesEnemigos.size();
    while (listEnemigos.size() < n) listEnemigos.push_back(Crear(kEnemigo).GetComponent<Enemy>());
    ForEnemigos();
}

void ObjectPool::ForEnemigos() {
    const NivelesSo& nivel = NivelActual();
    const eng::Color transparente{1, 1, 1, 0};
    for (size_t i = 0; i < nivel.posicionesEnemigos.size(); ++i) {
        const PosicionesEnemigos& p = nivel.posicionesEnemigos[i];
        Enemy& e = *listEnemigos[i];
        e.transform().SetPosition(p.posicionesEnemigos);
        e.transform().SetParent(respawnEnemigos, true);
        e.spriteRenderer->SetColor(transparente);
        e.spriteRendererOjos->SetColor(transparente);
        e.gameObject().SetActive(true);
        e.AnimacionEntrada(p.tipoDeEnemigo, p.isKinematic);
    }
}

void ObjectPool::DesactivarEnemigos() {
    for (Enemy* e : listEnemigos) e->AnimacionSalida();
}

// ---- tanks ---------------------------------------------------------------------------------

void ObjectPool::PoolingTanques() {
    const size_t n = NivelActual().posicionesTanques.size();
    while (listaTanques.size() < n)
        listaTanques.push_back(CrearAparcado(kTanque).GetComponent<TanqueExplosivo>());
    ForTanques();
}

void ObjectPool::ForTanques() {
    const NivelesSo& nivel = NivelActual();
    for (size_t i = 0; i < nivel.posicionesTanques.size(); ++i) {
        const PosicionesTanques& p = nivel.posicionesTanques[i];
        TanqueExplosivo& t = *listaTanques[i];
        t.gameObject().SetActive(true);
        t.AnimacionEntrada(p.posicionesTanques, p.rotacionTanques, p.isKinematic);
    }
}

void ObjectPool::DesactivarTanques() {
    for (TanqueExplosivo* t : listaTanques) {
        t->DesactivarGameObject();
        Aparcar(t->transform());
    }
}

// ---- effect pools --------------------------------------------------------------------------

void ObjectPool::PoolParticulas() {
    for (const ObecjtPoolingDiccionario& e : niveles->ObjectDictonary) {
        ColaEfectos cola;
        for (int i = 0; i < e.size; ++i) {
            eng::GameObject& o = world().Instantiate(*e.prefap.tmpl);
            o.SetActive(false);
            cola.push_back(&o);
        }
        poolP[e.tag] = std::move(cola);
    }
}

eng::GameObject& ObjectPool::Spawn(int tipo, eng::Vec3 posicion) {
    ColaEfectos& cola = poolP.find(tipo)->second;
    eng::GameObject& o = *cola.front();
    cola.pop_front();
    o.transform().SetPosition(posicion);
    return o;
}

void ObjectPool::Encolar(int tipo, eng::GameObject& objeto) {
    poolP.find(tipo)->second.push_back(&objeto);
}

// An effect still playing is moved, not restarted: activating an active object changes nothing.
void ObjectPool::SpawnParticulas(eng::Vec2 posicion, int tipoDeParticulas) {
    eng::GameObject& o = Spawn(tipoDeParticulas, {posicion.x, posicion.y, 0});
    o.SetActive(true);
    Encolar(tipoDeParticulas, o);
}

void ObjectPool::SpawnParticulasPersonajes(eng::Vec2 posicion, int tipoDeParticulas) {
    eng::GameObject& o = Spawn(kPersonajes, {posicion.x, posicion.y, 0});
    o.GetComponent<eng::ParticleSystem>()->SetFirstFrame(
        niveles->personajes[Indice(tipoDeParticulas)].spriteExplosion.sprite);
    o.SetActive(true);
    Encolar(kPersonajes, o);
}

void ObjectPool::SpawnParticulasBloques(eng::Vec2 posicion, const eng::Sprite* sprite) {
    eng::GameObject& o = Spawn(kEscombros, {posicion.x, posicion.y, 0});
    o.GetComponent<eng::ParticleSystem>()->SetFirstFrame(sprite);
    o.SetActive(true);
    Encolar(kEscombros, o);
}

void ObjectPool::SpawnHabilidad3(eng::Vec3 posicion, float y) {
    eng::GameObject& o = Spawn(kBananas, posicion);
    o.SetActive(true);
    eng::Rigidbody2D& rb = *o.GetComponent<eng::Rigidbody2D>();
    rb.Sleep();
    rb.AddImpulse({30, y});
    Encolar(kBananas, o);
}

void ObjectPool::ActualizarParticulasBloques() {
    const size_t n = NivelActual().posicionesBloques.size();
    ColaEfectos& cola = poolP[kEscombros];
    while (cola.size() < n) cola.push_back(&Crear(kReservaEscombros));
}

// Queue 2 never grows, so each banana is visited once and the queue keeps its order.
void ObjectPool::DesactivarBananas() {
    ColaEfectos& cola = poolP[kBananas];
    const int size = niveles->ObjectDictonary[kBananas].size;
    for (int i = 0; i < size; ++i) {
        eng::GameObject& o = *cola.front();
        cola.pop_front();
        if (o.activeSelf()) o.SetActive(false);
        cola.push_back(&o);
    }
}
