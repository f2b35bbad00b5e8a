/*
 * Builds the cover of a local rewarded video and keeps it in step with that video. Build makes a
 * canvas object that carries the component, hangs the panel and its pieces beneath it, and stores
 * the pointers that OnUpdate relies on, so the component has to be made through Build. OnUpdate
 * then polls the video and sets what is visible from its answers alone.
 */
#include "app/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ads/LocalRewardedVideo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ZoomAlPulsar.h"

namespace app {

namespace {
constexpr int kOrdenSobreTodo = 100;

eng::GameObject& Pieza(eng::World& world, const char* name, eng::Transform& parent, eng::Vec2 pos,
                       eng::Vec2 size) {
    eng::GameObject& o = world.CreateObject(name, &parent);
    o.AddComponent<eng::RectTransform>().Place({0.5f, 0.5f}, pos, size);
    return o;
}
}  // namespace

RewardedVideoOverlay& RewardedVideoOverlay::Build(eng::World& world) {
    eng::AssetLibrary& assets = world.engine().renderer->assets;
    eng::GameObject& root = world.CreateObject("VideoRecompensa");
    root.AddComponent<eng::Canvas>().sortingOrder = kOrdenSobreTodo;
    auto& overlay = root.AddComponent<RewardedVideoOverlay>();

    eng::GameObject& pantalla = world.CreateObject("PantallaVideo", &root.transform());
    auto& rect = pantalla.AddComponent<eng::RectTransform>();
    // Anchors in opposite corners with a zero size delta make the panel as large as its parent.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    pantalla.AddComponent<eng::Image>().color = {0.02f, 0.02f, 0.06f, 0.94f};

    auto& marco = Pieza(world, "MarcoVideo", pantalla.transform(), {0, 30}, {800, 450})
                      .AddComponent<eng::Image>();
    marco.sprite = assets.GetSprite("ui/video_frame");
    marco.raycastTarget = false;

    auto& texto = Pieza(world, "CuentaAtras", pantalla.transform(), {0, -250}, {700, 60})
                      .AddComponent<eng::Text>();
    texto.fontSize = 36;

    eng::GameObject& cerrar = Pieza(world, "CerrarVideo", pantalla.transform(), {440, 280}, {96, 96});
    auto& cara = cerrar.AddComponent<eng::Image>();
    cara.sprite = assets.GetSprite("ui/button_round");
    auto& boton = cerrar.AddComponent<eng::Button>();
    boton.targetGraphic = &cara;
    cerrar.AddComponent<ZoomAlPulsar>();
    auto& cruz = Pieza(world, "IconoCerrar", cerrar.transform(), {0, 0}, {64, 64}).AddComponent<eng::Image>();
    cruz.sprite = assets.GetSprite("ui/icon_continue");
    // A press on the cross has to land on the round face behind it, which belongs to the button.
    cruz.raycastTarget = false;

    overlay.pantalla = &pantalla;
    overlay.cuentaAtras = &texto;
    overlay.cerrar = &boton;
    // The video is looked up at each press instead of being captured, because the engine may hold
    // none, or another kind, by then.
    boton.AddListener([&overlay] {
        if (eng::LocalRewardedVideo* v = overlay.Video()) v->Close();
    });
    // Only the panel is hidden. The component sits on the root, which stays active and can show
    // the panel again.
    pantalla.SetActive(false);
    return overlay;
}

// Null both when the engine has no rewarded video and when it has one of another kind.
eng::LocalRewardedVideo* RewardedVideoOverlay::Video() const {
    return dynamic_cast<eng::LocalRewardedVideo*>(engine().rewardedVideo.get());
}

void RewardedVideoOverlay::OnUpdate() {
    eng::LocalRewardedVideo* video = Video();
    const bool showing = video && video->showing();
    if (pantalla->activeSelf() != showing) pantalla->SetActive(showing);
    if (!showing) return;
    if (video->canClose()) {
        cuentaAtras->text = "¡Recompensa conseguida! +50";
    } else {
        // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when no time is left.
        const int s = static_cast<int>(std::ceil(video->secondsLeft()));
        cuentaAtras->text = "Recompensa en " + std::to_string(s) + " s";
    }
    cerrar->gameObject().SetActive(video->canClose());
}

}  // namespace app
