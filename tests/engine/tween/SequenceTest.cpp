// Sequences: the order of their steps, callbacks at their times, delay, loops, pause, restart.
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using eng::Ease;

class SequenceFixture : public TweenFixture {
protected:
    // A quarter of a second is two steps of kStep, so samples fall on the middle and the end of a
    // turn.
    eng::Tween AngleTo(float end) {
        return tweens.ToAngle([this] { return x; }, [this](float v) { x = v; }, end, 0.25f)
            .SetEase(Ease::Linear);
    }
    std::vector<std::string> log;
};

// The slingshot's wobble: five turns, one after another, each from where the last one ended.
TEST_F(SequenceFixture, AppendedTweensRunOneAfterAnother) {
    eng::Sequence s = tweens.NewSequence().SetId(4);
    for (float end : {-10.f, 10.f, -5.f, 5.f, 0.f}) s.Append(AngleTo(end));
    EXPECT_FLOAT_EQ(s.duration(), 1.25f);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        Run(0.125f);
        seen.push_back(x);
    }
    // Middle and end of the five turns in pairs: from -10 to 10 the middle is 0, from 10 to -5 it
    // is 2.5. A turn that started from 0 instead of the last end would miss these middles.
    std::vector<float> expected{-5, -10, 0, 10, 2.5f, -5, 0, 5, 2.5f, 0};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << i;
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, InsertedTweensAndCallbacksKeepTheirTimes) {
    eng::Sequence s = tweens.NewSequence();
    // On the timeline x runs from 0 to 1 and y from 0.5 to 1. Neither insert reaches past 1, so
    // "end" is appended at 1, and the empty interval moves the sequence's end to 1.5.
    s.Append(FloatTo(10, 1).SetEase(Ease::Linear))
        .Insert(0.5f, OtherTo(4, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [this] { log.push_back("a@" + std::to_string(x)); })
        .AppendCallback([this] { log.push_back("end"); })
        .AppendInterval(0.5f)
        .OnComplete([this] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.duration(), 1.5f);
    Run(0.75f);
    EXPECT_EQ(x, 7.5f);
    EXPECT_EQ(y, 2);
    Run(0.25f);
    // The log shows 2.5, the value of x at 0.25: the tween was brought up to that time before the
    // callback due then ran. One frame earlier x was 1.25.
    EXPECT_EQ((std::vector<std::string>{"a@2.500000", "end"}), log);
    Run(0.375f);
    // At 1.375 no tween is left to run, but the interval still keeps the sequence alive and holds
    // back its completion.
    EXPECT_TRUE(s.IsActive());
    Run(0.125f);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(s.IsActive());
}

// A step's start value is read when the timeline reaches it, not when the sequence is built.
TEST_F(SequenceFixture, StepsReadTheirStartWhenReached) {
    eng::Sequence s = tweens.NewSequence();
    s.Append(FloatTo(10, 0.5f).SetEase(Ease::Linear));
    s.Append(OtherTo(10, 0.5f).SetEase(Ease::Linear));
    Run(0.25f);
    y = 6;
    Run(0.5f);
    // At 0.75 the second step is halfway from 6 to 10. A start read at building time, when y was
    // 0, would give 5.
    EXPECT_EQ(y, 8);
}

// A two-second loop behind a one-second delay, with callbacks at 1 and at 2. The second one sits
// on the loop's very end, so it also fixes the loop's length.
class EnemyBlink : public SequenceFixture {
protected:
    void SetUp() override {
        SequenceFixture::SetUp();
        blink = tweens.NewSequence()
                    .InsertCallback(1, [this] { log.push_back("1@" + Now()); })
                    .InsertCallback(2, [this] { log.push_back("2@" + Now()); })
                    .SetDelay(1)
                    .SetLoops(eng::kEndless);
    }
    // Does the work of Run, but moves now before Advance, so that a callback logs the time at
    // which its frame ends.
    void RunLogged(float seconds) {
        for (long i = 0; i < std::lround(seconds / kStep); ++i) {
            now += kStep;
            tweens.Advance(kStep, kStep);
        }
    }
    // Four characters give two decimals for times below 10 seconds: 2.000000 becomes 2.00.
    std::string Now() const { return std::to_string(now).substr(0, 4); }

    eng::Sequence blink;
    float now = 0;
};

TEST_F(EnemyBlink, TakesTurnsEverySecondAfterItsDelay) {
    RunLogged(5.875f);
    // The delay counts once. The second loop starts at 3, so its callbacks come at 4 and 5; the
    // next would be at 6, just after the run.
    EXPECT_EQ((std::vector<std::string>{"1@2.00", "2@3.00", "1@4.00", "2@5.00"}), log);
    EXPECT_TRUE(blink.IsActive());
}

TEST_F(EnemyBlink, PauseAndRestartBeginAgainWithTheDelay) {
    RunLogged(2.5f);  // first picture shown at 2
    blink.Pause();
    RunLogged(3);
    EXPECT_EQ(log.size(), 1u);
    blink.Restart();
    // Restart also lifts the pause, with no call to Play.
    EXPECT_TRUE(blink.IsPlaying());
    RunLogged(3);  // restart at 5.5: delay to 6.5, pictures at 7.5 and 8.5
    EXPECT_EQ((std::vector<std::string>{"1@2.00", "1@7.50", "2@8.50"}), log);
}

TEST_F(EnemyBlink, KillStopsItForGoodAndStaleCallsDoNothing) {
    RunLogged(2.5f);
    blink.Kill();
    EXPECT_FALSE(blink.IsActive());
    blink.Pause();
    blink.Restart();
    RunLogged(5);
    // The one entry is from 2 seconds, before the kill. Had Restart revived the sequence, the five
    // seconds would have added more.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(EnemyBlink, CleanUpRemovesTheEndlessSequenceWithoutRunningIt) {
    RunLogged(1.5f);
    // The sequence was given no id, and listing 0 and 1 does not spare it. Being endless it has no
    // end to jump to, so it goes without its callbacks being run.
    tweens.CompleteAllExcept({0, 1});
    EXPECT_FALSE(blink.IsActive());
    EXPECT_TRUE(log.empty());
}

// A callback may restart or kill its own sequence; the rest of that pass is then dropped.
TEST_F(SequenceFixture, CallbacksMayRestartOrKillTheirOwnSequence) {
    // Declared ahead of the sequences because the callbacks capture the handles by reference and
    // use them once they are assigned.
    eng::Sequence again, once;
    int restarts = 0;
    again = tweens.NewSequence()
                .InsertCallback(0.5f,
                                [&] {
                                    // The restarts at 0.5 and 1 drop the second callback, though
                                    // it is due at the same time. At 1.5 there is no restart, so
                                    // it runs, once in all.
                                    if (++restarts < 3) again.Restart();
                                })
                .InsertCallback(0.5f, [this] { log.push_back("after restart point"); });
    // The two callbacks are both due at time 0. The kill in the first drops the second and the
    // tween behind it, so x stays 0.
    once = tweens.NewSequence()
               .AppendCallback([&] { once.Kill(); })
               .AppendCallback([this] { log.push_back("after kill"); })
               .Append(FloatTo(1, 1));
    Run(2);
    EXPECT_EQ(restarts, 3);
    EXPECT_EQ((std::vector<std::string>{"after restart point"}), log);
    EXPECT_FALSE(again.IsActive());
    EXPECT_FALSE(once.IsActive());
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceFixture, RestartLoopsPutTheStepsBackAtTheirStarts) {
    int completions = 0;
    eng::Sequence s = tweens.NewSequence()
                          .Append(FloatTo(10, 0.5f).SetEase(Ease::Linear))
                          .Append(OtherTo(10, 0.5f).SetEase(Ease::Linear))
                          .SetLoops(2)
                          .OnComplete([&] { ++completions; });
    Run(1.25f);
    EXPECT_EQ(x, 5);  // second loop: x runs again, y is back at its start
    EXPECT_EQ(y, 0);
    Run(0.75f);
    EXPECT_EQ(y, 10);
    // The end of the first loop, at 1, did not count as a completion.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, YoyoLoopsPlayTheTimelineBack) {
    tweens.NewSequence()
        .Append(FloatTo(10, 0.5f).SetEase(Ease::Linear))
        .Append(OtherTo(10, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [this] { log.push_back("mid"); })
        .SetLoops(2, eng::LoopType::Yoyo);
    // The way back starts at 1, so 1.25 is position 0.75 on the timeline: y half undone, x still
    // at its end. At 1.75 the position is 0.25, with x at 5 and y back at 0. The callback is
    // passed at 0.5 and again at 1.5.
    Run(1.25f);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 5);
    Run(0.5f);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(log.size(), 2u);  // once each way
    Run(0.25f);
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceFixture, CompletingASequenceRunsItsRemainingStepsToTheEnd) {
    int completions = 0;
    eng::Sequence s = tweens.NewSequence()
                          .Append(FloatTo(10, 1))
                          .AppendCallback([this] { log.push_back("cb"); })
                          .Append(OtherTo(3, 1))
                          .OnComplete([&] { ++completions; });
    Run(0.25f);
    // The steps are finished in order although the second had not begun: x jumps to 10, the
    // callback runs, y goes to 3, and the completion comes once.
    s.Kill(true);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceFixture, StepsInsideASequenceCannotBeKilledAlone) {
    eng::Tween step = FloatTo(10, 1).SetEase(Ease::Linear);
    eng::Sequence s = tweens.NewSequence().Append(step);
    EXPECT_EQ(tweens.activeCount(), 1);  // the sequence, not its step
    // Ignored, because the sequence owns the step. Otherwise x would jump to 10 here instead of
    // being at 5 half a second later.
    step.Kill(true);
    Run(0.5f);
    EXPECT_TRUE(step.IsActive());
    EXPECT_EQ(x, 5);
    s.Kill();
    // The sequence takes its steps along when it is killed.
    EXPECT_FALSE(step.IsActive());
}

TEST_F(SequenceFixture, ASequenceThatStartedKeepsItsLayout) {
    eng::Sequence s = tweens.NewSequence().Append(FloatTo(1, 0.5f));
    Run(0.125f);
    eng::Tween late = OtherTo(1, 0.5f);
    // Once the sequence has run a frame both calls are ignored, so the duration stays 0.5. The
    // tween is not taken over either, which is why two are counted.
    s.Append(late).AppendInterval(3);
    EXPECT_FLOAT_EQ(s.duration(), 0.5f);
    EXPECT_EQ(tweens.activeCount(), 2);  // the late tween runs on its own
}

}  // namespace
}  // namespace tween_test
