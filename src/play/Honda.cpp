#include "play/Honda.h"

#include <algorithm>
#include <cmath>

#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "progress/Ads.h"

Honda* Honda::honda = nullptr;

namespace {

constexpr float kRadioMaximo = 3;
constexpr float kRadioAbajo = 0.5f;
constexpr float kFuerzaMinima = 5;
constexpr float kVueltaSegundos = 0.3f;
constexpr float kPasoTemblor = 0.15f;
constexpr int kIdTemblor = 4;
// How far the character stays clear of a ground line beyond its own radius: the two shapes'
// contact skins and a hair more, so that a launch never starts touching the ground.
constexpr float kHolguraSuelo = 0.02f;

// The z component of the cross product: zero for parallel vectors, with a sign that tells which
// side b lies on.
float Cruz(eng::Vec2 a, eng::Vec2 b) { return a.x * b.y - a.y * b.x; }

// How far along the segment a→b (0 to 1) it first meets the segment c–d; 1 when it does not.
float Cruce(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d) {
    // Solves a + t·r = c + u·s; the segments meet only if both t and u lie from 0 to 1. From (0,
    // 0) to (0, -2) against (-1, -1) to (1, -1), den is 4 and both come out as 0.5, so the meeting
    // point is halfway down. Parallel segments would divide by nearly zero and count as not
    // meeting.
    const eng::Vec2 r = b - a, s = d - c, ac = c - a;
    const float den = Cruz(r, s);
    if (std::abs(den) < 1e-9f) return 1;
    const float t = Cruz(ac, s) / den, u = Cruz(ac, r) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : 1;
}

// How far along a→b (0 to 1) a point moving from a first comes within `radio` of the point c.
float CruceCirculo(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, float radio) {
    const eng::Vec2 v = b - a, f = a - c;
    const float A = eng::Dot(v, v), B = 2 * eng::Dot(f, v), C = eng::Dot(f, f) - radio * radio;
    const float disc = B * B - 4 * A * C;
    if (A < 1e-12f || disc < 0) return 1;
    const float t = (-B - std::sqrt(disc)) / (2 * A);
    return t >= 0 && t <= 1 ? t : 1;
}

// How far along a→b (0 to 1) a circle of `radio` carried from a first touches the segment c–d:
// where its centre crosses one of the two lines `radio` off the segment or comes within `radio`
// of an end. 1 when it never touches it, and when it touches it at a already (nothing the pull
// could mend).
float PrimerToque(eng::Vec2 a, eng::Vec2 b, float radio, eng::Vec2 c, eng::Vec2 d) {
    if (eng::DistanceToSegment(a, c, d) < radio) return 1;
    float t = std::min(CruceCirculo(a, b, c, radio), CruceCirculo(a, b, d, radio));
    const eng::Vec2 cd = d - c;
    if (cd.SqrMagnitude() > 1e-12f) {
        const eng::Vec2 n = eng::Vec2{-cd.y, cd.x}.Normalized() * radio;
        t = std::min({t, Cruce(a, b, c + n, d + n), Cruce(a, b, c - n, d - n)});
    }
    return t;
}

}  // namespace

void Honda::OnCreate() {
    honda = this;
}

// OnCreate replaces the pointer without asking, so an older pouch destroyed after a newer one
// registers must not clear it.
void Honda::OnDestroy() {
    if (honda == this) honda = nullptr;
}

void Honda::OnStart() {
    potenciaHondaMaxima = Ads::instance->potenciaHondaMaxima;
    const auto& porNivel = CanvasGameManager::gm->contenedorInfo->mejorasLaser.cantidadDots;
    // Upgrade levels start at 1, hence the shift by one into the table.
    cantidadDots = porNivel[static_cast<size_t>(Ads::instance->nivelMejoraLaser - 1)];
    dots.assign(static_cast<size_t>(cantidadDots), nullptr);
    // The dots shrink along the path until the first scale not above 1, then keep it.
    float s = 1.5f;
    // With 10 dots the step is 0.15: the scales run 1.5, 1.35, 1.2, 1.05, and 0.9 for the rest.
    for (int i = 0; i < cantidadDots; ++i) {
        eng::GameObject& dot = world().Instantiate(prefapDots, nullptr);
        dot.SetActive(false);
        dot.transform().SetLocalScale({s, s, s});
        dots[static_cast<size_t>(i)] = &dot;
        if (s > 1) s -= 1.5f / static_cast<float>(cantidadDots);
    }
    cueroInicial = {1.6f, 0.3f};
    transform().SetLocalPosition({cueroInicial.x, cueroInicial.y, 0});
}

