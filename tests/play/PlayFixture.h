#pragma once
// A headless engine with a slingshot, one character from the catalogue's character template and
// what they call into: a match controller and a progress store (inactive, used for their
// operations and fields only), a camera, and effect pools whose bombs and bananas come from the
// catalogue's own templates. The pointer is driven through the engine's input, as a player would.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"

class Ads;
class Ball;
class Camara;
class CanvasGameManager;
class Honda;
class ObjectPool;

namespace eng {
class GameObject;
class Rigidbody2D;
}  // namespace eng

class PlayFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;  // one physics step per frame

    PlayFixture();
    ~PlayFixture() override;
    // The scene's start: the slingshot's dots, the camera's opening.
    void SetUp() override;

    eng::Engine& engine() { return *m_engine; }
    const ContenedorDatos& catalogo() const { return *m_catalogue; }
    // The shared catalogue, for a test that changes a value and puts it back.
    ContenedorDatos& catalogoEditable() { return const_cast<ContenedorDatos&>(*m_catalogue); }
    void Frames(int n);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
    // Frames until this much game time has passed (slow motion stretches it).
    void GameSeconds(float seconds);

    // Puts the character of this type into the pouch, as the character bar does.
    void Cargar(int tipo);
    // Presses on the pouch, drags it to anchor + pull (one frame per step) and holds it there.
    void Arrastrar(eng::Vec2 pull, int pasos = 5);
    void Soltar();
    // A drag to the pull and a release: a shot when the pull is long enough.
    void Tirar(eng::Vec2 pull);
    // Loads a character of this type and shoots it to the right at full power.
    void Lanzar(int tipo, eng::Vec2 pull = {-3, -0.3f});
    // Presses and releases on the character where it stands.
    void Tocar();
    // The character back in store, as the match's reset leaves it: hidden, still, disarmed,
    // its pending fades and sequences gone; for a test that launches it again.
    void Guardar();

    eng::Vec2 PosicionPelota() const;
    // Picture `numero` of the character: level 1's queue is all bees, and the pictures follow
    // the queue entry.
    const eng::Sprite* SpriteDe(int numero) const;
    int Sonidos(int numero) const;
    int EfectosActivos(int tipo) const;
    // Trigger areas and solid boxes standing in the world.
    eng::GameObject& Zona(const std::string& tag, eng::Vec2 centro, eng::Vec2 tamano);
    eng::GameObject& Pared(eng::Vec2 centro, eng::Vec2 tamano);

    Ads* ads = nullptr;
    CanvasGameManager* gm = nullptr;
    ObjectPool* pool = nullptr;
    Camara* camara = nullptr;
    Honda* honda = nullptr;
    Ball* pelota = nullptr;
    eng::Transform* asiento = nullptr;
    eng::Transform* enemigos = nullptr;

private:
    void CrearControlador();
    void CrearPool();
    void CrearCamara();
    void CrearHonda();
    void LlenarCola(int tipo, const eng::ObjectTemplate* plantilla, int size);

    std::unique_ptr<eng::Engine> m_engine;
    const ContenedorDatos* m_catalogue = nullptr;
    eng::ObjectTemplate m_punto;
};
