/*
 * Keeps a control's press state and shows it through the target graphic's tint and scale. Pointer
 * calls, SetInteractable and OnDisable change the state through SetPress, which tells listeners
 * only when held() flips, then call ApplyLook, which works the look out afresh from the current
 * state.
 */
#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    if (!on) SetPress(false, m_over);
    ApplyLook();
}

void Selectable::SetPress(bool pressed, bool over) {
    m_pressed = pressed;
    m_over = over;
    if (held() == m_toldHeld) return;
    // Stored before the listeners run, so that a nested call compares with the new state and
    // doesn't announce it twice.
    m_toldHeld = held();
    // A listener may switch the control off, which comes back here: run the ones there were.
    for (size_t i = 0, n = onHeld.size(); i < n && i < onHeld.size(); ++i) {
        if (onHeld[i]) onHeld[i](m_toldHeld);
    }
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
    g->stateScale = (down ? pressedScale : 1) * lookScale;
}

void Selectable::PointerDown(Vec2) {
    // A press on a disabled control stores false, which PointerHeld passes along, so enabling it
    // mid-touch starts no press.
    SetPress(m_interactable, true);
    ApplyLook();
}

void Selectable::PointerHeld(Vec2, bool over) {
    SetPress(m_pressed, over);
    ApplyLook();
}

void Selectable::PointerUp(Vec2, bool) {
    SetPress(false, false);
    ApplyLook();
}

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    engine().ui->Forget(*this);
    SetPress(false, false);
    ApplyLook();
}

}  // namespace eng
