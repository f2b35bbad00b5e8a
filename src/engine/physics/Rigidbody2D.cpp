#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// A body frozen along both axes is made this much heavier for the solver, so that what hits it
// bounces off as from a wall instead of pushing it and being held back afterwards.
constexpr float kHeldMassFactor = 1000.0f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (m_body) DestroyBody();
}

PhysicsWorld& Rigidbody2D::physics() const { return *engine().physics; }

SleepClock* Rigidbody2D::SleepClockOf(b2Body& body) {
    auto* rb = reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer);
    return rb ? &rb->m_sleepClock : nullptr;
}

void Rigidbody2D::OnEnable() {
    physics().Register(*this);
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    if (m_body) {
        m_velocity = FromB2(m_body->GetLinearVelocity());
        m_angularVelocity = m_body->GetAngularVelocity() * kRadToDeg;
        m_awake = m_body->IsAwake();
    }
    DestroyBody();
    physics().Unregister(*this);
}

void Rigidbody2D::CreateBody() {
    RestartSleepClock();
    b2BodyDef def;
    def.type = m_type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    Vec3 p = transform().position();
    def.position = {p.x, p.y};
    def.angle = transform().rotation() * kDegToRad;
    def.linearVelocity = ToB2(m_velocity);
    def.angularVelocity = m_angularVelocity * kDegToRad;
    def.awake = m_awake;
    def.gravityScale = m_gravityScale;
    def.linearDamping = m_linearDrag;
    def.angularDamping = m_angularDrag;
    def.fixedRotation = freezeRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = physics().box2d().CreateBody(&def);
    m_syncedPosition = {p.x, p.y};
    m_syncedRotation = transform().rotation();
    m_syncedAt = Transform::ChangeCount();
    m_heldPosition = m_syncedPosition;
    RememberBodyPose();
    ApplyMass();
    // Colliders below it that another body or the world carried now belong to this one.
    physics().ResolveBodiesBelow(gameObject());
}

// The colliders lose their fixtures with the body; the world finds them a new home (a parent's
// body or a static one) at its next sync. No other collider changes hands.
void Rigidbody2D::DestroyBody() {
    if (!m_body) return;
    for (Collider2D* c : m_colliders) c->ForgetBody();
    m_colliders.clear();
    m_body->GetWorld()->DestroyBody(m_body);
    m_body = nullptr;
    physics().MarkCollidersPending();
}

void Rigidbody2D::AttachCollider(Collider2D& collider) {
    if (std::find(m_colliders.begin(), m_colliders.end(), &collider) == m_colliders.end()) {
        m_colliders.push_back(&collider);
    }
}

void Rigidbody2D::DetachCollider(Collider2D& collider) {
    m_colliders.erase(std::remove(m_colliders.begin(), m_colliders.end(), &collider),
                      m_colliders.end());
    ApplyMass();
}

// Box2D derives mass from densities; the game sets masses, so the derived mass data is scaled to
// the set mass, keeping the centre of mass and the shape of the inertia.
void Rigidbody2D::ApplyMass() {
    if (!m_body || m_type != BodyType::Dynamic) return;
    m_body->ResetMassData();
    b2MassData md;
    m_body->GetMassData(&md);
    float cc = b2Dot(md.center, md.center);
    float centralI = md.I - md.mass * cc;
    centralI = md.mass > 0 ? centralI * (m_mass / md.mass) : 0;
    if (centralI <= 0) centralI = m_mass * 0.1f;  // a body with no area can still turn
    bool held = Has(m_constraints, RigidbodyConstraints::FreezePosition);
    md.mass = held ? m_mass * kHeldMassFactor : m_mass;
    md.I = centralI + md.mass * cc;
    m_body->SetMassData(&md);
}

