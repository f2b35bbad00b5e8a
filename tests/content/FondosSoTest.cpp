// The explosion frame animation: colour first, then each frame for its time in game time, the
// last frame staying.

#include <gtest/gtest.h>

#include "content/FondosSo.h"
#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {
class Caller : public eng::Behaviour {};

struct Animation : ::testing::Test {
    eng::Engine engine{eng::EngineOptions{true, "", 1}};
    eng::GameObject& object = engine.world.CreateObject("explosion");
    eng::SpriteRenderer& renderer = object.AddComponent<eng::SpriteRenderer>();
    Caller& caller = object.AddComponent<Caller>();
    eng::Sprite a, b, c, rest;
    FondosSo frames{{{"a", &a}, {"b", &b}, {"c", &c}}, {"rest", &rest}, 0.125f};

    // Frames of 1/64 s: exact in binary, so the wait ends on a known frame.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 64);
    }
};

TEST_F(Animation, ShowsEachFrameForItsTimeInGameTime) {
    engine.time.timeScale = 0.5f;   // slow motion stretches the animation to 0.25 s a frame
    eng::RoutineId id = caller.StartRoutine(frames.Explosiones(renderer, {255, 51, 0, 102}));
    EXPECT_EQ(renderer.color(), (eng::Color{1.0f, 0.2f, 0.0f, 0.4f}));
    EXPECT_EQ(renderer.sprite(), &a);
    Frames(15);
    EXPECT_EQ(renderer.sprite(), &a);
    Frames(1);
    EXPECT_EQ(renderer.sprite(), &b);
    Frames(16);
    EXPECT_EQ(renderer.sprite(), &c);
    EXPECT_TRUE(engine.routines.IsRunning(id));
    Frames(16);
    EXPECT_FALSE(engine.routines.IsRunning(id));
    EXPECT_EQ(renderer.sprite(), &c);   // the last frame stays; the rest picture is not restored
    EXPECT_EQ(renderer.color(), (eng::Color{1.0f, 0.2f, 0.0f, 0.4f}));
}

TEST_F(Animation, StopsWithItsObjectAndPausesWithTheGame) {
    caller.StartRoutine(frames.Explosiones(renderer, {255, 255, 255, 255}));
    engine.time.timeScale = 0;
    Frames(100);
    EXPECT_EQ(renderer.sprite(), &a);
    engine.time.timeScale = 1;
    Frames(8);
    EXPECT_EQ(renderer.sprite(), &b);
    object.SetActive(false);
    object.SetActive(true);
    Frames(64);
    EXPECT_EQ(renderer.sprite(), &b);
}

// An explosion's own effects burst as its frames start, and a tank's shakes the picture; other
// children, and effects of the same name elsewhere, are left alone.
TEST_F(Animation, BurstsTheOwnersNamedEffectsAndShakesThePicture) {
    auto efecto = [this](const char* name, eng::Transform* parent) -> eng::ParticleSystem& {
        eng::GameObject& o = engine.world.CreateObject(name, parent);
        o.SetActive(false);
        auto& ps = o.AddComponent<eng::ParticleSystem>();
        ps.playOnEnable = false;
        ps.burstCount = 5;
        o.SetActive(true);
        return ps;
    };
    eng::ParticleSystem& humo = efecto("Humo", &object.transform());
    eng::ParticleSystem& otro = efecto("Rastro", &object.transform());
    eng::ParticleSystem& ajeno = efecto("Humo", nullptr);
    Frames(1);
    FondosSo tanque = frames;
    tanque.efectos = {"Humo", "Chispas"};
    tanque.sacudida = 0.02f;
    tanque.duracionSacudida = 0.5f;
    caller.StartRoutine(tanque.Explosiones(renderer, {255, 255, 255, 255}));
    EXPECT_EQ(humo.particleCount(), 5);
    EXPECT_EQ(otro.particleCount(), 0);
    EXPECT_EQ(ajeno.particleCount(), 0);
    Frames(4);
    EXPECT_NE(engine.renderer->PictureOffset(), (eng::Vec2{}));
    Frames(32);
    EXPECT_EQ(engine.renderer->PictureOffset(), (eng::Vec2{}));
    // Without effects or a shake the animation plays its frames alone.
    caller.StartRoutine(frames.Explosiones(renderer, {255, 255, 255, 255}));
    Frames(4);
    EXPECT_EQ(engine.renderer->PictureOffset(), (eng::Vec2{}));
}

TEST_F(Animation, EmptyFramesOnlySetTheColour) {
    FondosSo empty{{}, {"rest", &rest}, 0.125f};
    renderer.SetSprite(&rest);
    eng::RoutineId id = caller.StartRoutine(empty.Explosiones(renderer, {0, 0, 255, 255}));
    EXPECT_FALSE(engine.routines.IsRunning(id));
    EXPECT_EQ(renderer.color(), (eng::Color{0, 0, 1, 1}));
    EXPECT_EQ(renderer.sprite(), &rest);
}
}  // namespace
