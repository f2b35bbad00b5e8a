/*
 * Finds trigger overlaps of kinematic bodies by asking the Box2D world what lies in each fixture's
 * box and then testing the exact shapes. Every overlapping pair is noted for the current step
 * under its two serials, and only a pair missing from the previous step's list goes to the
 * recorder, so a lasting overlap is reported once.
 */
#include "engine/physics/KinematicOverlaps.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

class Candidates : public b2QueryCallback {
public:
    explicit Candidates(std::vector<b2Fixture*>& out) : m_out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // Dynamic bodies are left out because Box2D makes contacts for those itself; recording
        // them here too would report them twice.
        if (fixture->GetBody()->GetType() != b2_dynamicBody) m_out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& m_out;
};
}  // namespace

void KinematicOverlaps::Visit(Rigidbody2D& rb, ContactRecorder& recorder) {
    if (rb.m_body && rb.isKinematic() && rb.m_body->GetFixtureList()) VisitBody(*rb.m_body, recorder);
}

void KinematicOverlaps::EndStep() {
    // VisitBody searches m_previous by bisection in the next step, which needs it sorted. The swap
    // keeps the room of both lists.
    std::sort(m_current.begin(), m_current.end());
    m_current.erase(std::unique(m_current.begin(), m_current.end()), m_current.end());
    m_previous.swap(m_current);
}

void KinematicOverlaps::VisitBody(b2Body& body, ContactRecorder& recorder) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        m_found.clear();
        Candidates query(m_found);
        body.GetWorld()->QueryAABB(&query, f->GetAABB(0));
        for (b2Fixture* g : m_found) {
            b2Body* other = g->GetBody();
            // At least one side must be a sensor: two solid shapes record nothing here.
            if (other == &body || (!f->IsSensor() && !g->IsSensor())) continue;
            // Two kinematic bodies see each other twice; only the one first in memory records.
            if (other->GetType() == b2_kinematicBody && other < &body) continue;
            if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body.GetTransform(),
                               other->GetTransform())) {
                continue;
            }
            Collider2D* a = ColliderOf(f);
            Collider2D* b = ColliderOf(g);
            if (!a || !b) continue;
            Pair key = a->m_serial < b->m_serial ? Pair{a->m_serial, b->m_serial}
                                                 : Pair{b->m_serial, a->m_serial};
            // Colliders made of several fixtures can meet more than once in a step; the pair
            // counts once.
            if (std::find(m_current.begin(), m_current.end(), key) != m_current.end()) continue;
            m_current.push_back(key);
            if (!std::binary_search(m_previous.begin(), m_previous.end(), key)) {
                recorder.RecordTrigger(*a, *b);
            }
        }
    }
}

}  // namespace eng
