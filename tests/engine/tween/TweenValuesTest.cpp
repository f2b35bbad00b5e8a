// Values over time: delay, loops, easing and the turn of rotations.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using eng::Ease;
using eng::LoopType;
using eng::RotateMode;

// Picks how the test builds the tween: Float goes through FloatTo, the other two through ToAngle
// with the matching rotate mode.
enum class Mode { Float, Shortest, RawAngle };

// One row of the table. Rows are filled by position, so the order of the members matters; the
// defaults serve rows that stop early.
struct ValueCase {
    std::string name;
    float start, end, duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    Mode mode = Mode::Float;
    // Times must rise, and should be multiples of kStep, because the test runs the difference from
    // one to the next in whole steps.
    std::vector<std::pair<float, float>> samples;  // (seconds from creation, expected value)
    bool activeAtLastSample = false;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ValueCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenValues : public TweenFixture, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TweenValues, FollowTheCurveFrameByFrame) {
    const ValueCase& c = GetParam();
    // Set before the tween runs, because the tween takes its start from the getter and is given
    // just the end.
    x = c.start;
    eng::Tween t =
        c.mode == Mode::Float
            ? FloatTo(c.end, c.duration)
            : tweens.ToAngle([this] { return x; }, [this](float v) { x = v; }, c.end, c.duration,
                             c.mode == Mode::Shortest ? RotateMode::Shortest : RotateMode::Raw);
    t.SetDelay(c.delay).SetLoops(c.loops, c.loopType).SetEase(c.ease);
    float now = 0;
    for (auto [time, expected] : c.samples) {
        // Samples are counted from creation, so only the time since the last one is run.
        Run(time - now);
        now = time;
        if (c.mode == Mode::Shortest) {
            // Compared round the circle, since a turn may reach the same direction under another
            // number: halfway from 350 to 10, both 360 and 0 are right. The wider tolerance fits
            // the larger values.
            EXPECT_NEAR(eng::DeltaAngle(expected, x), 0, 1e-3f) << "at " << time << " s: " << x;
        } else {
            EXPECT_NEAR(x, expected, 1e-4f) << "at " << time << " s";
        }
    }
    // Some rows sample again after the end, to show that the value stays put. The endless rows
    // expect a tween that is still active.
    EXPECT_EQ(t.IsActive(), c.activeAtLastSample);
}

