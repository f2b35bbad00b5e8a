#include "camera/Camara.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

Camara* Camara::camara = nullptr;

void Camara::OnCreate() {}
void Camara::OnUpdate() {}
void Camara::Resetear() {}
void Camara::AumentoLanzar() {}
void Camara::VolverCamaraInicio() {}
float Camara::XLimitada(float /*x*/) const { return {}; }
void Camara::Zooom(float /*increment*/) {}
void Camara::SmoothCamera() {}
eng::Routine Camara::CamaraEmpezar() { co_return; }
