/*
 * Builds a strip with one line of text, then polls the engine's storage state on every update to
 * decide whether the strip shows and which sentence it carries. The behaviour sits on the root
 * object and switches only the child strip.
 */
#include "progress/AvisoGuardado.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Over the game's canvases, under the rewarded video's cover (which is over in seconds).
constexpr int kOrdenAviso = 90;

#ifdef __EMSCRIPTEN__
constexpr const char* kOtraCopia = "El juego está abierto en otra pestaña: esta no guarda nada.";
#else
constexpr const char* kOtraCopia = "El juego está abierto en otra ventana: esta no guarda nada.";
#endif
constexpr const char* kNoSeGuarda =
    "No se puede guardar: lo que ganes se perderá al cerrar el juego.";
}  // namespace

AvisoGuardado& AvisoGuardado::Crear(eng::World& world) {
    eng::GameObject& raiz = world.CreateObject("AvisoGuardado");
    raiz.AddComponent<eng::Canvas>().sortingOrder = kOrdenAviso;
    auto& aviso = raiz.AddComponent<AvisoGuardado>();

    eng::GameObject& franja = world.CreateObject("FranjaAviso", &raiz.transform());
    franja.AddComponent<eng::RectTransform>().Place({0.5f, 1}, {0, -6}, {800, 40}, {0.5f, 1});
    auto& fondo = franja.AddComponent<eng::Image>();
    fondo.color = {0.55f, 0.08f, 0.06f, 0.9f};
    fondo.raycastTarget = false;

    eng::GameObject& linea = world.CreateObject("TextoAviso", &franja.transform());
    auto& rect = linea.AddComponent<eng::RectTransform>();
    // With the anchors on the strip's corners, sizeDelta is relative to the strip: 800 - 16 = 784
    // units wide, at its full height.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {-16, 0};
    auto& texto = linea.AddComponent<eng::Text>();
    texto.fontSize = 20;

    // OnUpdate uses both pointers without a null check, and OnStart calls it, so they must be set
    // before the behaviour starts.
    aviso.franja = &franja;
    aviso.texto = &texto;
    franja.SetActive(false);
    return aviso;
}

void AvisoGuardado::OnUpdate() {
    const eng::Storage::State state = engine().storage.state();
    const bool mostrar = state != eng::Storage::State::Fine;
    if (franja->activeSelf() != mostrar) franja->SetActive(mostrar);
    // Chosen again on each update, so the sentence can change while the strip stays up.
    if (mostrar) texto->text = state == eng::Storage::State::OtherCopy ? kOtraCopia : kNoSeGuarda;
}
