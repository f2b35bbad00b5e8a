#include "world/Bloques.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/BloquesSo.h"
#include "content/ContenedorDatos.h"
#include "content/FondosSo.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"

namespace {

// The type is looked up afresh each time: the block keeps no reference into the catalogue.
const BloquesSo& Tipo(int tipoDeSprite) {
    return CanvasGameManager::gm->contenedorInfo
        ->contenedorTipoBloques[static_cast<size_t>(tipoDeSprite)];
}

// A held block is drawn frosted, so that the player sees it is frozen in place until a hit.
const eng::Color kEscarcha{0.74f, 0.88f, 1.0f, 1.0f};
// After its body comes into play, a held block that rests on nothing waits this long for its
// pillars: the pieces around it come into play in the same frame.
constexpr float kEsperaPilares = 0.1f;
float AreaDelContorno(const std::vector<eng::Vec2>& p) {
    float doble = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const eng::Vec2 a = p[i], b = p[(i + 1) % p.size()];
        doble += a.x * b.y - a.y * b.x;
    }
    return std::fabs(doble) / 2;
}

}  // namespace

const BloquesSo& Bloques::tipo() const { return Tipo(tipoDeSprite); }

void Bloques::AnimacionEntrada(eng::Vec3 posicion, float rotacionZ, bool isKinematic,
                               int tipoDeBloque, bool congelarRotacion, bool colgado) {
    // A clear that comes before an earlier entry's 1.5 s are up must not let that entry switch
    // the body on later, while the block flies in again or waits at its parking place.
    StopAllRoutines();
    DesactivarComponentes();
    tipoDeSprite = tipoDeBloque;
    const BloquesSo& tipo = Tipo(tipoDeSprite);
    damage = tipo.damage;
    spriteRenderer->SetEnabled(true);
    spriteRenderer->SetSprite(tipo.spriteBase.sprite);
    spriteRenderer->SetColor(isKinematic ? kEscarcha : eng::Color::White());
    eng::LocalMove(engine().tweens, transform(), posicion, 1.3f);
    eng::LocalRotate(engine().tweens, transform(), rotacionZ, 1.3f);
    m_colgado = colgado && isKinematic;
    StartRoutine(ActivarComponentes(isKinematic, congelarRotacion));
}

void Bloques::AnimacionSalida() {
    StopAllRoutines();
    DesactivarComponentes();
    if (spriteRenderer->enabled()) Escombros();
    spriteRenderer->SetEnabled(false);
}

void Bloques::OnContactStart(const eng::Contact2D& contact) {
    const float s = contact.relativeVelocity.SqrMagnitude();
    if (s > damage * damage) {
        BloquesExplosion();
        return;
    }
    if (s > 9) {
        const BloquesSo& tipo = Tipo(tipoDeSprite);
        spriteRenderer->SetSprite(tipo.spriteDamage.sprite);
        // A hit sounds as hard as it was: its amplitude follows the speed, full at the break speed.
        CanvasGameManager::gm->AudioEfectos(tipo.audioImpacto, std::sqrt(s / (damage * damage)));
        Liberar(false);
    } else if (s > 0.0625f) {
        Liberar(false);
    }
}

void Bloques::OnTriggerStart(eng::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Limites") {
        spriteRenderer->SetEnabled(false);
        DesactivarComponentes();
    }
    if (tag == "Water" && rb->velocity().SqrMagnitude() >= 49) {
        const eng::Vec3 p = transform().position();
        CanvasGameManager::gm->objectPooling->SpawnParticulas({p.x, p.y}, 0);
        CanvasGameManager::gm->AudioEfectos(SonidoEfecto::Chapuzon);
        Liberar(true);
    }
    if (tag == "Explosiones") Liberar(true);
    if (tag == "Habilidad4") BloquesExplosion();
}

void Bloques::DesactivarComponentes() {
    SoltarSosten();
    rb->SetGravityScale(0);
    rb->Sleep();
    polygonCollider->SetEnabled(false);
    circleCollider->SetEnabled(false);
    boxCollider->SetEnabled(false);
}

eng::Routine Bloques::ActivarComponentes(bool isKinematic, bool congelarRotacion) {
    co_await eng::WaitSeconds{1.5f};
    if (isKinematic) {
        rb->SetConstraints(eng::RigidbodyConstraints::FreezeAll);
        rb->SetGravityScale(0);
        m_sostenido = true;
    } else {
        rb->SetConstraints(eng::RigidbodyConstraints::None);
        rb->SetFreezeRotation(congelarRotacion);
        rb->SetGravityScale(1);
    }
    TipoDeColider();
    if (!m_colgado) co_return;
    co_await eng::WaitSeconds{kEsperaPilares};
    m_pilaresPuestos = true;
    ColocarPilares(nullptr);
}

void Bloques::TipoDeColider() {
    const BloquesSo& tipo = Tipo(tipoDeSprite);
    polygonCollider->SetEnabled(tipo.polyColider);
    circleCollider->SetEnabled(tipo.circleColider);
    circleCollider->SetRadius(tipo.circleColiderSize);
    boxCollider->SetEnabled(tipo.boxColider);
    boxCollider->SetSize(tipo.boxColiderSize);
    Material(tipo);
}

// A stone block weighs more than a wooden one of the same shape, ice slides: the mass is the
// type's density times the area of the shapes it switches on, and every shape takes its grip.
void Bloques::Material(const BloquesSo& tipo) {
    float area = 0;
    if (tipo.polyColider) area += AreaDelContorno(polygonCollider->points());
    if (tipo.circleColider) area += 3.14159265f * tipo.circleColiderSize * tipo.circleColiderSize;
    if (tipo.boxColider) area += tipo.boxColiderSize.x * tipo.boxColiderSize.y;
    for (eng::Collider2D* c : {static_cast<eng::Collider2D*>(polygonCollider),
                               static_cast<eng::Collider2D*>(circleCollider),
                               static_cast<eng::Collider2D*>(boxCollider)}) {
        c->SetFriction(tipo.friccion);
    }
    rb->SetMass(tipo.densidad * area);
}

void Bloques::BloquesExplosion() {
    spriteRenderer->SetEnabled(false);
    DesactivarComponentes();
    const BloquesSo& tipo = Tipo(tipoDeSprite);
    CanvasGameManager::gm->AudioEfectos(tipo.audioexplosion);
    CanvasGameManager::gm->PuntosBloques(transform().position().xy());
    Escombros();
}

// A freed block falls and turns: clearing every constraint frees its rotation too, whatever the
// placement asked for. The trigger paths also clear the rotation switch on its own.
void Bloques::Liberar(bool soltarRotacion) {
    SoltarSosten();
    spriteRenderer->SetColor(eng::Color::White());
    rb->SetConstraints(eng::RigidbodyConstraints::None);
    if (soltarRotacion) rb->SetFreezeRotation(false);
    rb->SetGravityScale(1);
}

void Bloques::Escombros() {
    const eng::Vec3 p = transform().position();
    const BloquesSo& tipo = Tipo(tipoDeSprite);
    CanvasGameManager::gm->objectPooling->SpawnParticulasBloques(
        {p.x, p.y}, spritesDeParticulas->fondos[static_cast<size_t>(tipo.spriteParticula)].sprite);
}
