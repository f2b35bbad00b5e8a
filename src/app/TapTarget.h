#pragma once
// Where a script's tap presses a named object, and only if a finger could: the object must be
// shown, its point must lie on the screen, nothing may lie over it there (another panel, the
// rewarded video's cover, a UI element over a world object), and a control must be interactable.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

// The screen point to press, or nothing with the reason in `why`.
std::optional<eng::Vec2> TapPoint(eng::Engine& engine, const eng::GameObject& target,
                                  std::string* why);

}  // namespace app
