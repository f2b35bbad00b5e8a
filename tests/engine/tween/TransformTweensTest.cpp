// Tweens of objects' transforms inside the engine's frame loop.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {

using eng::Ease;
using eng::Vec3;

// Returns the options by value so that the engine can be built in its member initialiser.
eng::EngineOptions Headless() {
    eng::EngineOptions o;
    o.headless = true;
    return o;
}

class TransformTweens : public ::testing::Test {
protected:
    // Eight frames make one second at time scale 1.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.125f);
    }

    eng::Engine engine{Headless()};
    // The objects live in the engine's world, so the engine must be declared, and thus built,
    // before them.
    eng::GameObject& parent = engine.world.CreateObject("parent");
    eng::GameObject& child = engine.world.CreateObject("child", &parent.transform());
};

TEST_F(TransformTweens, MoveTurnAndScaleAnObject) {
    eng::Transform& t = child.transform();
    parent.transform().SetPosition({10, 0, 0});
    // The target is in world space. With the parent at 10 the child starts at world x 10, is at 12
    // halfway, and that is local 2.
    eng::Move(engine.tweens, t, {14, 4, 0}, 1).SetEase(Ease::Linear);
    eng::LocalRotate(engine.tweens, t, -90, 1).SetEase(Ease::Linear);
    eng::LocalScale(engine.tweens, t, {2, 3, 1}, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(t.position(), (Vec3{12, 2, 0}));
    EXPECT_EQ(t.localPosition(), (Vec3{2, 2, 0}));
    EXPECT_FLOAT_EQ(t.localRotation(), -45);
    EXPECT_EQ(t.localScale(), (Vec3{1.5f, 2, 1}));
    Frames(4);
    EXPECT_EQ(t.position(), (Vec3{14, 4, 0}));
    EXPECT_EQ(engine.tweens.activeCount(), 0);
}

TEST_F(TransformTweens, SingleAxisMovesLeaveTheOtherAxesFree) {
    eng::Transform& t = child.transform();
    // Both tweens write one position in the same frames, so writing more than their own axis would
    // undo the other's work. Halfway gives 4 and -12.5; with the parent at the origin, world and
    // local y agree.
    eng::MoveY(engine.tweens, t, -25, 1).SetEase(Ease::Linear);
    eng::LocalMoveX(engine.tweens, t, 8, 1).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_EQ(t.localPosition(), (Vec3{4, -12.5f, 0}));
}

// The engine's clock drives tweens: the time scale slows and stops them.
TEST_F(TransformTweens, FollowTheTimeScale) {
    eng::Transform& t = child.transform();
    eng::LocalMoveX(engine.tweens, t, 10, 1).SetEase(Ease::Linear);
    engine.time.timeScale = 0;
    Frames(4);
    EXPECT_EQ(t.localPosition().x, 0);
    engine.time.timeScale = 0.5f;
    Frames(4);
    // Four frames of 0.125 at half speed make a quarter of a second; the four stopped frames
    // before added nothing.
    EXPECT_EQ(t.localPosition().x, 2.5f);
}

TEST_F(TransformTweens, DestroyingAnObjectEndsItsTweens) {
    int completions = 0;
    eng::Tween move =
        eng::LocalMoveX(engine.tweens, child.transform(), 10, 1).OnComplete([&] { ++completions; });
    eng::Sequence wobble = engine.tweens.NewSequence().Append(
        eng::LocalRotate(engine.tweens, child.transform(), 10, 0.5f));
    // Ten seconds long and on another object, so it must still be running when the child's tweens
    // are gone.
    eng::Tween other = eng::LocalMoveX(engine.tweens, parent.transform(), 1, 10);
    Frames(1);
    engine.world.Destroy(child);
    // The handles are checked after one more frame, not straight after Destroy.
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(wobble.IsActive());
    EXPECT_TRUE(other.IsActive());
    // Runs past the one second at which the move would have completed, to show that its completion
    // was dropped, not postponed.
    Frames(10);
    EXPECT_EQ(completions, 0);
}

}  // namespace
