#include "play/Objectos.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void Objectos::OnEnable() {}
void Objectos::OnDisable() {}
void Objectos::OnContactStart(const eng::Contact2D& /*contact*/) {}
void Objectos::OnTriggerStart(eng::Collider2D& /*other*/) {}
