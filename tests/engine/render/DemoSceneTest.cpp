/*
 * Renders the demo scene end to end, once offscreen without a window and once in a window, and
 * checks the picture by rough colour rather than exact pixels. Both tests load the scene, fly the
 * bird with Play to move the world on, then take the frame and hand it to ExpectSceneDrawn. The
 * pictures stay on disk to be looked at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "TestScene.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace eng::testing {
namespace {

// TempDir already ends in a separator, so a slash is added just to the environment's folder.
std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("TIRACHINAS_SHOT_DIR");
    return (dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

// Flies the bird along an arc so that its trail and the burst have something to show.
void Play(Engine& engine, int frames) {
    GameObject* bird = engine.world.Find("Bird");
    ASSERT_NE(bird, nullptr);
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / 60.0f;
        // Fifty frames take t to 49/60, so the bird goes from (-7, -1.5) to about (-2.1, 0.58),
        // the top of its arc.
        bird->transform().SetPosition({-7 + 6 * t, -1.5f + 5 * t - 3 * t * t, 0});
        engine.Frame(1.0f / 60);
    }
}

void ExpectSceneDrawn(const Bitmap& f) {
    const uint8_t* sky = f.At(f.width / 2, 20);
    EXPECT_GT(sky[2], sky[0]);  // blue at the top
    int earthy = 0;
    for (int x = 0; x < f.width; x += 8) {
        const uint8_t* p = f.At(x, f.height * 4 / 5);
        if (p[0] > p[2]) ++earthy;
    }
    // One column in 8 is sampled, so this asks for over a quarter of them: more than 40 of 160 at
    // width 1280.
    EXPECT_GT(earthy, f.width / 32);  // ground across the lower part
}

TEST(DemoSceneTest, RendersHeadlessToAPicture) {
    EngineOptions o;
    o.headless = true;
    Engine engine(o);
    engine.renderer->OpenOffscreen(1280, 720);
    engine.world.RegisterScene("RenderDemo", BuildTestScene);
    engine.world.LoadSceneNow(0);
    Play(engine, 50);
    std::string path = ShotPath("render_demo_headless.png");
    std::string error;
    ASSERT_TRUE(engine.renderer->SaveScreenshot(path, &error)) << error;
    Bitmap f;
    ASSERT_TRUE(LoadImageFile(path, &f, &error)) << error;
    ExpectSceneDrawn(f);
    EXPECT_GT(engine.renderer->drawCalls(), 20);
}

// In a real window where there is a display (software windows under the dummy driver count).
TEST(DemoSceneTest, RendersInAWindow) {
    EngineOptions o;
    Engine engine(o);
    WindowOptions w;
    w.width = 1170;  // a 19.5:9 phone shape
    w.height = 540;
    if (!engine.renderer->OpenWindow(w)) GTEST_SKIP() << "no window here";
    engine.world.RegisterScene("RenderDemo", BuildTestScene);
    engine.world.LoadSceneNow(0);
    // Each Play restarts the arc at t = 0, so the bird jumps back twice while the engine's frames
    // run on.
    for (int i = 0; i < 3; ++i) {
        Play(engine, 20);
        engine.renderer->PumpEvents(engine.input);
        engine.Render();
    }
    std::string error;
    Bitmap f;
    ASSERT_TRUE(engine.renderer->ReadFrame(&f, &error)) << error;
    ExpectSceneDrawn(f);
    // The device's name keeps pictures from different devices apart.
    ASSERT_TRUE(SavePngFile(ShotPath("render_demo_window_" + engine.renderer->deviceName() + ".png"),
                            f, &error)) << error;
}

}  // namespace
}  // namespace eng::testing
