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

    eng::SpriteRenderer* spriteRenderer = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    eng::PolygonCollider2D* polygonCollider = nullptr;
    eng::CircleCollider2D* circleCollider = nullptr;
    eng::BoxCollider2D* boxCollider = nullptr;
    int tipoDeSprite = 0;
    const FondosSo* spritesDeParticulas = nullptr;

    // The ropes a hanging block is drawn with: the two pictures under its child "Cuerdas".
    eng::Transform* cuerdas = nullptr;
    eng::SpriteRenderer* cuerda[2] = {};

    void AnimacionEntrada(eng::Vec3 posicion, float rotacionZ, bool isKinematic, int tipoDeBloque,
                          bool congelarRotacion, bool colgado = false);
    void AnimacionSalida();

    void OnContactStart(const eng::Contact2D& contact) override;
    void OnTriggerStart(eng::Collider2D& other) override;

    float damageActual() const { return damage; }

private:
    void DesactivarComponentes();
    eng::Routine ActivarComponentes(bool isKinematic, bool congelarRotacion);
    void TipoDeColider();
    void Material(const BloquesSo& tipo);
    void BloquesExplosion();
    void Liberar(bool soltarRotacion);
    void Escombros();
    void Colgar(eng::Vec3 posicion, float rotacionZ);
    void MostrarCuerdas(bool mostrar);

    float damage = 5;
};
