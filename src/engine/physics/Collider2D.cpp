#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Box2D shapes made from one outline; kept between calls so that a collider resized every frame
// allocates nothing.
struct ShapeScratch {
    b2Shape::Type type = b2Shape::e_circle;
    b2CircleShape circle;
    std::vector<b2PolygonShape> polygons;
    std::vector<b2EdgeShape> edges;
    std::vector<b2Vec2> points;

    int count() const {
        switch (type) {
            case b2Shape::e_circle: return 1;
            case b2Shape::e_polygon: return static_cast<int>(polygons.size());
            default: return static_cast<int>(edges.size());
        }
    }
    const b2Shape& at(int i) const {
        auto k = static_cast<size_t>(i);
        switch (type) {
            case b2Shape::e_circle: return circle;
            case b2Shape::e_polygon: return polygons[k];
            default: return edges[k];
        }
    }
};

ShapeScratch& Scratch() {
    static ShapeScratch scratch;
    return scratch;
}

// Box2D welds points closer than half a linear slop and turns what is left of a degenerate
// outline into a unit box; such pieces are left out instead.
bool UsablePolygon(const b2Vec2* p, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % n];
        if (b2DistanceSquared(a, b) < 0.0001f) return false;
        area += a.x * b.y - a.y * b.x;
    }
    return std::fabs(area) > 1e-5f;
}

bool Convex(const std::vector<b2Vec2>& p) {
    size_t n = p.size();
    float sign = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 a{p[i].x, p[i].y}, b{p[(i + 1) % n].x, p[(i + 1) % n].y};
        Vec2 c{p[(i + 2) % n].x, p[(i + 2) % n].y};
        float z = Cross(b - a, c - b);
        if (z == 0) continue;
        if (sign == 0) sign = z;
        if ((z > 0) != (sign > 0)) return false;
    }
    return true;
}

void AddPolygon(ShapeScratch& s, const b2Vec2* p, int n) {
    if (!UsablePolygon(p, n)) return;
    s.polygons.emplace_back();
    s.polygons.back().Set(p, n);
}

void MakeShapes(const ColliderGeometry& g, Vec2 origin, Vec2 ax, Vec2 ay, ShapeScratch& s) {
    auto map = [&](Vec2 p) {
        Vec2 q = origin + ax * p.x + ay * p.y;
        return b2Vec2{q.x, q.y};
    };
    s.polygons.clear();
    s.edges.clear();
    s.points.clear();
    if (g.kind == ColliderGeometry::Kind::Circle) {
        s.type = b2Shape::e_circle;
        s.circle.m_p = map(g.center);
        s.circle.m_radius = std::max(0.0f, g.radius * std::max(ax.Magnitude(), ay.Magnitude()));
        return;
    }
    for (Vec2 p : g.points) s.points.push_back(map(p));
    int n = static_cast<int>(s.points.size());
    if (g.kind == ColliderGeometry::Kind::Polyline) {
        s.type = b2Shape::e_edge;
        for (int i = 0; i + 1 < n; ++i) {
            const b2Vec2& a = s.points[static_cast<size_t>(i)];
            const b2Vec2& b = s.points[static_cast<size_t>(i) + 1];
            if (b2DistanceSquared(a, b) < 1e-8f) continue;
            s.edges.emplace_back();
            s.edges.back().SetTwoSided(a, b);
        }
        return;
    }
    s.type = b2Shape::e_polygon;
    if (n < 3) return;
    if (n <= b2_maxPolygonVertices && Convex(s.points)) {
        AddPolygon(s, s.points.data(), n);
        return;
    }
    // Larger or concave outlines become a fan of triangles, exact for outlines that every
    // point of can see the first point.
    for (int i = 1; i + 1 < n; ++i) {
        b2Vec2 tri[3] = {s.points[0], s.points[static_cast<size_t>(i)],
                         s.points[static_cast<size_t>(i) + 1]};
        AddPolygon(s, tri, 3);
    }
}

void CopyShape(const b2Shape& from, b2Shape& to) {
    switch (from.GetType()) {
        case b2Shape::e_circle: {
            auto& src = static_cast<const b2CircleShape&>(from);
            auto& dst = static_cast<b2CircleShape&>(to);
            dst.m_p = src.m_p;
            dst.m_radius = src.m_radius;
            break;
        }
        case b2Shape::e_polygon: {
            auto& src = static_cast<const b2PolygonShape&>(from);
            auto& dst = static_cast<b2PolygonShape&>(to);
            dst.m_centroid = src.m_centroid;
            dst.m_count = src.m_count;
            std::copy_n(src.m_vertices, src.m_count, dst.m_vertices);
            std::copy_n(src.m_normals, src.m_count, dst.m_normals);
            break;
        }
        default: {
            auto& src = static_cast<const b2EdgeShape&>(from);
            static_cast<b2EdgeShape&>(to).SetTwoSided(src.m_vertex1, src.m_vertex2);
            break;
        }
    }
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

void Collider2D::Sync(bool resolveBody) {
    if (resolveBody || transform().parent() != m_parentSeen) {
        m_parentSeen = transform().parent();
        Rigidbody2D* rb = FindBody();
        if (m_attached && rb != m_rigidbody) Detach();
    }
    if (!m_attached) {
        Attach(FindBody());
        return;
    }
    if (!m_rigidbody) FollowStaticPose();
    if (PlacementChanged() || m_shapeDirty) {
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

void Collider2D::BuildFixtures() {
    b2Body* b = body();
    for (b2Fixture* f : m_fixtures) b->DestroyFixture(f);
    m_fixtures.clear();
    ColliderGeometry g;
    BuildGeometry(g);
    ShapeScratch& s = Scratch();
    MakeShapes(g, m_mapOrigin, m_mapX, m_mapY, s);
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
    ColliderGeometry g;
    BuildGeometry(g);
    ShapeScratch& s = Scratch();
    MakeShapes(g, m_mapOrigin, m_mapX, m_mapY, s);
    if (s.count() != static_cast<int>(m_fixtures.size()) || m_fixtures.empty() ||
        m_fixtures[0]->GetType() != s.type) {
        return false;
    }
    for (int i = 0; i < s.count(); ++i) CopyShape(s.at(i), *m_fixtures[static_cast<size_t>(i)]->GetShape());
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
