/*
 * Builds outlines from straight lines two pixels thick, given in world units and drawn through the
 * DrawContext.
 */
#include "engine/render/DebugDraw.h"

#include <cmath>

#include "engine/render/DrawContext.h"

namespace eng {

void DebugDraw::Polyline(const std::vector<Vec2>& points, bool closed, Color color) {
    for (size_t i = 1; i < points.size(); ++i) m_context.DrawLine(points[i - 1], points[i], 2, color);
    // With two points the closing line would only retrace the first.
    if (closed && points.size() > 2) m_context.DrawLine(points.back(), points.front(), 2, color);
}

void DebugDraw::Circle(Vec2 centre, float radius, Color color) {
    constexpr int kSegments = 24;
    std::vector<Vec2> ring;
    ring.reserve(kSegments);
    // Stops one step short of the full turn, as Polyline joins the last point to the first.
    for (int i = 0; i < kSegments; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / kSegments;
        ring.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    Polyline(ring, true, color);
    m_context.DrawLine(centre, centre + Vec2{radius, 0}, 2, color);
}

}  // namespace eng
