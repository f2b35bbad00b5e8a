#include "world/Bloques.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void Bloques::AnimacionSalida() {}
void Bloques::OnContactStart(const eng::Contact2D& /*contact*/) {}
void Bloques::OnTriggerStart(eng::Collider2D& /*other*/) {}
void Bloques::DesactivarComponentes() {}
eng::Routine Bloques::ActivarComponentes(bool /*isKinematic*/, bool /*congelarRotacion*/) { co_return; }
void Bloques::TipoDeColider() {}
void Bloques::BloquesExplosion() {}
void Bloques::Liberar() {}
