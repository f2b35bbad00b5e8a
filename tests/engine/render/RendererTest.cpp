#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"

namespace eng::testing {
namespace {

using RendererTest = RenderFixture;

// One camera setting with the place and width, in pixels of the 200 x 100 picture, where the
// sprite must appear.
struct PlacementCase {
    const char* what;
    float size;
    Rect viewport;
    Vec2 expectedCentre;  // pixels
    float expectedWidth;  // pixels
};

// A 1-unit sprite at world (3, 2) seen by cameras of different sizes and viewports.
TEST_F(RendererTest, SpriteLandsOnTheExpectedPixels) {
    // Scale is picture height / (2 x size): 10 pixels a unit at size 5, so (3, 2) lands at 100 +
    // 30, 50 - 20. Size 2.5 doubles both offsets. The widened viewport runs from pixel -20 to 240,
    // so its centre moves to 110 and the sprite to 140, while the scale stays, as it depends on
    // the height.
    const PlacementCase cases[] = {
        {"size 5, full screen", 5, {0, 0, 1, 1}, {130, 30}, 10},
        {"size 2.5, full screen", 2.5f, {0, 0, 1, 1}, {160, 10}, 20},
        {"size 5, widened viewport", 5, {-0.1f, 0, 1.3f, 1}, {140, 30}, 10},
    };
    Place(Square("red", 255, 0, 0), {3, 2, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        camera->orthographicSize = c.size;
        camera->rect = c.viewport;
        const Bitmap& f = Frame();
        int cx = static_cast<int>(c.expectedCentre.x), cy = static_cast<int>(c.expectedCentre.y);
        int half = static_cast<int>(c.expectedWidth / 2);
        EXPECT_TRUE(Near(f.At(cx, cy), 255, 0, 0));
        // The probes stay a pixel or two off the edges, so that rounding at the border cannot
        // decide the result. In the first case the square covers 125..135 across, probed at 126
        // and 133 inside and at 136 outside.
        EXPECT_TRUE(Near(f.At(cx - half + 1, cy - half + 1), 255, 0, 0));
        EXPECT_TRUE(Near(f.At(cx + half - 2, cy + half - 2), 255, 0, 0));
        EXPECT_TRUE(Near(f.At(cx + half + 1, cy), 0, 0, 255));
        EXPECT_TRUE(Near(f.At(cx, cy + half + 2), 0, 0, 255));
    }
}

TEST_F(RendererTest, DrawingOrderIsSortingOrderThenDepthThenCreation) {
    const Sprite* red = Square("red", 255, 0, 0);
    const Sprite* green = Square("green", 0, 255, 0);
    // Same order: the one created later is on top.
    Place(green, {0, 0, 0});
    Place(red, {0, 0, 0});
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));
    // A higher order wins whatever the creation.
    SpriteRenderer& top = Place(green, {2, 0, 0}, 1);
    Place(red, {2, 0, 0}, 0);
    EXPECT_TRUE(Near(Frame().At(120, 50), 0, 255, 0));
    // Within one order the nearer z (smaller) is drawn last.
    top.sortingOrder = 0;
    // The green sprite was created before the red one, so on creation order alone it would be
    // underneath; only its smaller z lifts it on top.
    top.transform().SetPosition({2, 0, -1});
    EXPECT_TRUE(Near(Frame().At(120, 50), 0, 255, 0));
    top.transform().SetPosition({2, 0, 1});
    EXPECT_TRUE(Near(Frame().At(120, 50), 255, 0, 0));
}

TEST_F(RendererTest, SpritesOutsideTheViewCostNoDrawing) {
    const Sprite* red = Square("red", 255, 0, 0);
    Place(red, {0, 0, 0});
    SpriteRenderer& far = Place(red, {40, 0, 0});
    Frame();
    EXPECT_EQ(engine->renderer->drawCalls(), 1);
    // The sprite's centre is beyond the view's edge at x = 10, but its left edge at 9.7 reaches
    // pixel 197. Culling therefore has to go by the sprite's extent, not its centre.
    far.transform().SetPosition({10.2f, 0, 0});  // its left edge pokes in at the right
    EXPECT_TRUE(Near(Frame().At(198, 50), 255, 0, 0));
    EXPECT_EQ(engine->renderer->drawCalls(), 2);
}

TEST_F(RendererTest, CullingMaskAndDisabledRenderers) {
    SpriteRenderer& r = Place(Square("red", 255, 0, 0), {0, 0, 0});
    camera->cullingMask = 0;
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 0, 255));
    // The mask holds one bit per layer, so 1 << 3 shows layer 3 alone.
    camera->cullingMask = 1 << 3;
    r.layer = 3;
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));
    r.SetEnabled(false);
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 0, 255));
}

