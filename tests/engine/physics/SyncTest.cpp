// Objects and bodies follow each other: code and tweens move bodies, the simulation moves objects.

#include "PhysicsFixture.h"

namespace physics_test {

// Checks that transforms and physics bodies stay in step both ways: moves, new parents, resizes
// and added bodies must reach the physics, and simulated motion must reach the objects, through
// parents too. A test makes its change, runs at least one frame so that the two sides are matched,
// then compares body, transform and what Pick finds. Script mode stops the fixed steps but not
// this matching, so the tests that use it see the effect of the change alone, without gravity.
TEST_F(PhysicsTest, ParentMovedWhileStandingStillCarriesTheBody) {
    physics.SetSimulationMode(SimulationMode::Script);
    GameObject& anchor = engine.world.CreateObject("anchor");
    GameObject& child = Object("child", {1, 0}, &anchor.transform());
    child.AddComponent<BoxCollider2D>();
    Rigidbody2D& rb = child.AddComponent<Rigidbody2D>();
    rb.SetKinematic(true);
    // Asleep, so the body must follow its parent without having any motion of its own.
    rb.Sleep();
    for (int frame = 1; frame <= 30; ++frame) {
        anchor.transform().SetPosition({0.1f * frame, 0.05f * frame, 0});
        anchor.transform().SetRotation(3.0f * frame);
        Frames(1);
    }
    // The anchor ends at (3, 1.5) turned by 90 degrees, which swings the child's offset (1, 0) to
    // (0, 1): the child is at (3, 2.5).
    Vec3 world = child.transform().position();
    EXPECT_NEAR(rb.position().x, world.x, 1e-5f);
    EXPECT_NEAR(rb.position().y, world.y, 1e-5f);
    EXPECT_NEAR(rb.rotation(), 90, 1e-3f);
    EXPECT_EQ(physics.Pick(world.xy()), &child);
    EXPECT_EQ(physics.Pick({1, 0}), nullptr) << "nothing left where it started";
}

TEST_F(PhysicsTest, FallingBodyMovesItsObjectUnderAParent) {
    Ground(0);
    GameObject& holder = engine.world.CreateObject("holder");
    holder.transform().SetPosition({5, 1, 0});
    // The turned parent makes the test strict: the fall has to be converted into the parent's
    // tilted axes, and a mistake there would show up as a sideways drift in x.
    holder.transform().SetRotation(30);
    GameObject& crate = Object("crate", {5, 3}, &holder.transform());
    crate.transform().SetRotation(0);  // square to the ground
    crate.AddComponent<BoxCollider2D>();
    Rigidbody2D& rb = crate.AddComponent<Rigidbody2D>();
    rb.SetFreezeRotation(true);
    Frames(90);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate.transform().position().x, 5, 1e-3f);

