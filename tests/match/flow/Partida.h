#pragma once
// A real level of the shipped content in the real game scene, headless, with its own data
// folder: the fixture of the match-flow tests and of the end-to-end plays.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Scenes.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "support/TestEngine.h"
#include "world/Enemy.h"

namespace partida {

inline std::string Assets() { return std::string(TIRACHINAS_SOURCE_DIR) + "/assets"; }

class Partida {
public:
    explicit Partida(int nivel, int coins = 0) {
        const app::Options o = app::Options::Headless(nivel, folder.path(), 7);
        LevelManager::nivel = nivel;
        LevelManager::coins = coins;
        engine = app::MakeEngine(o, Assets());
        std::string error;
        if (!app::LoadFirstScene(*engine, o, &error)) throw std::runtime_error(error);
        // The scene is built at once; its objects are created and started with the first frame.
        Frames(1);
        if (!CanvasGameManager::gm) throw std::runtime_error("the game scene has no match controller");
    }
    ~Partida() { engine.reset(); }
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    eng::Engine& e() { return *engine; }
    CanvasGameManager& gm() { return *CanvasGameManager::gm; }
    const ContenedorDatos& catalogo() { return *gm().contenedorInfo; }
    float timeScale() { return engine->time.timeScale; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
    }
    // Unscaled seconds of frames.
    void Segundos(double s) {
        const double end = engine->time.unscaledTime + s - 1e-9;
        while (engine->time.unscaledTime < end) engine->Frame(1.0f / 60.0f);
    }
    // Game seconds: a pause stops them, a result slows them a hair.
    void SegundosDeJuego(double s) {
        const double end = engine->time.time + s - 1e-9;
        for (int guard = 0; engine->time.time < end && guard < 100000; ++guard)
            engine->Frame(1.0f / 60.0f);
    }

    std::vector<Enemy*> Enemigos() {
        std::vector<Enemy*> out;
        for (eng::Transform* t : gm().enemigos->children())
            if (auto* en = t->gameObject().GetComponent<Enemy>()) out.push_back(en);
        return out;
    }
    int EnemigosNivel() { return static_cast<int>(gm().NivelActual().posicionesEnemigos.size()); }
    // Until the builder has laid the level out and its enemies can be hit.
    void EsperarNivel() {
        for (int guard = 0; guard < 60 * 10; ++guard) {
            if (static_cast<int>(Enemigos().size()) == EnemigosNivel()) break;
            Frames(1);
        }
        Segundos(3.0);  // the entry animations end and the physics runs on its own
    }
    // Lifts an enemy a little and throws it down onto whatever it stood on: a hard landing kills.
    void Tirar(Enemy& enemigo) {
        eng::Rigidbody2D* rb = enemigo.rb;
        const eng::Vec3 p = enemigo.transform().position();
        enemigo.transform().SetPosition({p.x, p.y + 1.0f, p.z});
        rb->WakeUp();
        rb->SetVelocity({0, -12});
    }
    // Drops every enemy; returns once the container is empty (or after 5 s).
    void MatarTodos() {
        for (Enemy* en : Enemigos()) Tirar(*en);
        for (int guard = 0; guard < 300 && gm().enemigos->childCount() > 0; ++guard) Frames(1);
    }
    void Matar(Enemy& en) {
        const int antes = gm().enemigos->childCount();
        Tirar(en);
        for (int guard = 0; guard < 300 && gm().enemigos->childCount() == antes; ++guard) Frames(1);
    }

    eng::Button& Boton(int i) { return *gm().botonActivables[static_cast<size_t>(i)]; }
    bool Activo(eng::Button& b) { return b.gameObject().activeInHierarchy(); }

    testing_support::TempFolder folder;
    std::unique_ptr<eng::Engine> engine;
};

}  // namespace partida
