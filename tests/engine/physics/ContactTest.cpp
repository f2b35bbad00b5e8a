// Solid contacts: one start per touch, with the speed of the hit as it was before the solver.

#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {

struct DropCase {
    float height;  // of the ball's lowest point above the ground
};

class DropTest : public PhysicsTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, BallOnEdgeStartsOneContactAtFallSpeed) {
    float h = GetParam().height;
    Ground(0);
    Rigidbody2D& ball = Ball("ball", {0, h + 0.5f});
    Frames(150);

    Events& ballEvents = EventsOf(ball);
    ASSERT_EQ(ballEvents.contacts.size(), 1u);
    const Contact2D& c = ballEvents.contacts[0];
    float expected = std::sqrt(2 * 9.81f * h);
    // Discrete steps meet the ground up to one step's speed gain early or late.
    EXPECT_NEAR(c.relativeVelocity.Magnitude(), expected, 9.81f * PhysicsWorld::kFixedStep + 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 0) << "the ground rises toward the falling ball";
    EXPECT_NEAR(c.point.y, 0, 0.05f);
    EXPECT_EQ(c.otherObject->name, "ground");
    EXPECT_EQ(c.rigidbody, &ball);
    EXPECT_EQ(c.otherRigidbody, nullptr);

    GameObject* ground = engine.world.Find("ground");
    ASSERT_EQ(Get<Events>(*ground).contacts.size(), 1u);
    EXPECT_NEAR(Get<Events>(*ground).contacts[0].relativeVelocity.y, -c.relativeVelocity.y,
                1e-5f);
    EXPECT_NEAR(ball.position().y, 0.5f, 0.03f) << "the ball rests on the line";
    EXPECT_FALSE(ball.IsAwake()) << "a resting body falls asleep";
}

INSTANTIATE_TEST_SUITE_P(Heights, DropTest,
                         ::testing::Values(DropCase{0.5f}, DropCase{2}, DropCase{6}));

TEST_F(PhysicsTest, EdgesCollideFromBelowToo) {
    Ground(0);
    Rigidbody2D& ball = Ball("ball", {0, -2});
    ball.SetGravityScale(0);
    ball.SetVelocity({0, 8});
    Frames(60);
    EXPECT_LT(ball.position().y, -0.45f);
    EXPECT_EQ(EventsOf(ball).contacts.size(), 1u);
}

TEST_F(PhysicsTest, FastShotMeetsAThinWallAtItsFullSpeed) {
    GameObject& wall = Object("wall", {5, 0});
    wall.AddComponent<EdgeCollider2D>().SetPoints({{0, -3}, {0, 3}});
    Rigidbody2D& ball = Ball("ball", {0, 0});
    ball.SetGravityScale(0);
    ball.SetVelocity({60, 0});  // 1.2 units a step, more than the ball is wide
    Frames(30);
    EXPECT_LT(ball.position().x, 5);
    ASSERT_EQ(EventsOf(ball).contacts.size(), 1u);
    EXPECT_NEAR(EventsOf(ball).contacts[0].relativeVelocity.x, -60, 0.01f);
    EXPECT_NEAR(EventsOf(ball).contacts[0].normal.x, 1, 1e-3f) << "from the ball toward the wall";
}

TEST_F(PhysicsTest, EveryShapeRestsOnTheGroundAtItsHalfHeight) {
    Ground(0);
    Rigidbody2D& circle = Ball("circle", {-4, 1});
    Rigidbody2D& box = Crate("box", {0, 1});
    GameObject& polyObject = Object("poly", {4, 1});
    // An L of six points: concave, so it is split into triangles.
    polyObject.AddComponent<PolygonCollider2D>().SetPoints(
        {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {-0.5f, 0.5f}});
    Rigidbody2D& poly = polyObject.AddComponent<Rigidbody2D>();
    poly.SetFreezeRotation(true);
    Frames(120);
    for (Rigidbody2D* rb : {&circle, &box, &poly}) {
        EXPECT_NEAR(rb->position().y, 0.5f, 0.03f) << rb->gameObject().name;
        EXPECT_NEAR(rb->transform().position().y, rb->position().y, 1e-5f);
    }
}

// A stack laid out by its outlines, every piece exactly on the one below, switches on at rest:
// nothing is pushed apart by the shapes' skins, nothing sinks, and no contact starts with a speed.
TEST_F(PhysicsTest, OutlinesLaidOutTouchingAreAtRestFromTheFirstStep) {
    Ground(0);
    std::vector<Rigidbody2D*> stack;
    for (int i = 0; i < 5; ++i) stack.push_back(&Crate("crate", {0, 0.5f + static_cast<float>(i)}));
    stack.push_back(&Ball("ball", {0, 5.5f}));
    Frames(60);
    for (size_t i = 0; i < stack.size(); ++i) {
        EXPECT_NEAR(stack[i]->position().y, 0.5f + static_cast<float>(i), 0.01f) << i;
        EXPECT_NEAR(stack[i]->position().x, 0, 1e-4f) << i;
        for (const Contact2D& c : EventsOf(*stack[i]).contacts)
            EXPECT_LT(c.relativeVelocity.Magnitude(), 0.05f) << i;
    }
}

