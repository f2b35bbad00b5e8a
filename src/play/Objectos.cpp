/*
 * Ties a thrown object's body and trail to its being enabled: enabling makes it dynamic, unrotated
 * and trailing, disabling puts the body to sleep as kinematic, and a hard hit or water ends the
 * trail.
 */
#include "play/Objectos.h"

#include "content/Sonidos.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TrailRenderer.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"

void Objectos::OnEnable() {
    rb->SetKinematic(false);
    transform().SetRotation(0);
    trailRenderer->SetEnabled(true);
}

void Objectos::OnDisable() {
    rb->Sleep();
    rb->SetKinematic(true);
}

// A soft touch leaves the trail on; a real hit ends it.
void Objectos::OnContactStart(const eng::Contact2D& contact) {
    // 2.25 is 1.5 squared, so a hit at exactly 1.5 still leaves the trail on.
    if (trailRenderer->enabled() && contact.relativeVelocity.SqrMagnitude() > 2.25f)
        trailRenderer->SetEnabled(false);
}

void Objectos::OnTriggerStart(eng::Collider2D& other) {
    if (other.gameObject().tag != "Water") return;
    CanvasGameManager* gm = CanvasGameManager::gm;
    trailRenderer->SetEnabled(false);
    gm->AudioEfectos(SonidoEfecto::Chapuzon);
    // Squared again: particles need a speed of at least 3.
    if (rb->velocity().SqrMagnitude() >= 9)
        gm->objectPooling->SpawnParticulas(transform().position().xy(), 0);
}
