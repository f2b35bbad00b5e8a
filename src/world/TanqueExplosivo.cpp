#include "world/TanqueExplosivo.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void TanqueExplosivo::AnimacionEntrada(eng::Vec3 /*posicion*/, float /*rotacionZ*/, bool /*isKinematic*/) {}
void TanqueExplosivo::DesactivarGameObject() {}
void TanqueExplosivo::AnimacionSalida() {}
void TanqueExplosivo::OnContactStart(const eng::Contact2D& /*contact*/) {}
void TanqueExplosivo::OnTriggerStart(eng::Collider2D& /*other*/) {}
eng::Routine TanqueExplosivo::DesactivarIsKinematic(bool /*isKinematic*/) { co_return; }
void TanqueExplosivo::Tanque() {}
