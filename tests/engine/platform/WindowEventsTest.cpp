/*
 * Pushes hand-made SDL events into SDL's queue and checks what the engine makes of them: pointer
 * position, touches, scrolling, quitting and fullscreen. The fixture opens a window for each test,
 * which is skipped where none opens. Input is checked in a fixed order: push, PumpEvents to carry
 * the queue to the input, BeginFrame, then read.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace eng::testing {
namespace {

// SDL's events reach the input as pixels with the origin at the top left; fingers come
// normalised and are scaled to the window.
class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions o;
        engine = std::make_unique<Engine>(o);
        WindowOptions w;
        w.width = 400;
        w.height = 200;
        if (!engine->renderer->OpenWindow(w)) GTEST_SKIP() << "no window here";
        // Opening a window queues events of its own; they are dropped so that a test's first pump
        // meets just what it pushed.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Expected positions scale by this, not by 400x200, since a dense display can have more
        // pixels than window units.
        size = engine->renderer->screenSize();
    }

    void PushFinger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // One id throughout, so a down, a motion and an up belong to the same finger.
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<Engine> engine;
    Vec2 size;
};

TEST_F(WindowEventsTest, FingersBecomePointerPixels) {
    PushFinger(SDL_FINGERDOWN, 0.5f, 0.25f);
    ASSERT_TRUE(engine->renderer->PumpEvents(engine->input));
    engine->input.BeginFrame();
    EXPECT_TRUE(engine->input.pointerDown());
    EXPECT_FLOAT_EQ(engine->input.pointerPosition().x, size.x * 0.5f);
    EXPECT_FLOAT_EQ(engine->input.pointerPosition().y, size.y * 0.25f);
    EXPECT_EQ(engine->input.touchCount(), 1);
    PushFinger(SDL_FINGERMOTION, 0.75f, 0.5f);
    PushFinger(SDL_FINGERUP, 0.75f, 0.5f);
    engine->renderer->PumpEvents(engine->input);
    engine->input.BeginFrame();
    EXPECT_TRUE(engine->input.pointerUp());
    EXPECT_FLOAT_EQ(engine->input.pointerPosition().x, size.x * 0.75f);
}

// A 200x200 logical picture fills the middle of the 400x200 window, x 100 to 300: a finger and
// the mouse land on its pixels.
TEST_F(WindowEventsTest, WithALogicalSizePointsArriveInItsPixels) {
    ASSERT_EQ(size, (Vec2{400, 200})) << "a window of plain pixels";
    engine->renderer->SetLogicalSize({200, 200});
    // 0.625 of 400 is window x 250; less the 100-pixel bar, that is logical x 150.
    PushFinger(SDL_FINGERDOWN, 0.625f, 0.5f);
    ASSERT_TRUE(engine->renderer->PumpEvents(engine->input));
    engine->input.BeginFrame();
    EXPECT_NEAR(engine->input.pointerPosition().x, 150, 0.5f);
    EXPECT_NEAR(engine->input.pointerPosition().y, 100, 0.5f);
    PushFinger(SDL_FINGERUP, 0.625f, 0.5f);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Sent to the engine's window, the one made last.
    for (Uint32 id = 1; id < 1000; ++id) {
        // No break here: SDL's ids count up, so the last hit is the newest window.
        if (SDL_GetWindowFromID(id)) click.button.windowID = id;
    }
    // Mouse events come in window pixels, so 150 less the 100-pixel bar gives 50; y has no bar and
    // stays 50.
    click.button.x = 150;
    click.button.y = 50;
    SDL_PushEvent(&click);
    engine->renderer->PumpEvents(engine->input);
    engine->input.BeginFrame();
    EXPECT_NEAR(engine->input.pointerPosition().x, 50, 0.5f);
    EXPECT_NEAR(engine->input.pointerPosition().y, 50, 0.5f);
}

TEST_F(WindowEventsTest, WheelAndQuit) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // SDL fills both the whole and the precise amount in a real wheel event, so both are set.
    wheel.wheel.preciseY = 2;
    SDL_PushEvent(&wheel);
    ASSERT_TRUE(engine->renderer->PumpEvents(engine->input));
    engine->input.BeginFrame();
    EXPECT_FLOAT_EQ(engine->input.scrollDelta(), 2);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // False is the signal to quit; the ordinary events above return true.
    EXPECT_FALSE(engine->renderer->PumpEvents(engine->input));
}

TEST_F(WindowEventsTest, F11AndAltEnterSwitchFullscreen) {
    auto press = [](SDL_Keycode key, Uint16 mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    };
    ASSERT_FALSE(engine->renderer->fullscreen());
    press(SDLK_F11, 0);
    engine->renderer->PumpEvents(engine->input);
    EXPECT_TRUE(engine->renderer->fullscreen());
    press(SDLK_RETURN, 0);  // Enter alone does nothing
    engine->renderer->PumpEvents(engine->input);
    EXPECT_TRUE(engine->renderer->fullscreen());
    // The other shortcut undoes what F11 did, so both switch the same state.
    press(SDLK_RETURN, KMOD_LALT);
    engine->renderer->PumpEvents(engine->input);
    EXPECT_FALSE(engine->renderer->fullscreen());
}

}  // namespace
}  // namespace eng::testing
