// A window's frame times: fixed frames come as the wall time brings them, whatever the display's
// refresh and its jitter, without stutter at the step's own rate and without a backlog after a
// stall; free play takes the wall time, a stall cut to 0.1 s.

#include <gtest/gtest.h>

#include <random>

#include "app/FrameClock.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

struct Display {
    const char* name;
    double refresh;  // pictures a second
    double jitter;   // each picture's wall time off by up to this, either way
    int fewest, most;  // frames a picture may run
};

TEST(FrameClock, FixedFramesKeepPaceWithTheWallWhateverTheDisplay) {
    const Display displays[] = {
        {"60 Hz", 60, 0.0015, 1, 1},     {"59.94 Hz", 59.94, 0.001, 0, 2},
        {"144 Hz", 144, 0.0005, 0, 1},   {"120 Hz", 120, 0.0005, 0, 1},
        {"30 Hz", 30, 0.002, 2, 2},      {"a jittery 45 Hz", 45, 0.006, 0, 2},
    };
    for (const Display& d : displays) {
        SCOPED_TRACE(d.name);
        app::FrameClock clock;
        std::mt19937 random(5);
        std::uniform_real_distribution<double> off(-d.jitter, d.jitter);
        double wall = 0, previous = 0;
        int frames = 0, fewest = 99, most = 0;
        for (int i = 1; i <= 3000; ++i) {
            // Jitter moves when a picture is measured, not the display's own clock.
            const double at = i / d.refresh + off(random);
            const app::FrameTimes f = clock.Next(at - previous, kStep);
            previous = at;
            wall = at;
            ASSERT_FLOAT_EQ(f.seconds, static_cast<float>(kStep));
            frames += f.count;
            fewest = std::min(fewest, f.count);
            most = std::max(most, f.count);
        }
        EXPECT_NEAR(frames, wall / kStep, 1.5) << "game time keeps to the wall";
        EXPECT_GE(fewest, d.fewest);
        EXPECT_LE(most, d.most);
    }
}

TEST(FrameClock, AStallIsDroppedNotCaughtUp) {
    app::FrameClock clock;
    EXPECT_EQ(clock.Next(2.0, kStep).count, 6) << "0.1 s of frames at most";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(clock.Next(kStep, kStep).count, 1);
    EXPECT_EQ(clock.Next(-1, kStep).count, 0) << "a clock that steps back runs nothing";
}

TEST(FrameClock, FreePlayTakesTheWallTimeInOneFrame) {
    app::FrameClock clock;
    const struct {
        double wall;
        float seconds;
    } cases[] = {{0.007, 0.007f}, {0.033, 0.033f}, {0.5, 0.1f}, {-0.01, 0.0f}};
    for (const auto& c : cases) {
        const app::FrameTimes f = clock.Next(c.wall, 0);
        EXPECT_EQ(f.count, 1);
        EXPECT_FLOAT_EQ(f.seconds, c.seconds);
    }
}

}  // namespace
