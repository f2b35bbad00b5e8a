// Frames of play with input and drawing ask the heap for nothing once everything they show has
// been shown once: presses and clicks on buttons, a label whose text changes, two cameras and
// the interface drawn every frame; pictures a scene shows only later, read from their files,
// were readied when the scene loaded; and a body that turns kinematic among those it touches
// (the pig's blast) has room for its spared contacts. What SDL and its libraries allocate is
// theirs, counted apart; Box2D's too.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

// AddressSanitizer owns the heap in the sanitized build: the counter, which stands in for malloc,
// is left out there and the test skipped.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIRACHINAS_HEAP_OWNED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TIRACHINAS_HEAP_OWNED 1
#endif
#ifndef TIRACHINAS_HEAP_OWNED
#include "../../../bench/AllocationCounter.h"
#endif
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace eng::testing {
namespace {

class FrameAllocationTest : public UiFixture {
protected:
    FrameAllocationTest() {
        for (float depth : {0.0f, 1.0f}) {
            GameObject& o = engine->world.CreateObject("camera");
            o.transform().SetPosition({0, 0, -10});
            engine->world.CreateObject("x");
            o.AddComponent<Camera>().depth = depth;
        }
        Bitmap pixels(8, 8);
        const Sprite* sprite = engine->renderer->assets.AddSprite("square", std::move(pixels), 8);
        engine->world.CreateObject("square").AddComponent<SpriteRenderer>().SetSprite(sprite);
        GameObject& label = Element("label", {0.5f, 1}, {0, -40}, {300, 60});
        text = &label.AddComponent<Text>();
        // A listener too large for std::function's own room: copying it would allocate.
        std::array<int, 16> load{};
        MakeButton("left", {-300, 0}, &clicks);
        Button& right = MakeButton("right", {300, 0}, &clicks);
        right.AddListener([this, load] { text->text = std::to_string(clicks + load[0]); });
    }

    // A tap on each button, every frame drawn and read back as a window's would be shown.
    void Play() {
        for (Vec2 at : {Vec2{340, 360}, Vec2{940, 360}}) {
            engine->input.MouseDown(at);
            Drawn();
            engine->input.MouseUp(at);
            Drawn();
        }
    }
    void Drawn() {
        engine->Frame(1.0f / 60);
        std::string error;
        ASSERT_TRUE(engine->renderer->ReadFrame(&picture, &error)) << error;
    }

    int clicks = 0;
    Text* text = nullptr;
    Bitmap picture;
};

TEST_F(FrameAllocationTest, PressesClicksAndDrawnFramesAllocateNothing) {
#ifdef TIRACHINAS_HEAP_OWNED
    GTEST_SKIP() << "the sanitizers own the heap in this build";
#else
    ASSERT_TRUE(allocations::CounterWorks());
    for (int i = 0; i < 6; ++i) Play();  // the label's text reaches two digits
    ASSERT_EQ(clicks, 12);
    allocations::Reset();
    allocations::counting = true;
    for (int i = 0; i < 3; ++i) Play();
    allocations::counting = false;
    EXPECT_EQ(clicks, 18);
    EXPECT_EQ(allocations::counts.game, 0) << allocations::counts.gameBytes << " bytes";
#endif
}

// A scene whose world picture and interface picture, each read from a file, are switched on only
// in play, and whose score swells in play and holds there while it changes, in an engine that
// draws every frame (as a window does).
TEST(SceneLoadAllocationTest, PicturesShownFirstInPlayAreReadAsTheSceneLoads) {
#ifdef TIRACHINAS_HEAP_OWNED
    GTEST_SKIP() << "the sanitizers own the heap in this build";
#else
    const std::string folder = ::testing::TempDir() + "scene_pictures";
    std::filesystem::create_directories(folder + "/sprites");
    std::string error;
    for (const char* name : {"world", "panel"}) {
        ASSERT_TRUE(SavePngFile(folder + "/sprites/" + name + ".png", Bitmap(64, 64), &error)) << error;
    }
    EngineOptions o;
    o.headless = true;
    Engine engine(o);
    engine.renderer->assets.SetFolder(folder);
    engine.renderer->OpenOffscreen(320, 180);
    Bitmap picture;
    ASSERT_TRUE(engine.renderer->ReadFrame(&picture, &error)) << error;
    GameObject* later[2] = {};
    Text* score = nullptr;
    engine.world.RegisterScene("level", [&](World& world) {
        GameObject& camera = world.CreateObject("camera");
        camera.transform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>();
        later[0] = &world.CreateObject("block");
        later[0]->AddComponent<SpriteRenderer>().SetSprite(engine.renderer->assets.GetSprite("world"));
        GameObject& canvas = world.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        later[1] = &world.CreateObject("panel", &canvas.transform());
        later[1]->AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {100, 100});
        later[1]->AddComponent<Image>().sprite = engine.renderer->assets.GetSprite("panel");
        for (GameObject* g : later) g->SetActive(false);
        GameObject& label = world.CreateObject("score", &canvas.transform());
        label.AddComponent<RectTransform>().Place({0.5f, 1}, {0, -40}, {300, 60});
        score = &label.AddComponent<Text>();
        score->text = "0";
        score->largestScale = 1.5f;
    });
    engine.world.LoadSceneNow(0);
    auto drawn = [&] {
        engine.Frame(1.0f / 60);
        ASSERT_TRUE(engine.renderer->ReadFrame(&picture, &error)) << error;
    };
    drawn();
    ASSERT_TRUE(allocations::CounterWorks());
    allocations::Reset();
    allocations::counting = true;
    for (GameObject* g : later) g->SetActive(true);
    score->transform().SetLocalScale({1.5f, 1.5f, 1});
    for (int i = 0; i < 12; ++i) {
        score->text = std::to_string(1000 * i);
        drawn();
    }
    allocations::counting = false;
    EXPECT_EQ(allocations::counts.game, 0) << allocations::counts.gameBytes << " bytes";
#endif
}

// A crate in the middle of a resting pile turns kinematic, as the pig does when it blows up
// where it lies against the blocks: Box2D makes its contacts again, and the pairs that were
// touching are spared a second start.
TEST(BodyTypeAllocationTest, ABodyTurnedKinematicAmongThoseItTouchesAllocatesNothing) {
#ifdef TIRACHINAS_HEAP_OWNED
    GTEST_SKIP() << "the sanitizers own the heap in this build";
#else
    EngineOptions o;
    o.headless = true;
    Engine engine(o);
    GameObject& ground = engine.world.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-20, 0}, {20, 0}});
    Rigidbody2D* middle = nullptr;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            GameObject& crate = engine.world.CreateObject("crate");
            crate.transform().SetPosition({static_cast<float>(column), static_cast<float>(row), 0});
            crate.AddComponent<BoxCollider2D>();
            Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
            if (row == 1 && column == 1) middle = &body;
        }
    }
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
    ASSERT_TRUE(allocations::CounterWorks());
    allocations::Reset();
    allocations::counting = true;
    middle->SetKinematic(true);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
    allocations::counting = false;
    EXPECT_EQ(allocations::counts.game, 0) << allocations::counts.gameBytes << " bytes";
#endif
}

}  // namespace
}  // namespace eng::testing
