#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/IslandSleep.h"
#include "engine/physics/KinematicOverlaps.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

PhysicsWorld::PhysicsWorld(Engine& engine)
    : m_engine(engine),
      m_world(std::make_unique<b2World>(b2Vec2{0, -9.81f})),
      m_recorder(std::make_unique<ContactRecorder>()),
      m_kinematic(std::make_unique<KinematicOverlaps>(kBodies)),
      m_sleep(std::make_unique<IslandSleep>(&Rigidbody2D::SleepClockOf, kBodies)) {
    m_world->SetContactListener(m_recorder.get());
    m_bodies.reserve(kBodies);
    m_pushed.reserve(kBodies);
    m_effectors.reserve(kEffectors);
    m_colliders.reserve(1024);
    m_bodyRoles.reserve(kBodies);
    m_freeSlots.reserve(1024);
    // A level blown apart at once starts several hundred contacts in one step.
    m_recorder->events().reserve(kContactsPerStep);
    m_delivering.reserve(kContactsPerStep);
    m_recorder->ReserveSpares(kContactsPerStep);
    // What a finger's point meets in a crowded heap, so that a pick allocates nothing.
    m_found.reserve(256);
}

PhysicsWorld::~PhysicsWorld() { m_world->SetContactListener(nullptr); }

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) { m_world->SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld::Advance(float scaledDelta) {
    SyncBodies();
    if (m_mode == SimulationMode::Script) {
        m_accumulator = 0;
        return;
    }
    m_accumulator += static_cast<double>(scaledDelta);
    // A hair of slack so that frames adding up to a whole number of steps make every one of them
    // (three frames of 1/60 s make ten steps, not nine).
    constexpr double kSlack = 1e-6;
    int steps = 0;
    while (m_accumulator + kSlack >= kFixedStep && steps < kMaxStepsPerAdvance) {
        if (steps > 0) SyncBodies();
        Step();
        m_accumulator -= kFixedStep;
        ++steps;
    }
    if (steps == kMaxStepsPerAdvance) m_accumulator = std::min(m_accumulator, 0.0);
}

void PhysicsWorld::Step() {
    m_recorder->BeginStep();
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        if (m_bodyRoles[i] & kHeld) m_bodies[i]->HoldFrozenAxes();
    }
    for (PointEffector2D* e : m_effectors) e->Apply(m_pushed);
    StepWorld(*m_world);
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        if (m_bodyRoles[i] & kHeld) m_bodies[i]->AfterStep();
    }
    // Held bodies are back in place first, so that they count as still.
    m_sleep->AfterStep(*m_world, kFixedStep);
    m_kinematic->BeginStep();
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        if (m_bodyRoles[i] & kKinematic) m_kinematic->Visit(*m_bodies[i], *m_recorder);
    }
    m_kinematic->EndStep();
    // Bodies written back to their objects leave the physics in step with them, unless objects
    // below a body moved along (a body or a fixed collider there would have to follow).
    const bool inStep = m_everSynced && !m_attachmentsDirty && !m_collidersPending &&
                        Transform::ChangeCount() == m_syncedAt;
    m_pushMovedChildren = false;
    for (Rigidbody2D* rb : m_bodies) rb->PushTransform();
    if (inStep && !m_pushMovedChildren) m_syncedAt = Transform::ChangeCount();
    m_recorder->EndStep();
    ++m_stepCount;
    Deliver();
}

void PhysicsWorld::StepWorld(b2World& world) {
    world.Step(kFixedStep, kVelocityIterations, kPositionIterations);
}

// Nothing to do while no transform changed, no body came or went and no collider is waiting.
void PhysicsWorld::SyncBodies() {
    if (m_everSynced && !m_attachmentsDirty && !m_collidersPending &&
        Transform::ChangeCount() == m_syncedAt) {
        return;
    }
    bool resolve = m_attachmentsDirty;
    m_attachmentsDirty = false;
    m_collidersPending = false;
    for (Rigidbody2D* rb : m_bodies) rb->PullTransform();
    for (size_t i = 0; i < m_colliders.size(); ++i) {
        if (Collider2D* c = m_colliders[i].collider) c->Sync(resolve);
    }
    m_syncedAt = Transform::ChangeCount();
    m_everSynced = true;
}

void PhysicsWorld::Register(Rigidbody2D& body) {
    if (body.m_index >= 0) return;
    body.m_index = static_cast<int>(m_bodies.size());
    m_bodies.push_back(&body);
    m_bodyRoles.push_back(0);
    NoteBodyRole(body);
}

void PhysicsWorld::Unregister(Rigidbody2D& body) {
    if (body.m_index < 0) return;
    auto i = static_cast<size_t>(body.m_index);
    m_bodies[i] = m_bodies.back();
    m_bodyRoles[i] = m_bodyRoles.back();
    m_bodies[i]->m_index = body.m_index;
    m_bodies.pop_back();
    m_bodyRoles.pop_back();
    body.m_index = -1;
}

void PhysicsWorld::ResolveBodiesBelow(GameObject& root) {
    for (const auto& c : root.components()) {
        if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && collider->m_slot >= 0) {
            collider->m_resolvePending = true;
            m_collidersPending = true;
        }
    }
    for (Transform* child : root.transform().children()) ResolveBodiesBelow(child->gameObject());
}

