#include "match/CanvasGameManager.h"
#include "content/NivelesSo.h"
#include "engine/core/GameObject.h"
#include <type_traits>

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

CanvasGameManager* CanvasGameManager::gm = nullptr;

void CanvasGameManager::OnCreate() {}
void CanvasGameManager::OnStart() {}
void CanvasGameManager::HudAnimacion() {}
void CanvasGameManager::Personajes() {}
void CanvasGameManager::Tutoriales() {}
void CanvasGameManager::CambioSprite(eng::SpriteRenderer& /*spriteRenderer*/, int /*personaje*/, int /*tipoDeSprite*/) {}
void CanvasGameManager::BotonesPersonajes(int /*tipo*/) {}
void CanvasGameManager::AnimacionHudPersonaje(float /*y*/, float /*delay*/) {}
void CanvasGameManager::SacarHudPersonajes() {}
void CanvasGameManager::AudioEfectos(int /*numero*/) {}
void CanvasGameManager::AudiosUI(int /*numero*/) {}
const NivelesSo& CanvasGameManager::NivelActual() const { static std::remove_reference_t<const NivelesSo> none{}; return none; }
void CanvasGameManager::CalcularPuntosPorEnemigo() {}