TEST_F(RendererTest, CamerasDrawByDepthAndClearOnlyTheirViewport) {
    Place(Square("red", 255, 0, 0), {0, 0, 0});
    GameObject& o = engine->world.CreateObject("Overlay camera");
    // At x = 100 this camera sees no sprite, so its half of the picture shows nothing but its own
    // green clear.
    o.transform().SetPosition({100, 0, -10});
    auto& second = o.AddComponent<Camera>();
    second.isMain = false;
    second.depth = 1;
    second.rect = {0.5f, 0, 0.5f, 1};
    second.backgroundColor = {0, 1, 0, 1};
    const Bitmap& f = Frame();
    EXPECT_TRUE(Near(f.At(60, 50), 0, 0, 255));   // the first camera's clear
    EXPECT_TRUE(Near(f.At(100, 50), 0, 255, 0));  // the second one's, over the sprite
    // Now it draws first, and the full-screen clear of the other camera wipes out its green. Being
    // drawn earlier does not make it the main camera.
    second.depth = -1;
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));
    EXPECT_EQ(engine->renderer->mainCamera(), camera);
}

TEST_F(RendererTest, TintAlphaAndDissolveMultiplyTheColour) {
    SpriteRenderer& r = Place(Square("white", 255, 255, 255), {0, 0, 0});
    r.SetColor({1, 0, 0, 1});
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));
    Material m("ground");
    m.dissolveProperty = Material::PropertyToId("_Dissolve");
    m.SetFloat("_Dissolve", 0.5f);
    r.material = &m;
    // Half of the red sprite over the blue background: 255 x 0.5 gives about 128 in both channels.
    EXPECT_TRUE(Near(Frame().At(100, 50), 128, 0, 128));
    // Setting by id reaches the same value as setting by name.
    m.SetFloat(m.dissolveProperty, 0);
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 0, 255));
}

TEST_F(RendererTest, ScrollAndSkyPassesReadTheirProperties) {
    // Left half red, right half green, 2 units wide.
    Bitmap halves(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) halves.Set(x, y, x < 10 ? 255 : 0, x < 10 ? 0 : 255, 0);
    }
    const Sprite* picture = engine->renderer->assets.AddSprite("halves", std::move(halves), 10);
    SpriteRenderer& water = Place(picture, {0, 0, 0});
    Material scroll("water", MaterialPass::Scroll);
    scroll.scrollProperty = Material::PropertyToId("_TexturaAgua");
    water.material = &scroll;
    // The picture is 20 pixels wide around pixel 100, so 95 falls in its red half and 105 in its
    // green half.
    EXPECT_TRUE(Near(Frame().At(95, 50), 255, 0, 0));
    EXPECT_TRUE(Near(Frame().At(105, 50), 0, 255, 0));
    // The offset counts in picture widths: 1.5 acts like 0.5, which shifts by one half and swaps
    // the colours.
    scroll.SetTextureOffset("_TexturaAgua", {1.5f, 0});  // whole turns do nothing
    EXPECT_TRUE(Near(Frame().At(95, 50), 0, 255, 0));
    EXPECT_TRUE(Near(Frame().At(105, 50), 255, 0, 0));
    // Stretched over 4 units, the picture repeats at its own size.
    scroll.SetTextureOffset("_TexturaAgua", {0, 0});
    water.drawSize = {4, 1};
    EXPECT_TRUE(Near(Frame().At(85, 50), 255, 0, 0));
    EXPECT_TRUE(Near(Frame().At(115, 50), 0, 255, 0));

    Material sky("sky", MaterialPass::Sky);
    sky.blendProperty = Material::PropertyToId("_Nublado");
    sky.overlay = Square("grey", 128, 128, 128, 2);
    sky.blendColor = {0.5f, 0.5f, 0.5f, 1};
    water.material = &sky;
    // An empty draw size returns the sprite to its picture's own 2 units.
    water.drawSize = {};
    // With the blend property not yet set, the sky shows its own picture; at 1 the grey replaces
    // it completely.
    EXPECT_TRUE(Near(Frame().At(95, 50), 255, 0, 0));
    sky.SetFloat("_Nublado", 1);
    EXPECT_TRUE(Near(Frame().At(95, 50), 128, 128, 128));
    // Ids are stable for a name and differ between names, which lets a material keep the id
    // instead of the string.
    EXPECT_EQ(Material::PropertyToId("_Nublado"), sky.blendProperty);
    EXPECT_NE(Material::PropertyToId("_Nublado"), Material::PropertyToId("_Dissolve"));
}

