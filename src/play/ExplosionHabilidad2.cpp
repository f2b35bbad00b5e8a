/*
 * Takes one reusable bomb through its cycle: armed and thrown when enabled, blasting on its first
 * contact, deactivated once the blast has faded. OnEnable undoes what the blast changed on the
 * body, collider, effector, trail and sprite, so whatever OnContactStart alters must be restored
 * there too. m_exploded tells the two states apart.
 */
#include "play/ExplosionHabilidad2.h"

#include "content/ContenedorDatos.h"
#include "content/FondosSo.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "progress/Ads.h"

// The pool may fill before the match controller registers; the blast size is then read at the
// first throw instead.
void ExplosionHabilidad2::OnCreate() {
    LeerTamano();
}

// Until both singletons exist this returns with nothing read, and the next OnEnable tries again.
// Levels count from 1 and the table from 0, so level 3 reads entry 2.
void ExplosionHabilidad2::LeerTamano() {
    if (m_tamanoLeido || !CanvasGameManager::gm || !Ads::instance) return;
    size_t nivel = static_cast<size_t>(Ads::instance->nivelPersonaje[1] - 1);
    sizeExplosion = CanvasGameManager::gm->contenedorInfo->personajes[1].sizeExplosion[nivel];
    m_tamanoLeido = true;
}

void ExplosionHabilidad2::OnEnable() {
    LeerTamano();
    m_exploded = false;
    rb->SetKinematic(false);
    col->SetIsTrigger(false);
    col->SetRadius(0.4f);
    col->SetUsedByEffector(false);
    pointEffector2D->SetEnabled(false);
    trailRenderer->SetEnabled(true);
    spriteRenderer->SetSprite(explosion->spriteDefault.sprite);
    spriteRenderer->SetColor(eng::Color::White());
    transform().SetLocalScale({1, 1, 1});
    transform().SetRotation(-30);
    // A bomb leaves the pool standing still, whatever it carried when it went in.
    rb->SetVelocity({0, 0});
    // Comes after the body is made dynamic and its velocity cleared, so that every throw starts
    // alike.
    rb->AddImpulse({-5, -15});
}

void ExplosionHabilidad2::OnContactStart(const eng::Contact2D& /*contact*/) {
    // Without this a second contact would start the tweens, the routine and the sound again.
    if (m_exploded) return;
    m_exploded = true;
    rb->Sleep();
    rb->SetKinematic(true);
    // From here the collider is the area of the blast, no longer a solid body.
    col->SetIsTrigger(true);
    col->SetRadius(1);
    col->SetUsedByEffector(true);
    pointEffector2D->SetEnabled(true);
    trailRenderer->SetEnabled(false);
    eng::LocalScale(engine().tweens, transform(), {sizeExplosion, sizeExplosion, 0}, 0.7f);
    StartRoutine(explosion->Explosiones(*spriteRenderer, eng::Color32{255, 255, 255, 255}));
    transform().SetRotation(0);
    eng::SpriteRenderer* sr = spriteRenderer;
    // The fade waits 0.55 s and lasts 0.7 s, so the bomb is deactivated about 1.25 s after the
    // contact, when the growth of 0.7 s is already over.
    engine()
        .tweens
        .ToAlpha([sr] { return sr->color(); }, [sr](eng::Color c) { sr->SetColor(c); }, 0, 0.7f)
        .SetDelay(0.55f)
        .SetTarget(&gameObject())
        .OnComplete([this] { gameObject().SetActive(false); });
    CanvasGameManager::gm->AudioEfectos(SonidoEfecto::Explosion);
}

// A bomb that falls into water sinks unexploded.
void ExplosionHabilidad2::OnTriggerStart(eng::Collider2D& other) {
    if (other.gameObject().tag != "Water") return;
    CanvasGameManager* gm = CanvasGameManager::gm;
    trailRenderer->SetEnabled(false);
    gm->AudioEfectos(SonidoEfecto::Explosion);
    // Compares squares: only a bomb entering at a speed of 3 or more throws up particles.
    if (rb->velocity().SqrMagnitude() >= 9)
        gm->objectPooling->SpawnParticulas(transform().position().xy(), 0);
}
