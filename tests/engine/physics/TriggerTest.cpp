// Trigger overlaps: a start each time an overlap begins, on both sides, carrying the other's tag.

#include "PhysicsFixture.h"

namespace physics_test {

// Two builders for the sides of an overlap: a trigger area with no body of its own, and a
// weightless ball that keeps the velocity a test gives it. The lists in Events grow for the whole
// test, so later checks count earlier phases too.
class TriggerTest : public PhysicsTest {
protected:
    // A static trigger area 2 wide centred at x = 0.
    GameObject& Area(const std::string& tag) {
        GameObject& o = Object("area", {0, 0});
        o.tag = tag;
        auto& box = o.AddComponent<BoxCollider2D>();
        box.SetSize({2, 2});
        box.SetIsTrigger(true);
        return o;
    }
    Rigidbody2D& Floating(const std::string& tag, Vec2 at) {
        Rigidbody2D& rb = Ball("mover", at);
        rb.gameObject().tag = tag;
        rb.SetGravityScale(0);
        return rb;
    }
};

TEST_F(TriggerTest, EachEntryStartsOnceOnBothSides) {
    GameObject& area = Area("Water");
    Rigidbody2D& mover = Floating("Explosiones", {-4, 0});
    // At 60 frames a second, 30 frames carry the ball 12 x 0.5 = 6 units, from x = -4 to x = 2,
    // past the area's right edge at x = 1.
    mover.SetVelocity({12, 0});
    Frames(30);  // through the area and out
    EXPECT_EQ(EventsOf(mover).triggers, std::vector<std::string>{"Water"});
    EXPECT_EQ(Get<Events>(area).triggers, std::vector<std::string>{"Explosiones"});
    EXPECT_TRUE(EventsOf(mover).contacts.empty());

    mover.SetVelocity({-12, 0});
    Frames(30);  // back in and out again
    EXPECT_EQ(EventsOf(mover).triggers.size(), 2u);
    EXPECT_EQ(Get<Events>(area).triggers.size(), 2u);
}

TEST_F(TriggerTest, KinematicTriggerMeetsStaticAndKinematicColliders) {
    GameObject& wall = Object("wall", {0, 3});  // static
    wall.tag = "Limites";
    wall.AddComponent<BoxCollider2D>();
    Rigidbody2D& tank = Crate("tank", {0, -3});
    tank.SetKinematic(true);
    tank.gameObject().tag = "Tanque";

    Rigidbody2D& spinner = Floating("Habilidad4", {-4, -3});
    spinner.SetKinematic(true);
    // The trigger now sits on the moving side. Neither body is dynamic and the wall has none at
    // all, yet both pairs must be reported.
    Get<CircleCollider2D>(spinner.gameObject()).SetIsTrigger(true);
    spinner.SetVelocity({8, 0});
    Frames(60);
    EXPECT_EQ(EventsOf(tank).triggers, std::vector<std::string>{"Habilidad4"});
    EXPECT_EQ(EventsOf(spinner).triggers, std::vector<std::string>{"Tanque"});

    // On the wall's row, 60 frames at speed 8 lead from x = -4 to x = 4. The spinner's list still
    // holds Tanque from the first pass.
    spinner.MovePosition({-4, 3});
    spinner.SetVelocity({8, 0});
    Frames(60);
    EXPECT_EQ(EventsOf(spinner).triggers, (std::vector<std::string>{"Tanque", "Limites"}));
    EXPECT_EQ(EventsOf(wall).triggers, std::vector<std::string>{"Habilidad4"});
    EXPECT_NEAR(tank.position().x, 0, 1e-6f) << "a trigger pushes nothing";
}

TEST_F(TriggerTest, TypeSwitchInsideAnAreaStartsNoSecondOverlap) {
    Area("Water");
    Rigidbody2D& mover = Floating("Explosiones", {0, 0});
    Frames(3);
    // The overlap has to exist before the type changes, or the final count of 1 would prove
    // nothing about them.
    ASSERT_EQ(EventsOf(mover).triggers.size(), 1u);
    for (bool kinematic : {true, false, true, false}) {
        mover.SetKinematic(kinematic);
        Frames(5);
    }
    EXPECT_EQ(EventsOf(mover).triggers.size(), 1u);
}

TEST_F(TriggerTest, GrowingCircleReachesBodiesItDidNotReachAtFirst) {
    GameObject& blast = Object("blast", {0, 0});
    blast.tag = "Habilidad5";
    auto& area = blast.AddComponent<CircleCollider2D>();
    area.SetRadius(0);
    area.SetIsTrigger(true);
    Rigidbody2D& body = blast.AddComponent<Rigidbody2D>();
    body.SetKinematic(true);
    // All three bodies sleep and none moves, so only the growing radius can bring the overlaps
    // about.
    body.Sleep();
    Rigidbody2D& near = Crate("near", {1.2f, 0});
    Rigidbody2D& far = Crate("far", {0, -2.4f});
    for (Rigidbody2D* rb : {&near, &far}) {
        rb->SetGravityScale(0);
        rb->Sleep();
    }
    Frames(5);
    EXPECT_TRUE(EventsOf(near).triggers.empty());

    // The radius is tweened every frame from 0 to 2.5 over 0.5 s, and then held.
    for (int frame = 1; frame <= 60; ++frame) {
        // The near crate's edge is at 1.2 - 0.5 = 0.7, passed at frame 9 (radius 0.75); the far
        // one's is at 2.4 - 0.5 = 1.9, passed at frame 23 (about 1.92). From frame 30 the same
        // radius is set again each time, which must not start the overlaps anew.
        area.SetRadius(2.5f * std::min(1.0f, frame / 30.0f));
        Frames(1);
        if (frame == 6) {
            EXPECT_TRUE(EventsOf(near).triggers.empty()) << "radius 0.5 cannot reach 0.7";
        }
    }
    EXPECT_EQ(EventsOf(near).triggers, std::vector<std::string>{"Habilidad5"});
    EXPECT_EQ(EventsOf(far).triggers, std::vector<std::string>{"Habilidad5"});
    EXPECT_EQ(EventsOf(body).triggers.size(), 2u);
}

TEST_F(TriggerTest, AreaGrowsWithItsObjectsScale) {
    GameObject& tank = Object("tank", {0, 0});
    tank.tag = "Tanque";
    auto& blast = tank.AddComponent<CircleCollider2D>();
    blast.SetIsTrigger(true);
    tank.AddComponent<Rigidbody2D>().SetKinematic(true);
    // The crate's edge is at 2.2 - 0.5 = 1.7, between the radius before scaling and the one after.
    // Only the transform changes; no collider setter is called.
    Rigidbody2D& crate = Crate("crate", {2.2f, 0});
    crate.SetGravityScale(0);
    Frames(5);
    EXPECT_TRUE(EventsOf(crate).triggers.empty());
    tank.transform().SetLocalScale({4, 4, 1});  // radius 0.5 becomes 2
    Frames(2);
    EXPECT_EQ(EventsOf(crate).triggers, std::vector<std::string>{"Tanque"});
}

// A handler that switches its object off.
struct LeaveOnTrigger : Component {
    void OnTriggerStart(Collider2D&) override { gameObject().SetActive(false); }
};

TEST_F(TriggerTest, HandlerThatSwitchesItsObjectOffDropsTheRestOfItsEvents) {
    Area("Water");
    GameObject& second = Object("second", {0.5f, 0});
    second.tag = "Limites";
    second.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    Rigidbody2D& mover = Floating("Explosiones", {0.2f, 0});  // inside both at once
    mover.gameObject().AddComponent<LeaveOnTrigger>();
    Frames(3);
    // One start rather than two: the other overlap was already found, but its event is dropped
    // once the object is off.
    EXPECT_EQ(EventsOf(mover).triggers.size(), 1u);
    EXPECT_FALSE(mover.gameObject().activeSelf());
    // The point also lies inside both trigger areas, so a null result shows that passing false
    // leaves triggers out.
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0}, false), nullptr) << "its collider takes no part";
    // The handler is still attached and switches the object off again at the first start, so the
    // total rises by one, not two.
    mover.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(EventsOf(mover).triggers.size(), 2u) << "back on, it enters again";
}

TEST_F(TriggerTest, ScriptModeStandsStillWithNoEvents) {
    GameObject& area = Area("Water");
    Ground(-3);
    physics.SetSimulationMode(SimulationMode::Script);
    Rigidbody2D& faller = Ball("faller", {0, 0});  // overlaps the area from the start
    faller.SetVelocity({1, 1});
    Frames(60);
    EXPECT_EQ(faller.position(), (Vec2{0, 0}));
    EXPECT_TRUE(EventsOf(faller).triggers.empty());
    EXPECT_TRUE(Get<Events>(area).triggers.empty());

    physics.SetSimulationMode(SimulationMode::Automatic);
    // The overlap was there all along but is first noticed when stepping begins. The ball has
    // gravity, unlike those from Floating, so it also lands on the ground for its single contact.
    Frames(90);
    EXPECT_EQ(EventsOf(faller).triggers.size(), 1u);
    EXPECT_EQ(EventsOf(faller).contacts.size(), 1u);
    EXPECT_LT(faller.position().y, -2);
}

}  // namespace physics_test
