/*
 * Flies a tank into place, then turns a hard knock or the right trigger into a growing blast that
 * ends by switching the object off. The box collider is the tank's body, while the circle and the
 * point effector make up its blast area; the blast swaps the first for the others. Both the blast
 * and a plain exit finish in DesactivarGameObject, which puts back the scale and picture the blast
 * changed.
 */
#include "world/TanqueExplosivo.h"

#include <string>

#include "content/FondosSo.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "match/CanvasGameManager.h"

void TanqueExplosivo::AnimacionEntrada(eng::Vec3 posicion, float rotacionZ, bool isKinematic) {
    StopAllRoutines();  // an earlier entry's wait must not make the tank solid mid-flight
    collider2d->SetEnabled(false);
    rb->SetKinematic(true);
    pointEffector2D->SetEnabled(false);
    // Tanks fly to a world position; blocks move in their anchor's space instead.
    eng::Move(engine().tweens, transform(), posicion, 1.3f);
    eng::LocalRotate(engine().tweens, transform(), rotacionZ, 1.3f);
    StartRoutine(DesactivarIsKinematic(isKinematic));
}

void TanqueExplosivo::DesactivarGameObject() {
    boxCollider2D->SetEnabled(false);
    rb->SetKinematic(true);
    rb->Sleep();
    collider2d->SetEnabled(false);
    pointEffector2D->SetEnabled(false);
    transform().SetLocalScale({1, 1, 1});
    spriteRenderer->SetSprite(spritesAnim->spriteDefault.sprite);
    // Deactivation also ends the explosion frames if they are still playing.
    gameObject().SetActive(false);
}

void TanqueExplosivo::AnimacionSalida() { DesactivarGameObject(); }

void TanqueExplosivo::OnContactStart(const eng::Contact2D& contact) {
    // Compares squares, so no root is needed: a knock of (1.2, 1.0) gives 2.44 and sets it off,
    // while exactly 1.5 units/s does not.
    if (contact.relativeVelocity.SqrMagnitude() > 2.25f) Tanque();
}

void TanqueExplosivo::OnTriggerStart(eng::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    // Reaching the edge removes the tank with no blast and no sound.
    if (tag == "Limites") DesactivarGameObject();
    if (tag == "Habilidad4") Tanque();
}

eng::Routine TanqueExplosivo::DesactivarIsKinematic(bool isKinematic) {
    // Outlasts the 1.3 s flight by 0.2 s, so the body turns solid only once it has arrived.
    co_await eng::WaitSeconds{1.5f};
    boxCollider2D->SetEnabled(true);
    rb->SetKinematic(isKinematic);
}

void TanqueExplosivo::Tanque() {
    CanvasGameManager::gm->AudioEfectos(SonidoEfecto::Explosion);
    boxCollider2D->SetEnabled(false);
    collider2d->SetEnabled(true);
    // The growth starts from the current radius, which an earlier blast leaves at 1.5.
    collider2d->SetRadius(0);
    pointEffector2D->SetEnabled(true);
    // The tank stays where it went off while its blast pushes everything else away.
    rb->SetKinematic(true);
    rb->Sleep();
    eng::CircleCollider2D* area = collider2d;
    engine()
        .tweens.To([area] { return area->radius(); }, [area](float r) { area->SetRadius(r); }, 1.5f,
                   0.3f)
        .SetTarget(&gameObject());
    transform().SetRotation(0);
    StartRoutine(spritesAnim->Explosiones(*spriteRenderer, eng::Color32{255, 255, 255, 255}));
    // This swelling also times the end: the area is full after 0.3 s and keeps pushing for about
    // 0.7 s more.
    eng::LocalScale(engine().tweens, transform(), {2, 2, 2}, 1).OnComplete([this] {
        DesactivarGameObject();
    });
}
