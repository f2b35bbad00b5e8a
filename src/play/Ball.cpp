#include "play/Ball.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void Ball::LanzarPersonaje(eng::Vec2 /*force*/) {}
void Ball::DesactivarPelota() {}
void Ball::Resetear() {}
void Ball::OnCreate() {}
void Ball::OnContactStart(const eng::Contact2D& /*contact*/) {}
void Ball::OnTriggerStart(eng::Collider2D& /*other*/) {}
void Ball::OnPointerDown(const eng::PointerEvent& /*e*/) {}
eng::Routine Ball::DespuesDeLanzar() { co_return; }
void Ball::CamaraSigue() {}
void Ball::CamaraLenta() {}
void Ball::HabilidadAveja() {}
void Ball::HabilidadPajaroAzul() {}
void Ball::HabilidadMono() {}
void Ball::HabilidadErizo() {}
void Ball::HabilidadCerdo() {}
