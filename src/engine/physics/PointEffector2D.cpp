/*
 * Turns the touching contacts of one collider into forces on the bodies at their other ends.
 * Enabling and disabling only register the component with the physics world; the work is in Apply,
 * which gets the collider from Area, walks the contacts of its fixtures' bodies and sizes each
 * push with ForceAt. Box2D gathers these forces until it steps, so a push counts only in the step
 * that follows it.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Falloffs grow without bound at the centre; a body that close gets the force of this distance.
constexpr float kMinScaledDistance = 0.1f;
}

void PointEffector2D::OnEnable() { engine().physics->Register(*this); }
void PointEffector2D::OnDisable() { engine().physics->Unregister(*this); }

float PointEffector2D::ForceAt(float distance) const {
    // With forceMagnitude 10 and distanceScale 1, a distance of 2 gives 5 for InverseLinear and
    // 2.5 for InverseSquared; at distance 0 the clamp makes them 100 and 1000.
    float d = std::max(distance * distanceScale, kMinScaledDistance);
    switch (forceMode) {
        case EffectorForceMode::InverseLinear: return forceMagnitude / d;
        case EffectorForceMode::InverseSquared: return forceMagnitude / (d * d);
        default: return forceMagnitude;
    }
}

Collider2D* PointEffector2D::Area() const {
    for (const auto& c : gameObject().components()) {
        auto* col = dynamic_cast<Collider2D*>(c.get());
        if (col && col->usedByEffector() && col->isActiveAndEnabled() && !col->m_fixtures.empty()) {
            return col;
        }
    }
    return nullptr;
}

// Bodies are found through the area's touching contacts, each pushed once however many of its
// shapes overlap.
void PointEffector2D::Apply(std::vector<b2Body*>& pushed) {
    Collider2D* area = Area();
    if (!area) return;
    pushed.clear();
    Vec2 centre = area->worldCenter();
    for (b2Fixture* f : area->m_fixtures) {
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            if (!c->IsTouching() || !c->IsEnabled()) continue;
            // The contact list belongs to the whole body, so contacts of its other fixtures turn
            // up too; they give null and are skipped.
            b2Fixture* other = c->GetFixtureA() == f ? c->GetFixtureB()
                               : c->GetFixtureB() == f ? c->GetFixtureA() : nullptr;
            if (!other || other->IsSensor()) continue;
            b2Body* body = other->GetBody();
            if (body->GetType() != b2_dynamicBody) continue;
            if (std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
            pushed.push_back(body);
            b2Vec2 w = body->GetWorldCenter();
            Vec2 away = Vec2{w.x, w.y} - centre;
            float d = away.Magnitude();
            // At the centre there is no direction to push in, and the division by d below would
            // blow up.
            if (d < 1e-5f) continue;
            Vec2 force = away * (ForceAt(d) / d);
            body->ApplyForceToCenter({force.x, force.y}, true);
        }
    }
}

}  // namespace eng
