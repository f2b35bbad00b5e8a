#pragma once
// The rigid-body simulation of the world's objects: fixed steps of game time, contact and trigger
// events delivered to the objects' components after each step, and queries by point and circle.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsDebugShape.h"

class b2World;
class b2Body;
class b2Fixture;

namespace eng {

class Collider2D;
class ContactRecorder;
class Engine;
class GameObject;
class IslandSleep;
class KinematicOverlaps;
class PointEffector2D;
class Rigidbody2D;
struct RecordedContact;

// Automatic steps the simulation with game time; Script stands it still: no step at all, so
// bodies keep still and no contact or trigger happens (bodies still follow their objects).
enum class SimulationMode { Automatic, Script };

// Where a segment meets a collider: the point and how far along the segment (0 to 1).
struct RaycastHit {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float fraction = 0;
};

class PhysicsWorld {
public:
    // Towers of a dozen storeys stand still only with short steps and a well converged solver:
    // with 0.02 s and 8 iterations the contacts of a tall stack give a little under its weight,
    // unevenly, and it starts to lean.
    static constexpr float kFixedStep = 0.005f;
    static constexpr int kVelocityIterations = 20;
    static constexpr int kPositionIterations = 3;
    // A frame longer than this many steps (0.16 s) drops the rest, so a stall cannot snowball.
    static constexpr int kMaxStepsPerAdvance = 32;
    // Box2D lets touching shapes rest overlapping by its linear slop (0.005). Every outline is
    // given to Box2D grown by half of it, so that outlines laid out exactly touching are already
    // at rest when they switch on: nothing is pushed apart and nothing sinks.
    static constexpr float kRestingSkin = 0.0025f;
    // Room for the contacts that may start in one step; beyond it, recording them allocates.
    static constexpr size_t kContactsPerStep = 1024;
    // Bodies and point effectors the world makes room for up front (a full level and its pools).
    static constexpr size_t kBodies = 512;
    static constexpr size_t kEffectors = 128;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetSimulationMode(SimulationMode mode) { m_mode = mode; }
    SimulationMode simulationMode() const { return m_mode; }
    // Runs the fixed steps that `scaledDelta` seconds of game time hold (none when the
    // simulation stands still), each followed by the delivery of its contact and trigger events.
    void Advance(float scaledDelta);
    // One fixed step now, whatever the mode.
    void Step();
    // One fixed step of a Box2D world with this physics' step length and solver iterations: the
    // engine's own step, also used by the benchmarks' bare Box2D copies.
    static void StepWorld(b2World& world);
    int64_t stepCount() const { return m_stepCount; }

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // The object of the enabled, pickable collider under a world point (the one nearest the
    // viewer: lowest world z, then the most recently enabled), or null.
    GameObject* Pick(Vec2 worldPoint);
    // The first enabled collider that contains the point, or null.
    Collider2D* OverlapPoint(Vec2 worldPoint, bool includeTriggers = true);
    // Every enabled collider that overlaps the circle, appended to `out`.
    void OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& out,
                       bool includeTriggers = true);

    // Every enabled collider that the segment from `from` to `to` enters, nearest first,
    // appended to `out`; a collider met by several of its shapes comes once, where it is first
    // met. A shape that holds `from` is not met.
    void Raycast(Vec2 from, Vec2 to, std::vector<RaycastHit>& out, bool includeTriggers = true);

    // Every enabled collider's outline in world space, for a debug view to draw.
    void DebugShapes(std::vector<PhysicsDebugShape>& out);

    // Moves bodies to where their objects now stand and rebuilds changed shapes; done before
    // every step and query, callable when code needs it sooner.
    void SyncBodies();

    // The underlying Box2D world, for the physics' own components.
    b2World& box2d() { return *m_world; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class PointEffector2D;

    struct ColliderSlot {
        Collider2D* collider = nullptr;
        uint64_t serial = 0;
    };

    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Register(PointEffector2D& effector);
    void Unregister(PointEffector2D& effector);
    void MarkAttachmentsDirty() { m_attachmentsDirty = true; }
    // A collider joined or its outline changed: the next sync must look at the colliders even
    // if no transform moved.
    void MarkCollidersPending() { m_collidersPending = true; }
    // A body was made on this object: the colliders of its subtree look for their body again at
    // the next sync (the others keep theirs, so a body made in play costs its subtree only).
    void ResolveBodiesBelow(GameObject& root);
    // The body's constraints or type changed: which per-step passes it takes part in.
    void NoteBodyRole(const Rigidbody2D& body);
    void NoteBodyTypeChange(b2Body& body);

    bool Live(Collider2D* c, int slot, uint64_t serial) const;
    void Deliver();
    void DeliverContact(const RecordedContact& e, bool sideA);
    void DeliverTrigger(Collider2D& receiver, Collider2D& other);

    Engine& m_engine;
    std::unique_ptr<b2World> m_world;
    std::unique_ptr<ContactRecorder> m_recorder;
    std::unique_ptr<KinematicOverlaps> m_kinematic;
    std::unique_ptr<IslandSleep> m_sleep;
    SimulationMode m_mode = SimulationMode::Automatic;
    double m_accumulator = 0;
    int64_t m_stepCount = 0;
    bool m_attachmentsDirty = false;
    bool m_collidersPending = false;
    // The transforms' change count at the end of the last sync: while it stands, nothing moved.
    uint64_t m_syncedAt = 0;
    bool m_everSynced = false;
    bool m_pushMovedChildren = false;
    uint64_t m_nextSerial = 1;
    std::vector<Rigidbody2D*> m_bodies;
    // Beside each body of m_bodies, in the same order: whether frozen axes must be held around
    // its steps (kHeld) and whether it is kinematic (kKinematic). Most bodies are neither, and the
    // step passes read these bytes instead of the bodies.
    static constexpr uint8_t kHeld = 1, kKinematic = 2;
    std::vector<uint8_t> m_bodyRoles;
    std::vector<ColliderSlot> m_colliders;
    std::vector<int> m_freeSlots;
    std::vector<PointEffector2D*> m_effectors;
    std::vector<b2Body*> m_pushed;  // scratch room for the effectors
    std::vector<b2Fixture*> m_found;  // scratch room for the queries
    std::vector<RecordedContact> m_delivering;
};

}  // namespace eng
