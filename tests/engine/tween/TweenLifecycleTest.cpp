// Starting, ending and cleaning up tweens: start values, completions, kills, time and handles.
#include "TweenFixture.h"

namespace tween_test {
namespace {

using eng::Ease;

TEST_F(TweenFixture, StartValueIsReadWhenTheDelayEnds) {
    FloatTo(10, 1).SetDelay(1).SetEase(Ease::Linear);
    Run(0.5f);
    x = 4;  // something else moves the value while the tween waits
    Run(1);
    // Half a second past the delay is halfway from 4 to 10. A start read at creation would give 5.
    EXPECT_FLOAT_EQ(x, 7);
}

TEST_F(TweenFixture, CompletionRunsOnceAfterTheLastLoop) {
    int done = 0;
    eng::Tween t = FloatTo(10, 1).SetLoops(2).OnComplete([&] { ++done; });
    // One step short of the end at 2 seconds, and past the end of the first loop, which must not
    // count as a completion.
    Run(1.875f);
    EXPECT_EQ(done, 0);
    Run(0.125f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
    Run(2);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, KillLeavesTheValueAndKillCompleteJumpsToTheEnd) {
    int done = 0;
    eng::Tween a = FloatTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    eng::Tween b = OtherTo(10, 1).SetLoops(2, eng::LoopType::Yoyo).OnComplete([&] { ++done; });
    Run(0.5f);
    // A plain kill leaves x at 5 and skips the completion, so the one counted below is from the
    // other tween.
    a.Kill();
    EXPECT_EQ(x, 5);
    EXPECT_EQ(done, 0);
    b.Kill(true);  // two back-and-forth loops end where they began
    EXPECT_EQ(y, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenFixture, TimeScaleZeroStopsTweensUnlessUnscaled) {
    FloatTo(10, 1).SetEase(Ease::Linear);
    OtherTo(10, 1).SetEase(Ease::Linear).SetUnscaledTime();
    // Advance takes the scaled time first and the unscaled second. Four frames of 0 and 0.125
    // carry y through half a second and leave x where it is.
    for (int i = 0; i < 4; ++i) tweens.Advance(0, kStep);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 5);
    tweens.Advance(0.25f, kStep);
    EXPECT_EQ(x, 2.5f);
}

TEST_F(TweenFixture, PauseHoldsATweenUntilPlay) {
    eng::Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
    Run(0.25f);
    t.Pause();
    Run(1);
    EXPECT_EQ(x, 2.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // The paused second is not made up: a quarter before the pause and a quarter after it make 5.
    Run(0.25f);
    EXPECT_EQ(x, 5);
}

TEST_F(TweenFixture, DelayedCallRunsOnceAtItsTime) {
    int calls = 0;
    tweens.Call(0.5f, [&] { ++calls; });
    Run(0.375f);
    EXPECT_EQ(calls, 0);
    // The call runs in the frame that ends exactly on its time, not in the one after.
    Run(0.125f);
    EXPECT_EQ(calls, 1);
    Run(1);
    EXPECT_EQ(calls, 1);
}

// A tween started by a completion waits for the next frame rather than taking this one's time.
TEST_F(TweenFixture, TweenStartedByACompletionBeginsNextFrame) {
    FloatTo(1, 0.125f).OnComplete([this] { OtherTo(10, 1).SetEase(Ease::Linear); });
    Run(0.125f);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    Run(0.25f);
    // Two frames of 0.125 give 2.5. Had the new tween also taken the frame it was created in, this
    // would be 3.75.
    EXPECT_EQ(y, 2.5f);
}

class CleanUp : public TweenFixture {
protected:
    int completions = 0;
};

TEST_F(CleanUp, CompletesEveryTweenButTheSparedIds) {
    float spared = 0, endless = 0;
    tweens.To([&] { return spared; }, [&](float v) { spared = v; }, 10, 1)
        .SetId(3)
        .SetEase(Ease::Linear);
    tweens.To([&] { return endless; }, [&](float v) { endless = v; }, 10, 1)
        .SetLoops(eng::kEndless)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completions; });
    FloatTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    OtherTo(8, 1).SetDelay(5).SetId(7).OnComplete([&] { ++completions; });
    Run(0.5f);
    // Moves y away from its start during the delay, so that the 8 below can come only from the
    // tween's end value.
    y = 2;

    // The ids 0, 1 and 4 match no tween here, and tweens that were given no id are not spared by
    // the 0.
    tweens.CompleteAllExcept({0, 1, 3, 4});

    EXPECT_EQ(x, 10);       // jumped to its end
    EXPECT_EQ(y, 8);        // still in its delay: jumped all the same
    EXPECT_EQ(endless, 5);  // endless: removed where it stood, no completion
    // From the tweens of x and y; the endless one adds nothing.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(tweens.activeCount(), 1);
    EXPECT_EQ(tweens.CountWithId(3), 1);
    Run(0.25f);
    EXPECT_EQ(spared, 7.5f);
    EXPECT_EQ(endless, 5);
}

TEST_F(CleanUp, TweensStartedByCompletionsSurviveIt) {
    FloatTo(10, 1).OnComplete([this] {
        ++completions;
        OtherTo(10, 1).SetEase(Ease::Linear);
    });
    OtherTo(-1, 1);  // an older tween of y, completed before the new one starts
    // The completion adds a tween while the clean-up is under way. If the clean-up took that one
    // too, y would be at 10 with nothing left active.
    tweens.CompleteAllExcept({});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 1);
    Run(0.5f);
    EXPECT_EQ(y, 4.5f);  // from -1 toward 10, halfway
}

TEST_F(CleanUp, CompletionMayKillATweenStillWaitingItsTurn) {
    // Declared first because the earlier tween's completion needs the handle of a tween created
    // after it; the capture is by reference.
    eng::Tween later;
    FloatTo(10, 1).OnComplete([&] {
        ++completions;
        later.Kill();
    });
    later = OtherTo(10, 1).OnComplete([&] { ++completions; });
    // The tween of x is completed first and kills the other, which must then be skipped: y stays 0
    // and its completion is not counted.
    tweens.CompleteAllExcept({});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(tweens.activeCount(), 0);
}

// A clean-up run from inside a completion, inside the frame's pass, must not upset either.
TEST_F(CleanUp, RunsSafelyFromACompletionDuringTheFrame) {
    FloatTo(1, 0.125f).OnComplete([this] {
        tweens.CompleteAllExcept({4});
        OtherTo(10, 1).SetEase(Ease::Linear);
    });
    float z = 0;
    tweens.To([&] { return z; }, [&](float v) { z = v; }, 10, 1).OnComplete([&] { ++completions; });
    // Spared by its id, while the tween of z before it has none and is completed.
    tweens.To([&] { return z; }, [&](float v) { z = v; }, 10, 1).SetId(4);
    Run(0.125f);
    EXPECT_EQ(completions, 1);
    // The spared tween and the new one of y.
    EXPECT_EQ(tweens.activeCount(), 2);
    Run(0.5f);
    // Exactly half a second of progress, so the new tween took no time from the frame it was
    // started in.
    EXPECT_EQ(y, 5);
}

TEST_F(TweenFixture, KillTargetEndsOnlyThatTargetsTweens) {
    // The variables serve just as addresses to tell the targets apart; their values are not used.
    int a = 0, b = 0;
    eng::Tween ta = FloatTo(10, 1).SetTarget(&a);
    eng::Tween tb = OtherTo(10, 1).SetTarget(&b);
    eng::Sequence s = tweens.NewSequence();
    float z = 0;
    s.Append(tweens.To([&] { return z; }, [&](float v) { z = v; }, 1, 1).SetTarget(&a));
    Run(0.25f);
    tweens.KillTarget(&a);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(s.IsActive());  // it held a tween of the target
    EXPECT_TRUE(tb.IsActive());
    float frozen = x;
    Run(0.5f);
    // The tween ended where it stood, with no jump to 10.
    EXPECT_EQ(x, frozen);
    EXPECT_GT(y, 0);
}

TEST_F(TweenFixture, StaleHandleCannotTouchTheTweenThatReusedItsSlot) {
    eng::Tween old = FloatTo(1, 0.125f);
    Run(0.125f);
    EXPECT_FALSE(old.IsActive());
    eng::Tween fresh = OtherTo(10, 1).SetId(5).SetEase(Ease::Linear);  // takes the freed slot
    // The calls below go through a handle whose tween is over, and must leave the slot's new owner
    // alone. If the endless loops got through, the tween would not end after its one second; if
    // the kill did, it would be gone already.
    old.SetId(9).SetLoops(eng::kEndless);
    old.Kill(true);
    old.Pause();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(fresh.id(), 5);
    Run(1);
    EXPECT_EQ(y, 10);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_FALSE(eng::Tween{}.IsActive());
}

// In all 300 tweens of x, 60 sequences and 60 steps pass through, more than the fixture reserved.
// It suffices because ended tweens give their slots back: those of x last four frames, the
// sequences two.
TEST_F(TweenFixture, ReservedRoomServesAFullGameOfTweensWithoutGrowing) {
    int done = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 5; ++i)
            FloatTo(static_cast<float>(i), 0.5f).OnComplete([&] { ++done; });
        tweens.NewSequence().AppendCallback([] {}).Append(OtherTo(1, 0.25f));
        tweens.Advance(kStep, kStep);
    }
    // Lets the tweens from the last frames finish, so that all 300 completions are in.
    Run(1);
    EXPECT_EQ(tweens.activeCount(), 0);
    EXPECT_EQ(tweens.growths(), 0);
    EXPECT_EQ(done, 300);
}

TEST_F(TweenFixture, PoolsGrowPastTheirRoomWhenTheyMust) {
    // An engine of its own, without the fixture's SetCapacity, so a hundred live tweens outgrow
    // the room it starts with.
    eng::TweenEngine small;
    float v = 0;
    for (int i = 0; i < 100; ++i) small.To([&] { return v; }, [&](float f) { v = f; }, 1, 1);
    EXPECT_EQ(small.activeCount(), 100);
    EXPECT_GT(small.growths(), 0);
}

}  // namespace
}  // namespace tween_test
