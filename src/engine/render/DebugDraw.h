#pragma once
// Lines and circles in world units drawn over everything, for overlays such as the physics
// shapes. Layers register a callback that fills it each frame the overlay is on.

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class DrawContext;

class DebugDraw {
public:
    explicit DebugDraw(DrawContext& context) : m_context(context) {}
    void Polyline(const std::vector<Vec2>& points, bool closed, Color color);
    void Circle(Vec2 centre, float radius, Color color);

private:
    DrawContext& m_context;
};

using DebugDrawer = std::function<void(DebugDraw&)>;

}  // namespace eng
