// A pyramid of 300 boxes falls onto the ground and settles, stepped once through the engine
// (objects, components, transform sync and event delivery) and once on bare Box2D with the same
// bodies; the ratio of the two is the engine's overhead on the simulation.

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kRows = 24;      // 24 + 23 + ... + 1 = 300 boxes
constexpr int kSteps = 600;    // 12 s: the fall, the settling and some rest
constexpr float kFriction = 0.4f;
constexpr float kAngularDamping = 0.05f;

template <class Place>
void ForEachBox(Place&& place) {
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kRows - row; ++i) {
            place(static_cast<float>(i) * 1.05f + 0.525f * static_cast<float>(row) - 12.5f,
                  1.0f + static_cast<float>(row) * 1.1f);
        }
    }
}

// Sum of the dynamic bodies' heights: equal in both runs when they simulate the same thing.
double HeightSum(b2World& world) {
    double sum = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody) sum += static_cast<double>(b->GetPosition().y);
    }
    return sum;
}

int AwakeBodies(b2World& world) {
    int n = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    }
    return n;
}

std::unique_ptr<eng::Engine> EngineScene() {
    eng::EngineOptions options;
    options.headless = true;
    auto engine = std::make_unique<eng::Engine>(options);
    eng::GameObject& ground = engine->world.CreateObject("ground");
    ground.AddComponent<eng::EdgeCollider2D>().SetPoints({{-40, 0}, {40, 0}});
    ForEachBox([&](float x, float y) {
        eng::GameObject& box = engine->world.CreateObject("box");
        box.transform().SetPosition({x, y, 0});
        box.AddComponent<eng::BoxCollider2D>();
        box.AddComponent<eng::Rigidbody2D>();
    });
    engine->physics->SyncBodies();
    return engine;
}

// Made in the order the engine makes them (bodies as their objects appear, shapes at the first
// sync, the ground's first), so that both runs simulate exactly the same thing.
std::unique_ptr<b2World> BareScene() {
    auto world = std::make_unique<b2World>(b2Vec2{0, -9.81f});
    std::vector<b2Body*> boxes;
    ForEachBox([&](float x, float y) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {x, y};
        def.angularDamping = kAngularDamping;
        boxes.push_back(world->CreateBody(&def));
    });
    b2BodyDef groundDef;
    b2Body* ground = world->CreateBody(&groundDef);
    b2EdgeShape edge;
    edge.SetTwoSided({-40, 0}, {40, 0});
    b2FixtureDef edgeFixture;
    edgeFixture.shape = &edge;
    edgeFixture.friction = kFriction;
    ground->CreateFixture(&edgeFixture);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2FixtureDef boxFixture;
    boxFixture.shape = &box;
    boxFixture.density = 1;
    boxFixture.friction = kFriction;
    for (b2Body* b : boxes) b->CreateFixture(&boxFixture);
    return world;
}

struct Outcome {
    double seconds = 0;
    int awake = 0;
    double heights = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

Outcome RunEngine() {
    auto engine = EngineScene();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) engine->Frame(eng::PhysicsWorld::kFixedStep);
    Outcome o{Seconds(start), AwakeBodies(engine->physics->box2d()),
              HeightSum(engine->physics->box2d())};
    if (engine->physics->stepCount() != kSteps) std::fprintf(stderr, "a frame missed its step\n");
    return o;
}

Outcome RunBare() {
    auto world = BareScene();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) {
        world->Step(eng::PhysicsWorld::kFixedStep, eng::PhysicsWorld::kVelocityIterations,
                    eng::PhysicsWorld::kPositionIterations);
    }
    return {Seconds(start), AwakeBodies(*world), HeightSum(*world)};
}

template <Outcome (*Run)()>
void BM_Pyramid(benchmark::State& state) {
    Outcome last;
    for (auto _ : state) {
        last = Run();
        state.SetIterationTime(last.seconds);
    }
    state.counters["awake_at_end"] = last.awake;
    state.counters["height_sum"] = last.heights;
}

// Both runs in turn within each iteration, so that a busy machine slows both alike.
void BM_PyramidInterleaved(benchmark::State& state) {
    double engine = 0, bare = 0;
    for (auto _ : state) {
        double b = RunBare().seconds;
        double e = RunEngine().seconds;
        bare += b;
        engine += e;
        state.SetIterationTime(b + e);
    }
    state.counters["engine_over_bare"] = engine / bare;
}

// Once everything sleeps Box2D does almost nothing; what is left is the engine's walk over its
// bodies and colliders, measured here per step.
void BM_SettledStepEngine(benchmark::State& state) {
    auto engine = EngineScene();
    for (int i = 0; i < kSteps; ++i) engine->Frame(eng::PhysicsWorld::kFixedStep);
    for (auto _ : state) engine->Frame(eng::PhysicsWorld::kFixedStep);
    state.counters["awake"] = AwakeBodies(engine->physics->box2d());
}

void BM_SettledStepBareBox2D(benchmark::State& state) {
    auto world = BareScene();
    for (int i = 0; i < kSteps; ++i) world->Step(eng::PhysicsWorld::kFixedStep, 8, 3);
    for (auto _ : state) world->Step(eng::PhysicsWorld::kFixedStep, 8, 3);
    state.counters["awake"] = AwakeBodies(*world);
}

BENCHMARK(BM_SettledStepBareBox2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettledStepEngine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pyramid<RunBare>)->Name("BM_PyramidBareBox2D")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Pyramid<RunEngine>)->Name("BM_PyramidEngine")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PyramidInterleaved)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(4.0);

// Prints the runs as usual, then the engine's time over Box2D's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
            auto ratio = r.counters.find("engine_over_bare");
            if (ratio != r.counters.end()) m_interleaved = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const {
        double engine = Time("BM_PyramidEngine"), bare = Time("BM_PyramidBareBox2D");
        if (engine > 0 && bare > 0) {
            std::printf("engine / bare Box2D, separate runs: %.3f (goal: at most 1.15)\n",
                        engine / bare);
        }
        if (m_interleaved > 0) {
            std::printf("engine / bare Box2D, interleaved:   %.3f (goal: at most 1.15)\n",
                        m_interleaved);
        }
    }

private:
    // Names carry their arguments ("BM_PyramidEngine/min_time:2.000").
    double Time(const std::string& prefix) const {
        for (const auto& [name, time] : m_times) {
            if (name.rfind(prefix, 0) == 0 && (name.size() == prefix.size() || name[prefix.size()] == '/')) {
                return time;
            }
        }
        return 0;
    }
    std::map<std::string, double> m_times;
    double m_interleaved = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
