// Point effectors push what overlaps their area away from its centre.

#include "PhysicsFixture.h"

namespace physics_test {

// Exercises point effectors, then the physics queries that need no step: picking, overlap, raycast
// and debug shapes. The effector tests build a blast and weightless crates with the two helpers,
// run frames, and read the crates' positions and velocities, so a push shows as movement that
// nothing else could cause. The query tests place objects and ask the physics world at once. The
// last test joins both halves of the engine: a contact handler switches on an effector in
// mid-simulation, and the frames that follow must show its push.
class EffectorTest : public PhysicsTest {
protected:
    // The area is a trigger, so crates can overlap it without being blocked, and the body is
    // kinematic, so gravity leaves the blast at the origin.
    PointEffector2D& Blast(float radius, float force) {
        GameObject& o = Object("blast", {0, 0});
        auto& area = o.AddComponent<CircleCollider2D>();
        area.SetRadius(radius);
        area.SetIsTrigger(true);
        area.SetUsedByEffector(true);
        Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
        rb.SetKinematic(true);
        auto& effector = o.AddComponent<PointEffector2D>();
        effector.forceMagnitude = force;
        return effector;
    }
    // With no gravity and asleep, the crate stays exactly where it is put until something pushes
    // it; the push must also wake it.
    Rigidbody2D& Floating(const std::string& name, Vec2 at) {
        Rigidbody2D& rb = Crate(name, at);
        rb.SetGravityScale(0);
        rb.Sleep();
        return rb;
    }
};

TEST_F(EffectorTest, PushesBodiesInsideOutAndLeavesOthers) {
    Blast(1.5f, 40);
    Rigidbody2D& inside = Floating("inside", {0.6f, 0.3f});
    Rigidbody2D& outside = Floating("outside", {-4, 0});
    Frames(60);
    // The crate is one unit wide: unrotated, its near side passes the radius of 1.5 once its
    // centre is beyond 2.
    EXPECT_GT(inside.position().x, 2.0f) << "left the area";
    EXPECT_GT(inside.position().y, 0.3f) << "away from the centre, not just sideways";
    EXPECT_GT(inside.velocity().x, 0);
    Vec2 leaving = inside.velocity();
    Frames(10);
    EXPECT_NEAR(inside.velocity().x, leaving.x, 1e-3f) << "no push once outside";
    EXPECT_EQ(outside.position(), (Vec2{-4, 0}));
}

TEST_F(EffectorTest, DisabledEffectorOrUnmarkedAreaPushesNothing) {
    PointEffector2D& effector = Blast(1.5f, 40);
    Rigidbody2D& inside = Floating("inside", {0.6f, 0});
    effector.SetEnabled(false);
    Frames(20);
    EXPECT_EQ(inside.position(), (Vec2{0.6f, 0}));
    // The effector comes back on before the mark is removed, with no frame between, so the second
    // half depends on the mark alone.
    effector.SetEnabled(true);
    Get<CircleCollider2D>(effector.gameObject()).SetUsedByEffector(false);
    Frames(20);
    EXPECT_EQ(inside.position(), (Vec2{0.6f, 0}));
}

TEST_F(EffectorTest, FalloffModes) {
    PointEffector2D& e = Blast(1, 8);
    EXPECT_FLOAT_EQ(e.ForceAt(4), 8);
    e.forceMode = EffectorForceMode::InverseLinear;
    EXPECT_FLOAT_EQ(e.ForceAt(4), 2);
    // The scale multiplies the distance before squaring: 4 * 0.5 = 2, and 8 / (2 * 2) = 2.
    // Unscaled it would be 0.5.
    e.forceMode = EffectorForceMode::InverseSquared;
    e.distanceScale = 0.5f;
    EXPECT_FLOAT_EQ(e.ForceAt(4), 2);
}

TEST_F(PhysicsTest, PickTakesTheNearestPickableCollider) {
    GameObject& back = Object("back", {0, 0});
    back.transform().SetPosition({0, 0, 5});
    back.AddComponent<BoxCollider2D>().SetSize({4, 4});
    GameObject& front = Object("front", {0, 0});
    front.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    GameObject& sound = Object("sound", {0, 0});
    sound.transform().SetPosition({0, 0, -5});
    auto& soundArea = sound.AddComponent<CircleCollider2D>();
    soundArea.SetIsTrigger(true);
    soundArea.SetPickable(false);

    // Lower z is nearer: front at 0 beats back at 5, and the sound area at -5 would win if it were
    // pickable.
    EXPECT_EQ(physics.Pick({0.2f, 0}), &front);
    EXPECT_EQ(physics.Pick({1.5f, 1.5f}), &back);
    EXPECT_EQ(physics.Pick({3, 3}), nullptr);

    GameObject& later = Object("later", {0, 0});
    later.AddComponent<CircleCollider2D>();
    EXPECT_EQ(physics.Pick({0.2f, 0}), &later) << "same depth: the most recently enabled";
    // Switching the collider off and on makes it the latest enabled, which reverses the tie with
    // the object made after it.
    Get<CircleCollider2D>(front).SetEnabled(false);
    Get<CircleCollider2D>(front).SetEnabled(true);
    EXPECT_EQ(physics.Pick({0.2f, 0}), &front);
    later.SetActive(false);
    front.SetActive(false);
    EXPECT_EQ(physics.Pick({0.2f, 0}), &back);

    std::vector<Collider2D*> found;
    // The circle's centre lies outside the box, whose side is at x = 2, but it reaches back to
    // 1.7, so touching the outline's inside is enough.
    physics.OverlapCircle({2.2f, 0}, 0.5f, found);
    EXPECT_EQ(found, std::vector<Collider2D*>{back.GetComponent<BoxCollider2D>()});
}

// A segment meets what stands in its way nearest first, triggers only when asked for, and not
// the shape it starts in.
TEST_F(PhysicsTest, ASegmentMeetsCollidersNearestFirst) {
    EdgeCollider2D& suelo = Ground(-4);
    Rigidbody2D& caja = Crate("crate", {0, -1});
    GameObject& agua = Object("water", {0, -6});
    agua.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    Ball("inside", {0, 2});  // holds the start: not met
    std::vector<RaycastHit> hits;
    // No frame has run, so the crate has not fallen. Over 12 units the tops lie at -0.5, -4 and
    // -5.5, giving fractions of about 0.21, 0.5 and 0.63.
    physics.Raycast({0, 2}, {0, -10}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, &Get<BoxCollider2D>(caja.gameObject()));
    EXPECT_NEAR(hits[0].point.y, -0.5f, 0.02f);
    EXPECT_EQ(hits[1].collider, &suelo);
    EXPECT_NEAR(hits[1].point.y, -4, 0.02f);
    EXPECT_EQ(hits[2].collider, &Get<BoxCollider2D>(agua));
    EXPECT_NEAR(hits[2].point.y, -5.5f, 0.02f);
    EXPECT_LT(hits[0].fraction, hits[1].fraction);
    hits.clear();
    physics.Raycast({0, 2}, {0, -10}, hits, false);
    EXPECT_EQ(hits.size(), 2u) << "no trigger";
}

TEST_F(PhysicsTest, DebugShapesFollowColliders) {
    Ground(0, 2);
    Rigidbody2D& ball = Ball("ball", {0, 3});
    std::vector<PhysicsDebugShape> shapes;
    physics.DebugShapes(shapes);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].state, PhysicsDebugShape::State::Static);
    EXPECT_EQ(shapes[0].points, (std::vector<Vec2>{{-2, 0}, {2, 0}}));
    EXPECT_TRUE(shapes[1].circle);
    EXPECT_EQ(shapes[1].center, (Vec2{0, 3}));
    // The trigger state must show in the next query without a step in between.
    Get<CircleCollider2D>(ball.gameObject()).SetIsTrigger(true);
    shapes.clear();
    physics.DebugShapes(shapes);
    EXPECT_EQ(shapes[1].state, PhysicsDebugShape::State::Trigger);
}

}  // namespace physics_test

