#pragma once
// What marks a demonstration on the screen: the "Demostración" banner with its stop control, and
// a finger drawn where the demonstration presses (on the pouch it pulls, on the character it
// taps, on the bar buttons it chooses). None of it takes the pointer: the demonstration's own
// presses pass through to the game as its replay was proven, and the player's own presses
// reach the stop control by its place on the screen (app/Demostracion).

#include "engine/core/Behaviour.h"
#include "engine/EngineTypes.h"

class PanelDemostracion : public eng::Behaviour {
public:
    PanelDemostracion() { WantUpdates(); }
    const char* TypeName() const override { return "PanelDemostracion"; }

    // How long a finger stays drawn where it was lifted, fading.
    static constexpr float kDedoTrasSoltar = 0.45f;
    // Held longer than this, the finger is drawn holding (a pull) rather than pointing (a tap).
    static constexpr float kSujetar = 0.1f;

    eng::RectTransform* botonParar = nullptr;
    eng::RectTransform* dedo = nullptr;
    eng::Image* dedoImagen = nullptr;
    const eng::Sprite* dedoSenala = nullptr;
    const eng::Sprite* dedoAgarra = nullptr;
    eng::GameObject* botonPausa = nullptr;  // not for a demonstration: hidden while it plays

    // Puts the banner up (the object is this component's) and hides the pause button.
    void Mostrar();
    void OnUpdate() override;

private:
    float m_sujeto = 0;     // seconds the pointer has been held
    float m_soltado = -1;   // seconds since it was lifted; below 0 when not drawn
};