void Rigidbody2D::ApplyConstraints() {
    if (!m_body) return;
    if (m_body->IsFixedRotation() != freezeRotation()) m_body->SetFixedRotation(freezeRotation());
    m_heldPosition = FromB2(m_body->GetPosition());
    ApplyMass();
    HoldFrozenAxes();
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (m_type == type) return;
    RestartSleepClock();
    m_type = type;
    physics().NoteBodyRole(*this);
    if (!m_body) return;
    physics().NoteBodyTypeChange(*m_body);
    m_body->SetType(type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    ApplyConstraints();
}

// A body given gravity, or freed from its constraints, wakes so that it falls at once.
void Rigidbody2D::SetGravityScale(float scale) {
    if (m_gravityScale == scale) return;
    RestartSleepClock();
    m_gravityScale = scale;
    if (!m_body) return;
    m_body->SetGravityScale(scale);
    if (scale != 0 && m_type == BodyType::Dynamic) m_body->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
    m_mass = mass > 0 ? mass : 0.0001f;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    m_linearDrag = drag;
    if (m_body) m_body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = drag;
    if (m_body) m_body->SetAngularDamping(drag);
}

Vec2 Rigidbody2D::velocity() const {
    return m_body ? FromB2(m_body->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    RestartSleepClock();
    m_velocity = velocity;
    if (m_body) m_body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * kRadToDeg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    RestartSleepClock();
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    RestartSleepClock();
    if (m_body) {
        m_body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    } else if (m_type == BodyType::Dynamic) {
        m_velocity += impulse / m_mass;
        m_awake = true;
    }
}

void Rigidbody2D::Sleep() {
    m_awake = false;
    m_velocity = {};
    m_angularVelocity = 0;
    if (m_body) m_body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    RestartSleepClock();
    m_awake = true;
    if (m_body) m_body->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return m_body ? m_body->IsAwake() : m_awake; }

Vec2 Rigidbody2D::position() const {
    return m_body ? FromB2(m_body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
    return m_body ? m_body->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    RestartSleepClock();
    Vec3 p = transform().position();
    transform().SetPosition({position.x, position.y, p.z});
    if (!m_body) return;
    m_body->SetTransform(ToB2(position), m_body->GetAngle());
    m_body->SetAwake(true);
    m_syncedPosition = transform().position().xy();
    m_heldPosition = position;
    RememberBodyPose();
}

void Rigidbody2D::MoveRotation(float degrees) {
    RestartSleepClock();
    transform().SetRotation(degrees);
    if (!m_body) return;
    m_body->SetTransform(m_body->GetPosition(), degrees * kDegToRad);
    m_body->SetAwake(true);
    m_syncedRotation = transform().rotation();
    RememberBodyPose();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints constraints) {
    RestartSleepClock();
    if (m_constraints == constraints) return;
    bool freed = (m_constraints & ~constraints) != RigidbodyConstraints::None;
    m_constraints = constraints;
    physics().NoteBodyRole(*this);
    ApplyConstraints();
    if (freed && m_body && m_type == BodyType::Dynamic) m_body->SetAwake(true);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? m_constraints | RigidbodyConstraints::FreezeRotation
                          : m_constraints & ~RigidbodyConstraints::FreezeRotation);
}

// Most bodies' objects were not touched since the last sync; their pose is not worked out again.
void Rigidbody2D::PullTransform() {
    if (transform().LastChangeUpToRoot() <= m_syncedAt) return;
    m_syncedAt = Transform::ChangeCount();
    Vec2 p = transform().position().xy();
    float r = transform().rotation();
    if (p == m_syncedPosition && r == m_syncedRotation) return;
    m_body->SetTransform(ToB2(p), r * kDegToRad);
    m_syncedPosition = p;
    m_syncedRotation = r;
    m_heldPosition = p;
    RememberBodyPose();
}

void Rigidbody2D::RememberBodyPose() {
    m_bodyPosition = FromB2(m_body->GetPosition());
    m_bodyAngle = m_body->GetAngle();
}

// Frozen axes keep no velocity into the step, so the contacts see a body standing still.
void Rigidbody2D::HoldFrozenAxes() {
    if (!m_body || m_type != BodyType::Dynamic) return;
    // Box2D's fixed rotation only stops torques; a frozen body must not turn at all.
    if (freezeRotation() && m_body->GetAngularVelocity() != 0) m_body->SetAngularVelocity(0);
    bool fx = Has(m_constraints, RigidbodyConstraints::FreezePositionX);
    bool fy = Has(m_constraints, RigidbodyConstraints::FreezePositionY);
    if (!fx && !fy) return;
    b2Vec2 v = m_body->GetLinearVelocity();
    if ((fx && v.x != 0) || (fy && v.y != 0)) {
        m_body->SetLinearVelocity({fx ? 0 : v.x, fy ? 0 : v.y});
    }
}

// Whatever the solver did to a frozen axis is undone: the body goes back where it was held.
void Rigidbody2D::AfterStep() {
    if (m_type != BodyType::Dynamic) return;
    bool fx = Has(m_constraints, RigidbodyConstraints::FreezePositionX);
    bool fy = Has(m_constraints, RigidbodyConstraints::FreezePositionY);
    if (!fx && !fy) return;
    b2Vec2 p = m_body->GetPosition();
    b2Vec2 held{fx ? m_heldPosition.x : p.x, fy ? m_heldPosition.y : p.y};
    if (held.x != p.x || held.y != p.y) m_body->SetTransform(held, m_body->GetAngle());
    m_heldPosition = FromB2(held);
    HoldFrozenAxes();
}

// A body that did not move leaves its object alone, since writing it back through a parent
// would only add rounding (a body that fell asleep in this step still moved in it).
void Rigidbody2D::PushTransform() {
    b2Vec2 p = m_body->GetPosition();
    if (FromB2(p) == m_bodyPosition && m_body->GetAngle() == m_bodyAngle) return;
    RememberBodyPose();
    // The colliders are placed in the body's frame: moving the body alone leaves them placed.
    for (Collider2D* c : m_colliders) c->m_placedBeforePush = c->IsPlaced();
    Transform& t = transform();
    t.SetPosition({p.x, p.y, t.position().z});
    t.SetRotation(m_body->GetAngle() * kRadToDeg);
    m_syncedPosition = t.position().xy();
    m_syncedRotation = t.rotation();
    m_syncedAt = Transform::ChangeCount();
    for (Collider2D* c : m_colliders) {
        if (c->m_placedBeforePush) c->m_placedAt = m_syncedAt;
    }
    // Objects below it moved too, and a body or a fixed collider among them would have to follow.
    if (t.childCount() > 0) physics().m_pushMovedChildren = true;
}

}  // namespace eng
