#pragma once
// One character of the level's queue: the projectile that the slingshot launches. It owns the
// flight after release (the timed sequence that arms the ability, hands the camera back and
// retires the character), its reactions to contacts, the play-area edge and water, and the tap
// that fires its ability.

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"

class Ball : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Ball"; }

    eng::TrailRenderer* trailRenderer = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    bool activableHabilidad = false;
    eng::Rigidbody2D* rb = nullptr;
    eng::CircleCollider2D* col = nullptr;
    eng::CircleCollider2D* colHabilidad = nullptr;
    eng::PointEffector2D* pointEffector = nullptr;
    eng::ParticleSystem* particulasRastreo = nullptr;
    int tipoDePersonaje = 0;
    int personaje = 0;
    bool habilidadUsada = false;
    int cantidadBananas = 0;
    std::vector<float> direccionesBananas;
    int cantidadVueltas = 0;
    eng::Vec2 sizePersonaje{};
    float sizeExplosion = 0;

    void LanzarPersonaje(eng::Vec2 force);
    void DesactivarPelota();
    void Resetear();

    void OnCreate() override;
    void OnContactStart(const eng::Contact2D& contact) override;
    void OnTriggerStart(eng::Collider2D& other) override;
    void OnPointerDown(const eng::PointerEvent& e) override;

private:
    eng::Routine DespuesDeLanzar();
    void CamaraSigue();
    void CamaraLenta();
    void HabilidadAveja();
    void HabilidadPajaroAzul();
    void HabilidadMono();
    void HabilidadErizo();
    void HabilidadCerdo();
    void Estallido(int sonido);
    void Desarmar();
    void MostrarRastreo();
    void Desvanecer(float delay, float duration, eng::TweenAction alTerminar);
};
