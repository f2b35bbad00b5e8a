#pragma once
// An object template: a named recipe that makes one object hierarchy with its components and
// their values. Content builds templates; the World instantiates them.

#include <functional>
#include <string>

namespace eng {

class GameObject;
class Transform;
class World;

struct ObjectTemplate {
    std::string name;
    // Makes the hierarchy under `parent` (may be null) and returns its root.
    std::function<GameObject&(World&, Transform* parent)> make;
    explicit operator bool() const { return static_cast<bool>(make); }
};

}  // namespace eng
