#pragma once
// A rigid body for its object and the colliders on it and below it: the physics moves the object
// while the body is awake, and the object carries the body wherever code or tweens place it.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/IslandSleep.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic };

// Axes a dynamic body may not move along or turn about; it still meets every other body.
enum class RigidbodyConstraints : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<uint8_t>(a) & 7);
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) == flags;
}

class Rigidbody2D : public Component {
public:
    // Room for a solid collider and a trigger, taken when the body is made, not in play.
    Rigidbody2D() { m_colliders.reserve(2); }
    ~Rigidbody2D() override;
    const char* TypeName() const override { return "Rigidbody2D"; }

    BodyType bodyType() const { return m_type; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return m_type == BodyType::Kinematic; }
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    }

    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    // The body's mass whatever its colliders; it is kept when colliders change.
    float mass() const { return m_mass; }
    void SetMass(float mass);
    float linearDrag() const { return m_linearDrag; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Wakes the body.
    void AddImpulse(Vec2 impulse);

    // Sleep stops the body where it is (its velocity becomes zero) until something wakes it.
    void Sleep();
    void WakeUp();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }

    // World pose of the body; Move* place the body and its object at once.
    Vec2 position() const;
    float rotation() const;
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    RigidbodyConstraints constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    // The rotation bit of the constraints, as a switch of its own.
    bool freezeRotation() const { return Has(m_constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class KinematicOverlaps;

    PhysicsWorld& physics() const;
    static SleepClock* SleepClockOf(b2Body& body);
    // Code that sets the body moving starts its still time afresh, as Box2D's wake-up does.
    void RestartSleepClock() { m_sleepClock.stillFor = 0; }
    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    void ApplyConstraints();
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    // Frame sync, called by the world around each step.
    void PullTransform();
    void HoldFrozenAxes();
    void AfterStep();
    void PushTransform();
    void RememberBodyPose();

    b2Body* m_body = nullptr;
    std::vector<Collider2D*> m_colliders;
    BodyType m_type = BodyType::Dynamic;
    RigidbodyConstraints m_constraints = RigidbodyConstraints::None;
    float m_gravityScale = 1;
    float m_mass = 1;
    float m_linearDrag = 0;
    float m_angularDrag = 0.05f;
    // Kept while there is no body (object inactive), handed to the next body.
    Vec2 m_velocity;
    float m_angularVelocity = 0;
    bool m_awake = true;
    // The object's world pose as the body last had it: a difference means code moved it.
    Vec2 m_syncedPosition;
    float m_syncedRotation = 0;
    // The transforms' change count when the synced pose was last read from the object.
    uint64_t m_syncedAt = 0;
    // The body's pose when its object last matched it.
    Vec2 m_bodyPosition;
    float m_bodyAngle = 0;
    // Where frozen axes hold the body.
    Vec2 m_heldPosition;
    SleepClock m_sleepClock;
    int m_index = -1;
};

}  // namespace eng
