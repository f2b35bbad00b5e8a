// The game camera driven by frames: the opening, the clamp of its x, the zoom limits of the
// wheel and the pinch, the follow step, the launch pulse and the pan at several frame rates.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "match/CanvasGameManager.h"
#include "menu/LevelManager.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

// Runs the camera component through engine frames in a headless engine and compares its place,
// size and flags with values worked out by hand. SetUp builds the level, slingshot, character bar
// and controller before the camera, which reads them. The current level and the controller pointer
// are static, so they are state shared beyond one test. Most tests run the two-second opening
// first, because until it ends the camera moves itself and its three activador flags stay false.
// The pan test builds an engine of its own for each frame rate.
class CamaraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Levels count from 1 and the catalogue from 0, so level 1 takes niveles[0], the single
        // entry made here.
        LevelManager::nivel = 1;
        catalogue.niveles.resize(1);
        catalogue.niveles[0].posicionHonda = {-25, -6.5f, 0};
        catalogue.niveles[0].sizeCamera = 13;

        eng::World& world = e->world;
        honda = &world.CreateObject("Honda");
        honda->transform().SetPosition({-25, -6.5f, 0});
        eng::GameObject& bar = world.CreateObject("HudPersonajes");
        barra = &bar.AddComponent<eng::RectTransform>();
        barra->anchoredPosition = {0, -150};
        // The match controller only lends the slingshot's frame and the bar to the camera here.
        eng::GameObject& gmObject = world.CreateObject("CanvasGameManager");
        // Switched off before the component is added, so the controller is never attached to an
        // active object.
        gmObject.SetActive(false);
        gm = &gmObject.AddComponent<CanvasGameManager>();
        gm->honda = honda;
        gm->hudPersonajes = barra;
        // The static pointer must be set before the camera is created below.
        CanvasGameManager::gm = gm;

        // The scope stays open to the end of SetUp, so mainCamera and niveles are both set before
        // it closes. The pan test gets the same order by wiring its camera on an inactive object.
        eng::ConstructionScope scope(world);
        eng::GameObject& o = world.CreateObject("Main Camera");
        cam = &o.AddComponent<eng::Camera>();
        camara = &o.AddComponent<Camara>();
        camara->mainCamera = cam;
        camara->niveles = &catalogue;
    }

    // TearDown runs before the fixture's members are destroyed, so the static pointer is cleared
    // while its controller still exists.
    void TearDown() override { CanvasGameManager::gm = nullptr; }

    // Past the opening: the player has the camera.
    void AfterOpening() { e.Seconds(2.05); }

    float X() const { return camara->transform().position().x; }

    HeadlessEngine e;
    ContenedorDatos catalogue;
    // These pointers are borrowed: the world in e creates the objects behind them.
    eng::GameObject* honda = nullptr;
    eng::RectTransform* barra = nullptr;
    CanvasGameManager* gm = nullptr;
    eng::Camera* cam = nullptr;
    Camara* camara = nullptr;
};

TEST_F(CamaraTest, CreationPlacesTheCameraThenTheOpeningFramesTheLevelAndHandsOverAfterTwoSeconds) {
    EXPECT_EQ(Camara::camara, camara);
    // The height follows the rule checked further down, size minus 16: 12 - 16 = -4.
    EXPECT_EQ(camara->transform().position(), (eng::Vec3{0, -4, -10}));
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12);
    // Between the end of the move and the hand-over at 2 s: x must rest at -25 + 19 = -6, y at 13
    // - 16 = -3, and the flags must still be false.
    e.Seconds(1.55);
    EXPECT_NEAR(X(), -25 + 19, 1e-4);
    EXPECT_NEAR(camara->transform().position().y, 13 - 16, 1e-4);
    EXPECT_NEAR(cam->orthographicSize, 13, 1e-4);
    EXPECT_FALSE(camara->activador || camara->activador2 || camara->activador3);
    e.Seconds(0.5);
    EXPECT_TRUE(camara->activador && camara->activador2 && camara->activador3);
    EXPECT_EQ(e->tweens.CountWithId(3), 1) << "the bar slides in with the bar's tween";
    // At 2.45 s the bar must have finished its way from -150 to 120.
    e.Seconds(0.4);
    EXPECT_FLOAT_EQ(barra->anchoredPosition.y, 120);
}

