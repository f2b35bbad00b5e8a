#pragma once
// An enemy: a round body with blinking eyes. It dies from any contact above 1.5 units/s, from
// the play-area edge, water, the hedgehog's spin and the pig's explosion; its death scores and
// asks the match whether the level is won.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

class Enemy : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Enemy"; }

    eng::Rigidbody2D* rb = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::SpriteRenderer* spriteRendererOjos = nullptr;
    eng::CircleCollider2D* circleCollider2D = nullptr;
    int tipoDeSprite = 0;

    void AnimacionEntrada(int tipoDeEnemigo, bool isKinematic);
    void AnimacionSalida();

    void OnContactStart(const eng::Contact2D& contact) override;
    void OnTriggerStart(eng::Collider2D& other) override;

private:
    void DesactivarComponentes();
    eng::Routine ActivarComponentes(bool isKinematic);
    void CambiarSprite(int a);
    void Enemigo();
    // Tweens the renderer's alpha; the tween ends with this enemy.
    eng::Tween Desvanecer(eng::SpriteRenderer& renderer, float alpha, float duracion);

    eng::Sequence secuencia{};
    bool cambioSprite = false;
};