TEST_F(RendererTest, DebugOverlayDrawsLastAndOnlyWhenOn) {
    // Order 100 would put this sprite above ordinary ones, so the line showing over it proves that
    // the overlay comes after all sorting.
    Place(Square("red", 255, 0, 0, 4), {0, 0, 0}, 100);
    engine->renderer->AddDebugDrawer([](DebugDraw& d) {
        d.Polyline({{-5, 0}, {5, 0}}, false, {0, 1, 0, 1});
        d.Circle({-7, 3}, 1, {1, 1, 1, 1});
    });
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 0));
    engine->renderer->showDebug = true;
    EXPECT_TRUE(Near(Frame().At(100, 50), 0, 255, 0));  // over the sprite
    // The centre (-7, 3) is pixel (30, 20) and the radius is 10 pixels, so 35 is halfway along the
    // line drawn to the right.
    EXPECT_TRUE(Near(Frame().At(35, 20), 255, 255, 255));  // the circle's radius line
}

TEST(HeadlessRendererTest, DrawsNothingUntilAFrameIsAskedFor) {
    EngineOptions o;
    o.headless = true;
    Engine engine(o);
    engine.renderer->OpenOffscreen(320, 200);
    engine.Frame(1.0f / 60);
    engine.Render();
    // Neither stepping nor Render() creates a graphics device in headless mode; the size is known
    // without one. ReadFrame is what brings the device up, so tests that never look at a picture
    // need no graphics.
    EXPECT_EQ(engine.renderer->device(), nullptr);
    EXPECT_EQ(engine.renderer->screenSize(), Vec2(320, 200));
    Bitmap f;
    std::string error;
    ASSERT_TRUE(engine.renderer->ReadFrame(&f, &error)) << error;
    EXPECT_NE(engine.renderer->device(), nullptr);
    EXPECT_EQ(f.width, 320);
}

TEST(CameraViewTest, ConversionsRoundTrip) {
    const CameraView views[] = {
        {{0, 0}, 5, {0, 0, 1, 1}, {1280, 720}},
        {{12.5f, -3}, 9.2f, {-0.03f, 0, 1.06f, 1}, {2560, 1600}},
        {{-4, 7}, 0.5f, {0.25f, 0.5f, 0.5f, 0.5f}, {640, 480}},
    };
    const Vec2 points[] = {{0, 0}, {1280, 720}, {17.5f, 600.25f}};
    for (const CameraView& v : views) {
        // Some points lie outside the smaller screen and its camera rectangle. They must survive
        // the round trip too, so the conversions may not clamp.
        for (Vec2 p : points) {
            Vec2 back = v.WorldToScreen(v.ScreenToWorld(p));
            EXPECT_NEAR(back.x, p.x, 1e-2f);
            EXPECT_NEAR(back.y, p.y, 1e-2f);
            Vec2 vp = v.ScreenToViewport(p);
            // The way through the viewport must agree with the direct conversion, or callers would
            // get different places depending on the route.
            Vec2 w = v.ViewportToWorld(vp);
            EXPECT_NEAR(w.x, v.ScreenToWorld(p).x, 1e-3f);
            EXPECT_NEAR(w.y, v.ScreenToWorld(p).y, 1e-3f);
        }
    }
}