TEST_F(CamaraTest, XIsHeldBetweenTheSlingshotPlusTheSizeAndFive) {
    struct Case {
        float hondaX, size, x, expected;
    };
    const Case cases[] = {
        {-25, 12, -20, -13}, {-25, 12, 0, 0},   {-25, 12, 10, 5}, {-25, 15, -11, -10},
        // A lower bound past 5 wins over values below it; values above it still become 5.
        {-5, 12, 6, 7},      {-5, 12, 10, 5},
    };
    for (const Case& c : cases) {
        // Both inputs of the lower bound change before each call. With the slingshot at -25 and
        // size 12 the bound is -13, so -20 becomes -13. With the slingshot at -5 it is 7, so 6
        // becomes 7, yet 10 becomes 5: the upper limit is judged on the x passed in and its result
        // is not raised again.
        honda->transform().SetPosition({c.hondaX, 0, 0});
        cam->orthographicSize = c.size;
        EXPECT_FLOAT_EQ(camara->XLimitada(c.x), c.expected)
            << "slingshot " << c.hondaX << ", size " << c.size << ", x " << c.x;
    }
}

TEST_F(CamaraTest, WheelZoomStaysBetweenTwelveAndFifteenAndReclampsX) {
    AfterOpening();
    camara->transform().SetPosition({-12, -3, -10});  // the left bound at size 13
    e->input.Scroll(-100);  // far out
    // Going from size 13 to 15 moves the left bound from -12 to -10, so a camera standing on the
    // old bound has to be pushed right.
    e.Frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15);
    EXPECT_FLOAT_EQ(X(), -25 + 15.0f) << "x re-clamped at once";
    e.Frames(1);
    EXPECT_FLOAT_EQ(camara->transform().position().y, 15 - 16) << "the height follows a frame later";
    e->input.Scroll(100);  // far in
    // Two frames, because the size changes in the first and the height follows in the second.
    e.Frames(2);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12);
    EXPECT_FLOAT_EQ(camara->transform().position().y, 12 - 16);
    e->input.Scroll(3);  // three notches in, at the limit already
    e.Frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12);
}

TEST_F(CamaraTest, PinchZoomStaysWithinTheLimitsInBothDirections) {
    AfterOpening();
    // Starts between the limits, so that a pinch either way has room to overshoot one of them.
    cam->orthographicSize = 13.5f;
    e->input.FingerDown(1, {600, 360});
    e->input.FingerDown(2, {680, 360});
    // This frame lets the camera take the starting distance of 80 pixels, against which the next
    // move is measured.
    e.Frames(1);
    e->input.FingerMove(1, {500, 360});
    e->input.FingerMove(2, {780, 360});  // 200 pixels wider: 10 units in
    e.Frames(1);
    // 13.5 - 10 would be 3.5, so the lower limit decides.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12);
    // The opening left activador true; a pinch must turn it off, which stops the follow.
    EXPECT_FALSE(camara->activador);
    e->input.FingerMove(1, {600, 360});
    e->input.FingerMove(2, {601, 360});  // 279 pixels narrower
    e.Frames(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15);
    e->input.FingerMove(1, {595, 360});
    e->input.FingerMove(2, {607, 360});  // 11 pixels wider: 0.55 in
    e.Frames(1);
    // The one step here that meets no limit, so it alone pins the rate of 0.05 units per pixel: 15
    // - 11 * 0.05 = 14.45.
    EXPECT_NEAR(cam->orthographicSize, 14.45f, 1e-4);
}

TEST_F(CamaraTest, FollowIsTheCriticallyDampedStepTowardTheCharacter) {
    AfterOpening();
    eng::GameObject& pelota = e->world.CreateObject("Pelota");
    // The target 3 lies between the left bound -12 and the right limit 5, so the clamp does not
    // disturb the steps compared below.
    pelota.transform().SetPosition({3, 0, 0});
    camara->pelota = &pelota.transform();
    camara->activador = true;
    const float dt = 1.0f / 60.0f;
    float x = X(), v = 0;
    for (int frame = 0; frame < 20; ++frame) {
        // A smoothing time of 0.5 s gives omega 4, and k is about 0.067 at 60 frames per second.
        // The polynomial below it approximates exp(k), so ex is about 0.936. From x -6 at rest, c
        // is -9 and s is -0.6, which gives a velocity near 2.25 and an x near -5.98.
        const float omega = 2.0f / 0.5f, k = omega * dt;
        const float ex = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);
        const float c = x - 3, s = (v + omega * c) * dt;
        // s must come from the old velocity, so it is computed before v is overwritten.
        v = (v - omega * s) * ex;
        x = 3 + (c + s) * ex;
        e.Frames(1, dt);
        // The expected x and v are carried on from the test's own results, not read back from the
        // camera, so small errors would add up and show.
        ASSERT_NEAR(X(), x, 1e-4) << "frame " << frame;
        ASSERT_NEAR(camara->currentVelocity, v, 1e-3) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(camara->pX, X());
    EXPECT_FLOAT_EQ(camara->transform().position().y, camara->alturaCamara) << "only x follows";
}

