#include "level/ObjectPool.h"
#include "engine/core/GameObject.h"
#include <type_traits>

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void ObjectPool::OnCreate() {}
void ObjectPool::SiguienteNivelTodos() {}
void ObjectPool::ResetearTodos() {}
void ObjectPool::IniciarPooling() {}
eng::Routine ObjectPool::LlamarInicio() { co_return; }
eng::Routine ObjectPool::NivelTodos() { co_return; }
eng::Routine ObjectPool::ResetearPosicionesBloques() { co_return; }
void ObjectPool::SpawnParticulas(eng::Vec2 /*posicion*/, int /*tipoDeParticulas*/) {}
void ObjectPool::SpawnParticulasPersonajes(eng::Vec2 /*posicion*/, int /*tipoDeParticulas*/) {}
void ObjectPool::SpawnParticulasBloques(eng::Vec2 /*posicion*/, const eng::Sprite* /*sprite*/) {}
void ObjectPool::SpawnHabilidad3(eng::Vec3 /*posicion*/, float /*y*/) {}
eng::Vec3 ObjectPool::PosicionAparcada() { return {}; }
void ObjectPool::PoolingBloques() {}
void ObjectPool::ForBloques() {}
void ObjectPool::DesactivarPoolingBloques() {}
void ObjectPool::PoolingEnemigos() {}
void ObjectPool::ForEnemigos() {}
void ObjectPool::DesactivarEnemigos() {}
void ObjectPool::PoolingTanques() {}
void ObjectPool::ForTanques() {}
void ObjectPool::DesactivarTanques() {}
void ObjectPool::ActualizarParticulasBloques() {}
void ObjectPool::DesactivarBananas() {}
void ObjectPool::PoolParticulas() {}
eng::GameObject& ObjectPool::Spawn(int /*tipo*/, eng::Vec2 /*posicion*/) { return gameObject(); }