namespace physics_test {

// On its first hit the bomb stops where it is and becomes a blast: kinematic, a trigger area of
// radius 1 used by its effector. All of it is done from the contact handler.
struct Bomb : Component {
    int hits = 0;
    void OnContactStart(const Contact2D&) override {
        // Later hits are still counted, so the test can tell that none came, but the change is
        // made once.
        if (hits++ > 0) return;
        auto& rb = Need<Rigidbody2D>(gameObject());
        // Sleeping comes first because Box2D clears a sleeping body's velocity, while a kinematic
        // body carries on at whatever velocity it has.
        rb.Sleep();
        rb.SetKinematic(true);
        auto& col = Need<CircleCollider2D>(gameObject());
        col.SetIsTrigger(true);
        col.SetRadius(1.5f);
        col.SetUsedByEffector(true);
        Need<PointEffector2D>(gameObject()).SetEnabled(true);
    }
};

TEST_F(EffectorTest, ContactHandlerTurnsABombIntoABlast) {
    Ground(0);
    Rigidbody2D& left = Crate("left", {-1.2f, 0.5f});
    Rigidbody2D& right = Crate("right", {1.2f, 0.5f});
    // The ball spans x from -0.5 to 0.5 and the crates' inner sides are at -0.7 and 0.7, so it
    // falls between them and its first hit is the ground.
    Rigidbody2D& bomb = Ball("bomb", {0, 3});
    bomb.gameObject().AddComponent<Bomb>();
    auto& effector = bomb.gameObject().AddComponent<PointEffector2D>();
    effector.forceMagnitude = 60;
    // Off until the handler enables it, yet already attached, since the handler looks it up on the
    // first hit.
    effector.SetEnabled(false);
    Frames(90);
    EXPECT_EQ(Get<Bomb>(bomb.gameObject()).hits, 1) << "a trigger has no more hits";
    EXPECT_TRUE(bomb.isKinematic());
    EXPECT_NEAR(bomb.position().y, 0.5f, 0.05f) << "stopped where it landed";
    EXPECT_LT(left.position().x, -1.6f);
    EXPECT_GT(right.position().x, 1.6f);
}

}  // namespace physics_test