TEST(CameraViewTest, ViewportRunsUpFromTheBottomOfTheCameraRectangle) {
    CameraView v{{0, 0}, 5, {-0.03f, 0, 1.06f, 1}, {1000, 500}};
    // The rectangle starts at -0.03 x 1000 = -30 and is 1060 pixels wide, so its left edge is off
    // the screen. Pixel 500 is then (500 + 30) / 1060 = 0.5 across.
    Vec2 bottomLeft = v.ScreenToViewport({-30, 500});
    EXPECT_NEAR(bottomLeft.x, 0, 1e-5f);
    EXPECT_NEAR(bottomLeft.y, 0, 1e-5f);
    Vec2 top = v.ScreenToViewport({500, 0});
    EXPECT_NEAR(top.x, 0.5f, 1e-5f);
    EXPECT_NEAR(top.y, 1, 1e-5f);
    // Half the height is the orthographic size; the width follows the rectangle's shape.
    Vec2 half = v.HalfExtents();
    EXPECT_NEAR(half.y, 5, 1e-4f);
    EXPECT_NEAR(half.x, 5 * 1060.0f / 500.0f, 1e-3f);
}

TEST_F(RendererTest, ScreenToWorldUsesTheMainCamera) {
    camera->transform().SetPosition({10, 4, -10});
    camera->orthographicSize = 2.5f;
    // Size 2.5 gives 20 pixels a unit: 50 pixels right of the centre add 2.5 to x = 10, and 25
    // pixels above it add 1.25 to y = 4.
    Vec2 w = engine->renderer->ScreenToWorld({150, 25});
    EXPECT_NEAR(w.x, 12.5f, 1e-4f);
    EXPECT_NEAR(w.y, 5.25f, 1e-4f);
    // The z passed in is a distance from the camera, so -10 + 10 gives world z 0.
    Vec3 viaCamera = camera->ScreenToWorldPoint({150, 25, 10});
    EXPECT_NEAR(viaCamera.z, 0, 1e-5f);
    Vec3 vp = camera->ScreenToViewportPoint({50, 75, 0});
    EXPECT_NEAR(vp.x, 0.25f, 1e-5f);
    EXPECT_NEAR(vp.y, 0.25f, 1e-5f);
}

// A shake moves the drawn picture only: the camera and the pointer's conversions keep their
// place; it dies out in its time, stands still while the game is paused, and a weaker one
// started during it does not cut it short.
TEST_F(RendererTest, AShakeMovesOnlyThePictureAndDiesOut) {
    Place(Square("red", 255, 0, 0, 2), {0, 0, 0});  // pixels 90..110 x 40..60
    Renderer& r = *engine->renderer;
    // Strength is a share of the screen's height, followed by the duration in seconds.
    r.Shake(0.1f, 0.5f);  // up to 10 pixels on a 100-pixel screen
    const Vec2 at0 = r.PictureOffset();
    EXPECT_NEAR(at0.x, 0, 1e-4f);
    EXPECT_NEAR(at0.y, 10 * std::sin(1.3f), 1e-3f);
    // The offset of about 9.6 pixels points down, so the square now covers rows 50 to 70 or so:
    // row 41 is bare and row 65 is red.
    EXPECT_TRUE(Near(Frame().At(100, 41), 0, 0, 255));  // the square's top went down 9 pixels
    EXPECT_TRUE(Near(Frame().At(100, 65), 255, 0, 0));
    EXPECT_EQ(camera->transform().position(), (Vec3{0, 0, -10}));
    EXPECT_NEAR(r.ScreenToWorld({100, 50}).y, 0, 1e-4f);
    engine->time.timeScale = 0;
    // These 30 frames would use up the whole 0.5 s if the shake ran on unscaled time.
    for (int i = 0; i < 30; ++i) engine->Frame(1.0f / 60);
    EXPECT_EQ(r.PictureOffset(), at0);
    engine->time.timeScale = 1;
    for (int i = 0; i < 6; ++i) engine->Frame(1.0f / 60);
    r.Shake(0.01f, 1);
    const float after6 = r.PictureOffset().y;
    // The weaker shake could move the picture by 1 pixel at most, so more than 2 means the strong
    // one is still running.
    EXPECT_GT(std::abs(after6), 2);
    // With the 6 earlier frames this makes 31, just over 0.5 s. The offset is then exactly zero
    // although the weaker shake asked for a full second, so it does not take over afterwards.
    for (int i = 0; i < 25; ++i) engine->Frame(1.0f / 60);
    EXPECT_EQ(r.PictureOffset(), (Vec2{}));
    EXPECT_TRUE(Near(Frame().At(100, 41), 255, 0, 0));
}