    // Moved to another parent, keeping its place: nothing jumps.
    GameObject& other = engine.world.CreateObject("other");
    other.transform().SetPosition({-2, 7, 0});
    // Keeps the world place by default: the crate at (5, 0.5) gets the local position (7, -6.5)
    // under the parent at (-2, 7).
    crate.transform().SetParent(&other.transform());
    Frames(10);
    EXPECT_NEAR(rb.position().x, 5, 1e-3f);
    EXPECT_NEAR(rb.position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ColliderOnAChildShapesTheParentsBody) {
    Ground(0);
    GameObject& cart = Object("cart", {0, 4});
    Rigidbody2D& rb = cart.AddComponent<Rigidbody2D>();
    rb.SetFreezeRotation(true);
    GameObject& wheel = Object("wheel", {0, 3}, &cart.transform());  // one below the centre
    wheel.AddComponent<CircleCollider2D>();
    Frames(120);
    EXPECT_EQ(Get<CircleCollider2D>(wheel).attachedRigidbody(), &rb);
    // The cart has no collider of its own. The wheel, one unit below it, rests with its centre at
    // 0.5, which holds the cart at 1.5.
    EXPECT_NEAR(rb.position().y, 1.5f, 0.03f);
    ASSERT_EQ(EventsOf(wheel).contacts.size(), 1u);
    EXPECT_EQ(EventsOf(cart).contacts.size(), 1u) << "the body's object hears of it too";
}

TEST_F(PhysicsTest, ColliderMovedToAnotherParentJoinsItsBody) {
    // Both bodies are dynamic and have no ground; without steps they stay put, so the picks can
    // use exact places.
    physics.SetSimulationMode(SimulationMode::Script);
    GameObject& first = Object("first", {0, 0});
    Rigidbody2D& firstBody = first.AddComponent<Rigidbody2D>();
    GameObject& second = Object("second", {10, 0});
    Rigidbody2D& secondBody = second.AddComponent<Rigidbody2D>();
    GameObject& part = Object("part", {1, 0}, &first.transform());
    auto& shape = part.AddComponent<BoxCollider2D>();
    Frames(1);
    EXPECT_EQ(shape.attachedRigidbody(), &firstBody);
    // Passing false keeps the local offset (1, 0) and lets the world place change. The call with
    // nullptr further down keeps the world place, so the part stays at (11, 0).
    part.transform().SetParent(&second.transform(), false);  // now at (11, 0)
    Frames(1);
    EXPECT_EQ(shape.attachedRigidbody(), &secondBody);
    EXPECT_EQ(physics.Pick({11, 0}), &part);
    EXPECT_EQ(physics.Pick({1, 0}), nullptr);
    part.transform().SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(shape.attachedRigidbody(), nullptr) << "no body above it: it stands fixed";
    EXPECT_EQ(physics.Pick({11, 0}), &part);
}

TEST_F(PhysicsTest, MovingGroundCarriesWhatRestsOnIt) {
    EdgeCollider2D& ground = Ground(0);
    Rigidbody2D& ball = Ball("ball", {0, 0.5f});
    Frames(60);
    // The ball has to be asleep here, because the test is about moving ground waking what rests on
    // it.
    ASSERT_FALSE(ball.IsAwake());
    for (int frame = 1; frame <= 60; ++frame) {
        // Lifted 1/30 of a unit per frame, 2 units in all, so the ball should end at 2 + 0.5.
        ground.transform().SetPosition({0, 2.0f * frame / 60, 0});
        Frames(1);
    }
    Frames(30);
    EXPECT_NEAR(ball.position().y, 2.5f, 0.05f);
}

TEST_F(PhysicsTest, EdgeColliderPointsAndReset) {
    EdgeCollider2D& edge = Ground(0);
    // One point makes no line: the call returns false and the two points from before stay.
    EXPECT_FALSE(edge.SetPoints({{1, 1}}));
    EXPECT_EQ(edge.points().size(), 2u);
    edge.SetPoints({{-3, 0}, {0, -1}, {3, 0}});
    Rigidbody2D& ball = Ball("ball", {0, 2});
    Frames(90);
    // The ball touches both slopes at once, so its centre rests about 0.53 above the lowest point
    // at -1, which the tolerance covers.
    EXPECT_NEAR(ball.position().y, -0.5f, 0.05f) << "rolled into the dip";
    edge.Reset();
    ASSERT_EQ(edge.points().size(), 2u);
    EXPECT_EQ(edge.points()[0], (Vec2{-0.5f, 0}));
    // x = 3 was the end of the old outline and lies beyond the default line. A second of fall from
    // y = 2 ends well below -1, the bottom of the former dip.
    ball.MovePosition({3, 2});
    Frames(60);
    EXPECT_LT(ball.position().y, -1) << "the short default line no longer holds it";
}

// The physics skips what did not change since its last look; these are the changes it must still
// see: a body made above existing colliders, objects carried below a moving body, a resize and a
// move by code while everything sleeps.
TEST_F(PhysicsTest, ABodyMadeAboveCollidersTakesThemAndOthersKeepTheirPlace) {
    physics.SetSimulationMode(SimulationMode::Script);
    GameObject& cart = Object("cart", {0, 4});
    cart.AddComponent<BoxCollider2D>();
    GameObject& wheel = Object("wheel", {0, 3}, &cart.transform());
    wheel.AddComponent<CircleCollider2D>();
    GameObject& post = Object("post", {5, 0});
    post.AddComponent<BoxCollider2D>();
    // Lets the colliders settle without a body first, so that the one added below has to take over
    // existing shapes.
    Frames(2);
    ASSERT_EQ(Get<BoxCollider2D>(cart).attachedRigidbody(), nullptr);
    // Takes the colliders on its own object and on those below it; the post, which is no child of
    // the cart, must stay without a body.
    Rigidbody2D& rb = cart.AddComponent<Rigidbody2D>();
    Frames(1);
    EXPECT_EQ(Get<BoxCollider2D>(cart).attachedRigidbody(), &rb);
    EXPECT_EQ(Get<CircleCollider2D>(wheel).attachedRigidbody(), &rb);
    EXPECT_EQ(Get<BoxCollider2D>(post).attachedRigidbody(), nullptr);
    EXPECT_EQ(physics.Pick({5, 0}), &post);
}

TEST_F(PhysicsTest, AFallingBodyCarriesTheBodiesAndCollidersBelowIt) {
    Ground(0);
    Rigidbody2D& crate = Crate("crate", {0, 6});
    crate.SetFreezeRotation(true);
    GameObject& rider = Object("rider", {0, 7}, &crate.transform());
    // The small box hangs 0.4 above the crate's top, so it is carried by its parent's transform
    // and not by contact.
    rider.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
    Rigidbody2D& riderBody = rider.AddComponent<Rigidbody2D>();
    // Kinematic, so gravity does not move the rider and its whole descent comes from the crate.
    riderBody.SetKinematic(true);
    Frames(120);
    ASSERT_NEAR(crate.position().y, 0.5f, 0.05f);
    EXPECT_NEAR(riderBody.position().y, rider.transform().position().y, 1e-4f);
    // The crate's centre comes to rest at 0.5 and the rider keeps its offset of 1 above it.
    EXPECT_NEAR(riderBody.position().y, 1.5f, 0.05f) << "carried down with the crate";
}

TEST_F(PhysicsTest, WhileEverythingSleepsAResizeOrAMoveByCodeStillReachesTheBodies) {
    Ground(0);
    Rigidbody2D& crate = Crate("crate", {0, 0.5f});
    Frames(90);
    ASSERT_FALSE(crate.IsAwake());
    EXPECT_EQ(physics.Pick({0, 1.2f}), nullptr);
    // Grows about the centre at y = 0.5, so the box now spans -0.5 to 1.5 and covers the picked
    // point at 1.2, which was above its old top at 1.
    Get<BoxCollider2D>(crate.gameObject()).SetSize({1, 2});
    Frames(1);
    EXPECT_EQ(physics.Pick({0, 1.2f}), &crate.gameObject()) << "the box grew upwards";
    // Time for the ground to push the taller box up until its centre is near y = 1, the height
    // used for the move below.
    Frames(90);
    crate.transform().SetPosition({4, 1, 0});
    // One frame is enough for the body to take over a position set on the transform.
    Frames(1);
    EXPECT_NEAR(crate.position().x, 4, 1e-5f);
    EXPECT_EQ(physics.Pick({4, 1}), &crate.gameObject());
}

}  // namespace physics_test
