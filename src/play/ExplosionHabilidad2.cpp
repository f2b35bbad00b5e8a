#include "play/ExplosionHabilidad2.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void ExplosionHabilidad2::OnCreate() {}
void ExplosionHabilidad2::OnEnable() {}
void ExplosionHabilidad2::OnContactStart(const eng::Contact2D& /*contact*/) {}
void ExplosionHabilidad2::OnTriggerStart(eng::Collider2D& /*other*/) {}
