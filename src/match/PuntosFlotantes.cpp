/*
 * Shows points as a row of digit sprites taken from a fixed ring of labels. Mostrar takes the next
 * label, ends its old tweens, lays out the text and starts scale, rise and fade tweens on it; the
 * end of the fade hides the label again.
 */
#include "match/PuntosFlotantes.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"

void PuntosFlotantes::OnStart() {
    for (Cartel& c : carteles) c.objeto->SetActive(false);
}

void PuntosFlotantes::Mostrar(eng::Vec2 donde, int puntos, float escala) {
    // An empty ring must leave here, or the modulo below would divide by zero.
    if (carteles.empty() || puntos <= 0) return;
    Cartel& c = carteles[m_siguiente];
    m_siguiente = (m_siguiente + 1) % carteles.size();
    eng::TweenEngine& tweens = engine().tweens;
    // The tweens below all carry this target. Without the kill, an old fade would hide a label
    // that is being shown again.
    tweens.KillTarget(c.objeto);

    char texto[16];
    const int n = std::snprintf(texto, sizeof texto, "+%d", puntos);
    const int largo = n < kCifras ? n : kCifras;
    for (int i = 0; i < kCifras; ++i) {
        eng::SpriteRenderer& r = *c.cifras[static_cast<size_t>(i)];
        r.SetEnabled(i < largo);
        if (i >= largo) continue;
        const char ch = texto[i];
        r.SetSprite(ch == '+' ? mas : figuras[static_cast<size_t>(ch - '0')]);
        r.SetAlpha(1);
        // Centres the row on the label: the three characters of "+50" stand at -0.46, 0 and 0.46
        // with the default paso.
        r.transform().SetLocalPosition({(static_cast<float>(i) - static_cast<float>(largo - 1) / 2) * paso, 0, 0});
    }
    eng::Transform& t = c.objeto->transform();
    t.SetPosition({donde.x, donde.y + 0.4f, 0});
    t.SetLocalScale({escala * 0.5f, escala * 0.5f, 1});
    c.objeto->SetActive(true);

    // Pops up to full size, rises a unit and a half, and fades over its second half-second.
    eng::LocalScale(tweens, t, {escala, escala, 1}, 0.18f).SetTarget(c.objeto);
    eng::MoveY(tweens, t, donde.y + 1.9f, 1.1f).SetTarget(c.objeto);
    Cartel* cartel = &c;
    const int visibles = largo;
    tweens.To([] { return 1.0f; },
              [cartel, visibles](float a) {
                  for (int i = 0; i < visibles; ++i) cartel->cifras[static_cast<size_t>(i)]->SetAlpha(a);
              },
              0.0f, 0.5f)
        .SetDelay(0.6f)
        .SetTarget(c.objeto)
        .OnComplete([cartel] { cartel->objeto->SetActive(false); });
}
