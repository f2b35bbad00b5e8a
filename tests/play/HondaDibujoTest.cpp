// What the slingshot draws around the shot: the seat keeps the loaded character upright however
// the pouch turns, and the two bands run from the fork's tips to the pouch's ends without
// crossing.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "play/AsientoErguido.h"
#include "play/BandasElasticas.h"
#include "support/TestEngine.h"

namespace {

using eng::Vec2;

// A fork with its two tips, a pouch resting a quarter turn round with its two ends along its own
// y axis, a seat on the pouch holding a character, and the two bands.
struct Honda : ::testing::Test {
    testing_support::HeadlessEngine engine;
    eng::Transform* cuero = nullptr;
    eng::Transform* personaje = nullptr;
    BandasElasticas* bandas = nullptr;

    void SetUp() override {
        eng::World& w = engine->world;
        eng::ConstructionScope scope(w);
        eng::Transform& marco = w.CreateObject("Honda").transform();
        marco.SetPosition({-25, -6, 0});
        cuero = &w.CreateObject("Cuero", &marco).transform();
        cuero->SetLocalPosition({1.6f, 0.3f, 0});
        cuero->SetLocalRotation(-90);
        eng::GameObject& asiento = w.CreateObject("Asiento", cuero);
        asiento.AddComponent<AsientoErguido>();
        personaje = &w.CreateObject("Personaje", &asiento.transform()).transform();
        bandas = &w.CreateObject("Bandas", &marco).AddComponent<BandasElasticas>();
        for (size_t i = 0; i < 2; ++i) {
            const float signo = i == 0 ? -1.0f : 1.0f;
            eng::Transform& punta = w.CreateObject("Punta", &marco).transform();
            punta.SetLocalPosition({1.6f + 0.56f * signo, 0.92f, 0});
            eng::Transform& extremo = w.CreateObject("Extremo", cuero).transform();
            extremo.SetLocalPosition({0, 0.3f * signo, 0});
            bandas->puntas[i] = &punta;
            bandas->extremos[i] = &extremo;
            bandas->dibujos[i] = &w.CreateObject("Banda").AddComponent<eng::SpriteRenderer>();
        }
    }

    // The pouch pulled to `tirar` from its rest, turned toward the anchor as the slingshot turns
    // it.
    void Tirar(Vec2 tirar, float giro) {
        cuero->SetLocalPosition({1.6f + tirar.x, 0.3f + tirar.y, 0});
        cuero->SetLocalRotation(giro);
        engine.Frames(1);
    }

    // Band i as drawn: its two ends, from its middle, turn and length.
    std::array<Vec2, 2> Banda(size_t i) const {
        const eng::SpriteRenderer& d = *bandas->dibujos[i];
        const float a = d.transform().rotation() * eng::kDegToRad;
        const Vec2 medio = d.transform().position().xy();
        const Vec2 mitad = Vec2{std::cos(a), std::sin(a)} * (d.drawSize.x / 2);
        return {medio - mitad, medio + mitad};
    }
};

// Whether segments ab and cd cross strictly inside both.
bool Cruzan(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto lado = [](Vec2 p, Vec2 q, Vec2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return lado(a, b, c) * lado(a, b, d) < 0 && lado(c, d, a) * lado(c, d, b) < 0;
}

bool Cerca(Vec2 a, Vec2 b) {
    return (a - b).Magnitude() < 1e-3f;
}

TEST_F(Honda, TheSeatKeepsTheCharacterUprightAndOnThePouch) {
    for (float giro : {-90.0f, -135.0f, -210.0f, 20.0f, 90.0f}) {
        SCOPED_TRACE(giro);
        Tirar(giro == -90 ? Vec2{} : Vec2{-2, 0.5f}, giro);
        EXPECT_NEAR(std::remainder(personaje->rotation(), 360.0f), 0, 1e-3);
        EXPECT_TRUE(Cerca(personaje->position().xy(), cuero->position().xy()));
    }
}

// Pulled back and down, the pouch turns past a half turn from its rest, so that the end that
// lay on the left lies on the right: each tip then holds the other end.
TEST_F(Honda, EachBandRunsFromItsTipToAPouchEndWithoutCrossingTheOther) {
    struct Caso {
        Vec2 tirar;
        float giro;
    };
    for (Caso c : {Caso{{0, 0}, -90}, Caso{{-2.8f, 0.8f}, -105}, Caso{{-2.5f, -1.2f}, -65},
                   Caso{{2.6f, -1}, 70}, Caso{{0.2f, -2.9f}, -270}}) {
        SCOPED_TRACE(testing::Message() << "pull " << c.tirar.x << ", " << c.tirar.y);
        Tirar(c.tirar, c.giro);
        const Vec2 e0 = bandas->extremos[0]->position().xy(),
                   e1 = bandas->extremos[1]->position().xy();
        for (size_t i = 0; i < 2; ++i) {
            const auto [desde, hasta] = Banda(i);
            EXPECT_TRUE(Cerca(desde, bandas->puntas[i]->position().xy())) << "band " << i;
            EXPECT_TRUE(Cerca(hasta, e0) || Cerca(hasta, e1)) << "band " << i;
            EXPECT_FLOAT_EQ(bandas->dibujos[i]->drawSize.y, bandas->grosor);
        }
        EXPECT_FALSE(Cerca(Banda(0)[1], Banda(1)[1])) << "one end each";
        EXPECT_FALSE(Cruzan(Banda(0)[0], Banda(0)[1], Banda(1)[0], Banda(1)[1]));
    }
}

}  // namespace
