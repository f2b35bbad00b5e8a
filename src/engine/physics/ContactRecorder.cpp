/*
 * Turns Box2D's begin-contact callbacks, and the overlaps handed in through RecordTrigger, into
 * one queue of events. No collider is told anything here: PhysicsWorld takes the queue through
 * events() after the step and delivers it. Both ways in first consult the list of spared pairs,
 * whose entries expire by the step count that BeginStep advances.
 */
#include "engine/physics/ContactRecorder.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"

namespace eng {

namespace {
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}
}  // namespace

// Serials and slots are kept beside the pointers so that delivery can tell whether a collider has
// left or registered again since.
RecordedContact ContactRecorder::Start(Collider2D& a, Collider2D& b, bool trigger) const {
    RecordedContact e;
    e.a = &a;
    e.b = &b;
    e.serialA = a.m_serial;
    e.serialB = b.m_serial;
    e.slotA = a.m_slot;
    e.slotB = b.m_slot;
    e.trigger = trigger;
    return e;
}

// Called inside the step before the solver runs, so the bodies still have the velocities they
// met with.
void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b || Spared(*a, *b)) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    RecordedContact e = Start(*a, *b, trigger);
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        b2Vec2 p = wm.points[0];
        // Two manifold points give their midpoint: a box landing flat with points at x = 0 and x =
        // 2 is recorded at x = 1.
        if (n > 1) p = 0.5f * (wm.points[0] + wm.points[1]);
        if (n == 0) p = 0.5f * (fa->GetBody()->GetWorldCenter() + fb->GetBody()->GetWorldCenter());
        b2Vec2 v = fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                   fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
        e.point = {p.x, p.y};
        e.normal = {wm.normal.x, wm.normal.y};
        e.relativeVelocity = {v.x, v.y};
    }
    m_events.push_back(e);
}

void ContactRecorder::RecordTrigger(Collider2D& a, Collider2D& b) {
    if (!Spared(a, b)) m_events.push_back(Start(a, b, true));
}

void ContactRecorder::SpareRetouch(uint64_t serialA, uint64_t serialB) {
    // Asked for after step 10, a pair gets lastStep 12: it outlives the end of step 11 and is
    // dropped at the end of step 12.
    m_spared.push_back({Key(serialA, serialB), m_step + 2});
}

void ContactRecorder::EndStep() {
    std::erase_if(m_spared, [this](const Spare& s) { return s.lastStep <= m_step; });
}

bool ContactRecorder::Spared(const Collider2D& a, const Collider2D& b) const {
    auto key = Key(a.m_serial, b.m_serial);
    return std::any_of(m_spared.begin(), m_spared.end(),
                       [&key](const Spare& s) { return s.key == key; });
}

}  // namespace eng
