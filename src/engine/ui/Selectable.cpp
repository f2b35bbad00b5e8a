#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    if (!on) m_pressed = false;
    ApplyLook();
}

Graphic* Selectable::Target() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    return targetGraphic;
}

void Selectable::ApplyLook() {
    Graphic* g = Target();
    if (!g) return;
    bool down = m_pressed && m_over;
    g->stateTint = !m_interactable ? disabledColor : (down ? pressedColor : normalColor);
    g->stateScale = down ? pressedScale : 1;
}

void Selectable::PointerDown(Vec2) {
    m_pressed = m_interactable;
    m_over = true;
    ApplyLook();
}

void Selectable::PointerHeld(Vec2, bool over) {
    m_over = over;
    ApplyLook();
}

void Selectable::PointerUp(Vec2, bool) {
    m_pressed = false;
    m_over = false;
    ApplyLook();
}

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    engine().ui->Forget(*this);
    m_pressed = false;
    ApplyLook();
}

}  // namespace eng
