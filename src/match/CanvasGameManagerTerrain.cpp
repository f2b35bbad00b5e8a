#include "match/CanvasGameManager.h"

// TODO(wave2): placeholder bodies, replaced by the owner of this file.

eng::Routine CanvasGameManager::CorutinaSpriteShape() { co_return; }
void CanvasGameManager::AnimacionesSpriteShapeArriba() {}
