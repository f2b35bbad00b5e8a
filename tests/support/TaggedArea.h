#pragma once
// A tagged trigger box standing in the world, as the scene's water and play-area edges are.

#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace testing_support {

eng::GameObject& TaggedArea(eng::World& world, const std::string& tag, eng::Vec2 centre,
                            eng::Vec2 size);

}  // namespace testing_support
