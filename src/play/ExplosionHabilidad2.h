#pragma once
// The blue bird's bomb: flung backward and down when taken from its pool, it explodes on its
// first solid contact with a growing blast that pushes everything away, then returns to the pool.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"

struct FondosSo;

class ExplosionHabilidad2 : public eng::Behaviour {
public:
    const char* TypeName() const override { return "ExplosionHabilidad2"; }

    const FondosSo* explosion = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::CircleCollider2D* col = nullptr;
    eng::PointEffector2D* pointEffector2D = nullptr;
    eng::TrailRenderer* trailRenderer = nullptr;
    float sizeExplosion = 1.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnContactStart(const eng::Contact2D& contact) override;
    void OnTriggerStart(eng::Collider2D& other) override;

private:
    void LeerTamano();
    bool m_exploded = false;
    bool m_tamanoLeido = false;
};
