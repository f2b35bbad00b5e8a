/*
 * On every update, finds the open panel's frame, works out how large the counters could be beside
 * it and above it, and places them by the larger scale. With no frame or no canvas they go back to
 * a full-size column at the corner margin. Nothing is remembered between updates, so a panel that
 * opens or a screen that changes shape is picked up by the next one.
 */
#include "menu/MarcadorMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Takes the first active panel in list order that has a "Ventana" child; active panels without one
// are passed over.
const eng::RectTransform* MarcadorMenu::VentanaAbierta() const {
    for (eng::GameObject* panel : paneles) {
        if (!panel->activeInHierarchy()) continue;
        for (eng::Transform* hijo : panel->transform().children()) {
            if (hijo->gameObject().name == "Ventana")
                return hijo->gameObject().GetComponent<eng::RectTransform>();
        }
    }
    return nullptr;
}

void MarcadorMenu::OnUpdate() {
    const eng::RectTransform* ventana = VentanaAbierta();
    const eng::Canvas* lienzo = contadores.empty() ? nullptr : contadores[0]->canvas();
    if (!ventana || !lienzo) {
        Colocar(false, 1, margen);
        return;
    }
    const eng::Vec2 pantalla = lienzo->Size(engine().renderer->screenSize());
    // Room on one side of a centred frame, less a gap at each end. Screen 1600x720 and frame
    // 1200x640 leave 188x28: two counters beside it fit at 188/190, about 0.99, above it at 28/62,
    // about 0.45, so they stack.
    const eng::Vec2 libre = (pantalla - ventana->sizeDelta) * 0.5f - eng::Vec2{2, 2} * holgura;
    const float n = static_cast<float>(contadores.size());
    const float alLado = std::min({1.0f, libre.x / tamano.x,
                                   (pantalla.y - 2 * holgura) / (n * tamano.y + (n - 1) * separacion)});
    const float encima = std::min({1.0f, libre.y / tamano.y,
                                   (pantalla.x - 2 * holgura) / (n * tamano.x + (n - 1) * separacion)});
    const bool enFila = encima > alLado;
    // A frame larger than the screen makes the room negative; clamping to 0 hides the counters
    // instead of mirroring them.
    Colocar(enFila, std::max(0.0f, enFila ? encima : alLado), {holgura, holgura});
}

void MarcadorMenu::Colocar(bool enFila, float escala, eng::Vec2 borde) {
    for (size_t i = 0; i < contadores.size(); ++i) {
        eng::RectTransform& r = *contadores[i];
        const float k = static_cast<float>(i);
        r.anchorMin = r.anchorMax = r.pivot = {1, 1};
        r.sizeDelta = tamano;
        // Offsets shrink with the scale: at 0.5, the second counter in a row sits 99 units further
        // left, not 198.
        r.anchoredPosition = enFila ? eng::Vec2{-borde.x - k * (tamano.x + separacion) * escala, -borde.y}
                                    : eng::Vec2{-borde.x, -borde.y - k * (tamano.y + separacion) * escala};
        r.transform().SetLocalScale({escala, escala, 1});
    }
}
