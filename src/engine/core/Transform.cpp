/*
 * Stores only local position, rotation and scale, and works out world values on each call by
 * walking up the parents. A point is scaled, rotated and then shifted at each level, and the
 * inverse undoes those steps in the opposite order from the root down. The world setters convert
 * through the parent's present pose, so SetParent must change the link before it restores a pose.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace eng {

// A transform counts as a child of itself, so SetParent also refuses to put an object under
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read while the old parent is still linked; afterwards these calls would give the pose under
    // the new one.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (m_parent) m_parent->DetachChild(this);
    m_parent = parent;
    Touch();
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's
        // scale is 0 no local value fits, so the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
}

void Transform::DetachChild(Transform* child) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

// With scale 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2),
// then (5, 2).
Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = Rotate({local.x * m_localScale.x, local.y * m_localScale.y}, m_localRotation) +
             m_localPosition.xy();
    return m_parent ? m_parent->TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = m_parent ? m_parent->InverseTransformPoint(world) : world;
    p = Rotate(p - m_localPosition.xy(), -m_localRotation);
    // A scale of 0 flattens the axis and cannot be undone, so that coordinate comes out as 0.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(p.x, m_localScale.x), div(p.y, m_localScale.y)};
}

Vec3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    Vec2 p = m_parent->TransformPoint(m_localPosition.xy());
    // Depth is a plain sum up the chain, untouched by the parents' rotation and scale.
    return {p.x, p.y, m_parent->position().z + m_localPosition.z};
}

void Transform::SetPosition(Vec3 p) {
    Touch();
    if (!m_parent) {
        m_localPosition = p;
        return;
    }
    Vec2 local = m_parent->InverseTransformPoint(p.xy());
    m_localPosition = {local.x, local.y, p.z - m_parent->position().z};
}

float Transform::rotation() const {
    return m_parent ? m_parent->rotation() + m_localRotation : m_localRotation;
}

void Transform::SetRotation(float degrees) {
    // Under a parent at 30 degrees, a world rotation of 90 is stored as 60. Angles are not
    // wrapped.
    m_localRotation = m_parent ? degrees - m_parent->rotation() : degrees;
    Touch();
}

Vec3 Transform::lossyScale() const {
    if (!m_parent) return m_localScale;
    Vec3 ps = m_parent->lossyScale();
    return {ps.x * m_localScale.x, ps.y * m_localScale.y, ps.z * m_localScale.z};
}

}  // namespace eng
