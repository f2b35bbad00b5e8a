// Frames of play with input and drawing ask the heap for nothing once everything they show has
// been shown once: presses and clicks on buttons, a label whose text changes, two cameras and
// the interface drawn every frame. What SDL and its libraries allocate is theirs, counted apart.

#include <gtest/gtest.h>

#include <array>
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

}  // namespace
}  // namespace eng::testing
