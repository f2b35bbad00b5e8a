/*
 * Puts up the demonstration's banner and, each frame, turns the pointer's state into a drawn
 * finger: one timer for the press and one since the lift decide its picture, its fade and whether
 * it shows.
 */
#include "match/PanelDemostracion.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PanelDemostracion::Mostrar() {
    gameObject().SetActive(true);
    if (botonPausa) botonPausa->SetActive(false);
    if (dedo) dedo->gameObject().SetActive(false);
}

void PanelDemostracion::OnUpdate() {
    if (!dedo || !dedoImagen) return;
    const eng::Input& input = engine().input;
    const float dt = engine().time.unscaledDeltaTime;
    if (input.pointerHeld()) {
        // The count stays as it was after the lift, so the fading finger keeps the picture it
        // ended with.
        m_sujeto = input.pointerDown() ? 0 : m_sujeto + dt;
        m_soltado = 0;
    } else if (m_soltado >= 0) {
        m_soltado += dt;
        if (m_soltado > kDedoTrasSoltar) m_soltado = -1;
    }
    const bool visible = m_soltado >= 0;
    dedo->gameObject().SetActive(visible);
    if (!visible) return;
    // A tap shows the finger pointing where it pressed; a pull shows it holding the pouch.
    dedoImagen->sprite = m_sujeto > kSujetar ? dedoAgarra : dedoSenala;
    const float fade = input.pointerHeld() ? 1.0f : 1.0f - m_soltado / kDedoTrasSoltar;
    dedoImagen->color.a = fade;
    const eng::Canvas* canvas = dedo->canvas();
    const float scale = canvas ? canvas->ScaleFactor(engine().renderer->screenSize()) : 1.0f;
    const eng::Vec2 at = input.pointerPosition();
    // Screen pixels become canvas units with y flipped: at scale 2, (200, 100) gives (100, -50).
    dedo->anchoredPosition = {at.x / scale, -at.y / scale};
}
