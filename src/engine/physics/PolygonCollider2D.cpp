/*
 * Keeps an outline, at first a unit square about the origin; SetPoints replaces it and marks the
 * shape dirty, and BuildGeometry adds the offset to each point.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <utility>

namespace eng {

PolygonCollider2D::PolygonCollider2D()
    : m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    MarkShapeDirty();
}

void PolygonCollider2D::BuildGeometry(ColliderGeometry& out) const {
    out.kind = ColliderGeometry::Kind::Polygon;
    out.points.clear();
    for (Vec2 p : m_points) out.points.push_back(p + offset());
}

}  // namespace eng
