#pragma once
// The game scene: what objects it holds, which template each uses and which field points where.

namespace eng {
class World;
}

namespace app {

void BuildGameScene(eng::World& world);

}  // namespace app
