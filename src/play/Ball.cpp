/*
 * Runs a character from launch to retirement. LanzarPersonaje frees it from the slingshot and
 * starts DespuesDeLanzar, a timed routine that arms the ability, releases the camera and finally
 * calls DesactivarPelota. Contacts and triggers may disarm it meanwhile. habilidadUsada is shared
 * with the abilities: it is true while the routine is in charge of the ending, and an ability that
 * ends the character itself sets it to false. Resetear stops the routine.
 */
#include "play/Ball.h"

#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "content/FondosSo.h"
#include "content/PersonajeEnum.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "progress/Ads.h"

namespace {

const Personajes& Registro(int tipo) {
    return CanvasGameManager::gm->contenedorInfo->personajes[static_cast<size_t>(tipo)];
}

// Bought levels start at 1 and the value lists at 0, so level 1 reads entry 0.
size_t IndiceNivel(int tipo) {
    return static_cast<size_t>(Ads::instance->nivelPersonaje[static_cast<size_t>(tipo)] - 1);
}

}  // namespace

// The ability values depend only on the bought levels, so every character holds the same ones.
void Ball::OnCreate() {
    const Personajes& erizo = Registro(3);
    cantidadVueltas = erizo.cantidadVueltas[IndiceNivel(3)];
    sizePersonaje = erizo.sizePersonaje[IndiceNivel(3)];
    const HabilidadMono3& h = Registro(2).habilidad3Bananas[IndiceNivel(2)];
    cantidadBananas = h.cantidadBananas;
    // The list is sized by cantidadBananas, so the spawning loop can use that count as its bound;
    // direccionY must hold at least as many entries.
    direccionesBananas.assign(static_cast<size_t>(cantidadBananas), 0.0f);
    for (size_t i = 0; i < direccionesBananas.size(); ++i) direccionesBananas[i] = h.direccionY[i];
    sizeExplosion = Registro(4).sizeExplosionHabilidad5[IndiceNivel(4)];
}

void Ball::LanzarPersonaje(eng::Vec2 force) {
    CanvasGameManager* gm = CanvasGameManager::gm;
    --gm->spawn;
    // Detached before the collider and physics come on, so the slingshot no longer carries the
    // character along.
    transform().SetParent(nullptr, true);
    col->SetEnabled(true);
    rb->SetKinematic(false);
    // The velocity is set, not pushed, so the flight follows the aiming dots.
    rb->SetVelocity(force);
    trailRenderer->SetEnabled(true);
    habilidadUsada = true;
    StartRoutine(DespuesDeLanzar());
    // The last character out starts the losing check. It runs on the manager, so stopping this
    // ball's routines does not stop it.
    if (gm->spawn <= 0) gm->StartRoutine(gm->Perdiste2());
    gm->CambioSprite(*spriteRenderer, personaje, 2);
    transform().SetRotation(transform().rotation() - 10);
}

// The waits add up: armed at 0.15 s, sprite changed at 0.65 s, camera released at 2.15 s, retired
// at 12.15 s.
eng::Routine Ball::DespuesDeLanzar() {
    CanvasGameManager* gm = CanvasGameManager::gm;
    eng::Vec3 s = transform().localScale();
    // Two yoyo loops stretch and restore: a scale of 1 by 1 goes to 1.2 by 0.8 in half a second
    // and returns in the next.
    eng::LocalScale(engine().tweens, transform(), {s.x + 0.2f, s.y - 0.2f, 0}, 0.5f)
        .SetLoops(2, eng::LoopType::Yoyo);
    co_await eng::WaitSeconds{0.15f};
    gm->objectPooling->SpawnParticulasPersonajes(transform().position().xy(), tipoDePersonaje);
    colHabilidad->SetEnabled(true);
    activableHabilidad = true;
    MostrarRastreo();
    Camara::camara->AumentoLanzar();
    gm->AudioEfectos(SonidoEfecto::HabilidadArmada);
    co_await eng::WaitSeconds{0.5f};
    if (habilidadUsada) gm->CambioSprite(*spriteRenderer, personaje, 1);
    gm->SacarHudPersonajes();
    co_await eng::WaitSeconds{1.5f};
    // With no enemies left the camera is not told to go back.
    if (gm->enemigos->childCount() > 0) Camara::camara->activador2 = true;
    co_await eng::WaitSeconds{10.0f};
    // Skipped when an ability has taken over the ending, so the character is not retired twice.
    if (habilidadUsada) DesactivarPelota();
}