TEST_F(CamaraTest, LaunchPulseNeedsASizeOfAtLeastTwelveAndAHalf) {
    AfterOpening();
    cam->orthographicSize = 12.49f;
    camara->AumentoLanzar();
    e.Seconds(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12.49f);

    // Exactly at the threshold the pulse runs. The checks fall at 1.01 s, 1.46 s and 2.56 s, just
    // after the zoom in, just before the hold ends at 1.5 s, and just after the return ends at 2.5
    // s.
    cam->orthographicSize = 12.5f;
    camara->AumentoLanzar();
    e.Seconds(1.01);
    EXPECT_NEAR(cam->orthographicSize, 12, 1e-4) << "in for 1 s";
    e.Seconds(0.45);
    EXPECT_NEAR(cam->orthographicSize, 12, 1e-4) << "held for 0.5 s";
    e.Seconds(1.1);
    EXPECT_NEAR(cam->orthographicSize, 12.5f, 1e-4) << "out for 1 s";
}

// Holding the finger a quarter of the screen left of where it went down moves the camera a
// quarter unit right per 1/60 s, whatever the frame rate.
TEST_F(CamaraTest, PanMovesAtTheSameSpeedAtEveryFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f, 500.0f}) {
        HeadlessEngine engine;
        // The fixture's SetUp, or the round before, may have left another pointer here; it is
        // replaced once this round's controller is wired.
        CanvasGameManager::gm = nullptr;
        ContenedorDatos c;
        c.niveles.resize(1);
        c.niveles[0].posicionHonda = {-25, -6.5f, 0};
        c.niveles[0].sizeCamera = 12;
        eng::GameObject& frame = engine->world.CreateObject("Honda");
        frame.transform().SetPosition({-25, -6.5f, 0});
        eng::GameObject& gmObject = engine->world.CreateObject("CanvasGameManager");
        gmObject.SetActive(false);
        auto& controller = gmObject.AddComponent<CanvasGameManager>();
        controller.honda = &frame;
        controller.hudPersonajes = &engine->world.CreateObject("Bar").AddComponent<eng::RectTransform>();
        CanvasGameManager::gm = &controller;
        eng::GameObject& o = engine->world.CreateObject("Main Camera");
        // Kept inactive until mainCamera and niveles are set, so the component does not start
        // without them.
        o.SetActive(false);
        auto& camera = o.AddComponent<eng::Camera>();
        auto& steer = o.AddComponent<Camara>();
        steer.mainCamera = &camera;
        steer.niveles = &c;
        o.SetActive(true);
        engine.Seconds(2.05, 1 / fps);
        const float start = steer.transform().position().x;
        engine->input.MouseDown({640, 360});
        engine.Frames(1, 1 / fps);
        EXPECT_FLOAT_EQ(steer.transform().position().x, start) << "a finger held still";
        engine->input.MouseMove({320, 360});
        // Rounded to whole frames: 144 frames per second gives 29 frames, or 0.2014 s. The
        // expected distance therefore uses the time really run, about 3.02 units here against 3 at
        // 60 frames per second.
        const int frames = static_cast<int>(std::lround(fps * 0.2f));
        engine.Frames(frames, 1 / fps);
        const float seconds = static_cast<float>(frames) / fps;
        EXPECT_NEAR(steer.transform().position().x - start, 0.25f * 60 * seconds, 1e-3)
            << fps << " fps";
        // The finger is still held to the left, so only the stopped game time can keep the camera
        // in place.
        engine->time.timeScale = 0;
        const float paused = steer.transform().position().x;
        engine.Frames(5, 1 / fps);
        EXPECT_FLOAT_EQ(steer.transform().position().x, paused) << "paused";
        engine->time.timeScale = 1;
        // Three seconds at 15 units per second would be 45 units, far beyond the right limit.
        engine.Frames(static_cast<int>(fps * 3), 1 / fps);
        EXPECT_FLOAT_EQ(steer.transform().position().x, 5) << "the clamp stops it";
        engine->input.MouseUp({320, 360});
        engine.Frames(1, 1 / fps);
        // Cleared before the engine of this round, which owns the controller, is destroyed at the
        // closing brace.
        CanvasGameManager::gm = nullptr;
    }
}

}  // namespace
