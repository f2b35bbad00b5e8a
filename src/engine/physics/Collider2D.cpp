#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

ColliderShapes& Shapes() {
    static ColliderShapes shapes;
    return shapes;
}

class WakeQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* b = fixture->GetBody();
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
        return true;
    }
};

void WakeNeighbours(b2Body& body) {
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    WakeQuery query;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            body.GetWorld()->QueryAABB(&query, f->GetAABB(i));
        }
    }
}

}  // namespace

Collider2D::~Collider2D() {
    if (m_attached) Detach();
}

PhysicsWorld& Collider2D::physics() const { return *engine().physics; }

b2Body* Collider2D::body() const { return m_rigidbody ? m_rigidbody->m_body : m_staticBody; }

void Collider2D::OnEnable() {
    physics().Register(*this);
    m_attached = false;
    m_shapeDirty = true;
}

void Collider2D::OnDisable() {
    Detach();
    physics().Unregister(*this);
}

void Collider2D::MarkShapeDirty() {
    m_shapeDirty = true;
    if (m_slot >= 0) physics().MarkCollidersPending();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    ApplyMaterial();
}

void Collider2D::SetFriction(float friction) {
    m_friction = friction;
    ApplyMaterial();
}

void Collider2D::SetBounciness(float bounciness) {
    m_bounciness = bounciness;
    ApplyMaterial();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (m_offset == offset) return;
    m_offset = offset;
    MarkShapeDirty();
}

// Triggers have no density, so the centre of mass comes from the solid shapes alone.
void Collider2D::ApplyMaterial() {
    for (b2Fixture* f : m_fixtures) {
        f->SetSensor(m_isTrigger);
        f->SetFriction(m_friction);
        f->SetRestitution(m_bounciness);
        f->SetDensity(m_isTrigger ? 0.0f : 1.0f);
    }
    if (m_rigidbody) m_rigidbody->ApplyMass();
}

Vec2 Collider2D::worldCenter() const { return transform().TransformPoint(m_offset); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) {
    physics().SyncBodies();
    for (b2Fixture* f : m_fixtures) {
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    }
    return false;
}

Rigidbody2D* Collider2D::FindBody() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        auto* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->isActiveAndEnabled() && rb->m_body) return rb;
    }
    return nullptr;
}

bool Collider2D::IsPlaced() const { return transform().LastChangeUpToRoot() <= m_placedAt; }

void Collider2D::Sync(bool resolveBody) {
    if (resolveBody || m_resolvePending || transform().parent() != m_parentSeen) {
        m_resolvePending = false;
        m_parentSeen = transform().parent();
        Rigidbody2D* rb = FindBody();
        if (m_attached && rb != m_rigidbody) Detach();
    }
    if (!m_attached) {
        Attach(FindBody());
        return;
    }
    // A collider whose transforms up to the root are as they were keeps its pose and placement.
    const bool moved = !IsPlaced();
    if (moved) m_placedAt = Transform::ChangeCount();
    if (moved && !m_rigidbody) FollowStaticPose();
    if ((moved && PlacementChanged()) || m_shapeDirty) {
        m_shapeDirty = false;
        if (!UpdateFixturesInPlace()) BuildFixtures();
    }
}

void Collider2D::Attach(Rigidbody2D* rb) {
    m_rigidbody = rb;
    if (!rb) {
        b2BodyDef def;
        def.type = b2_staticBody;
        m_staticPosition = transform().position().xy();
        m_staticRotation = transform().rotation();
        def.position = {m_staticPosition.x, m_staticPosition.y};
        def.angle = m_staticRotation * kDegToRad;
        m_staticBody = physics().box2d().CreateBody(&def);
    }
    m_attached = true;
    m_shapeDirty = false;
    m_placedAt = Transform::ChangeCount();
    PlacementChanged();
    BuildFixtures();
    // Box2D only notices a new shape when a body near it is awake: a sleeping body given a
    // collider must wake (an enemy switched on in mid-air falls), and so must what a new
    // fixed shape lands on.
    if (rb) {
        rb->AttachCollider(*this);
        rb->m_body->SetAwake(true);
    } else {
        WakeNeighbours(*m_staticBody);
    }
}

void Collider2D::Detach() {
    if (!m_attached) return;
    if (b2Body* b = body()) {
        for (b2Fixture* f : m_fixtures) b->DestroyFixture(f);
    }
    m_fixtures.clear();
    if (m_staticBody) {
        WakeNeighbours(*m_staticBody);
        m_staticBody->GetWorld()->DestroyBody(m_staticBody);
        m_staticBody = nullptr;
    }
    Rigidbody2D* rb = m_rigidbody;
    m_rigidbody = nullptr;
    m_attached = false;
    if (rb) rb->DetachCollider(*this);
}