// Circles carry the resting skin as every outline does: a ball that falls onto the ground, a
// crate or another ball comes to rest with its outline on theirs, as a crate does, rather than
// sunk into them by the overlap Box2D lets shapes keep. Round enemies and pieces rest on the
// level's blocks and ground, and a sink of a few thousandths changes where every later hit lands.
TEST_F(PhysicsTest, AFallingBallRestsWithItsOutlineOnWhatHoldsIt) {
    Ground(0);
    Crate("base", {4, 0.5f});
    struct Caida {
        Rigidbody2D* cuerpo;
        float reposo;  // the height of its centre with its outline on what holds it
    };
    const Caida caidas[] = {{&Crate("crate", {-4, 3.5f}), 0.5f},
                            {&Ball("ball on the ground", {0, 3.5f}), 0.5f},
                            {&Ball("ball on the crate", {4, 3.5f}), 1.5f},
                            {&Ball("ball below", {8, 3.5f}), 0.5f},
                            {&Ball("ball on the ball", {8, 6.5f}), 1.5f}};
    // A ball on a ball stays only while nothing rolls it off.
    for (const Caida& c : caidas) c.cuerpo->SetConstraints(RigidbodyConstraints::FreezePositionX);
    Frames(240);
    for (const Caida& c : caidas)
        EXPECT_NEAR(c.cuerpo->position().y, c.reposo, 1e-3f) << c.cuerpo->gameObject().name;
}

TEST_F(PhysicsTest, SetMassHoldsWhateverTheColliders) {
    GameObject& o = Object("crate", {0, 0});
    Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
    rb.SetGravityScale(0);
    rb.SetMass(4);
    o.AddComponent<BoxCollider2D>().SetSize({3, 3});
    physics.SyncBodies();
    rb.AddImpulse({8, 0});
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    o.AddComponent<CircleCollider2D>().SetRadius(2);
    physics.SyncBodies();
    rb.SetVelocity({});
    rb.AddImpulse({8, 0});
    EXPECT_NEAR(rb.velocity().x, 2, 1e-4f);
    EXPECT_FLOAT_EQ(rb.mass(), 4);
}

}  // namespace physics_test

namespace physics_test {

// A crate that breaks on any hit: its collider goes off inside its own handler.
struct BreaksOnHit : Component {
    void OnContactStart(const Contact2D& c) override { c.collider->SetEnabled(false); }
};

// Whatever the order of delivery, a side whose collider is switched off by the other side's
// handler still hears of the contact: a falling enemy must feel the block it breaks.
TEST_F(PhysicsTest, BothSidesHearAContactEvenWhenOneSwitchesItselfOff) {
    Ground(-5);
    Rigidbody2D& crate = Crate("crate", {0, 0});
    crate.gameObject().AddComponent<BreaksOnHit>();
    crate.SetGravityScale(0);
    Rigidbody2D& ball = Ball("ball", {0, 3});
    Frames(60);
    EXPECT_EQ(EventsOf(crate).contacts.size(), 1u);
    ASSERT_GE(EventsOf(ball).contacts.size(), 1u);
    EXPECT_EQ(EventsOf(ball).contacts[0].otherObject->name, "crate");
}

// A collider switched off before its turn hears nothing more in that batch.
struct SwitchesOtherOff : Component {
    Collider2D* victim = nullptr;
    void OnContactStart(const Contact2D&) override {
        if (victim) victim->SetEnabled(false);
    }
};

TEST_F(PhysicsTest, AColliderSwitchedOffByAnEarlierHandlerHearsNoMore) {
    EdgeCollider2D& ground = Ground(0);
    Rigidbody2D& ball = Ball("ball", {0, 2});
    ball.gameObject().AddComponent<SwitchesOtherOff>().victim = &ground;
    auto& groundObj = ground.gameObject();
    groundObj.AddComponent<SwitchesOtherOff>().victim = ball.gameObject().GetComponent<Collider2D>();
    Frames(90);
    // Exactly one side heard it: the first to hear switches the other off.
    size_t heard = EventsOf(ball).contacts.size() + EventsOf(groundObj).contacts.size();
    EXPECT_EQ(heard, 1u);
}

}  // namespace physics_test
