// PhysicsWorld: point, circle and segment queries, pointer picking and the debug outlines.

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Gathers the fixtures a box query reports, leaving out those with no collider behind them, so
// users of the list can dereference ColliderOf without a check. Returning true keeps the query
// going.
class FixturesIn : public b2QueryCallback {
public:
    explicit FixturesIn(std::vector<b2Fixture*>& out) : m_out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (ColliderOf(fixture)) m_out.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& m_out;
};

// Box2D compares padded bounding boxes here, so the result holds candidates only and each caller
// must test the real shape. The returned list is the caller's own scratch vector, and the next
// query overwrites it.
std::vector<b2Fixture*>& Found(b2World& world, const b2AABB& box, std::vector<b2Fixture*>& found) {
    found.clear();
    FixturesIn query(found);
    world.QueryAABB(&query, box);
    return found;
}

b2AABB Around(Vec2 p, float r) { return {{p.x - r, p.y - r}, {p.x + r, p.y + r}}; }

}  // namespace

// Syncs first, so objects moved since the last step are picked where they stand now. Edge shapes
// contain no point in Box2D, so a line collider is never picked.
GameObject* PhysicsWorld::Pick(Vec2 worldPoint) {
    SyncBodies();
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (b2Fixture* f : Found(*m_world, Around(worldPoint, 0.001f), m_found)) {
        Collider2D* c = ColliderOf(f);
        if (!c->pickable() || !f->TestPoint({worldPoint.x, worldPoint.y})) continue;
        float z = c->transform().position().z;
        // Serials grow with each registration, so on equal depth the larger one was enabled later.
        // At z 1 serial 9 beats serial 3, but at z 2 it loses to serial 3 at z 1.
        if (!best || z < bestZ || (z == bestZ && c->m_serial > best->m_serial)) {
            best = c;
            bestZ = z;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 worldPoint, bool includeTriggers) {
    SyncBodies();
    // Candidates come in the order of Box2D's tree, so with several colliders under the point the
    // one returned is not chosen by depth; Pick does that.
    for (b2Fixture* f : Found(*m_world, Around(worldPoint, 0.001f), m_found)) {
        if (!includeTriggers && f->IsSensor()) continue;
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return ColliderOf(f);
    }
    return nullptr;
}

void PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& out,
                                 bool includeTriggers) {
    SyncBodies();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set({centre.x, centre.y}, 0);
    // Duplicates are looked for only from here on, so whatever the caller already had in the list
    // neither hides a collider nor is changed.
    size_t first = out.size();
    for (b2Fixture* f : Found(*m_world, Around(centre, radius), m_found)) {
        if (!includeTriggers && f->IsSensor()) continue;
        Collider2D* c = ColliderOf(f);
        // A collider may own several fixtures, such as a fan of triangles. It is skipped only once
        // it has been added; a piece that misses the circle does not stop the next from being
        // tried.
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), c) != out.end()) {
            continue;
        }
        // The box around the circle also takes in what lies near its corners: with radius 1, a
        // point at (0.9, 0.9) from the centre is inside the box but 1.27 away.
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) {
            out.push_back(c);
        }
    }
}

namespace {

// Keeps one hit per collider, the one with the smallest fraction. Box2D does not report fixtures
// by distance, so a later report may replace an earlier one: 0.6 followed by 0.4 leaves 0.4.
class HitsAlong : public b2RayCastCallback {
public:
    HitsAlong(std::vector<RaycastHit>& out, size_t first, bool includeTriggers)
        : m_out(out), m_first(first), m_includeTriggers(includeTriggers) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        // To Box2D, -1 means ignore this fixture and carry on, while 0 would end the whole cast.
        if (!c || (!m_includeTriggers && fixture->IsSensor())) return -1;
        auto begin = m_out.begin() + static_cast<std::ptrdiff_t>(m_first);
        auto same = std::find_if(begin, m_out.end(), [c](const RaycastHit& h) { return h.collider == c; });
        if (same == m_out.end()) {
            m_out.push_back({c, {point.x, point.y}, fraction});
        } else if (fraction < same->fraction) {
            *same = {c, {point.x, point.y}, fraction};
        }
        return 1;  // every fixture along the whole segment
    }

private:
    std::vector<RaycastHit>& m_out;
    size_t m_first;
    bool m_includeTriggers;
};

}  // namespace

