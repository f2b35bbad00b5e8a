// Frame cost of the tween engine with the game's reserved room full of running tweens beside
// waiting timed sequences, and the heap allocations a frame makes (the goal is none).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenEngine.h"


namespace {

// Measures the tween engine in two states: a steady load made before timing starts, and a whole
// shot whose tweens are made, run and ended inside the timed loop. Tweens reach their values
// through lambdas holding raw pointers into a vector of Sprite, so that vector must not be resized
// while they run. Allocations are counted only while allocations::counting is on, after a Reset,
// and are reported per iteration.
constexpr float kFrame = 1.0f / 60;

struct Sprite {
    eng::Vec3 position;
    float rotation = 0;
    float size = 1;
    eng::Color color;
};

// Never returns, so each routine stays with the runner for the whole benchmark, waking once per
// wait.
eng::Routine Waiting(float seconds) {
    for (;;) co_await eng::WaitSeconds{seconds};
}

// 300 endless tweens of the kinds the game runs: floats, positions, turns and fades.
void FillWithTweens(eng::TweenEngine& tweens, std::vector<Sprite>& sprites) {
    for (int i = 0; i < 300; ++i) {
        Sprite* s = &sprites[static_cast<size_t>(i)];
        // Lengths run from 0.5 s to 3.49 s, which keeps the loops from all turning in the same
        // frame. The vector must hold at least 300 sprites.
        float d = 0.5f + 0.01f * static_cast<float>(i);
        switch (i % 4) {
            case 0:
                tweens.To([s] { return s->size; }, [s](float v) { s->size = v; }, 3.f, d)
                    .SetLoops(eng::kEndless, eng::LoopType::Yoyo);
                break;
            case 1:
                tweens
                    .To([s] { return s->position; }, [s](eng::Vec3 v) { s->position = v; },
                        eng::Vec3{4, 2, 0}, d)
                    .SetLoops(eng::kEndless);
                break;
            case 2:
                tweens
                    .ToAngle([s] { return s->rotation; }, [s](float v) { s->rotation = v; }, -90, d)
                    .SetLoops(eng::kEndless, eng::LoopType::Yoyo);
                break;
            default:
                tweens.ToAlpha([s] { return s->color; }, [s](eng::Color c) { s->color = c; }, 0, d)
                    .SetLoops(eng::kEndless, eng::LoopType::Yoyo)
                    .SetDelay(0.1f);
                break;
        }
    }
}

void BM_FrameOf300TweensAnd100Routines(benchmark::State& state) {
    // A counter that sees nothing would report zero allocations, which is the very result hoped
    // for, so it has to be an error.
    if (!allocations::CounterWorks()) state.SkipWithError("allocation counter sees nothing");
    eng::TweenEngine tweens;
    tweens.SetCapacity(300, 100);
    std::vector<Sprite> sprites(300);
    FillWithTweens(tweens, sprites);
    eng::RoutineRunner routines;
    for (int i = 0; i < 100; ++i) {
        // Waits of 0.5 s to 5.45 s, 0.05 s or three frames apart, spread out the wake-ups.
        routines.Start(nullptr, Waiting(0.5f + 0.05f * static_cast<float>(i)));
    }
    double now = 0;
    // Counting starts only here, so filling the pool and starting the routines stay out of the
    // figure.
    allocations::Reset();
    allocations::counting = true;
    for (auto _ : state) {
        now += kFrame;
        // Routines take the absolute time, tweens the step; both advance by the same 1/60 s.
        routines.Advance(now);
        tweens.Advance(kFrame, kFrame);
    }
    allocations::counting = false;
    benchmark::DoNotOptimize(sprites.data());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations::counts.game), benchmark::Counter::kAvgIterations);
    state.counters["running"] = tweens.activeCount();
    state.counters["pool_growths"] = tweens.growths();
}
BENCHMARK(BM_FrameOf300TweensAnd100Routines);

// One shot's worth of tweens made, run and finished in play: moves with completions, delayed
// fades, the five-step wobble, a blink restarted on a hit and killed, then a clean-up.
void BM_MakeRunAndFinishAShotsTweens(benchmark::State& state) {
    if (!allocations::CounterWorks()) state.SkipWithError("allocation counter sees nothing");
    eng::TweenEngine tweens;
    tweens.SetCapacity(300, 100);
    std::vector<Sprite> sprites(16);
    int completions = 0;
    allocations::Reset();
    for (auto _ : state) {
        allocations::counting = true;
        for (size_t i = 0; i < 10; ++i) {
            Sprite* s = &sprites[i];
            tweens
                .To([s] { return s->position; }, [s](eng::Vec3 v) { s->position = v; },
                    eng::Vec3{1, 2, 0}, 0.3f)
                .OnComplete([&completions] { ++completions; });
            tweens.ToAlpha([s] { return s->color; }, [s](eng::Color c) { s->color = c; }, 0, 0.3f)
                .SetDelay(0.1f);
        }
        Sprite* head = &sprites[10];
        // Id 4 is in the list given to CompleteAllExcept below. The five steps last 0.75 s, so
        // after the first 30 frames (0.5 s) the wobble is in its fourth and needs the later frames
        // to finish.
        eng::Sequence wobble = tweens.NewSequence().SetId(4);
        // The last angle is 0, so the head is back at rest when the next shot begins.
        for (float end : {-10.f, 10.f, -5.f, 5.f, 0.f}) {
            wobble.Append(tweens.ToAngle([head] { return head->rotation; },
                                         [head](float v) { head->rotation = v; }, end, 0.15f));
        }
        // Killed after 0.5 s, before either callback is due, so only the ten moves raise
        // completions. What it costs is the making, restarting and killing.
        eng::Sequence blink = tweens.NewSequence()
                                  .InsertCallback(1, [&completions] { ++completions; })
                                  .InsertCallback(2, [&completions] { ++completions; })
                                  .SetDelay(1)
                                  .SetLoops(eng::kEndless);
        for (int f = 0; f < 30; ++f) {
            if (f == 10) {
                blink.Pause();
                blink.Restart();
            }
            tweens.Advance(kFrame, kFrame);
        }
        // An endless sequence would not run out in the 60 frames below, and the check for
        // leftovers needs it gone.
        blink.Kill();
        tweens.CompleteAllExcept({0, 1, 3, 4});
        for (int f = 0; f < 60; ++f) tweens.Advance(kFrame, kFrame);
        // Switched off before the check, so that reporting an error is not counted. Tweens left
        // over would pile up and make each later shot dearer.
        allocations::counting = false;
        if (tweens.activeCount() != 0) state.SkipWithError("tweens left running");
    }
    benchmark::DoNotOptimize(completions);
    // One iteration is a whole shot of 90 frames, so this is not comparable with allocs_per_frame
    // above.
    state.counters["allocs_per_shot"] =
        benchmark::Counter(static_cast<double>(allocations::counts.game), benchmark::Counter::kAvgIterations);
    state.counters["pool_growths"] = tweens.growths();
}
BENCHMARK(BM_MakeRunAndFinishAShotsTweens);

}  // namespace

BENCHMARK_MAIN();
