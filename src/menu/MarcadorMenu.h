#pragma once
// Keeps the menu's coin and star counters in the screen's top-right corner and clear of the
// panel that is open. The panels nearly fill the screen, and what room they leave depends on its
// shape: a strip each side on a wide phone, a band above on a squarer screen. The counters go
// into whichever holds them bigger, stacked beside the panel or in a row above it, shrunk only
// as far as that room needs.

#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class MarcadorMenu : public eng::Behaviour {
public:
    const char* TypeName() const override { return "MarcadorMenu"; }

    std::vector<eng::RectTransform*> contadores;  // top to bottom, anchored at the top-right
    std::vector<eng::GameObject*> paneles;        // each one's child "Ventana" is its frame
    eng::Vec2 tamano{190, 62};                    // one counter at full size
    eng::Vec2 margen{20, 13};                     // from the screen's corner with no panel open
    float separacion = 8;
    float holgura = 6;                            // from the screen's edge and the panel's

    MarcadorMenu() { WantUpdates(); }
    void OnStart() override { OnUpdate(); }
    void OnUpdate() override;

private:
    const eng::RectTransform* VentanaAbierta() const;
    void Colocar(bool enFila, float escala, eng::Vec2 borde);
};
