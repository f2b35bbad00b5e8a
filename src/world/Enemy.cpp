#include "world/Enemy.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void Enemy::AnimacionEntrada(int /*tipoDeEnemigo*/, bool /*isKinematic*/) {}
void Enemy::AnimacionSalida() {}
void Enemy::OnContactStart(const eng::Contact2D& /*contact*/) {}
void Enemy::OnTriggerStart(eng::Collider2D& /*other*/) {}
void Enemy::DesactivarComponentes() {}
eng::Routine Enemy::ActivarComponentes(bool /*isKinematic*/) { co_return; }
void Enemy::CambiarSprite(int /*a*/) {}
void Enemy::Enemigo() {}
