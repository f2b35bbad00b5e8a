#include "match/InvitacionBarra.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "match/CanvasGameManager.h"

namespace {

// The pictures on a button, about each one's own centre.
void EscalaDibujada(eng::Transform& t, float escala) {
    for (eng::Transform* hijo : t.children()) {
        if (auto* g = hijo->gameObject().GetComponent<eng::Graphic>()) g->stateScale = escala;
        EscalaDibujada(*hijo, escala);
    }
}

}  // namespace

// A button loads a character only at time scale 1, and only while it is shown and pressable.
void InvitacionBarra::OnUpdate() {
    const CanvasGameManager* gm = CanvasGameManager::gm;
    const bool invitar = gm && !gm->PersonajeEnHonda() && engine().time.timeScale == 1.0f;
    m_fase = invitar ? std::fmod(m_fase + engine().time.deltaTime, periodo) : 0;
    const float pulso = 0.5f * (1 - std::cos(2 * 3.14159265f * m_fase / periodo));
    for (eng::Button* b : botones) {
        const bool puede = invitar && b->interactable() && b->gameObject().activeInHierarchy();
        Dibujar(*b, puede ? 1 + crecimiento * pulso : 1);
    }
}

// The button draws its own face, over its pressed or dimmed look.
void InvitacionBarra::Dibujar(eng::Button& boton, float escala) {
    boton.lookScale = escala;
    EscalaDibujada(boton.gameObject().transform(), escala);
}
