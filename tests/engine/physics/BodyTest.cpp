// Body types and constraints: frozen bodies hold still yet meet everything; kinematic bodies
// answer neither gravity nor hits.

#include "PhysicsFixture.h"

namespace physics_test {

// Checks how body type, constraints, sleep and activation decide whether a body moves, and that
// contacts and triggers are still reported. Each test sets up bodies, runs a number of 1/60 s
// frames, then reads positions and the Events component that the fixture puts on its objects.
// FrozenBlock supplies a crate at (0, 2) with nothing under it, so a constraint that failed would
// show as a fall. Several tests change the type or the constraints halfway and run on, because the
// switch itself is what they check.
class FrozenBlockTest : public PhysicsTest {
protected:
    Rigidbody2D& FrozenBlock() {
        Rigidbody2D& block = Crate("block", {0, 2});
        block.SetConstraints(RigidbodyConstraints::FreezeAll);
        return block;  // gravity stays on: the constraints alone must hold it
    }
};

TEST_F(FrozenBlockTest, HitDoesNotMoveItButIsReported) {
    Rigidbody2D& block = FrozenBlock();
    // 0.3 above the block's centre, so the hit would turn the block as well as push it if rotation
    // were free. The gap of 2 units is crossed in 0.2 s, about 12 of the 60 frames.
    Rigidbody2D& ball = Ball("ball", {-3, 2.3f});
    ball.SetGravityScale(0);
    ball.SetVelocity({10, 0});
    Frames(60);
    EXPECT_NEAR(block.position().x, 0, 1e-4f);
    EXPECT_NEAR(block.position().y, 2, 1e-4f);
    EXPECT_NEAR(block.rotation(), 0, 1e-4f);
    EXPECT_EQ(block.transform().position().xy(), block.position());
    ASSERT_EQ(EventsOf(block).contacts.size(), 1u);
    // Relative velocity is the other side's minus one's own: (10, 0) for the block, which stands
    // still.
    EXPECT_NEAR(EventsOf(block).contacts[0].relativeVelocity.x, 10, 0.01f);
    // Ball radius 0.5 plus half the crate, 0.5, keeps the centres 1 apart, so the ball's centre
    // must stay left of x = -1; 0.01 is slack.
    EXPECT_LT(ball.position().x, -0.99f) << "the ball did not push through";
}

TEST_F(FrozenBlockTest, KinematicTriggerPassingThroughIsReported) {
    Rigidbody2D& block = FrozenBlock();
    Rigidbody2D& spinner = Ball("spinner", {-3, 2});
    // Events records the tag of the other object, so this is the string expected below.
    spinner.gameObject().tag = "Habilidad4";
    spinner.SetKinematic(true);
    Get<CircleCollider2D>(spinner.gameObject()).SetIsTrigger(true);
    spinner.SetVelocity({8, 0});
    Frames(60);  // the block has long fallen asleep before the spinner arrives
    // In one second the spinner goes from x = -3 to 5, right through the block, and that whole
    // passage counts as one start.
    EXPECT_EQ(EventsOf(block).triggers, std::vector<std::string>{"Habilidad4"});
    EXPECT_NEAR(block.position().y, 2, 1e-4f);
}

TEST_F(FrozenBlockTest, FreedBlockFalls) {
    Ground(0);
    Rigidbody2D& block = FrozenBlock();
    Frames(30);
    // Half a second of free fall would have cost about 1.2 units, so this shows that the
    // constraints held it.
    EXPECT_NEAR(block.position().y, 2, 1e-4f);
    block.SetConstraints(RigidbodyConstraints::None);
    block.WakeUp();
    Frames(90);
    EXPECT_NEAR(block.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, SingleAxisAndRotationConstraints) {
    Ground(0);
    Rigidbody2D& slider = Crate("slider", {0, 3});
    slider.SetConstraints(RigidbodyConstraints::FreezePositionX);
    // Unconstrained, this would carry the slider 7.5 units in the 1.5 s below.
    slider.SetVelocity({5, 0});
    Rigidbody2D& upright = Crate("upright", {4, 3});
    upright.SetFreezeRotation(true);
    upright.SetAngularVelocity(360);
    Frames(90);
    EXPECT_NEAR(slider.position().x, 0, 1e-4f);
    EXPECT_NEAR(slider.position().y, 0.5f, 0.03f) << "it still falls";
    // Exact, not near: a frozen rotation must not pick up even a rounding error from the 360 set
    // above.
    EXPECT_EQ(upright.rotation(), 0);
    EXPECT_TRUE(upright.freezeRotation());
    EXPECT_EQ(upright.constraints(), RigidbodyConstraints::FreezeRotation);
}

TEST_F(PhysicsTest, KinematicBodyKeepsItsVelocityAndIgnoresGravity) {
    Rigidbody2D& ball = Ball("ball", {0, 10});
    Frames(30);
    Vec2 v = ball.velocity();
    // Half a second of fall gives about -4.9. Without this check the comparison below could pass
    // with a ball that never moved.
    ASSERT_LT(v.y, -4);
    ball.SetKinematic(true);
    Frames(30);
    EXPECT_NEAR(ball.velocity().y, v.y, 1e-4f);
    EXPECT_TRUE(ball.isKinematic());
}

TEST_F(PhysicsTest, KinematicAndAsleepStopsWhereItIsEvenWhenHit) {
    Rigidbody2D& ball = Ball("ball", {0, 10});
    Frames(30);
    ball.SetKinematic(true);
    // Turning kinematic keeps the fall speed, as the test above shows, so it is Sleep that brings
    // the ball to a stop.
    ball.Sleep();
    Vec2 stopped = ball.position();
    EXPECT_EQ(ball.velocity(), (Vec2{0, 0}));
    Rigidbody2D& hitter = Ball("hitter", {stopped.x - 3, stopped.y});
    hitter.SetGravityScale(0);
    hitter.SetVelocity({10, 0});
    Frames(60);
    EXPECT_EQ(ball.position(), stopped);
    EXPECT_EQ(EventsOf(ball).contacts.size(), 1u) << "a kinematic body still reports its hits";
    EXPECT_LT(hitter.position().x, stopped.x - 0.99f) << "the hitter did not push through";

    ball.SetKinematic(false);
    ball.SetVelocity({0, 1});
    Frames(10);
    // Ten frames of gravity take about 1.6 off the upward speed of 1.
    EXPECT_LT(ball.velocity().y, 1) << "dynamic again: gravity acts";
}

TEST_F(PhysicsTest, TypeSwitchWhileTouchingStartsNoSecondContact) {
    Ground(0);
    Rigidbody2D& crate = Crate("crate", {0, 0.5f});
    // The ball starts 0.1 above the crate's top at y = 1 and lands within about 9 frames, so both
    // type switches happen while the two touch.
    Rigidbody2D& ball = Ball("ball", {0, 1.6f});
    Frames(30);
    ASSERT_EQ(EventsOf(ball).contacts.size(), 1u);
    ball.SetKinematic(true);
    Frames(10);
    ball.SetKinematic(false);
    Frames(10);
    EXPECT_EQ(EventsOf(ball).contacts.size(), 1u);
    EXPECT_EQ(EventsOf(crate).contacts.size(), 2u) << "the ground and the ball, once each";
}

TEST_F(PhysicsTest, SleepStopsAndImpulseWakes) {
    Rigidbody2D& ball = Ball("ball", {0, 10});
    ball.SetMass(2);
    Frames(20);
    ball.Sleep();
    EXPECT_FALSE(ball.IsAwake());
    EXPECT_EQ(ball.velocity(), (Vec2{0, 0}));
    Vec2 at = ball.position();
    Frames(20);
    EXPECT_EQ(ball.position(), at);
    // An impulse changes velocity by impulse / mass: (20, -25) / 2 = (10, -12.5). It is read
    // before another frame runs, so gravity has no share in it.
    ball.AddImpulse({20, -25});
    EXPECT_TRUE(ball.IsAwake());
    EXPECT_NEAR(ball.velocity().x, 10, 1e-4f);
    EXPECT_NEAR(ball.velocity().y, -12.5f, 1e-4f);
}

TEST_F(PhysicsTest, SleepingBodyWakesWhenItsColliderComesOnOrItIsFreed) {
    Ground(0);
    Rigidbody2D& enemy = Ball("enemy", {0, 3});
    Collider2D& collider = Get<CircleCollider2D>(enemy.gameObject());
    collider.SetEnabled(false);
    // Asleep with its collider off, the ball hangs at y = 3; switching the collider on must be
    // enough to wake it, as nothing here calls WakeUp.
    enemy.Sleep();
    Frames(10);
    collider.SetEnabled(true);
    Frames(90);
    EXPECT_NEAR(enemy.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(enemy.transform().position().y, enemy.position().y, 1e-6f)
        << "the object has the pose the body fell asleep in";

    Rigidbody2D& block = Crate("block", {4, 3});
    block.SetConstraints(RigidbodyConstraints::FreezeAll);
    block.SetGravityScale(0);
    Frames(60);
    // If the block were still awake, its fall would say nothing about waking.
    ASSERT_FALSE(block.IsAwake());
    block.SetConstraints(RigidbodyConstraints::None);
    block.SetGravityScale(1);
    Frames(90);
    EXPECT_NEAR(block.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, InactiveObjectKeepsItsBodySettings) {
    Rigidbody2D& ball = Ball("ball", {0, 0});
    ball.gameObject().SetActive(false);
    // Type and velocity are set while the object is inactive and must still hold once it is
    // active: 0.5 s at speed 3 gives x = 1.5, and y stays 0 because a kinematic body ignores
    // gravity.
    ball.SetKinematic(true);
    ball.SetVelocity({3, 0});
    ball.gameObject().SetActive(true);
    Frames(30);
    EXPECT_NEAR(ball.position().x, 3 * 0.5f, 0.03f);
    EXPECT_NEAR(ball.position().y, 0, 1e-6f);
}

}  // namespace physics_test
