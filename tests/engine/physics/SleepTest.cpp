// Islands that keep almost still fall asleep, whatever Box2D's own tighter limits say; anything
// that visibly moves stays awake, and a sleeping island still wakes when it is hit or loses its
// support.

#include "PhysicsFixture.h"

namespace physics_test {

// A lone body drifting in empty space at a steady speed and turn.
struct Drift {
    const char* name;
    Vec2 size;             // a box of this size
    Vec2 velocity;
    float degreesPerSecond;
    bool asleep;           // after two seconds
};

class DriftTest : public PhysicsTest, public ::testing::WithParamInterface<Drift> {};

TEST_P(DriftTest, SleepsOnlyWhenEveryPointMovesSlowerThanTheSleepSpeed) {
    const Drift& d = GetParam();
    Rigidbody2D& body = Crate("body", {0, 0});
    Get<BoxCollider2D>(body.gameObject()).SetSize(d.size);
    body.SetGravityScale(0);
    body.SetAngularDrag(0);
    body.SetVelocity(d.velocity);
    body.SetAngularVelocity(d.degreesPerSecond);
    Frames(120);
    EXPECT_EQ(body.IsSleeping(), d.asleep);
    if (!d.asleep) {
        EXPECT_NEAR(body.velocity().x, d.velocity.x, 1e-4f) << "kept its speed";
    }
}

// Box2D alone sleeps a body below 0.01 units/s and 2 degrees/s; the sleep speed is 0.04 units/s
// for the body's fastest point.
INSTANTIATE_TEST_SUITE_P(
    Speeds, DriftTest,
    ::testing::Values(Drift{"CreepingAboveBox2DsLimit", {1, 1}, {0.03f, 0}, 0, true},
                      Drift{"SlidingVisibly", {1, 1}, {0.06f, 0}, 0, false},
                      // 3 degrees/s: the corners of a unit square move 0.037 units/s
                      Drift{"SquareTurningSlowly", {1, 1}, {}, 3, true},
                      // the same turn moves the ends of a plank five units long 0.13 units/s
                      Drift{"LongPlankTurning", {5, 0.25f}, {}, 3, false},
                      Drift{"CreepingAndTurningTooFastTogether", {1, 1}, {0.03f, 0}, 1.5f, false}),
    [](const ::testing::TestParamInfo<Drift>& p) { return std::string(p.param.name); });

class HeapTest : public PhysicsTest {
protected:
    // Three crates stacked on the ground.
    std::vector<Rigidbody2D*> Stack() {
        Ground(0);
        std::vector<Rigidbody2D*> crates;
        for (int i = 0; i < 3; ++i) crates.push_back(&Crate("crate", {0, 0.5f + static_cast<float>(i)}));
        return crates;
    }
};

TEST_F(HeapTest, ABallRollingSlowlyOnAStillStackKeepsRollingAndKeepsTheStackAwake) {
    std::vector<Rigidbody2D*> stack = Stack();
    Frames(60);
    Rigidbody2D& ball = Ball("ball", {-0.3f, 3.5f});
    ball.SetAngularDrag(0);
    ball.SetVelocity({0.1f, 0});
    ball.SetAngularVelocity(-0.1f / 0.5f * kRadToDeg);
    Frames(120);
    EXPECT_TRUE(ball.IsAwake());
    EXPECT_GT(ball.position().x, -0.3f + 0.15f) << "rolled on for two seconds";
    for (Rigidbody2D* crate : stack) EXPECT_TRUE(crate->IsAwake()) << "one island with the ball";
}

TEST_F(HeapTest, ASleepingStackWakesWhenHitAndWhenItsSupportGoes) {
    std::vector<Rigidbody2D*> stack = Stack();
    Frames(60);
    for (Rigidbody2D* crate : stack) ASSERT_TRUE(crate->IsSleeping());

    Rigidbody2D& ball = Ball("ball", {-4, 2.5f});
    ball.SetGravityScale(0);
    ball.SetVelocity({12, 0});
    Frames(30);
    EXPECT_GT(stack[2]->position().x, 0.3f) << "the top crate was knocked off";

    Frames(240);
    const float middle = stack[1]->position().y;
    stack[0]->gameObject().SetActive(false);  // the bottom crate breaks
    Frames(30);
    EXPECT_LT(stack[1]->position().y, middle - 0.3f) << "the crate above it falls";
}

}  // namespace physics_test
