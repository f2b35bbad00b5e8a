/*
 * Checks the coroutines a behaviour can start: they run at once up to their first wait, resume
 * when enough game time has passed, and end early when stopped or when their object is deactivated
 * or destroyed. The Steps component leaves a mark at its steps, and the tests count those marks or
 * ask the engine how many routines still run. The fixture builds a new engine for each test, and
 * time is moved on by running frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

class Steps : public eng::Behaviour {
public:
    std::vector<double> marks;  // game time at each step
    // Leaves steps + 1 marks when it runs to its end: one before each wait and one after the last.
    // With steps = 3 that is four.
    eng::Routine Run(float wait, int steps) {
        for (int i = 0; i < steps; ++i) {
            marks.push_back(engine().time.time);
            co_await eng::WaitSeconds{wait};
        }
        marks.push_back(engine().time.time);
    }
    eng::Routine StopsOwnerWhileRunning() {
        marks.push_back(0);
        co_await eng::WaitSeconds{0.1f};
        // The coroutine is still executing here, so its frame must stay alive until the next
        // co_await. That is why 1 is still marked and 2 is not.
        StopAllRoutines();  // stops itself: must be safe
        marks.push_back(1);
        co_await eng::WaitSeconds{0.1f};
        marks.push_back(2);  // never reached
    }
};

struct RoutineFixture : ::testing::Test {
    HeadlessEngine e;
    // Must stay below e: members are initialised in order of declaration, and this one uses the
    // engine.
    Steps* steps = &e->world.CreateObject("S").AddComponent<Steps>();
};

TEST_F(RoutineFixture, RunsAtOnceUpToTheFirstWait) {
    steps->StartRoutine(steps->Run(1.0f, 1));
    EXPECT_EQ(steps->marks.size(), 1u);
}

// Waits are in game time: a time scale stretches them and 0 freezes them.
struct WaitCase {
    float timeScale;
    float wait;
    int framesBefore;  // frames (1/60 s) after which the step has not happened yet
    int framesAfter;   // ... and after which it has
    // False for a frozen clock, where the step must still be missing after framesAfter frames.
    bool resumes = true;
};

class RoutineWaits : public RoutineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenGameTimeHasPassed) {
    const WaitCase& c = GetParam();
    e->time.timeScale = c.timeScale;
    steps->StartRoutine(steps->Run(c.wait, 1));
    e.Frames(c.framesBefore);
    EXPECT_EQ(steps->marks.size(), 1u);
    e.Frames(c.framesAfter - c.framesBefore);
    EXPECT_EQ(steps->marks.size(), c.resumes ? 2u : 1u);
}

// The frames needed are wait / timeScale * 60: 1.5 s at scale 0.5 takes 180, and 1 s at scale 2
// takes 30. One frame less must not resume the routine.
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         ::testing::Values(WaitCase{1.0f, 1.5f, 89, 90},
                                           WaitCase{0.5f, 1.5f, 179, 180},
                                           WaitCase{2.0f, 1.0f, 29, 30},
                                           WaitCase{0.0f, 0.1f, 600, 1200, false}));

TEST_F(RoutineFixture, StopOneLeavesTheOthers) {
    auto a = steps->StartRoutine(steps->Run(0.5f, 3));
    steps->StartRoutine(steps->Run(0.5f, 3));
    EXPECT_TRUE(e->routines.IsRunning(a));
    steps->StopRoutine(a);
    EXPECT_FALSE(e->routines.IsRunning(a));
    EXPECT_EQ(e->routines.CountFor(steps), 1);
    e.Seconds(3);
    EXPECT_EQ(steps->marks.size(), 1u + 4u);  // the stopped one marked only its start
    EXPECT_EQ(e->routines.CountFor(steps), 0);
}

TEST_F(RoutineFixture, DeactivatingTheObjectStopsEveryRoutine) {
    steps->StartRoutine(steps->Run(0.5f, 3));
    steps->StartRoutine(steps->Run(0.5f, 3));
    steps->gameObject().SetActive(false);
    EXPECT_EQ(e->routines.CountFor(steps), 0);
    // Switching the object on again must not revive the stopped routines.
    steps->gameObject().SetActive(true);
    e.Seconds(3);
    EXPECT_EQ(steps->marks.size(), 2u);  // only the two first steps ever ran
}

TEST_F(RoutineFixture, DeactivatingAParentStopsTheChildsRoutines) {
    auto& parent = e->world.CreateObject("P");
    steps->transform().SetParent(&parent.transform());
    steps->StartRoutine(steps->Run(0.5f, 3));
    parent.SetActive(false);
    EXPECT_EQ(e->routines.CountFor(steps), 0);
}

TEST_F(RoutineFixture, DisablingTheComponentAloneKeepsRoutines) {
    steps->StartRoutine(steps->Run(0.5f, 1));
    steps->SetEnabled(false);
    e.Seconds(1);
    // The start and the step after 0.5 s: the wait went on although the component was disabled.
    EXPECT_EQ(steps->marks.size(), 2u);
}

TEST_F(RoutineFixture, StopAllFromInsideARoutineIsSafe) {
    steps->StartRoutine(steps->StopsOwnerWhileRunning());
    steps->StartRoutine(steps->Run(0.5f, 2));
    e.Seconds(2);
    // Both routines mark 0 at the start, and the first marks 1 after its wait. The second would
    // have marked again at 0.5 s but was stopped at about 0.1 s.
    EXPECT_EQ(steps->marks, (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(e->routines.runningCount(), 0);
}

TEST_F(RoutineFixture, DestroyingTheObjectStopsRoutines) {
    steps->StartRoutine(steps->Run(0.5f, 3));
    e->world.Destroy(steps->gameObject());
    // Destruction takes effect at the end of a frame, so one has to run first.
    e.Frames(1);
    EXPECT_EQ(e->routines.runningCount(), 0);
}

}  // namespace
