/*
 * Moves and zooms the game camera through two kinds of control that take turns. Resetear closes
 * the three activador flags and lets tweens carry the camera to the level's framing; CamaraEmpezar
 * opens the flags later, and OnUpdate then places the camera directly. A press, pinch or drag ends
 * the following of pelota by clearing activador. The direct moves pass through XLimitada and take
 * their height from alturaCamara.
 */
#include "camera/Camara.h"

#include <cmath>

#include "Reglas.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"

Camara* Camara::camara = nullptr;

namespace {
using reglas::camara::kBordeInferior;
using reglas::camara::kDesdeHonda;
constexpr float kZoomMinimo = reglas::camara::kZoomMinimo;
constexpr float kZoomMaximo = reglas::camara::kZoomMaximo;
constexpr float kLimiteDerecho = 5;
constexpr float kCamaraZ = -10;
// One notch of the wheel is a tenth of a unit of orthographic size, as the wheel axis reads it.
constexpr float kRuedaPorPaso = 0.1f;
// The finger's offset was a step per frame at 60 frames a second; scaling it by the frame
// time keeps that speed at any frame rate.
constexpr float kFotogramasReferencia = 60;
}  // namespace

void Camara::OnCreate() {
    camara = this;
    transform().SetPosition({0, -4, kCamaraZ});
    mainCamera->orthographicSize = 12;
}

void Camara::OnStart() { Resetear(); }

void Camara::OnDestroy() {
    // A newer camera may already have put itself here, and its pointer must survive this one's
    // end.
    if (camara == this) camara = nullptr;
}

// Levels count from 1, so level 1 reads index 0; nivel must lie between 1 and the number of
// levels.
const NivelesSo& Camara::Nivel() const {
    return niveles->niveles[static_cast<size_t>(LevelManager::nivel - 1)];
}

void Camara::Resetear() {
    activador3 = false;
    activador = false;
    activador2 = false;
    pelota = nullptr;
    currentVelocity = 0;
    const NivelesSo& nivel = Nivel();
    // The height is the view's half height plus kBordeInferior, as for alturaCamara in OnUpdate.
    // The bottom edge, height minus orthographic size, is therefore kBordeInferior at any zoom.
    const eng::Vec3 encuadre{nivel.posicionHonda.x + kDesdeHonda, nivel.sizeCamera + kBordeInferior,
                             kCamaraZ};
    eng::Move(engine().tweens, transform(), encuadre, 1.5f);
    eng::Camera* cam = mainCamera;
    engine().tweens
        .To([cam] { return cam->orthographicSize; },
            [cam](float s) { cam->orthographicSize = s; }, nivel.sizeCamera, 1.5f)
        .SetTarget(&gameObject());
    StartRoutine(CamaraEmpezar());
}

eng::Routine Camara::CamaraEmpezar() {
    // Outlasts the 1.5 s glide, so OnUpdate does not move the camera against the tweens.
    co_await eng::WaitSeconds{2};
    activador = true;
    activador2 = true;
    activador3 = true;
    if (CanvasGameManager::gm) CanvasGameManager::gm->AnimacionHudPersonaje(120, 0);
}

void Camara::OnUpdate() {
    const eng::Input& input = engine().input;
    const bool jugando = engine().time.timeScale == 1.0f;
    if (activador3) alturaCamara = mainCamera->orthographicSize + kBordeInferior;
    if (pelota && activador) SmoothCamera();
    if (input.pointerDown() && activador2 && jugando) {
        activador = false;
        touchStart = mainCamera->ScreenToViewportPoint(eng::Vec3(input.pointerPosition()));
    }
    // Two fingers are tested first, so a pinch does not also pan.
    if (input.touchCount() == 2 && activador2 && jugando) {
        activador = false;
        Pellizco(input);
    } else if (input.pointerHeld() && activador2 && jugando) {
        activador = false;
        Arrastre(input.pointerPosition(), engine().time.deltaTime);
    }
    // Runs with the wheel at rest too: an increment of 0 still applies the x limit and the height
    // again.
    if (activador2 && jugando) Zooom(input.scrollDelta() * kRuedaPorPaso);
}

void Camara::Pellizco(const eng::Input& input) {
    const eng::Touch& t0 = input.GetTouch(0);
    const eng::Touch& t1 = input.GetTouch(1);
    // The earlier distance comes from positions less their last movement. Fingers going from 100
    // to 120 apart give 20 * 0.05 = 1, which takes 1 off the orthographic size.
    float antes = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Magnitude();
    float ahora = (t0.position - t1.position).Magnitude();
    Zooom((ahora - antes) * 0.05f);
}

void Camara::Arrastre(eng::Vec2 pantalla, float dt) {
    // touchStart stays put during the drag, so a finger held away from it keeps the camera moving.
    // An offset of 0.1 moves it 0.1 in a frame of 1/60 s and 0.2 in one of 1/30 s.
    direction = touchStart - mainCamera->ScreenToViewportPoint(eng::Vec3(pantalla));
    eng::Vec3 p = transform().position() + direction * (kFotogramasReferencia * dt);
    transform().SetPosition({XLimitada(p.x), alturaCamara, kCamaraZ});
}

float Camara::XLimitada(float x) const {
    // The minimum is tested first and wins over the right limit: a slingshot at -8 with size 14
    // gives 6, even though that is past 5. The match and its honda must exist.
    float minimo = CanvasGameManager::gm->honda->transform().position().x +
                   mainCamera->orthographicSize;
    if (x < minimo) return minimo;
    if (x > kLimiteDerecho) return kLimiteDerecho;
    return x;
}

void Camara::Zooom(float increment) {
    mainCamera->orthographicSize =
        eng::Clamp(mainCamera->orthographicSize - increment, kZoomMinimo, kZoomMaximo);
    transform().SetPosition({XLimitada(transform().position().x), alturaCamara, kCamaraZ});
}

void Camara::SmoothCamera() {
    pX = eng::SmoothDamp(transform().position().x, pelota->position().x, currentVelocity, 0.5f,
                         engine().time.deltaTime);
    transform().SetPosition({XLimitada(pX), alturaCamara, kCamaraZ});
}

void Camara::AumentoLanzar() {
    float s = mainCamera->orthographicSize;
    if (s < 12.5f) return;
    eng::Camera* cam = mainCamera;
    auto get = [cam] { return cam->orthographicSize; };
    auto set = [cam](float v) { cam->orthographicSize = v; };
    // From size 14 this goes to 13.5 in 1 s; the second tween starts at 1.5 s, after the first has
    // ended, and returns to 14.
    engine().tweens.To(get, set, s - 0.5f, 1).SetTarget(&gameObject());
    engine().tweens.To(get, set, s, 1).SetDelay(1.5f).SetTarget(&gameObject());
}

void Camara::VolverCamaraInicio() {
    eng::MoveX(engine().tweens, transform(), Nivel().posicionHonda.x + kDesdeHonda, 1);
}
