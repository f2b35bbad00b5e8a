#include "app/GameScene.h"

#include "engine/core/World.h"

namespace app {

// TODO(wave2): placeholder, replaced by the owner of this file.
void BuildGameScene(eng::World& world) { world.CreateObject("Juego"); }

}  // namespace app
