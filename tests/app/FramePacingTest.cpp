// A window's loop shows one frame per display refresh whether or not the present waits for it,
// and the game's own target rate only ever slows it further.

#include <gtest/gtest.h>

#include "app/FramePacing.h"

namespace {

struct Pacing {
    const char* name;
    double elapsed, refresh;
    int target;
    double wait;
};

class FrameWaitTest : public testing::TestWithParam<Pacing> {};

TEST_P(FrameWaitTest, WaitsOutTheRefreshAndNeverOutrunsTheTarget) {
    const Pacing& p = GetParam();
    EXPECT_NEAR(app::FrameWait(p.elapsed, p.refresh, p.target), p.wait, 1e-9);
}

constexpr double k60Hz = 1.0 / 60;

INSTANTIATE_TEST_SUITE_P(
    Frames, FrameWaitTest,
    testing::Values(
        // The rules' 999 frames a second on a still menu: the refresh holds it to 60.
        Pacing{"PresentReturnedAtOnce", 0.002, k60Hz, 999, k60Hz - 0.002},
        Pacing{"PresentWaitedForTheRefresh", k60Hz, k60Hz, 999, 0},
        Pacing{"SlowFrameWaitsNothing", 0.03, k60Hz, 999, 0},
        Pacing{"TargetBelowTheRefresh", 0.002, k60Hz, 30, 1.0 / 30 - 0.002},
        Pacing{"NoTargetStillFollowsTheRefresh", 0.002, k60Hz, -1, k60Hz - 0.002},
        Pacing{"FastDisplay", 0.002, 1.0 / 144, 999, 1.0 / 144 - 0.002},
        Pacing{"NoWindowNoTarget", 0.002, 0, -1, 0}),
    [](const testing::TestParamInfo<Pacing>& p) { return std::string(p.param.name); });

TEST(WallFrameTime, FollowsTheClockUpToATenthOfASecond) {
    EXPECT_FLOAT_EQ(app::WallFrameTime(0.016), 0.016f);
    EXPECT_FLOAT_EQ(app::WallFrameTime(2.5), 0.1f);
    EXPECT_FLOAT_EQ(app::WallFrameTime(-0.001), 0.0f) << "a clock that went back";
}

}  // namespace