void Ball::DesactivarPelota() {
    CanvasGameManager* gm = CanvasGameManager::gm;
    rb->SetKinematic(true);
    rb->Sleep();
    transform().SetRotation(0);
    trailRenderer->SetEnabled(false);
    col->SetEnabled(false);
    colHabilidad->SetEnabled(false);
    activableHabilidad = false;
    pointEffector->SetEnabled(false);
    StartRoutine(
        gm->explosiones->Explosiones(*spriteRenderer, Registro(tipoDePersonaje).colorExplosion));
    eng::Vec3 s = transform().localScale();
    eng::LocalScale(engine().tweens, transform(), s + eng::Vec3{0.5f, 0.5f, 0.5f}, 0.5f);
    Desvanecer(0.5f, 0.3f, [this] { gameObject().SetActive(false); });
    gm->AudioEfectos(SonidoEfecto::PersonajeRetirado);
}

void Ball::OnContactStart(const eng::Contact2D& contact) {
    CanvasGameManager* gm = CanvasGameManager::gm;
    gm->CambioSprite(*spriteRenderer, personaje, 3);
    trailRenderer->SetEnabled(false);
    particulasRastreo->Stop();
    // The pig may still explode after landing; every other ability ends with the first hit.
    if (tipoDePersonaje != static_cast<int>(PersonajeEnum::Cerdo)) Desarmar();
    // Squared speeds are compared to save a root: 81 means an impact faster than 9.
    if (contact.relativeVelocity.SqrMagnitude() > 81)
        gm->objectPooling->SpawnParticulasPersonajes(transform().position().xy(), tipoDePersonaje);
}

// The play-area edge halts the body silently, while water adds a splash and leaves the body
// moving. Neither retires the character; that stays with the launch routine.
void Ball::OnTriggerStart(eng::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Limites") {
        particulasRastreo->Stop();
        rb->SetKinematic(true);
        rb->Sleep();
        col->SetEnabled(false);
        Desarmar();
    } else if (tag == "Water") {
        CanvasGameManager* gm = CanvasGameManager::gm;
        gm->CambioSprite(*spriteRenderer, personaje, 3);
        trailRenderer->SetEnabled(false);
        Desarmar();
        particulasRastreo->Stop();
        gm->AudioEfectos(SonidoEfecto::Chapuzon);
        // Only an entry at speed 3 or more throws up particles, though the sound plays for slower
        // ones too.
        if (rb->velocity().SqrMagnitude() >= 9)
            gm->objectPooling->SpawnParticulas(transform().position().xy(), 0);
    }
}

void Ball::Resetear() {
    if (&particulasRastreo->gameObject() != &gameObject()) {
        particulasRastreo->gameObject().SetActive(false);
    } else {
        particulasRastreo->SetEnabled(false);
    }
    particulasRastreo->Clear();
    // Otherwise a launch sequence still waiting could arm or retire the character after the reset.
    StopAllRoutines();
}

void Ball::Desarmar() {
    colHabilidad->SetEnabled(false);
    activableHabilidad = false;
}

// The particle trail normally sits on an object of its own; when the template puts it on the
// character itself, switching the component stands in for switching its object.
void Ball::MostrarRastreo() {
    if (&particulasRastreo->gameObject() != &gameObject()) {
        particulasRastreo->gameObject().SetActive(true);
    } else {
        particulasRastreo->SetEnabled(true);
    }
}

// Fades alpha to 0 and then runs alTerminar, which lets each caller choose the ending: retirement
// deactivates the object, while the pig only turns its collider off.
void Ball::Desvanecer(float delay, float duration, eng::TweenAction alTerminar) {
    eng::SpriteRenderer* sr = spriteRenderer;
    engine()
        .tweens
        .ToAlpha([sr] { return sr->color(); }, [sr](eng::Color c) { sr->SetColor(c); }, 0, duration)
        .SetDelay(delay)
        .SetTarget(&gameObject())
        .OnComplete(std::move(alTerminar));
}
