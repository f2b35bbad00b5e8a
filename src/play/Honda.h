#pragma once
// The slingshot's pouch: the player drags it within the pull radius of the anchor, sees the
// trajectory dots, and releases to launch the character it carries or to cancel.

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

class Honda : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Honda"; }

    static Honda* honda;

    float radio = 3;
    float force = 0;
    float rotacion = 0;
    float size = 0;
    eng::Vec2 direction{};
    eng::Vec2 mousePos{};
    eng::Vec2 cueroInicial{1.6f, 0.3f};
    eng::Vec2 anchorPos{};
    eng::Transform* posicionAnchor = nullptr;
    eng::Transform* posicionRespawn = nullptr;
    eng::Transform* rotacionHonda = nullptr;
    eng::Transform* rotacionIzquierda = nullptr;
    eng::Transform* rotacionDerecha = nullptr;
    bool isPickable = false;
    eng::ObjectTemplate prefapDots;
    std::vector<eng::GameObject*> dots;
    float potenciaHondaMaxima = 23;
    float laserDistancia = 0.1f;
    int cantidadDots = 10;

    void ActualizarPosicionAnchor();
    void AnimacionHonda();
    void Regreso(bool activarIsPickable);

    // A pull toward the ground (the finger 58 to 110 degrees clockwise from straight right of
    // the anchor, both ends included) is capped short and launches weakly.
    static bool TiroHaciaAbajo(float rotacion) { return rotacion >= -290 && rotacion <= -238; }

    // The point of the flight `elapsedTime1` seconds after a launch from the pouch now.
    eng::Vec2 calculatePosition(float elapsedTime1) const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnPointerDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnTriggerStart(eng::Collider2D& other) override;

private:
    void ResetearPosiciones(bool activarIsPickable);
    void MoverCuero();
    eng::Vec2 AntesDelSuelo(eng::Vec2 destino) const;
    float RadioCargado() const;
    void MostrarDots();
    void OcultarDots();
};
