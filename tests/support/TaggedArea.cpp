/*
 * Builds an object that bears the tag as its name too, with a trigger box, so that bodies pass
 * through it while the overlap is still reported.
 */
#include "support/TaggedArea.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace testing_support {

eng::GameObject& TaggedArea(eng::World& world, const std::string& tag, eng::Vec2 centre,
                            eng::Vec2 size) {
    eng::GameObject& o = world.CreateObject(tag);
    o.tag = tag;
    o.transform().SetPosition({centre.x, centre.y, 0});
    auto& box = o.AddComponent<eng::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    box.SetPickable(false);
    return o;
}

}  // namespace testing_support
