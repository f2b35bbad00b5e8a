#pragma once
// The look of a ground shape: the picture repeated over its body and the picture stretched along
// its top edges.

#include "engine/core/Math.h"

namespace eng {

struct Sprite;

struct SpriteShapeProfile {
    const Sprite* fill = nullptr;  // repeated at its own size in world units
    const Sprite* edge = nullptr;  // laid along the top edges, `edgeHeight` tall
    float edgeHeight = 0.6f;       // world units
    // Edges whose outward normal is within this many degrees of straight up count as top edges.
    float topEdgeDegrees = 60;
    Color fillColor = Color::White();   // tint, or the colour where `fill` is null
    Color edgeColor = Color::White();
};

}  // namespace eng
