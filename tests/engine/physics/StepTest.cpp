// Fixed steps of game time: the time scale sets how many, the simulation mode whether any.

#include "PhysicsFixture.h"

namespace physics_test {

struct StepCase {
    float timeScale;
    SimulationMode mode;
    int64_t steps;  // after 60 frames of 1/60 s, in steps of 0.005 s
};

class StepCountTest : public PhysicsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepCountTest, StepsFollowScaledTime) {
    engine.time.timeScale = GetParam().timeScale;
    physics.SetSimulationMode(GetParam().mode);
    Frames(60);
    EXPECT_EQ(physics.stepCount(), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, StepCountTest,
    ::testing::Values(StepCase{1, SimulationMode::Automatic, 200},
                      StepCase{0.5f, SimulationMode::Automatic, 100},
                      StepCase{0.99f, SimulationMode::Automatic, 198},
                      StepCase{0, SimulationMode::Automatic, 0},
                      StepCase{1, SimulationMode::Script, 0}));

TEST_F(PhysicsTest, LongFrameIsCappedAndWorldHasItsSettings) {
    engine.Frame(1.0f);
    EXPECT_EQ(physics.stepCount(), PhysicsWorld::kMaxStepsPerAdvance);
    engine.Frame(0.004f);
    EXPECT_EQ(physics.stepCount(), PhysicsWorld::kMaxStepsPerAdvance) << "the rest was dropped";
    EXPECT_EQ(physics.gravity(), (Vec2{0, -9.81f}));
    EXPECT_FLOAT_EQ(PhysicsWorld::kFixedStep, 0.005f);
}

}  // namespace physics_test
