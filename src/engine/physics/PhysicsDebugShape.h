#pragma once
// One collider outline in world space, for a debug view that draws what the physics sees.

#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct PhysicsDebugShape {
    enum class State { Dynamic, Kinematic, Static, Sleeping, Trigger };
    State state = State::Static;
    Color color;
    bool circle = false;
    Vec2 center;               // circle
    float radius = 0;          // circle
    float angle = 0;           // circle, degrees: lets the view show the spin
    std::vector<Vec2> points;  // polyline in world space
    bool closed = false;       // the last point joins the first
};

}  // namespace eng
