#include "match/CanvasGameManager.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

void CanvasGameManager::PauseEntrar() {}
void CanvasGameManager::PauseSalir() {}
void CanvasGameManager::BotonSiguiente() {}
void CanvasGameManager::Reiniciar() {}
void CanvasGameManager::SiguienteNivel() {}
void CanvasGameManager::Salir() {}
void CanvasGameManager::ReiniciarPelotas() {}
void CanvasGameManager::LimpiarTweens() {}