void Collider2D::ForgetBody() {
    m_fixtures.clear();
    m_rigidbody = nullptr;
    m_attached = false;
}

// One outline reused for every rebuild (the physics runs on the main thread only), so that
// switching colliders on and off in play allocates nothing once it has grown.
ColliderGeometry& Collider2D::ScratchGeometry() {
    static ColliderGeometry geometry;
    // As new, but keeping the points' room.
    geometry.kind = ColliderGeometry::Kind::Circle;
    geometry.center = {};
    geometry.radius = 0;
    geometry.points.clear();
    return geometry;
}

void Collider2D::ReserveOutline(size_t points) {
    m_fixtures.reserve(points);
    ScratchGeometry().points.reserve(points);
    Shapes().Reserve(points);
}

void Collider2D::BuildFixtures() {
    b2Body* b = body();
    for (b2Fixture* f : m_fixtures) b->DestroyFixture(f);
    m_fixtures.clear();
    ColliderGeometry& g = ScratchGeometry();
    BuildGeometry(g);
    ColliderShapes& s = Shapes();
    s.Make(g, m_mapOrigin, m_mapX, m_mapY);
    b2FixtureDef def;
    def.friction = m_friction;
    def.restitution = m_bounciness;
    def.isSensor = m_isTrigger;
    def.density = m_isTrigger ? 0.0f : 1.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    for (int i = 0; i < s.count(); ++i) {
        def.shape = &s.at(i);
        m_fixtures.push_back(b->CreateFixture(&def));
    }
    if (m_rigidbody) m_rigidbody->ApplyMass();
}

// A changed size or radius keeps the fixtures, so contacts that go on touching raise no new
// start; the body is moved onto itself so that Box2D refreshes the shapes' bounds.
bool Collider2D::UpdateFixturesInPlace() {
    b2Body* b = body();
    ColliderGeometry& g = ScratchGeometry();
    BuildGeometry(g);
    ColliderShapes& s = Shapes();
    s.Make(g, m_mapOrigin, m_mapX, m_mapY);
    if (s.count() != static_cast<int>(m_fixtures.size()) || m_fixtures.empty() ||
        m_fixtures[0]->GetType() != s.type()) {
        return false;
    }
    for (int i = 0; i < s.count(); ++i) {
        ColliderShapes::Copy(s.at(i), *m_fixtures[static_cast<size_t>(i)]->GetShape());
    }
    b->SetTransform(b->GetPosition(), b->GetAngle());
    if (m_rigidbody) {
        m_rigidbody->ApplyMass();
        b->SetAwake(true);
    } else {
        WakeNeighbours(*b);
    }
    return true;
}

// The map from local points to the body's frame goes through the transforms between the collider
// and the body's object, then the body object's scale; it is built from local values only, so it
// does not shift as the body moves.
bool Collider2D::PlacementChanged() {
    const Transform* bodyT = m_rigidbody ? &m_rigidbody->transform() : &transform();
    Vec3 scale = bodyT->lossyScale();
    Vec2 origin, ax{scale.x, 0}, ay{0, scale.y};
    if (bodyT != &transform()) {
        auto chain = [&](Vec2 p) {
            const Transform* t = &transform();
            for (; t && t != bodyT; t = t->parent()) {
                Vec3 s = t->localScale();
                p = Rotate({p.x * s.x, p.y * s.y}, t->localRotation()) + t->localPosition().xy();
            }
            if (!t) physics().MarkAttachmentsDirty();
            return Vec2{p.x * scale.x, p.y * scale.y};
        };
        origin = chain({0, 0});
        ax = chain({1, 0}) - origin;
        ay = chain({0, 1}) - origin;
    }
    if (origin == m_mapOrigin && ax == m_mapX && ay == m_mapY) return false;
    m_mapOrigin = origin;
    m_mapX = ax;
    m_mapY = ay;
    return true;
}

void Collider2D::FollowStaticPose() {
    Vec2 p = transform().position().xy();
    float r = transform().rotation();
    if (p == m_staticPosition && r == m_staticRotation) return;
    WakeNeighbours(*m_staticBody);
    m_staticBody->SetTransform({p.x, p.y}, r * kDegToRad);
    m_staticPosition = p;
    m_staticRotation = r;
    WakeNeighbours(*m_staticBody);
}

}  // namespace eng
