#pragma once
// One destructible block: a sprite on a body with three collider shapes, of which its block type
// switches on the ones it needs. A hit above the break speed destroys it, a medium hit cracks it
// and frees it, a light hit only frees it; trigger areas act on it by their tag.

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

struct BloquesSo;
struct FondosSo;

class Bloques : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Bloques"; }

    Bloques() { WantUpdates(); }

    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::PolygonCollider2D* polygonCollider = nullptr;
    eng::CircleCollider2D* circleCollider = nullptr;
    eng::BoxCollider2D* boxCollider = nullptr;
    int tipoDeSprite = 0;
    const FondosSo* spritesDeParticulas = nullptr;

    // What a held block that rests on nothing is seen standing on: two ice pillars frozen up
    // from below, the two pictures under its child "Pilares".
    eng::SpriteRenderer* pilar[2] = {};

    void AnimacionEntrada(eng::Vec3 posicion, float rotacionZ, bool isKinematic, int tipoDeBloque,
                          bool congelarRotacion, bool colgado = false);
    void AnimacionSalida();

    void OnContactStart(const eng::Contact2D& contact) override;
    // A held block on nothing looks again, now and then, at what its pillars stand on.
    void OnUpdate() override;
    void OnTriggerStart(eng::Collider2D& other) override;

    float damageActual() const { return damage; }
    // The catalogue's record of its block type.
    const BloquesSo& tipo() const;
    // Held in place until a hit frees it.
    bool sostenido() const { return m_sostenido; }

private:
    void DesactivarComponentes();
    eng::Routine ActivarComponentes(bool isKinematic, bool congelarRotacion);
    void TipoDeColider();
    void Material(const BloquesSo& tipo);
    void BloquesExplosion();
    void Liberar(bool soltarRotacion);
    void Escombros();
    void SoltarSosten();
    void ColocarPilares(const Bloques* caido);
    bool ColocarPilar(int lado, const Bloques* caido);
    bool BuscarApoyo(eng::Vec2 desde, const Bloques* caido, float& y, const Bloques*& sobre);

    float damage = 5;
    bool m_colgado = false;    // held and resting on nothing: it stands on pillars
    bool m_sostenido = false;
    bool m_pilaresPuestos = false;
    double m_revision = 0;            // game time of the next look at the pillars
    const Bloques* m_apoyos[2] = {};  // the block each pillar stands on, if any
};
