#pragma once
// The menu scene ("Menu", build index 0): title, maps and levels, shop, audio settings.

namespace eng {
class World;
}

namespace app {

void BuildMenuScene(eng::World& world);

}  // namespace app