// One case a row, read as a table.
// clang-format off
const ValueCase kCases[] = {
    {"Linear", 0, 10, 1, 0, 1, LoopType::Restart, Ease::Linear, Mode::Float,
     {{0.25f, 2.5f}, {0.5f, 5}, {1, 10}, {2, 10}}},
    {"DefaultEaseOutQuad", 0, 10, 1, 0, 1, LoopType::Restart, eng::kDefaultEase, Mode::Float,
     {{0.25f, 4.375f}, {0.5f, 7.5f}, {0.75f, 9.375f}, {1, 10}}},
    {"DelayHoldsTheStart", 2, 10, 1, 0.5f, 1, LoopType::Restart, Ease::Linear, Mode::Float,
     {{0.25f, 2}, {0.5f, 2}, {1, 6}, {1.5f, 10}}},
    {"RestartLoopsJumpBack", 0, 10, 1, 0, 3, LoopType::Restart, Ease::Linear, Mode::Float,
     {{0.5f, 5}, {1.25f, 2.5f}, {2.5f, 5}, {3, 10}, {4, 10}}},
    {"TwoYoyoLoopsAreThereAndBack", 0, 10, 1, 0, 2, LoopType::Yoyo, Ease::Linear, Mode::Float,
     {{0.5f, 5}, {1, 10}, {1.25f, 7.5f}, {2, 0}, {3, 0}}},
    // Played backwards, the eased curve is mirrored in time.
    {"YoyoWithEase", 0, 10, 1, 0, 2, LoopType::Yoyo, Ease::OutQuad, Mode::Float,
     {{0.5f, 7.5f}, {1.25f, 9.375f}, {1.5f, 7.5f}, {2, 0}}},
    {"EndlessRestart", 0, 10, 1, 0, eng::kEndless, LoopType::Restart, Ease::Linear, Mode::Float,
     {{5.25f, 2.5f}, {40.5f, 5}}, true},
    {"EndlessYoyo", 0, 10, 1, 0, eng::kEndless, LoopType::Yoyo, Ease::Linear, Mode::Float,
     {{3.25f, 7.5f}, {4.25f, 2.5f}}, true},
    {"DelayAndLoopsTogether", 0, 10, 1, 1, 2, LoopType::Restart, Ease::Linear, Mode::Float,
     {{1, 0}, {1.5f, 5}, {2.25f, 2.5f}, {3, 10}}},
    {"ShortestTurnCrossesZero", 350, 10, 1, 0, 1, LoopType::Restart, Ease::Linear, Mode::Shortest,
     {{0.25f, 355}, {0.5f, 0}, {0.75f, 5}, {1, 10}}},
    {"ShortestTurnBackwardsThroughZero", 10, 350, 1, 0, 1, LoopType::Restart, Ease::Linear,
     Mode::Shortest, {{0.5f, 0}, {0.75f, 355}, {1, 350}}},
    {"ShortestTurnTo270GoesClockwise", 0, 270, 1, 0, 1, LoopType::Restart, Ease::Linear,
     Mode::Shortest, {{0.5f, -45}, {1, 270}}},
    {"ShortestTurnFromWoundAngle", 725, 0, 1, 0, 1, LoopType::Restart, Ease::Linear,
     Mode::Shortest, {{0.5f, 2.5f}, {1, 0}}},
    {"RawAngleMakesAFullTurn", 0, -360, 1, 0, 2, LoopType::Restart, Ease::Linear, Mode::RawAngle,
     {{0.5f, -180}, {1.25f, -90}, {2, -360}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, TweenValues, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return p.param.name; });

TEST_F(TweenFixture, ShortestTurnLandsExactlyOnTheGivenAngle) {
    x = 350;
    // With no mode given the turn is the shortest one, 20 degrees upward from 350, which would
    // arrive at 370. The last frame must store 10 as given; the table's check round the circle
    // would let 370 pass.
    tweens.ToAngle([this] { return x; }, [this](float v) { x = v; }, 10, 1);
    Run(1);
    EXPECT_EQ(x, 10);
}

TEST_F(TweenFixture, VectorsAndColoursMoveComponentWise) {
    eng::Vec2 a{0, 0};
    eng::Vec3 b{1, 1, 1};
    eng::Color c{0, 0, 0, 0};
    tweens.To([&] { return a; }, [&](eng::Vec2 v) { a = v; }, eng::Vec2{4, -8}, 1)
        .SetEase(Ease::Linear);
    tweens.To([&] { return b; }, [&](eng::Vec3 v) { b = v; }, eng::Vec3{3, 5, -1}, 1)
        .SetEase(Ease::Linear);
    tweens.To([&] { return c; }, [&](eng::Color v) { c = v; }, eng::Color{1, 0.5f, 0.25f, 1}, 1)
        .SetEase(Ease::Linear);
    Run(0.5f);
    // Components move apart from one another: from 1 toward 3, 5 and -1, halfway is 2, 3 and 0.
    // These values are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(a, (eng::Vec2{2, -4}));
    EXPECT_EQ(b, (eng::Vec3{2, 3, 0}));
    EXPECT_EQ(c, (eng::Color{0.5f, 0.25f, 0.125f, 0.5f}));
    Run(0.5f);
    EXPECT_EQ(c, (eng::Color{1, 0.5f, 0.25f, 1}));
}

// A fade must not undo a tint applied while it runs.
TEST_F(TweenFixture, AlphaFadeKeepsTheCurrentTint) {
    eng::Color c{1, 1, 1, 1};
    // The fade reads the colour again as it runs and changes just its alpha. At 0.75 seconds alpha
    // is 0.25 and the red set from outside is still there; a colour remembered from the start
    // would bring red back to 1.
    tweens.ToAlpha([&] { return c; }, [&](eng::Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    c.r = 0.25f;
    Run(0.25f);
    EXPECT_EQ(c, (eng::Color{0.25f, 1, 1, 0.25f}));
    Run(0.25f);
    EXPECT_EQ(c.a, 0);
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Goes by number up to Count, so a curve added before Count is tested with no change here.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        Ease e = static_cast<Ease>(i);
        // The ends must be exact, or a finished tween could stop slightly off its value.
        EXPECT_EQ(eng::EaseValue(e, 0), 0) << i;
        EXPECT_EQ(eng::EaseValue(e, 1), 1) << i;
        // Close to the ends the curve must already be near them. This catches one that gets 0 and
        // 1 right as special cases but jumps there.
        EXPECT_NEAR(eng::EaseValue(e, 0.999f), 1, 0.02f) << i;
        EXPECT_NEAR(eng::EaseValue(e, 0.001f), 0, 0.02f) << i;
    }
}

}  // namespace
}  // namespace tween_test
