/*
 * Keeps an open line of points and hands it to the collider base as a polyline; every change of
 * the points marks the shape dirty so that it is built again.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <utility>

namespace eng {

EdgeCollider2D::EdgeCollider2D() { Reset(); }

bool EdgeCollider2D::SetPoints(const std::vector<Vec2>& points) {
    if (points.size() < 2) return false;
    m_points.assign(points.begin(), points.end());
    MarkShapeDirty();
    return true;
}

void EdgeCollider2D::Reset() {
    m_points = {{-0.5f, 0}, {0.5f, 0}};
    MarkShapeDirty();
}

void EdgeCollider2D::Reserve(size_t points) {
    m_points.reserve(points);
    ReserveOutline(points);
}

void EdgeCollider2D::BuildGeometry(ColliderGeometry& out) const {
    out.kind = ColliderGeometry::Kind::Polyline;
    out.points.clear();
    // The offset is added only here, so points() still returns the line as it was set.
    for (Vec2 p : m_points) out.points.push_back(p + offset());
}

}  // namespace eng
