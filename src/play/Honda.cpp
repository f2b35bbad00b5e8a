#include "play/Honda.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

Honda* Honda::honda = nullptr;

void Honda::ActualizarPosicionAnchor() {}
void Honda::AnimacionHonda() {}
void Honda::Regreso(bool /*activarIsPickable*/) {}
eng::Vec2 Honda::calculatePosition(float /*elapsedTime1*/) const { return {}; }
void Honda::OnCreate() {}
void Honda::OnStart() {}
void Honda::OnPointerDrag(const eng::PointerEvent& /*e*/) {}
void Honda::OnPointerUp(const eng::PointerEvent& /*e*/) {}
void Honda::OnTriggerStart(eng::Collider2D& /*other*/) {}
void Honda::ResetearPosiciones(bool /*activarIsPickable*/) {}
