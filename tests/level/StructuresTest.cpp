// Tall structures of the game's own blocks, laid out by the level builder as a level lays them
// out, stand still for a minute when left alone and still come down when a character hits them.

#include <cmath>
#include <vector>

#include "PoolFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "world/Bloques.h"
#include "world/Enemy.h"

namespace {

constexpr int kTablonDeMadera = 1, kCuadradoDeMadera = 0;
constexpr int kPiedra = 5, kCristal = 10;  // added to a wooden type: the same shape in stone, glass
constexpr float kEnemigoPequeno = 0.45f;

struct StructuresTest : PoolFixture {
    NivelesSo& nivel = AddStructures();
    std::vector<eng::Vec2> antes;

    StructuresTest() {
        // What a goblin's death reaches: its explosion, the score label, the win's buttons.
        CanvasGameManager& gm = *CanvasGameManager::gm;
        gm.explosiones = catalogue.FindFondos("explosion_character");
        eng::GameObject& puntos = engine.world.CreateObject("puntos");
        puntos.AddComponent<eng::RectTransform>();
        gm.textPuntuacion = &puntos.AddComponent<eng::Text>();
        gm.textPuntuacion2 = gm.textPuntuacion;
        for (int i = 0; i < 4; ++i) {
            eng::GameObject& boton = engine.world.CreateObject("boton");
            boton.AddComponent<eng::RectTransform>();
            gm.botonActivables.push_back(&boton.AddComponent<eng::Button>());
        }
        eng::GameObject& suelo = engine.world.CreateObject("suelo");
        suelo.transform().SetPosition({0, -1, 0});
        auto& caja = suelo.AddComponent<eng::BoxCollider2D>();
        caja.SetSize({80, 2});
        caja.SetFriction(0.6f);
        MakePool();
        pool->StartRoutine(pool->LlamarInicio());
        Run(3.1f);  // laid out at 1.5 s, in play at 3 s
        antes = Places();
    }

    NivelesSo& AddStructures() {
        NivelesSo& n = AddLevel(0, 0, 0);
        Tower(n);
        Wall(n);
        return n;
    }

    void Block(NivelesSo& n, eng::Vec2 mundo, int tipo, float rotacion = 0) {
        const eng::Vec3 ancla = respawn.transform().position();
        n.posicionesBloques.push_back({{mundo.x - ancla.x, mundo.y - ancla.y, 0}, rotacion, false, tipo, false});
    }
    void Goblin(NivelesSo& n, float x, float suelo) {
        n.posicionesEnemigos.push_back({{x, suelo + kEnemigoPequeno, 0}, 0, false});
    }

    // Twelve storeys of two upright planks and a plank across them, 27 units tall: stone below,
    // wood in the middle, glass on top, a goblin on the floor of every storey.
    void Tower(NivelesSo& n) {
        float y = 0;
        for (int storey = 0; storey < 12; ++storey) {
            const int tipo = kTablonDeMadera + (storey < 4 ? kPiedra : storey < 8 ? 0 : kCristal);
            Goblin(n, 0, y);
            Block(n, {-0.875f, y + 1}, tipo, 90);
            Block(n, {0.875f, y + 1}, tipo, 90);
            Block(n, {0, y + 2.125f}, tipo);
            y += 2.25f;
        }
    }

    // Thirty wooden squares, three wide and ten high, with a goblin on top.
    void Wall(NivelesSo& n) {
        for (int row = 0; row < 10; ++row) {
            for (int col = 0; col < 3; ++col)
                Block(n, {11.0f + static_cast<float>(col), 0.5f + static_cast<float>(row)}, kCuadradoDeMadera);
        }
        Goblin(n, 12, 10);
    }

    std::vector<eng::Vec2> Places() const {
        std::vector<eng::Vec2> p;
        for (size_t i = 0; i < nivel.posicionesBloques.size(); ++i)
            p.push_back(pool->listBloques[i]->transform().position().xy());
        for (size_t i = 0; i < nivel.posicionesEnemigos.size(); ++i)
            p.push_back(pool->listEnemigos[i]->transform().position().xy());
        return p;
    }
    int GoblinsAlive() const {
        int n = 0;
        for (size_t i = 0; i < nivel.posicionesEnemigos.size(); ++i)
            n += pool->listEnemigos[i]->transform().parent() == &enemigos.transform() ? 1 : 0;
        return n;
    }
    // Blocks of [first, last) more than half a unit from where they stood.
    int Moved(size_t first, size_t last) const {
        const std::vector<eng::Vec2> ahora = Places();
        int n = 0;
        for (size_t i = first; i < last; ++i) n += (ahora[i] - antes[i]).Magnitude() > 0.5f ? 1 : 0;
        return n;
    }

    // A character-sized ball thrown flat at the structures.
    void Throw(eng::Vec2 from, float speed) {
        eng::GameObject& o = engine.world.CreateObject("pelota");
        o.transform().SetPosition({from.x, from.y, 0});
        o.AddComponent<eng::CircleCollider2D>().SetRadius(0.45f);
        auto& rb = o.AddComponent<eng::Rigidbody2D>();
        rb.SetMass(1.3f);
        rb.SetVelocity({speed, 0});
    }
};

TEST_F(StructuresTest, ATwelveStoreyTowerAndAThirtyBlockWallStandAMinuteAndFallWhenHit) {
    ASSERT_EQ(nivel.posicionesBloques.size(), 36u + 30u);
    ASSERT_EQ(GoblinsAlive(), 13);
    Run(60);
    const std::vector<eng::Vec2> despues = Places();
    float peor = 0;
    for (size_t i = 0; i < antes.size(); ++i) peor = std::fmax(peor, (despues[i] - antes[i]).Magnitude());
    EXPECT_LT(peor, 0.1f) << "the farthest any piece moved in 60 s";
    EXPECT_EQ(GoblinsAlive(), 13);

    antes = despues;
    Throw({-8, 5.5f}, 22);
    Throw({4, 5.5f}, 22);
    Run(6);
    EXPECT_GE(Moved(0, 36), 18) << "of the tower's 36 blocks";
    EXPECT_GE(Moved(36, 66), 10) << "of the wall's 30 blocks";
    EXPECT_LT(GoblinsAlive(), 13);
}

}  // namespace
