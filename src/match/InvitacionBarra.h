#pragma once
// While the pouch holds no character, the character bar's buttons that can load one pulse, as
// the menu's main button does: a new player sees where a shot starts. The pulse only draws the
// buttons bigger; where they sit, what a finger hits and how a press shrinks them stay as they
// are.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/EngineTypes.h"

class InvitacionBarra : public eng::Behaviour {
public:
    const char* TypeName() const override { return "InvitacionBarra"; }

    std::vector<eng::Button*> botones;  // the bar's buttons
    float crecimiento = 0.12f;          // how much bigger at the top of a pulse
    float periodo = 1.2f;               // seconds of one pulse

    InvitacionBarra() { WantUpdates(); }
    void OnUpdate() override;

private:
    void Dibujar(eng::Button& boton, float escala);

    float m_fase = 0;
};