TEST_F(RendererTest, MissingSpritesFailWithTheFileNameOrFallBack) {
    engine->renderer->assets.SetFolder("/nonexistent-assets");
    std::string error;
    EXPECT_EQ(engine->renderer->assets.LoadSprite("blocks/none", &error), nullptr);
    EXPECT_NE(error.find("/nonexistent-assets/sprites/blocks/none.png"), std::string::npos) << error;
    // LoadSprite reports a missing file with null and a message, whereas GetSprite hands out the
    // shared magenta fallback, which can be placed like any other sprite.
    const Sprite* shown = engine->renderer->assets.GetSprite("blocks/none");
    ASSERT_EQ(shown, engine->renderer->assets.fallback());
    Place(shown, {0, 0, 0});
    EXPECT_TRUE(Near(Frame().At(100, 50), 255, 0, 255));
}

// A picture's file is read for its size when the sprite loads and for its pixels only when it
// is first drawn: a run that draws nothing decodes nothing. A file whose pixels turn out broken
// is named then, and the fallback square is drawn instead.
TEST_F(RendererTest, PicturesAreDecodedWhenFirstDrawnAndABrokenOneIsNamedThen) {
    const std::string folder = ::testing::TempDir() + "lazy_assets";
    std::filesystem::create_directories(folder + "/sprites");
    Bitmap red(30, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) red.Set(x, y, 255, 0, 0, 255);
    }
    std::string error;
    ASSERT_TRUE(SavePngFile(folder + "/sprites/red.png", red, &error)) << error;
    ASSERT_TRUE(SavePngFile(folder + "/sprites/broken.png", red, &error)) << error;
    std::filesystem::resize_file(folder + "/sprites/broken.png", 40);  // the header, no pixels
    engine->renderer->assets.SetFolder(folder);

    const Sprite* sprite = engine->renderer->assets.LoadSprite("red", &error);
    ASSERT_NE(sprite, nullptr) << error;
    EXPECT_EQ(sprite->width, 30);
    EXPECT_EQ(sprite->height, 20);
    EXPECT_EQ(sprite->image, nullptr) << "not decoded before it is drawn";
    const Sprite* broken = engine->renderer->assets.LoadSprite("broken", &error);
    ASSERT_NE(broken, nullptr) << error;
    EXPECT_EQ(broken->image, nullptr);

    Place(sprite, {-3, 0, 0});
    Place(broken, {3, 0, 0});
    ::testing::internal::CaptureStderr();
    const Bitmap& shown = Frame();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->image, nullptr) << "its texture holds the picture: the pixels are let go";
    EXPECT_TRUE(Near(shown.At(70, 50), 255, 0, 0));
    EXPECT_TRUE(Near(shown.At(130, 50), 255, 0, 255)) << "the fallback square";
    EXPECT_NE(said.find(folder + "/sprites/broken.png"), std::string::npos) << said;
    ::testing::internal::CaptureStderr();
    Frame();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "said once";

    // Not a picture at all: refused when it loads, naming the file.
    std::ofstream(folder + "/sprites/text.png") << "not a picture";
    EXPECT_EQ(engine->renderer->assets.LoadSprite("text", &error), nullptr);
    EXPECT_NE(error.find("sprites/text.png: not a PNG picture"), std::string::npos) << error;
}

