#pragma once
// The floor of the physics comparisons: a bare b2World that does the same work as the engine's.
// It starts as a copy of the engine's world at one moment (every enabled body with its shapes,
// materials, filters, masses, pose, velocities, damping, sleep state, in the engine's own body and
// shape order, and the contact impulses the engine's solver would warm-start from) and steps with
// the engine's own step settings. Before each frame's steps it follows what the game did to the
// engine's world: bodies and shapes switched on and off (a broken block leaves both
// simulations), body types, masses and gravity changed, and every body's pose, velocity and
// sleep as the engine's step left them or the game set them (a frozen block held in place, a
// blast's push), so that both sides solve the same bodies from the same state. After each step
// it puts still islands to sleep with the engine's own pass (eng::IslandSleep), clocked apart.

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/IslandSleep.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench_physics {

// What a world holds right now: bodies awake and contacts touching, summed over steps by the
// benchmarks so that both sides can be shown to have done the same work.
struct Load {
    double awakeBodies = 0;
    double touchingContacts = 0;
    void Add(const b2World& world) {
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
            awakeBodies += b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled() ? 1 : 0;
        }
        for (const b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            touchingContacts += c->IsTouching() ? 1 : 0;
        }
    }
};

class BareMirror {
public:
    // Copies `from` as it stands now.
    explicit BareMirror(const b2World& from)
        : m_world(std::make_unique<b2World>(from.GetGravity())),
          m_sleep(&ClockOf, eng::PhysicsWorld::kBodies) {
        m_world->SetAllowSleeping(from.GetAllowSleeping());
        m_world->SetWarmStarting(from.GetWarmStarting());
        m_world->SetContinuousPhysics(from.GetContinuousPhysics());
        m_world->SetSubStepping(from.GetSubStepping());
        std::vector<const b2Body*> oldestFirst;
        for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) oldestFirst.push_back(b);
        for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) {
            if ((*it)->IsEnabled()) Add(**it);
        }
        CarryWarmStart(from);
    }

    b2World& world() { return *m_world; }
    int bodies() const { return static_cast<int>(m_copies.size()); }

    // One step as the engine takes it.
    void Step() {
        eng::PhysicsWorld::StepWorld(*m_world);
        m_sleep.AfterStep(*m_world, eng::PhysicsWorld::kFixedStep);
    }

    // Bodies the game switched off or destroyed leave the copy, bodies it made or switched on
    // join it, a body whose shapes changed gets the new ones, and every body takes the engine's
    // state. Untimed: call it before the frame's bare steps.
    void Follow(const b2World& from) {
        ++m_round;
        std::vector<const b2Body*> added;
        for (const b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            if (!b->IsEnabled()) continue;
            auto it = m_copies.find(b);
            if (it == m_copies.end() || it->second.owner != const_cast<b2Body*>(b)->GetUserData().pointer) {
                if (it != m_copies.end()) Remove(it);
                added.push_back(b);
                continue;
            }
            it->second.seen = m_round;
            b2Body& copy = *it->second.body;
            if (copy.GetType() != b->GetType()) copy.SetType(b->GetType());
            if (ShapesDiffer(*b, copy)) CopyFixtures(*b, copy);
            CopyState(*b, copy);
        }
        for (auto it = m_copies.begin(); it != m_copies.end();) {
            it = it->second.seen == m_round ? std::next(it) : Remove(it);
        }
        for (auto it = added.rbegin(); it != added.rend(); ++it) Add(**it);
    }

