#include "app/MenuScene.h"

#include "engine/core/World.h"

namespace app {

// TODO(wave2): placeholder, replaced by the owner of this file.
void BuildMenuScene(eng::World& world) { world.CreateObject("Menu"); }

}  // namespace app
