#pragma once
// The look and collider of one ground shape; fewer than two collider points means no collider.

#include <vector>

#include "content/SpriteShapeProfile.h"
#include "engine/core/Math.h"

struct PosicionesSpriteShape {
    SpriteShapeProfile spriteShapeRender;
    std::vector<eng::Vec2> colliderEdges;
    int sortingOrder = 0;
};
