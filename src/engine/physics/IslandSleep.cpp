/*
 * Adds up, after each step, how long each body has kept nearly still, and puts whole groups of
 * touching bodies to sleep once every member has been still long enough. The clocks live outside
 * this class and are reached through m_clockOf. One walk over the bodies advances them; only if a
 * clock has run out does a second walk flood from each such body through its contacts. The pass
 * number marks bodies already taken in, so an island is searched once per pass.
 */
#include "engine/physics/IslandSleep.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace eng {

namespace {

// How far the body's shapes reach from its centre of mass.
float Reach(const b2Body& b) {
    const b2Vec2 centre = b.GetLocalCenter();
    float reach = 0;
    auto take = [&](b2Vec2 p, float radius) { reach = std::max(reach, (p - centre).Length() + radius); };
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* s = f->GetShape();
        switch (s->GetType()) {
            case b2Shape::e_circle:
                take(static_cast<const b2CircleShape*>(s)->m_p, s->m_radius);
                break;
            case b2Shape::e_polygon: {
                const auto* p = static_cast<const b2PolygonShape*>(s);
                for (int i = 0; i < p->m_count; ++i) take(p->m_vertices[i], p->m_radius);
                break;
            }
            case b2Shape::e_edge: {
                const auto* e = static_cast<const b2EdgeShape*>(s);
                take(e->m_vertex1, 0);
                take(e->m_vertex2, 0);
                break;
            }
            default:  // the physics makes no chains
                break;
        }
    }
    return reach;
}

bool Still(const b2Body& b) {
    const float v = b.GetLinearVelocity().Length();
    // The cheap test on the centre's speed comes first, so a fast body skips the walk over its
    // fixtures. With speed 0.02, turn 0.04 rad/s and reach 0.6 the sum is 0.044, which is not
    // still.
    return v <= IslandSleep::kSleepSpeed &&
           v + std::fabs(b.GetAngularVelocity()) * Reach(b) <= IslandSleep::kSleepSpeed;
}

// The contacts Box2D builds its islands from.
bool Binds(const b2Contact& c) {
    return c.IsEnabled() && c.IsTouching() && !c.GetFixtureA()->IsSensor() &&
           !c.GetFixtureB()->IsSensor();
}

}  // namespace

IslandSleep::IslandSleep(ClockOf clockOf, size_t bodies) : m_clockOf(clockOf) {
    m_stack.reserve(bodies);
    m_island.reserve(bodies);
}

void IslandSleep::AfterStep(b2World& world, float step) {
    // A new number makes every old mark stale without resetting any; marks start at 0 and the
    // first pass is 1.
    ++m_pass;
    bool due = false;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody) continue;
        SleepClock* clock = m_clockOf(*b);
        if (!clock) continue;
        // A sleeping body counts afresh once it wakes, as Box2D's own clock does.
        if (!b->IsAwake() || !b->IsEnabled() || !Still(*b)) {
            clock->stillFor = 0;
            continue;
        }
        clock->stillFor += step;
        due = due || clock->stillFor >= kTimeToSleep;
    }
    if (!due) return;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        SleepClock* clock = m_clockOf(*b);
        if (!clock || clock->stillFor < kTimeToSleep || clock->searched == m_pass) continue;
        if (Gather(*b)) SleepIsland();
    }
}

// Collects the seed's island into m_island; true when every body of it is due to sleep.
bool IslandSleep::Gather(b2Body& seed) {
    m_island.clear();
    m_stack.clear();
    m_stack.push_back(&seed);
    // Marked when pushed, not when popped, so a body reached through two contacts enters the stack
    // once.
    m_clockOf(seed)->searched = m_pass;
    bool due = true;
    while (!m_stack.empty()) {
        b2Body* b = m_stack.back();
        m_stack.pop_back();
        m_island.push_back(b);
        for (b2ContactEdge* e = b->GetContactList(); e; e = e->next) {
            // Static bodies are not crossed, so two heaps on the same ground sleep separately.
            if (!Binds(*e->contact) || e->other->GetType() == b2_staticBody) continue;
            SleepClock* clock = m_clockOf(*e->other);
            // A body without a clock keeps its island awake. The search still goes on, so that the
            // remaining members get marked and are not tried as seeds again.
            if (!clock) {
                due = false;
                continue;
            }
            if (clock->searched == m_pass) continue;
            clock->searched = m_pass;
            due = due && clock->stillFor >= kTimeToSleep;
            m_stack.push_back(e->other);
        }
    }
    return due;
}

void IslandSleep::SleepIsland() {
    for (b2Body* b : m_island) {
        b->SetAwake(false);
        // Without this, a body woken before the next step would still hold a full clock and could
        // be put back to sleep at once.
        m_clockOf(*b)->stillFor = 0;
    }
}

}  // namespace eng
