// The tap in flight and the five abilities of Ball.
#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "content/FondosSo.h"
#include "content/PersonajeEnum.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "play/Ball.h"
#include "progress/Ads.h"

namespace {

constexpr float kCamaraLentaEscala = 0.5f;
constexpr float kCamaraLentaSegundos = 0.3f;

// Bee level 1 reads velocidadMaxima[0]. The value is used as a multiplier, not as a speed limit.
float FactorAveja() {
    size_t nivel = static_cast<size_t>(Ads::instance->nivelPersonaje[0] - 1);
    return CanvasGameManager::gm->contenedorInfo->personajes[0].velocidadMaxima[nivel];
}

}  // namespace

void Ball::OnPointerDown(const eng::PointerEvent& /*e*/) {
    // A tap during a pause or slow motion returns before the flag is cleared, so the ability stays
    // armed for a later tap.
    if (!activableHabilidad || engine().time.timeScale != 1) return;
    // Cleared before the ability runs, so each arming gives one use.
    activableHabilidad = false;
    colHabilidad->SetEnabled(false);
    CamaraSigue();
    switch (tipoDePersonaje) {
        case static_cast<int>(PersonajeEnum::Aveja):
            HabilidadAveja();
            break;
        case static_cast<int>(PersonajeEnum::PajaroAzul):
            HabilidadPajaroAzul();
            break;
        case static_cast<int>(PersonajeEnum::Mono):
            HabilidadMono();
            break;
        case static_cast<int>(PersonajeEnum::Erizo):
            HabilidadErizo();
            break;
        case static_cast<int>(PersonajeEnum::Cerdo):
            HabilidadCerdo();
            break;
        default:
            break;
    }
}

// Puts the camera back on the ball. If the tap comes early, DespuesDeLanzar can still set
// activador2 again later in its sequence.
void Ball::CamaraSigue() {
    Camara::camara->activador = true;
    Camara::camara->activador2 = false;
}

// Every play input waits for a time scale of exactly 1, so the slow motion also blocks input.
void Ball::CamaraLenta() {
    eng::Time* time = &engine().time;
    // The scale drops to half at once and the tween brings it back to 1, at which point taps are
    // accepted again.
    time->timeScale = kCamaraLentaEscala;
    engine()
        .tweens
        .To([time] { return time->timeScale; }, [time](float v) { time->timeScale = v; }, 1.0f,
            kCamaraLentaSegundos)
        .SetTarget(time);
}

void Ball::Estallido(int sonido) {
    CanvasGameManager* gm = CanvasGameManager::gm;
    gm->objectPooling->SpawnParticulasPersonajes(transform().position().xy(), tipoDePersonaje);
    gm->AudioEfectos(sonido);
}

void Ball::HabilidadAveja() {
    CamaraLenta();
    // Scales the speed and keeps the direction: a factor of 1.5 turns (8, 4) into (12, 6).
    rb->SetVelocity(rb->velocity() * FactorAveja());
    Estallido(SonidoEfecto::HabilidadAveja);
}

void Ball::HabilidadPajaroAzul() {
    CamaraLenta();
    eng::Vec2 p = transform().position().xy();
    CanvasGameManager::gm->objectPooling->SpawnParticulas({p.x - 1, p.y - 1}, 1);
    rb->Sleep();
    // A fixed push to the right and down, the same whatever the aim was.
    rb->AddImpulse({20, -25});
    Estallido(SonidoEfecto::HabilidadPajaroAzul);
}

// The monkey is replaced by its bananas and retired at once. They are spawned from its position
// first, and the camera lets go of it before returning to the start.
void Ball::HabilidadMono() {
    rb->Sleep();
    CamaraLenta();
    transform().SetLocalScale({1, 1, 1});
    habilidadUsada = false;
    col->SetEnabled(false);
    eng::Vec2 p = transform().position().xy();
    ObjectPool* pool = CanvasGameManager::gm->objectPooling;
    // The bananas share the monkey's x and differ in height: from (4, 2), an offset of 0.5 spawns
    // one at (4, 2.5).
    for (int i = 0; i < cantidadBananas; ++i)
        pool->SpawnHabilidad3({p.x, p.y + direccionesBananas[static_cast<size_t>(i)], 0}, 0);
    Estallido(SonidoEfecto::HabilidadMono);
    Camara::camara->pelota = nullptr;
    Camara::camara->VolverCamaraInicio();
    DesactivarPelota();
}

// The hedgehog grows and spins as a trigger, so it overlaps what it meets instead of colliding
// with it. Clearing habilidadUsada hands its ending from the launch routine to the spin.
void Ball::HabilidadErizo() {
    CamaraLenta();
    eng::LocalScale(engine().tweens, transform(), {sizePersonaje.x, sizePersonaje.y, 0}, 1);
    rb->SetKinematic(true);
    col->SetIsTrigger(true);
    habilidadUsada = false;
    gameObject().tag = "Habilidad4";
    CanvasGameManager::gm->CambioSprite(*spriteRenderer, personaje, 4);
    // One full turn clockwise a second, from whatever angle the flight left it at; each turn
    // starts again from the rotation of the first.
    eng::Rigidbody2D* body = rb;
    // Starting at -10 degrees, a turn ends at -370. With cantidadVueltas at 3 it spins for three
    // seconds, and completion then retires the character.
    engine()
        .tweens
        .ToAngle([body] { return body->rotation(); }, [body](float z) { body->MoveRotation(z); },
                 body->rotation() - 360, 1, eng::RotateMode::Raw)
        .SetEase(eng::Ease::Linear)
        .SetLoops(cantidadVueltas, eng::LoopType::Restart)
        .SetTarget(&gameObject())
        .OnComplete([this] { DesactivarPelota(); });
    Estallido(SonidoEfecto::HabilidadErizo);
}

// The one ability without slow motion, and the one that can start after landing. It never calls
// DesactivarPelota: the fade at the end leaves the object active and switches off only its
// collider.
void Ball::HabilidadCerdo() {
    rb->Sleep();
    rb->SetKinematic(true);
    trailRenderer->SetEnabled(false);
    col->SetIsTrigger(true);
    // The collider doubles as the blast area: it starts at radius 0, and the tween below widens it
    // to 1.5 in 0.3 s, so the push spreads outwards from the pig.
    col->SetRadius(0);
    col->SetUsedByEffector(true);
    habilidadUsada = false;
    gameObject().tag = "Habilidad5";
    eng::CircleCollider2D* area = col;
    engine()
        .tweens
        .To([area] { return area->radius(); }, [area](float r) { area->SetRadius(r); }, 1.5f, 0.3f)
        .SetTarget(&gameObject());
    // Turned on once the collider is a trigger marked for the effector, so the push works through
    // the growing circle. The collider goes off 1.5 s later, after a 0.5 s delay and a 1 s fade.
    pointEffector->SetEnabled(true);
    eng::LocalScale(engine().tweens, transform(), {sizeExplosion, sizeExplosion, 0}, 1);
    transform().SetRotation(0);
    StartRoutine(CanvasGameManager::gm->explosioneshabilidad->Explosiones(
        *spriteRenderer, eng::Color32{255, 255, 255, 255}));
    // The push lasts until the fade ends; the pig then stays, unseen, until the level is reset.
    Desvanecer(0.5f, 1, [area] { area->SetEnabled(false); });
    Estallido(SonidoEfecto::Explosion);
}
