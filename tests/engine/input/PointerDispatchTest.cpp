/*
 * Checks that mouse input reaches the object under the pointer as down, drag and up calls. The
 * fixture sets up a screen, a camera and one object with a round collider and a PointerLog. The
 * tests hand screen positions to the input, run frames so that they are dispatched, and then
 * compare the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

class PointerLog : public eng::Component {
public:
    std::vector<std::string> events;
    eng::Vec2 lastWorld{};
    void OnPointerDown(const eng::PointerEvent& e) override { Add("down", e); }
    void OnPointerDrag(const eng::PointerEvent& e) override { Add("drag", e); }
    void OnPointerUp(const eng::PointerEvent& e) override { Add("up", e); }

private:
    void Add(const char* what, const eng::PointerEvent& e) {
        // Repeats of the same event are merged, so the tests need not know how many drags a number
        // of frames gives. The position is still updated on each call.
        if (events.empty() || events.back() != what) events.push_back(what);
        lastWorld = e.worldPosition;
    }
};

// A 1280x720 screen looking at the world with the origin in the middle, 10 units high.
struct PointerFixture : ::testing::Test {
    HeadlessEngine e;
    PointerLog* log = nullptr;
    eng::CircleCollider2D* circle = nullptr;
    PointerFixture() {
        e->renderer->OpenOffscreen(1280, 720);
        auto& cam = e->world.CreateObject("Camara");
        cam.transform().SetPosition({0, 0, -10});
        // Half the view height: 10 units over 720 px give 72 px per unit.
        cam.AddComponent<eng::Camera>().orthographicSize = 5;
        auto& target = e->world.CreateObject("Objetivo");
        target.transform().SetPosition({2, 1, 0});
        circle = &target.AddComponent<eng::CircleCollider2D>();
        circle->SetRadius(0.5f);
        log = &target.AddComponent<PointerLog>();
    }
    // World (2, 1) is 2*72 px right and 72 px up from the centre at 72 px per unit.
    eng::Vec2 onTarget{640 + 144, 360 - 72};
};

TEST_F(PointerFixture, PressDragAndReleaseReachTheObjectUnderThePointer) {
    e->input.MouseDown(onTarget);
    e.Frames(1);
    e->input.MouseMove({0, 0});  // dragging away still reports to the pressed object
    e.Frames(3);
    e->input.MouseUp({0, 0});
    e.Frames(1);
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "drag", "up"}));
    // Pixel (0, 0) is the top left corner: 640 / 72, about 8.89 units, left of the centre and 360
    // / 72 = 5 units above it.
    EXPECT_NEAR(log->lastWorld.x, -640 / 72.0f, 1e-3);
    EXPECT_NEAR(log->lastWorld.y, 5, 1e-3);
}

TEST_F(PointerFixture, PressesElsewhereOrOnUnpickableCollidersReachNothing) {
    e->input.MouseDown({10, 10});
    e.Frames(1);
    e->input.MouseUp({10, 10});
    e.Frames(1);
    // The second press is right on the circle, so only the pickable flag can keep it from the log.
    circle->SetPickable(false);
    e->input.MouseDown(onTarget);
    e.Frames(1);
    e->input.MouseUp(onTarget);
    e.Frames(1);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(PointerFixture, AQuickTapIsAPressThenARelease) {
    e->input.MouseDown(onTarget);
    // Both arrive before a frame has run, so neither may be lost or swapped, and no drag may come
    // between them.
    e->input.MouseUp(onTarget);
    e.Frames(2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
