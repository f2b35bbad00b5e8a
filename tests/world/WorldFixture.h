#pragma once
// A headless engine with what blocks, enemies and tanks call into: a match controller whose
// catalogue is the shipped one (plus a few test types appended), effect pools of plain particle
// objects, the spawn anchor and the enemies container. Objects are made as the level builder
// makes them from their templates; bodies, floors and tagged areas are made on demand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/Contact2D.h"

class Bloques;
class CanvasGameManager;
class Enemy;
class ObjectPool;
class TanqueExplosivo;
class TemplateFactory;

namespace eng {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace eng

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture();
    ~WorldFixture() override;

    // Block types appended to the shipped ones: breaks at 2.5; and enemy types of radius 0.53
    // and 0.54.
    static constexpr int kBloqueFragil = 20;
    static constexpr int kEnemigo053 = 3;
    static constexpr int kEnemigo054 = 4;

    eng::Engine& engine() { return *m_engine; }
    const ContenedorDatos& catalogo() const { return *m_catalogue; }
    void Seconds(float seconds);

    // Pooled objects, as the builder makes them (parked, blocks and tanks under the anchor).
    Bloques& NuevoBloque();
    Enemy& NuevoEnemigo();
    TanqueExplosivo& NuevoTanque();
    // The builder's steps for one placement.
    Bloques& ColocarBloque(eng::Vec3 posicion, int tipo, bool isKinematic,
                           bool congelarRotacion = false);
    Enemy& ColocarEnemigo(eng::Vec3 posicion, int tipo, bool isKinematic);
    TanqueExplosivo& ColocarTanque(eng::Vec3 posicion, bool isKinematic);

    // A fixed solid box, a fixed trigger area with a tag, a dynamic ball.
    eng::GameObject& Suelo(eng::Vec2 centro, eng::Vec2 tamano);
    eng::GameObject& Zona(const std::string& tag, eng::Vec2 centro, eng::Vec2 tamano);
    eng::Rigidbody2D& Pelota(eng::Vec2 posicion, eng::Vec2 velocidad, float radio = 0.3f,
                             float gravedad = 0, float masa = 1);

    // A hit of the given relative speed, for calling the contact handlers directly.
    static eng::Contact2D Golpe(float velocidad);

    // Times sound effect `numero` has been played.
    int Sonidos(int numero) const;
    // Effect objects of a kind showing now.
    int EfectosActivos(int tipo) const;
    // Effect objects of a kind that have shown this picture.
    int EscombrosCon(const eng::Sprite* sprite) const;

    CanvasGameManager* gm = nullptr;
    ObjectPool* pool = nullptr;
    eng::Transform* anchor = nullptr;
    eng::Transform* enemigos = nullptr;

private:
    eng::GameObject& Aparcado(const char* plantilla);

    std::unique_ptr<eng::Engine> m_engine;
    std::unique_ptr<TemplateFactory> m_factory;
    std::shared_ptr<ContenedorDatos> m_catalogue;
    int m_parking = 10;
};
