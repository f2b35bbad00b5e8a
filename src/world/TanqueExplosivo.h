#pragma once
// An explosive tank: blows up when struck above 1.5 units/s or crossed by the hedgehog's spin,
// growing a blast area whose point effector pushes its neighbours away, then switches itself off.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

struct FondosSo;

class TanqueExplosivo : public eng::Behaviour {
public:
    const char* TypeName() const override { return "TanqueExplosivo"; }

    eng::CircleCollider2D* collider2d = nullptr;
    eng::BoxCollider2D* boxCollider2D = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::PointEffector2D* pointEffector2D = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    const FondosSo* spritesAnim = nullptr;

    void AnimacionEntrada(eng::Vec3 posicion, float rotacionZ, bool isKinematic);
    void DesactivarGameObject();
    void AnimacionSalida();

    void OnContactStart(const eng::Contact2D& contact) override;
    void OnTriggerStart(eng::Collider2D& other) override;

private:
    eng::Routine DesactivarIsKinematic(bool isKinematic);
    void Tanque();
};
