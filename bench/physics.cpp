// A pyramid of 300 boxes falls onto the ground and settles, stepped through the engine (objects,
// components, transform sync and event delivery) and, beside it, by bare Box2D on a copy of the
// engine's world made before the first step (BareMirror.h): the same bodies, shapes, materials
// and step settings, so both simulate exactly the same thing. The ratio of the two is the
// engine's overhead on the simulation, while things move and once everything sleeps.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "BareMirror.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 24;    // 24 + 23 + ... + 1 = 300 boxes
constexpr int kSteps = 600;  // 12 s: the fall, the settling and some rest

std::unique_ptr<eng::Engine> EngineScene() {
    eng::EngineOptions options;
    options.headless = true;
    auto engine = std::make_unique<eng::Engine>(options);
    eng::GameObject& ground = engine->world.CreateObject("ground");
    ground.AddComponent<eng::EdgeCollider2D>().SetPoints({{-40, 0}, {40, 0}});
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kRows - row; ++i) {
            eng::GameObject& box = engine->world.CreateObject("box");
            box.transform().SetPosition({static_cast<float>(i) * 1.05f + 0.525f * static_cast<float>(row) - 12.5f,
                                         1.0f + static_cast<float>(row) * 1.1f, 0});
            box.AddComponent<eng::BoxCollider2D>();
            box.AddComponent<eng::Rigidbody2D>();
        }
    }
    engine->physics->SyncBodies();
    return engine;
}

// One engine frame of one fixed step and one bare step, each timed.
struct Pair {
    std::unique_ptr<eng::Engine> engine = EngineScene();
    bench_physics::BareMirror bare{engine->physics->box2d()};
    double engineSeconds = 0, bareSeconds = 0;
    bench_physics::Load engineLoad, bareLoad;

    void Step() {
        const auto t0 = Clock::now();
        engine->Frame(eng::PhysicsWorld::kFixedStep);
        const auto t1 = Clock::now();
        bare.Step();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        engineLoad.Add(engine->physics->box2d());
        bareLoad.Add(bare.world());
    }
};

void Report(benchmark::State& state, const Pair& p, long steps) {
    state.counters["engine_us_per_step"] = p.engineSeconds / static_cast<double>(steps) * 1e6;
    state.counters["bare_box2d_us_per_step"] = p.bareSeconds / static_cast<double>(steps) * 1e6;
    state.counters["engine_over_bare"] = p.bareSeconds > 0 ? p.engineSeconds / p.bareSeconds : 0;
    state.counters["awake_engine_over_bare"] =
        p.bareLoad.awakeBodies > 0 ? p.engineLoad.awakeBodies / p.bareLoad.awakeBodies : 0;
}

// The fall and the settling, 600 steps from a fresh scene each iteration.
void BM_PyramidFall(benchmark::State& state) {
    Pair total;
    long steps = 0;
    for (auto _ : state) {
        Pair p;
        for (int i = 0; i < kSteps; ++i) p.Step();
        total.engineSeconds += p.engineSeconds;
        total.bareSeconds += p.bareSeconds;
        total.engineLoad.awakeBodies += p.engineLoad.awakeBodies;
        total.bareLoad.awakeBodies += p.bareLoad.awakeBodies;
        steps += kSteps;
        state.SetIterationTime(p.engineSeconds);
    }
    Report(state, total, steps);
}
BENCHMARK(BM_PyramidFall)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Once everything sleeps Box2D does almost nothing; what is left is the engine's own frame and
// its walk over bodies and colliders, measured here per step.
void BM_SettledStep(benchmark::State& state) {
    Pair p;
    for (int i = 0; i < kSteps; ++i) p.Step();
    p.engineSeconds = p.bareSeconds = 0;
    p.engineLoad = p.bareLoad = {};
    long steps = 0;
    for (auto _ : state) {
        const double before = p.engineSeconds;
        p.Step();
        state.SetIterationTime(p.engineSeconds - before);
        ++steps;
    }
    Report(state, p, steps);
    state.counters["awake_at_end"] = p.engineLoad.awakeBodies / static_cast<double>(steps);
}
BENCHMARK(BM_SettledStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