void PhysicsWorld::NoteBodyRole(const Rigidbody2D& body) {
    if (body.m_index < 0) return;
    uint8_t role = body.isKinematic() ? kKinematic : 0;
    if (!body.isKinematic() && body.m_constraints != RigidbodyConstraints::None) role |= kHeld;
    m_bodyRoles[static_cast<size_t>(body.m_index)] = role;
}

void PhysicsWorld::Register(Collider2D& collider) {
    if (collider.m_slot >= 0) return;
    m_collidersPending = true;
    collider.m_serial = m_nextSerial++;
    if (m_freeSlots.empty()) {
        collider.m_slot = static_cast<int>(m_colliders.size());
        m_colliders.push_back({&collider, collider.m_serial});
    } else {
        collider.m_slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        m_colliders[static_cast<size_t>(collider.m_slot)] = {&collider, collider.m_serial};
    }
}

void PhysicsWorld::Unregister(Collider2D& collider) {
    if (collider.m_slot < 0) return;
    m_colliders[static_cast<size_t>(collider.m_slot)] = {};
    m_freeSlots.push_back(collider.m_slot);
    collider.m_slot = -1;
    collider.m_serial = 0;
}

void PhysicsWorld::Register(PointEffector2D& effector) {
    if (effector.m_index >= 0) return;
    effector.m_index = static_cast<int>(m_effectors.size());
    m_effectors.push_back(&effector);
}

void PhysicsWorld::Unregister(PointEffector2D& effector) {
    if (effector.m_index < 0) return;
    auto i = static_cast<size_t>(effector.m_index);
    m_effectors[i] = m_effectors.back();
    m_effectors[i]->m_index = effector.m_index;
    m_effectors.pop_back();
    effector.m_index = -1;
}

void PhysicsWorld::NoteBodyTypeChange(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
        if (!e->contact->IsTouching()) continue;
        auto* a = reinterpret_cast<Collider2D*>(e->contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(e->contact->GetFixtureB()->GetUserData().pointer);
        if (a && b) m_recorder->SpareRetouch(a->m_serial, b->m_serial);
    }
    // Overlaps this physics found itself for a kinematic body turn into Box2D contacts.
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (!c) continue;
        for (const auto& [a, b] : m_kinematic->overlaps()) {
            if (a == c->m_serial || b == c->m_serial) m_recorder->SpareRetouch(a, b);
        }
    }
}

bool PhysicsWorld::Live(Collider2D* c, int slot, uint64_t serial) const {
    if (slot < 0 || static_cast<size_t>(slot) >= m_colliders.size()) return false;
    const ColliderSlot& s = m_colliders[static_cast<size_t>(slot)];
    return s.collider == c && s.serial == serial;
}

// Handlers may switch colliders off, change body types or move objects; an event whose collider
// left the simulation since it was recorded is dropped.
void PhysicsWorld::Deliver() {
    m_delivering.swap(m_recorder->events());
    m_recorder->events().clear();
    for (const RecordedContact& e : m_delivering) {
        for (bool sideA : {true, false}) {
            // Each side hears of the contact while its own collider takes part: a block that
            // breaks under a falling enemy switches its collider off, and the enemy must still
            // feel the hit. Objects are deleted only at the end of the frame, so the other
            // collider can still be read.
            bool receiverLive = sideA ? Live(e.a, e.slotA, e.serialA) : Live(e.b, e.slotB, e.serialB);
            if (!receiverLive) continue;
            if (e.trigger) {
                DeliverTrigger(sideA ? *e.a : *e.b, sideA ? *e.b : *e.a);
            } else {
                DeliverContact(e, sideA);
            }
        }
    }
    m_delivering.clear();
}

namespace {
// The collider's own object hears of it, and the body's object too when that is another one.
template <class Call>
void SendToObjects(Collider2D& receiver, Call&& call) {
    GameObject& own = receiver.gameObject();
    Rigidbody2D* rb = receiver.attachedRigidbody();
    GameObject* carrier = rb && &rb->gameObject() != &own ? &rb->gameObject() : nullptr;
    for (GameObject* obj : {&own, carrier}) {
        if (!obj) continue;
        for (size_t i = 0; i < obj->components().size(); ++i) {
            Component& c = *obj->components()[i];
            if (c.isActiveAndEnabled()) call(c);
        }
    }
}
}  // namespace

void PhysicsWorld::DeliverContact(const RecordedContact& e, bool sideA) {
    Contact2D c;
    c.collider = sideA ? e.a : e.b;
    c.otherCollider = sideA ? e.b : e.a;
    c.rigidbody = c.collider->attachedRigidbody();
    c.otherRigidbody = c.otherCollider->attachedRigidbody();
    c.otherObject = &c.otherCollider->gameObject();
    c.point = e.point;
    c.normal = sideA ? e.normal : -e.normal;
    c.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
    SendToObjects(*c.collider, [&c](Component& comp) { comp.OnContactStart(c); });
}

void PhysicsWorld::DeliverTrigger(Collider2D& receiver, Collider2D& other) {
    SendToObjects(receiver, [&other](Component& comp) { comp.OnTriggerStart(other); });
}

}  // namespace eng