// A scene's pictures, even those of objects switched off, are read as it loads where a device
// draws every frame (a window), so that no frame of play reads a file; a headless run, which
// draws nothing, reads none.
TEST_F(RendererTest, AScenesPicturesAreReadAsItLoadsOnlyWhereADeviceDraws) {
    const std::string folder = ::testing::TempDir() + "scene_assets";
    std::filesystem::create_directories(folder + "/sprites");
    std::string error;
    ASSERT_TRUE(SavePngFile(folder + "/sprites/hidden.png", Bitmap(16, 16), &error)) << error;
    engine->renderer->assets.SetFolder(folder);
    const Sprite* hidden = engine->renderer->assets.LoadSprite("hidden", &error);
    ASSERT_NE(hidden, nullptr) << error;
    engine->world.RegisterScene("scene", [&](World& world) {
        GameObject& o = world.CreateObject("hidden");
        o.AddComponent<SpriteRenderer>().SetSprite(hidden);
        o.SetActive(false);
    });
    engine->world.LoadSceneNow(0);
    EXPECT_EQ(hidden->image, nullptr) << "headless: not read";
    EXPECT_EQ(hidden->texture, nullptr);
    Frame();  // now a device draws
    ASSERT_EQ(hidden->texture, nullptr) << "not drawn, being switched off";
    engine->world.LoadSceneNow(0);
    EXPECT_NE(hidden->texture, nullptr) << "readied as the scene loaded";
    EXPECT_EQ(hidden->image, nullptr) << "its pixels let go once the texture holds them";
}

TEST_F(RendererTest, ScreenshotWritesAPngThatLoadsBack) {
    Place(Square("red", 255, 0, 0), {0, 0, 0});
    std::string path = ::testing::TempDir() + "render_shot.png";
    std::string error;
    ASSERT_TRUE(engine->renderer->SaveScreenshot(path, &error)) << error;
    Bitmap loaded;
    ASSERT_TRUE(LoadImageFile(path, &loaded, &error)) << error;
    ASSERT_EQ(loaded.width, kWidth);
    EXPECT_TRUE(Near(loaded.At(100, 50), 255, 0, 0));
    // A folder that does not exist must give false and an error naming the path, not a silent loss
    // of the picture.
    EXPECT_FALSE(engine->renderer->SaveScreenshot("/nonexistent-dir/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng::testing

namespace eng::testing {

// A logical size lays every frame out at its size, fitted into the picture with black bars where
// the shapes differ; the screen's size and the pointer's conversions are its own.
TEST_F(RendererTest, ALogicalSizeFitsTheFrameWithBarsAndOwnsTheConversions) {
    engine->renderer->SetLogicalSize({160, 90});
    EXPECT_EQ(engine->renderer->screenSize(), (Vec2{160, 90}));
    const Vec2 middle = engine->renderer->ScreenToWorld({80, 45});
    EXPECT_NEAR(middle.x, 0, 1e-5f);
    EXPECT_NEAR(middle.y, 0, 1e-5f);
    const Bitmap& fitted = Frame();
    ASSERT_EQ(fitted.width, kWidth) << "a screenshot is the whole picture";
    EXPECT_TRUE(Near(fitted.At(3, 50), 0, 0, 0)) << "bar";
    EXPECT_TRUE(Near(fitted.At(196, 50), 0, 0, 0)) << "bar";
    EXPECT_TRUE(Near(fitted.At(100, 50), 0, 0, 255));
    engine->renderer->SetLogicalSize({});
    EXPECT_EQ(engine->renderer->screenSize(), (Vec2{kWidth, kHeight}));
    EXPECT_TRUE(Near(Frame().At(3, 50), 0, 0, 255));
}

}  // namespace eng::testing
