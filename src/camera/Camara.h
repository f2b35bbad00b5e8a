#pragma once
// The game camera: opens each level with a glide to its framing, follows the flying character
// sideways, lets the player pan and zoom within limits, and keeps the bottom edge of the view
// on one line through every zoom.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

struct ContenedorDatos;
struct NivelesSo;
namespace eng {
class Input;
}

class Camara : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Camara"; }

    static Camara* camara;

    eng::Transform* pelota = nullptr;
    float currentVelocity = 0;
    float alturaCamara = 0;
    float pX = 0;
    bool activador = false;
    bool activador2 = false;
    bool activador3 = false;
    eng::Vec3 touchStart{};
    eng::Vec3 direction{};
    eng::Camera* mainCamera = nullptr;
    const ContenedorDatos* niveles = nullptr;

    Camara() { WantUpdates(); }
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Resetear();
    void AumentoLanzar();
    void VolverCamaraInicio();

    // The camera's x held between the slingshot's x plus the orthographic size and 5.
    float XLimitada(float x) const;

private:
    const NivelesSo& Nivel() const;
    void Pellizco(const eng::Input& input);
    // The pan: the finger's offset from where it went down, as world units per 1/60 s.
    void Arrastre(eng::Vec2 pantalla, float dt);
    void Zooom(float increment);
    void SmoothCamera();
    eng::Routine CamaraEmpezar();
};
