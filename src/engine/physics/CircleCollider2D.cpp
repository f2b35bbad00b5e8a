/*
 * Supplies a circle about the offset; negative or NaN radii become zero, and only a changed radius
 * marks the shape dirty.
 */
#include "engine/physics/CircleCollider2D.h"

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
    radius = radius > 0 ? radius : 0;
    if (radius == m_radius) return;
    m_radius = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildGeometry(ColliderGeometry& out) const {
    out.kind = ColliderGeometry::Kind::Circle;
    out.center = offset();
    out.radius = m_radius;
}

}  // namespace eng
