#pragma once
// Where an object stands: position, rotation about z (degrees, counter-clockwise) and scale,
// relative to its parent, with world values composed through the parent chain.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_owner; }

    // Hierarchy. With worldPositionStays the object keeps its world pose under the new parent.
    Transform* parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int i) const { return m_children[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& children() const { return m_children; }
    bool IsChildOf(const Transform& ancestor) const;
    // Room for this many children, so that parenting objects under it later allocates nothing.
    void ReserveChildren(size_t n) { m_children.reserve(n); }

    // Local values, relative to the parent.
    Vec3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) {
        m_localPosition = p;
        Touch();
    }
    float localRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees) {
        m_localRotation = degrees;
        Touch();
    }
    Vec3 localScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) {
        m_localScale = s;
        Touch();
    }

    // World values. Rotation and scale compose as 2D values (no shear is represented).
    Vec3 position() const;
    void SetPosition(Vec3 p);
    float rotation() const;
    void SetRotation(float degrees);
    Vec3 lossyScale() const;

    // Every change of any transform's local values or parent takes the next number of one count
    // shared by all transforms. A reader that noted `ChangeCount()` when it last read this world
    // pose knows that pose is unchanged while `LastChangeUpToRoot()` is not above its note, and
    // can skip recomputing it.
    static uint64_t ChangeCount() { return s_changes; }
    uint64_t LastChangeUpToRoot() const {
        uint64_t last = m_changed;
        for (const Transform* t = m_parent; t; t = t->m_parent) last = last > t->m_changed ? last : t->m_changed;
        return last;
    }

    // Maps a point between this object's local space and the world.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

private:
    friend class GameObject;
    void DetachChild(Transform* child);
    void Touch() { m_changed = ++s_changes; }

    static inline uint64_t s_changes = 0;

    GameObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_localPosition{};
    float m_localRotation = 0;
    Vec3 m_localScale{1, 1, 1};
    uint64_t m_changed = 0;
};

}  // namespace eng