void Honda::ActualizarPosicionAnchor() {
    eng::Vec3 p = posicionAnchor->position();
    anchorPos = {p.x, p.y};
}

// Uniform acceleration: start point, plus launch velocity times t, plus half of gravity times t
// squared. The launch velocity points from the pouch to the anchor with the current force as its
// speed.
eng::Vec2 Honda::calculatePosition(float elapsedTime1) const {
    eng::Vec2 p = transform().position().xy();
    eng::Vec2 u = (anchorPos - p).Normalized();
    eng::Vec2 g = engine().physics->gravity();
    return p + u * (force * elapsedTime1) + g * (0.5f * elapsedTime1 * elapsedTime1);
}

void Honda::OnPointerDrag(const eng::PointerEvent& e) {
    if (!isPickable || engine().time.timeScale != 1) return;
    Camara* camara = Camara::camara;
    // Both flags stay off during the drag; OnPointerUp turns on activador after a launch and
    // activador2 after a cancel.
    camara->activador = false;
    camara->activador2 = false;
    eng::Vec3 mundo =
        camara->mainCamera->ScreenToWorldPoint({e.screenPosition.x, e.screenPosition.y, 0});
    mousePos = {mundo.x, mundo.y};
    direction = mousePos - anchorPos;
    // atan2 gives -180 to 180, so the shift puts the result between -360 and 0: a pull straight
    // left gives 0 and one straight down gives -270, inside the range of TiroHaciaAbajo.
    rotacion = std::atan2(direction.y, direction.x) * eng::kRadToDeg - 180;
    // A squared distance, taken before MoverCuero moves the pouch.
    size = (anchorPos - transform().position().xy()).SqrMagnitude();
    MoverCuero();
    if (TiroHaciaAbajo(rotacion)) {
        radio = kRadioAbajo;
        transform().SetRotation(0);
        force = kFuerzaMinima;
    } else {
        radio = kRadioMaximo;
        // Close to the anchor a tiny movement swings the angle widely, so the pouch keeps its
        // rotation there.
        if (size > 0.1f) transform().SetRotation(rotacion);
        float d2 = (anchorPos - transform().position().xy()).SqrMagnitude();
        // Force grows with the square of the pull. With a maximum of 23, a pull of 1.5 gives 5 + 2
        // · 2.25 = 9.5 and a full pull of 3 gives 23. The distance is measured again because the
        // cap or the ground may have shortened it.
        force = kFuerzaMinima - (kFuerzaMinima - potenciaHondaMaxima) / 9 * d2;
    }
    rotacionIzquierda->SetRotation(transform().rotation());
    rotacionDerecha->SetRotation(transform().rotation());
    if (direction.x <= 0.5f)
        rotacionHonda->SetLocalRotation(10 * eng::Clamp01(-direction.x / 3.5f));
    // Comes after the position and force are settled, since calculatePosition reads both.
    MostrarDots();
    CanvasGameManager::gm->AnimacionHudPersonaje(-150, 0);
}

void Honda::MoverCuero() {
    eng::Vec2 destino = mousePos;
    if (direction.SqrMagnitude() >= radio * radio)
        destino = anchorPos + (mousePos - anchorPos).Normalized() * radio;
    destino = AntesDelSuelo(destino);
    transform().SetPosition({destino.x, destino.y, 0});
}

// The ground stops the pull where the character in the pouch meets it: one launched from
// inside a ground line would be pushed out by it, leave its dots and count the ground as a hit.
eng::Vec2 Honda::AntesDelSuelo(eng::Vec2 destino) const {
    const float alcance = RadioCargado() + kHolguraSuelo;
    float hasta = 1;
    for (const eng::EdgeCollider2D* suelo : CanvasGameManager::gm->spriteShapeEdgesColliders) {
        if (!suelo || !suelo->isActiveAndEnabled()) continue;
        const std::vector<eng::Vec2>& p = suelo->points();
        const eng::Transform& t = suelo->transform();
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            hasta = std::min(hasta, PrimerToque(anchorPos, destino, alcance,
                                                t.TransformPoint(p[i] + suelo->offset()),
                                                t.TransformPoint(p[i + 1] + suelo->offset())));
        }
    }
    return anchorPos + (destino - anchorPos) * hasta;
}

