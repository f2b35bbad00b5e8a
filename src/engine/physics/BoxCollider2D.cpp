/*
 * Supplies a rectangle outline about the offset and marks it dirty when its size changes.
 */
#include "engine/physics/BoxCollider2D.h"

namespace eng {

namespace {
// Box2D cannot hold a box thinner than its welding distance.
constexpr float kMinSide = 0.01f;
}

void BoxCollider2D::SetSize(Vec2 size) {
    // Clamped before the comparison, so repeating an undersized value marks nothing; a NaN side
    // also becomes kMinSide.
    size = {size.x > kMinSide ? size.x : kMinSide, size.y > kMinSide ? size.y : kMinSide};
    if (size == m_size) return;
    m_size = size;
    MarkShapeDirty();
}

void BoxCollider2D::BuildGeometry(ColliderGeometry& out) const {
    out.kind = ColliderGeometry::Kind::Polygon;
    Vec2 h = m_size * 0.5f, c = offset();
    out.points = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y},
                  {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
}

}  // namespace eng
