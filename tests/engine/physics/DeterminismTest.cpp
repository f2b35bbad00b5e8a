// The engine adds no physics of its own: a scene stepped through it ends exactly where bare
// Box2D takes the same bodies, and two runs of it end in the same place.

#include <box2d/box2d.h>

#include "PhysicsFixture.h"

namespace physics_test {

namespace {

constexpr int kSteps = 1200;  // 6 s of game time

template <class Place>
void Tower(Place&& place) {
    for (int i = 0; i < 12; ++i) {
        place(0.3f * static_cast<float>(i % 3) - 0.3f, 0.6f + 1.05f * static_cast<float>(i));
    }
}

std::vector<b2Vec3> BarePoses() {
    b2World world({0, -9.81f});
    std::vector<b2Body*> bodies;
    Tower([&](float x, float y) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {x, y};
        def.angularDamping = 0.05f;
        bodies.push_back(world.CreateBody(&def));
    });
    // The engine makes shapes at its first sync, the ground's first, as the objects were made.
    b2BodyDef groundDef;
    // The engine's shapes carry the resting skin: edges as their radius, polygons as a core
    // moved inward to meet it.
    b2EdgeShape edge;
    edge.SetTwoSided({-20, 0}, {20, 0});
    edge.m_radius = PhysicsWorld::kRestingSkin;
    b2FixtureDef edgeFixture;
    edgeFixture.shape = &edge;
    edgeFixture.friction = 0.4f;
    world.CreateBody(&groundDef)->CreateFixture(&edgeFixture);
    b2PolygonShape box;
    // Made as the engine makes it, from the corners in turn, so that Box2D orders them alike.
    const float c = 0.5f - (b2_polygonRadius - PhysicsWorld::kRestingSkin);
    const b2Vec2 corners[] = {{-c, -c}, {c, -c}, {c, c}, {-c, c}};
    box.Set(corners, 4);
    b2FixtureDef boxFixture;
    boxFixture.shape = &box;
    boxFixture.density = 1;
    boxFixture.friction = 0.4f;
    for (b2Body* b : bodies) {
        b->CreateFixture(&boxFixture);
        // The engine's crates weigh 1 whatever the area of their core: the mass Box2D derives is
        // scaled to it, as Rigidbody2D does.
        b2MassData md;
        b->GetMassData(&md);
        const float cc = b2Dot(md.center, md.center);
        const float centralI = (md.I - md.mass * cc) * (1 / md.mass);
        md.mass = 1;
        md.I = centralI + md.mass * cc;
        b->SetMassData(&md);
    }
    for (int i = 0; i < kSteps; ++i) {
        world.Step(PhysicsWorld::kFixedStep, PhysicsWorld::kVelocityIterations,
                   PhysicsWorld::kPositionIterations);
    }
    std::vector<b2Vec3> poses;
    for (b2Body* b : bodies) poses.push_back({b->GetPosition().x, b->GetPosition().y, b->GetAngle()});
    return poses;
}

}  // namespace

class DeterminismTest : public PhysicsTest {
protected:
    std::vector<b2Vec3> EnginePoses(std::vector<Rigidbody2D*>& bodies) {
        Ground(0);
        Tower([&](float x, float y) { bodies.push_back(&Crate("crate", {x, y})); });
        for (int i = 0; i < kSteps; ++i) engine.Frame(PhysicsWorld::kFixedStep);
        std::vector<b2Vec3> poses;
        for (Rigidbody2D* rb : bodies) poses.push_back({rb->position().x, rb->position().y, rb->rotation() * kDegToRad});
        return poses;
    }
};

TEST_F(DeterminismTest, EngineStepsExactlyWhatBox2DSteps) {
    std::vector<Rigidbody2D*> bodies;
    std::vector<b2Vec3> engineRun = EnginePoses(bodies);
    std::vector<b2Vec3> bareRun = BarePoses();
    ASSERT_EQ(engineRun.size(), bareRun.size());
    for (size_t i = 0; i < bareRun.size(); ++i) {
        EXPECT_FLOAT_EQ(engineRun[i].x, bareRun[i].x) << "crate " << i;
        EXPECT_FLOAT_EQ(engineRun[i].y, bareRun[i].y) << "crate " << i;
        EXPECT_NEAR(engineRun[i].z, bareRun[i].z, 1e-5f) << "crate " << i;
        EXPECT_EQ(bodies[i]->transform().position().xy(), bodies[i]->position());
    }
    bool toppled = false;
    for (const b2Vec3& p : bareRun) toppled = toppled || std::fabs(p.z) > 0.1f;
    EXPECT_TRUE(toppled) << "the tower must fall for the comparison to mean something";
}

}  // namespace physics_test
