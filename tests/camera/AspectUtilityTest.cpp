// The screen fit: 16:10 and 5:3 screens get a viewport widened past both sides to keep 16:9;
// every other shape gets the whole screen. The background camera lives 2 s.

#include <gtest/gtest.h>

#include "camera/AspectUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

TEST(AspectUtilityTest, ViewportByScreenShape) {
    struct Case {
        int w, h;
        bool widened;
    };
    const Case cases[] = {{2560, 1600, true}, {1280, 800, true}, {2000, 1200, true},
                          {1920, 1080, false}, {2340, 1080, false}, {1280, 720, false},
                          {1024, 768, false}};
    for (const Case& c : cases) {
        eng::Rect r = AspectUtility::ViewportFor(c.w, c.h);
        if (!c.widened) {
            EXPECT_EQ(r, (eng::Rect{0, 0, 1, 1})) << c.w << "x" << c.h;
            continue;
        }
        const float a = static_cast<float>(c.w) / static_cast<float>(c.h);
        // For 2560x1600 the shape is 1.6, so the inset is 1 - 1.777778 / 1.6, about -0.111. The
        // viewport then starts at -0.056 and is 1.111 wide, spilling equally past both sides.
        const float inset = 1 - 1.777778f / a;
        EXPECT_LT(inset, 0);
        EXPECT_FLOAT_EQ(r.x, inset / 2) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.width, 1 - inset);
        EXPECT_FLOAT_EQ(r.y, 0);
        EXPECT_FLOAT_EQ(r.height, 1);
        // Width times screen shape must return to 16:9: 1.111 times 1.6 is 1.778.
        EXPECT_NEAR(r.width * static_cast<float>(c.w) / static_cast<float>(c.h), 1.777778f, 1e-4)
            << "16:9 in pixels";
    }
}

TEST(AspectUtilityTest, CreationFitsTheCameraAndMakesABackgroundCameraForTwoSeconds) {
    HeadlessEngine e;
    // The 16:10 screen has to be open before the component is created, since the fit happens at
    // creation.
    e->renderer->OpenOffscreen(2560, 1600);
    eng::Camera* camera = nullptr;
    {
        eng::ConstructionScope scope(e->world);
        eng::GameObject& o = e->world.CreateObject("Main Camera");
        camera = &o.AddComponent<eng::Camera>();
        // The camera is handed over inside the scope, and the fit is checked only after the scope
        // has closed.
        o.AddComponent<AspectUtility>().cam = camera;
    }
    eng::Camera& cam = *camera;
    EXPECT_FLOAT_EQ(cam.rect.width, 1 + 0.1111111f);
    eng::GameObject* fondo = e->world.Find("BackgroundCam");
    ASSERT_NE(fondo, nullptr);
    auto* back = fondo->GetComponent<eng::Camera>();
    ASSERT_NE(back, nullptr);
    // An empty mask means this camera draws no objects and contributes only its white background.
    EXPECT_EQ(back->cullingMask, 0);
    EXPECT_EQ(back->backgroundColor, eng::Color::White());
    // So low a depth puts it behind any camera with an ordinary depth.
    EXPECT_LT(back->depth, -2.0e9f);
    EXPECT_FALSE(back->isMain);
    // The checks at 1.9 s and 2.1 s bracket the 2 s lifetime without depending on the exact frame.
    e.Seconds(1.9);
    EXPECT_NE(e->world.Find("BackgroundCam"), nullptr);
    e.Seconds(0.2);
    EXPECT_EQ(e->world.Find("BackgroundCam"), nullptr);
}

}  // namespace