private:
    struct Copy {
        b2Body* body;
        uintptr_t owner;  // the engine's body's user data, so a reused address is not taken for it
        uint64_t seen;
        eng::SleepClock clock;  // the copy's user data points here
    };
    using Copies = std::unordered_map<const b2Body*, Copy>;

    void Add(const b2Body& b) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.angularVelocity = b.GetAngularVelocity();
        def.linearDamping = b.GetLinearDamping();
        def.angularDamping = b.GetAngularDamping();
        def.gravityScale = b.GetGravityScale();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.awake = b.IsAwake();
        def.allowSleep = b.IsSleepingAllowed();
        b2Body* copy = m_world->CreateBody(&def);
        CopyFixtures(b, *copy);
        Copy& c = m_copies[&b] = {copy, const_cast<b2Body&>(b).GetUserData().pointer, m_round, {}};
        copy->GetUserData().pointer = reinterpret_cast<uintptr_t>(&c.clock);
    }

    static eng::SleepClock* ClockOf(b2Body& body) {
        return reinterpret_cast<eng::SleepClock*>(body.GetUserData().pointer);
    }

    Copies::iterator Remove(Copies::iterator it) {
        m_world->DestroyBody(it->second.body);
        return m_copies.erase(it);
    }

    // Box2D keeps the newest shape first: they are made oldest first so both lists match.
    void CopyFixtures(const b2Body& from, b2Body& to) {
        while (b2Fixture* f = to.GetFixtureList()) to.DestroyFixture(f);
        std::vector<const b2Fixture*> oldestFirst;
        for (const b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) oldestFirst.push_back(f);
        for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) {
            const b2Fixture& f = **it;
            b2FixtureDef fd;
            fd.shape = f.GetShape();
            fd.density = f.GetDensity();
            fd.friction = f.GetFriction();
            fd.restitution = f.GetRestitution();
            fd.restitutionThreshold = f.GetRestitutionThreshold();
            fd.isSensor = f.IsSensor();
            fd.filter = f.GetFilterData();
            to.CreateFixture(&fd);
        }
        if (from.GetType() == b2_dynamicBody) {
            b2MassData mass;
            from.GetMassData(&mass);
            to.SetMassData(&mass);
        }
    }

    // Mass, gravity, pose, velocities and sleep, each set only where it differs.
    static void CopyState(const b2Body& from, b2Body& to) {
        if (to.GetGravityScale() != from.GetGravityScale()) to.SetGravityScale(from.GetGravityScale());
        if (to.IsFixedRotation() != from.IsFixedRotation()) to.SetFixedRotation(from.IsFixedRotation());
        if (from.GetType() == b2_dynamicBody) {
            b2MassData a, b;
            from.GetMassData(&a);
            to.GetMassData(&b);
            if (a.mass != b.mass || a.I != b.I || a.center.x != b.center.x || a.center.y != b.center.y) {
                to.SetMassData(&a);
            }
        }
        if (to.GetPosition() != from.GetPosition() || to.GetAngle() != from.GetAngle()) {
            to.SetTransform(from.GetPosition(), from.GetAngle());
        }
        if (to.GetLinearVelocity() != from.GetLinearVelocity()) to.SetLinearVelocity(from.GetLinearVelocity());
        if (to.GetAngularVelocity() != from.GetAngularVelocity()) to.SetAngularVelocity(from.GetAngularVelocity());
        if (to.IsAwake() != from.IsAwake()) to.SetAwake(from.IsAwake());
    }

    // A changed kind, trigger flag or outline (a blast's growing circle) means new shapes.
    static bool ShapesDiffer(const b2Body& a, const b2Body& b) {
        const b2Fixture* f = a.GetFixtureList();
        const b2Fixture* g = b.GetFixtureList();
        for (; f && g; f = f->GetNext(), g = g->GetNext()) {
            if (f->GetType() != g->GetType() || f->IsSensor() != g->IsSensor()) return true;
            const b2Shape& s = *f->GetShape();
            const b2Shape& t = *g->GetShape();
            if (s.m_radius != t.m_radius) return true;
            if (s.GetType() == b2Shape::e_circle &&
                static_cast<const b2CircleShape&>(s).m_p != static_cast<const b2CircleShape&>(t).m_p) {
                return true;
            }
            if (s.GetType() == b2Shape::e_polygon) {
                const auto& p = static_cast<const b2PolygonShape&>(s);
                const auto& q = static_cast<const b2PolygonShape&>(t);
                if (p.m_count != q.m_count || p.m_vertices[0] != q.m_vertices[0]) return true;
            }
        }
        return f || g;
    }

    // A zero-length step finds the copy's contacts and their manifolds without moving anything;
    // each point then takes the impulses the engine's matching contact holds.
    void CarryWarmStart(const b2World& from) {
        m_world->Step(0, 0, 0);
        std::unordered_map<const b2Fixture*, const b2Fixture*> fixtureOf;
        for (const auto& [engineBody, copy] : m_copies) {
            const b2Fixture* g = copy.body->GetFixtureList();
            for (const b2Fixture* f = engineBody->GetFixtureList(); f && g; f = f->GetNext(), g = g->GetNext()) {
                fixtureOf[f] = g;
            }
        }
        struct Key {
            const b2Fixture* a;
            const b2Fixture* b;
            int ia, ib;
            bool operator==(const Key&) const = default;
        };
        struct Hash {
            size_t operator()(const Key& k) const {
                return std::hash<const void*>()(k.a) * 31 + std::hash<const void*>()(k.b) + k.ia * 7 + k.ib;
            }
        };
        std::unordered_map<Key, b2Contact*, Hash> copies;
        for (b2Contact* c = m_world->GetContactList(); c; c = c->GetNext()) {
            copies[{c->GetFixtureA(), c->GetFixtureB(), c->GetChildIndexA(), c->GetChildIndexB()}] = c;
        }
        for (const b2Contact* c = from.GetContactList(); c; c = c->GetNext()) {
            auto fa = fixtureOf.find(c->GetFixtureA());
            auto fb = fixtureOf.find(c->GetFixtureB());
            if (fa == fixtureOf.end() || fb == fixtureOf.end()) continue;
            auto it = copies.find({fa->second, fb->second, c->GetChildIndexA(), c->GetChildIndexB()});
            if (it == copies.end()) continue;
            const b2Manifold& source = *const_cast<b2Contact*>(c)->GetManifold();
            b2Manifold& target = *it->second->GetManifold();
            for (int i = 0; i < target.pointCount; ++i) {
                for (int j = 0; j < source.pointCount; ++j) {
                    if (target.points[i].id.key != source.points[j].id.key) continue;
                    target.points[i].normalImpulse = source.points[j].normalImpulse;
                    target.points[i].tangentImpulse = source.points[j].tangentImpulse;
                }
            }
        }
    }

    std::unique_ptr<b2World> m_world;
    eng::IslandSleep m_sleep;
    Copies m_copies;
    uint64_t m_round = 0;
};

}  // namespace bench_physics