// The radius of the loaded character's body as the physics will see it, scale included.
float Honda::RadioCargado() const {
    const CanvasGameManager& gm = *CanvasGameManager::gm;
    if (gm.spawn < 1 || static_cast<size_t>(gm.spawn) > gm.pelotas.size()) return 0;
    const Ball* pelota = gm.pelotas[static_cast<size_t>(gm.spawn - 1)];
    if (!pelota || !pelota->col) return 0;
    const eng::Vec3 s = pelota->transform().lossyScale();
    return pelota->col->radius() * std::max(std::abs(s.x), std::abs(s.y));
}

void Honda::MostrarDots() {
    if (dots.empty()) return;
    // The first dot stays hidden because its time would be zero, which is the pouch itself.
    dots[0]->SetActive(false);
    for (size_t i = 1; i < dots.size(); ++i) {
        eng::Vec2 p = calculatePosition(laserDistancia * static_cast<float>(i));
        dots[i]->SetActive(true);
        dots[i]->transform().SetLocalPosition({p.x, p.y, 0});
    }
}

void Honda::OcultarDots() {
    for (eng::GameObject* dot : dots) dot->SetActive(false);
}

void Honda::OnPointerUp(const eng::PointerEvent& /*e*/) {
    if (!isPickable) return;
    CanvasGameManager* gm = CanvasGameManager::gm;
    Camara* camara = Camara::camara;
    // The threshold is squared too, so size must exceed about 1.41 units of pull; anything shorter
    // cancels and leaves the character in place.
    if (engine().time.timeScale == 1 && size > 2) {
        isPickable = false;
        Ball* pelota = gm->pelotas[static_cast<size_t>(gm->spawn - 1)];
        // The minus sign sends the character opposite to the pull.
        pelota->LanzarPersonaje(-force * direction.Normalized());
        OcultarDots();
        AnimacionHonda();
        ResetearPosiciones(false);
        if (gm->spawn - 1 >= 0) gm->AnimacionHudPersonaje(120, 2);
        camara->activador = true;
        camara->activador2 = false;
        return;
    }
    OcultarDots();
    ResetearPosiciones(true);
    if (gm->spawn - 1 >= 1) gm->AnimacionHudPersonaje(120, 0);
    camara->activador = false;
    camara->activador2 = true;
}

// The flag takes effect only when the return tween ends: true lets the pouch be dragged again
// after a cancel, false keeps it locked after a launch until Regreso unlocks it.
void Honda::ResetearPosiciones(bool activarIsPickable) {
    eng::TweenEngine& tweens = engine().tweens;
    eng::LocalMove(tweens, transform(), {cueroInicial.x, cueroInicial.y, 0}, kVueltaSegundos)
        .OnComplete([this, activarIsPickable] { isPickable = activarIsPickable; });
    eng::LocalRotate(tweens, *rotacionHonda, 0, kVueltaSegundos);
    eng::LocalRotate(tweens, transform(), -90, kVueltaSegundos);
    rotacionIzquierda->SetRotation(0);
    rotacionDerecha->SetRotation(0);
}

void Honda::AnimacionHonda() {
    eng::TweenEngine& tweens = engine().tweens;
    eng::Sequence temblor = tweens.NewSequence();
    // Five steps of 0.15 seconds make a shake of 0.75 seconds that dies down and ends upright.
    for (float z : {-10.0f, 10.0f, -5.0f, 5.0f, 0.0f})
        temblor.Append(eng::LocalRotate(tweens, *rotacionHonda, z, kPasoTemblor));
    temblor.SetId(kIdTemblor).SetTarget(rotacionHonda);
}

void Honda::Regreso(bool activarIsPickable) {
    isPickable = activarIsPickable;
}

void Honda::OnTriggerStart(eng::Collider2D& other) {
    if (other.gameObject().tag == "SonidoElastic")
        CanvasGameManager::gm->AudioEfectos(SonidoEfecto::Elastico);
}
