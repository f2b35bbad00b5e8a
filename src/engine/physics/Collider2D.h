#pragma once
// The base of every collider: a shape of its object that a body carries (its own object's or an
// ancestor's Rigidbody2D), or that stands fixed in the world when no body carries it. Solid
// colliders report contacts, triggers report overlaps; a disabled collider takes part in nothing.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/ColliderGeometry.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    // Room for the one fixture most outlines make, taken when the collider is made rather than
    // when it first joins the simulation in play.
    Collider2D() { m_fixtures.reserve(1); }
    ~Collider2D() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    // Marks the collider as the area of a point effector on the same object.
    bool usedByEffector() const { return m_usedByEffector; }
    void SetUsedByEffector(bool used) { m_usedByEffector = used; }
    // False for areas that must not catch the pointer.
    bool pickable() const { return m_pickable; }
    void SetPickable(bool pickable) { m_pickable = pickable; }
    float friction() const { return m_friction; }
    void SetFriction(float friction);
    float bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);
    Vec2 offset() const { return m_offset; }
    void SetOffset(Vec2 offset);

    // The body that carries the collider, or null while it stands fixed or is off.
    Rigidbody2D* attachedRigidbody() const { return m_rigidbody; }
    // The offset point in world space: the centre of circles and boxes.
    Vec2 worldCenter() const;
    bool OverlapPoint(Vec2 worldPoint);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The outline in the object's local space (offset included, scale not).
    virtual void BuildGeometry(ColliderGeometry& out) const = 0;
    // Subclasses call this when a field of their outline changes; the physics picks it up
    // before its next step or query, keeping contacts that go on touching.
    void MarkShapeDirty();
    // Room for an outline of this many points and its shapes, taken now rather than in play.
    void ReserveOutline(size_t points);

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactRecorder;
    friend class KinematicOverlaps;
    friend class PointEffector2D;

    PhysicsWorld& physics() const;
    // Brings fixtures in line with the carrying body, the outline and the placement.
    void Sync(bool resolveBody);
    Rigidbody2D* FindBody() const;
    void Attach(Rigidbody2D* body);
    void Detach();
    void ForgetBody();
    static ColliderGeometry& ScratchGeometry();
    void BuildFixtures();
    bool UpdateFixturesInPlace();
    bool PlacementChanged();
    void FollowStaticPose();
    void ApplyMaterial();
    b2Body* body() const;

    std::vector<b2Fixture*> m_fixtures;
    b2Body* m_staticBody = nullptr;
    Rigidbody2D* m_rigidbody = nullptr;
    bool m_attached = false;
    bool m_resolvePending = false;  // a body was made above it since the last sync
    bool m_shapeDirty = true;
    bool m_isTrigger = false;
    bool m_usedByEffector = false;
    bool m_pickable = true;
    float m_friction = 0.4f;
    float m_bounciness = 0;
    Vec2 m_offset;
    // Placement of the outline in the carrying body's frame: an affine map of local points.
    Vec2 m_mapOrigin, m_mapX{1, 0}, m_mapY{0, 1};
    Transform* m_parentSeen = nullptr;
    // The transforms' change count when pose and placement were last read from the objects.
    uint64_t m_placedAt = 0;
    bool m_placedBeforePush = false;
    bool IsPlaced() const;
    // The fixed pose of a collider without a body.
    Vec2 m_staticPosition;
    float m_staticRotation = 0;
    // Changes each time the collider joins the simulation: recorded events of an earlier
    // membership are dropped.
    uint64_t m_serial = 0;
    int m_slot = -1;
};

}  // namespace eng
