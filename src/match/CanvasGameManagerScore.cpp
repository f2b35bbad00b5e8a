#include "match/CanvasGameManager.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void CanvasGameManager::Puntos() {}
void CanvasGameManager::PuntosBloques() {}
void CanvasGameManager::ActualizacionPuntos() {}
void CanvasGameManager::Ganar() {}
void CanvasGameManager::Perdiste() {}
void CanvasGameManager::Puntuacion() {}
void CanvasGameManager::GuardadoStart() {}
void CanvasGameManager::ResetearHud() {}
eng::Routine CanvasGameManager::Ganaste() { co_return; }
eng::Routine CanvasGameManager::Perdiste2() { co_return; }
void CanvasGameManager::Perdiste1() {}
void CanvasGameManager::AnimacionesCoins(int /*cantidadCoins*/, int /*cantidadEstrellas*/) {}
void CanvasGameManager::ActivarBotones() {}
