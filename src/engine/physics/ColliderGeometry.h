#pragma once
// The outline a collider asks for, in its own object's local space (before scale), so that
// collider types describe shapes in engine terms and only the physics world speaks Box2D.

#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct ColliderGeometry {
    enum class Kind { Circle, Polygon, Polyline };
    Kind kind = Kind::Circle;
    Vec2 center;               // circle
    float radius = 0;          // circle
    std::vector<Vec2> points;  // polygon outline (counter-clockwise or not) or polyline
};

}  // namespace eng
