#include "world/Enemy.h"

#include <string>

#include "content/ContenedorDatos.h"
#include "content/FondosSo.h"
#include "content/Sonidos.h"
#include "content/TiposDeEnemigos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"

namespace {

const TiposDeEnemigos& Tipo(int tipoDeSprite) {
    return CanvasGameManager::gm->contenedorInfo
        ->contenedorTipoEnemigos[static_cast<size_t>(tipoDeSprite)];
}

}  // namespace

void Enemy::AnimacionEntrada(int tipoDeEnemigo, bool isKinematic) {
    // An earlier entry still waiting its 1.5 s would give the enemy gravity before the blocks
    // under it are solid again: it would fall and die on its own.
    StopAllRoutines();
    transform().SetLocalScale({1, 1, 1});
    DesactivarComponentes();
    transform().SetRotation(0);
    tipoDeSprite = tipoDeEnemigo;
    spriteRenderer->SetEnabled(true);
    spriteRendererOjos->SetEnabled(true);
    const TiposDeEnemigos& tipo = Tipo(tipoDeSprite);
    spriteRenderer->SetSprite(tipo.spriteEnemigos[0].sprite);
    spriteRendererOjos->SetSprite(tipo.spriteEnemigos[1].sprite);
    circleCollider2D->SetRadius(tipo.sizeCollider);
    Desvanecer(*spriteRenderer, 1, 1.5f);
    Desvanecer(*spriteRendererOjos, 1, 1.5f);
    StartRoutine(ActivarComponentes(isKinematic));
    cambioSprite = false;
}

void Enemy::AnimacionSalida() {
    StopAllRoutines();
    DesactivarComponentes();
    Desvanecer(*spriteRenderer, 0, 0.9f);
    Desvanecer(*spriteRendererOjos, 0, 0.9f);
}

void Enemy::OnContactStart(const eng::Contact2D& contact) {
    const float s = contact.relativeVelocity.SqrMagnitude();
    if (s > 2.25f) Enemigo();
    if (s > 0.25f && cambioSprite) {
        // The first noticeable knock shows the startled eyes and starts the blink over.
        cambioSprite = false;
        CambiarSprite(2);
        secuencia.Pause();
        secuencia.Restart();
    }
}

void Enemy::OnTriggerStart(eng::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Limites" || tag == "Water") Enemigo();
    // The death has already put the body to sleep, so this reads the speed after it.
    if (tag == "Water" && rb->velocity().SqrMagnitude() >= 9) {
        const eng::Vec3 p = transform().position();
        CanvasGameManager::gm->objectPooling->SpawnParticulas({p.x, p.y}, 0);
    }
    if (tag == "Habilidad4") Enemigo();
    if (tag == "Habilidad5") Enemigo();
}

void Enemy::DesactivarComponentes() {
    circleCollider2D->SetEnabled(false);
    rb->SetGravityScale(0);
    rb->Sleep();
}

eng::Routine Enemy::ActivarComponentes(bool isKinematic) {
    co_await eng::WaitSeconds{1.5f};
    secuencia = engine().tweens.NewSequence();
    secuencia.InsertCallback(1, [this] { CambiarSprite(1); })
        .InsertCallback(2, [this] { CambiarSprite(2); })
        .SetDelay(1)
        .SetLoops(eng::kEndless, eng::LoopType::Restart)
        .SetTarget(&gameObject());
    cambioSprite = true;
    // Only gravity goes: a floating enemy can still be pushed and killed.
    rb->SetGravityScale(isKinematic ? 0.f : 1.f);
    circleCollider2D->SetEnabled(true);
}

void Enemy::CambiarSprite(int a) {
    spriteRendererOjos->SetSprite(Tipo(tipoDeSprite).spriteEnemigos[static_cast<size_t>(a)].sprite);
}

void Enemy::Enemigo() {
    CanvasGameManager* gm = CanvasGameManager::gm;
    secuencia.Kill();
    spriteRendererOjos->SetEnabled(false);
    StartRoutine(gm->explosiones->Explosiones(*spriteRenderer, Tipo(tipoDeSprite).colorExplosion));
    // Big enemies swell more as they burst.
    const float g = circleCollider2D->radius() <= 0.53f ? 0.3f : 0.7f;
    const eng::Vec3 s = transform().localScale();
    eng::LocalScale(engine().tweens, transform(), {s.x + g, s.y + g, s.z + g}, 0.5f);
    Desvanecer(*spriteRenderer, 0, 0.5f).SetDelay(0.5f);
    DesactivarComponentes();
    gm->AudioEfectos(SonidoEfecto::EnemigoFuera);
    // Leaving the enemies container is what counts the enemy as gone for the win.
    transform().SetParent(nullptr);
    gm->Puntos(transform().position().xy());
    gm->Ganar();
}

eng::Tween Enemy::Desvanecer(eng::SpriteRenderer& renderer, float alpha, float duracion) {
    eng::SpriteRenderer* r = &renderer;
    return engine()
        .tweens.ToAlpha([r] { return r->color(); }, [r](eng::Color c) { r->SetColor(c); }, alpha,
                        duracion)
        .SetTarget(&gameObject());
}