void PhysicsWorld::Raycast(Vec2 from, Vec2 to, std::vector<RaycastHit>& out, bool includeTriggers) {
    SyncBodies();
    const size_t first = out.size();
    // Box2D asserts that a ray has some length, so segments shorter than about a millionth of a
    // unit find nothing.
    if ((to - from).SqrMagnitude() < 1e-12f) return;
    HitsAlong hits(out, first, includeTriggers);
    m_world->RayCast(&hits, {from.x, from.y}, {to.x, to.y});
    // Sorts only this call's hits; entries the caller already had keep their places in front.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.fraction < b.fraction; });
}

namespace {

PhysicsDebugShape::State StateOf(const b2Fixture& f) {
    const b2Body& b = *f.GetBody();
    // Tested before the body type, so a trigger shows as one whatever body carries it.
    if (f.IsSensor()) return PhysicsDebugShape::State::Trigger;
    if (b.GetType() == b2_staticBody) return PhysicsDebugShape::State::Static;
    if (b.GetType() == b2_kinematicBody) return PhysicsDebugShape::State::Kinematic;
    return b.IsAwake() ? PhysicsDebugShape::State::Dynamic : PhysicsDebugShape::State::Sleeping;
}

Color ColorOf(PhysicsDebugShape::State s) {
    switch (s) {
        case PhysicsDebugShape::State::Dynamic: return {0.4f, 1.0f, 0.4f, 1};
        case PhysicsDebugShape::State::Sleeping: return {0.6f, 0.6f, 0.6f, 1};
        case PhysicsDebugShape::State::Kinematic: return {0.4f, 0.6f, 1.0f, 1};
        case PhysicsDebugShape::State::Static: return {1.0f, 0.9f, 0.3f, 1};
        default: return {1.0f, 0.3f, 0.9f, 1};
    }
}

PhysicsDebugShape Outline(const b2Fixture& f) {
    PhysicsDebugShape s;
    s.state = StateOf(f);
    s.color = ColorOf(s.state);
    const b2Transform& xf = f.GetBody()->GetTransform();
    // Shapes are stored in their body's frame, so each point is turned and moved by the body's
    // transform.
    auto world = [&xf](const b2Vec2& p) {
        b2Vec2 w = b2Mul(xf, p);
        return Vec2{w.x, w.y};
    };
    switch (f.GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(f.GetShape());
            s.circle = true;
            s.center = world(c->m_p);
            s.radius = c->m_radius;
            s.angle = f.GetBody()->GetAngle() * kRadToDeg;
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(f.GetShape());
            for (int i = 0; i < p->m_count; ++i) s.points.push_back(world(p->m_vertices[i]));
            s.closed = true;
            break;
        }
        // Relies on the physics making only circles, polygons and edges. Another shape type would
        // need its own case, as this cast would misread it.
        default: {
            auto* e = static_cast<const b2EdgeShape*>(f.GetShape());
            s.points = {world(e->m_vertex1), world(e->m_vertex2)};
            break;
        }
    }
    return s;
}

}  // namespace

void PhysicsWorld::DebugShapes(std::vector<PhysicsDebugShape>& out) {
    SyncBodies();
    for (const ColliderSlot& slot : m_colliders) {
        // Slots of unregistered colliders stay in the list, empty, until reused.
        if (!slot.collider) continue;
        // Each fixture gives its own outline, so a collider split into triangles is drawn as those
        // triangles.
        for (const b2Fixture* f : slot.collider->m_fixtures) out.push_back(Outline(*f));
    }
}

}  // namespace eng
