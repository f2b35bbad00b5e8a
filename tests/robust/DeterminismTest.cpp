// The same seed and the same scripted input end in the same state, bit for bit: a ball flung
// by a scripted drag into a wall of 100 boxes, stepped through whole engine frames, run twice
// one after the other and once more beside a second engine in the same process.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "app/Script.h"
#include "engine/Engine.h"
#include "support/PoseHash.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace robust_test {
namespace {

constexpr const char* kScript = R"([
  {"at": 0.5, "type": "drag", "from": {"world": [-12, 0.5]}, "to": {"world": [-15, -0.5]},
   "duration": 0.4},
  {"at": 6.0, "type": "drag", "from": {"world": [-3, 9]}, "to": {"world": [-6, 9]},
   "duration": 0.2}
])";

// Flings its body away from where the pointer is released, like a slingshot.
struct Fling : eng::Component {
    eng::Vec2 pressedAt{};
    void OnPointerDown(const eng::PointerEvent& e) override { pressedAt = e.worldPosition; }
    void OnPointerUp(const eng::PointerEvent& e) override {
        auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
        body->SetVelocity((pressedAt - e.worldPosition) * 9.0f);
    }
};

// One run: its own engine, its scene and its script, advanced a frame at a time.
class WallRun {
public:
    explicit WallRun(uint64_t seed) {
        eng::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        m_engine = std::make_unique<eng::Engine>(o);
        Build();
        m_script = std::make_unique<app::ScriptPlayer>(*m_engine);
        std::string error;
        if (!m_script->Load(kScript, "wall.json", &error)) throw std::runtime_error(error);
    }

    void Frame() {
        m_script->Update(m_engine->time.unscaledTime);
        m_engine->Frame(1.0f / 60.0f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    uint64_t Hash() const { return testing_support::PoseHash(m_engine->world); }
    eng::Vec2 Ball() const { return m_ball->position(); }
    // How far the wall's boxes moved, in all.
    float WallMovement() const {
        float sum = 0;
        for (size_t i = 0; i < m_boxes.size(); ++i) sum += (m_boxes[i]->position() - m_start[i]).Magnitude();
        return sum;
    }
    bool scriptDone() const { return m_script->finished(); }

private:
    void Build() {
        eng::World& w = m_engine->world;
        auto& ground = w.CreateObject("ground").AddComponent<eng::EdgeCollider2D>();
        ground.SetPoints({{-40, 0}, {40, 0}});
        // Ten columns of ten half-size boxes, each placed a little off by the seeded random.
        for (int col = 0; col < 10; ++col) {
            for (int row = 0; row < 10; ++row) {
                eng::GameObject& box = w.CreateObject("box");
                const float jitter = m_engine->random.Range(-0.02f, 0.02f);
                box.transform().SetPosition({4.0f + 0.55f * static_cast<float>(col) + jitter,
                                             0.25f + 0.5f * static_cast<float>(row), 0});
                box.AddComponent<eng::BoxCollider2D>().SetSize({0.5f, 0.5f});
                m_boxes.push_back(&box.AddComponent<eng::Rigidbody2D>());
                m_start.push_back(box.transform().position().xy());
            }
        }
        eng::GameObject& ball = w.CreateObject("ball");
        ball.transform().SetPosition({-12, 0.5f, 0});
        ball.AddComponent<eng::CircleCollider2D>();
        m_ball = &ball.AddComponent<eng::Rigidbody2D>();
        m_ball->SetMass(8);
        ball.AddComponent<Fling>();
    }

    std::unique_ptr<eng::Engine> m_engine;
    std::unique_ptr<app::ScriptPlayer> m_script;
    std::vector<eng::Rigidbody2D*> m_boxes;
    std::vector<eng::Vec2> m_start;
    eng::Rigidbody2D* m_ball = nullptr;
};

constexpr int kFrames = 600;   // ten seconds: the throw, the collapse, the second drag on nothing

uint64_t RunAlone(uint64_t seed) {
    WallRun run(seed);
    run.Frames(kFrames);
    return run.Hash();
}

TEST(Determinism, TheWallFallsTheSameWayRunAfterRun) {
    WallRun first(7);
    first.Frames(kFrames);
    EXPECT_TRUE(first.scriptDone());
    EXPECT_GT(first.Ball().x, -11.0f) << "the drag must fling the ball";
    EXPECT_GT(first.WallMovement(), 20.0f) << "the ball must knock the wall down";
    EXPECT_EQ(first.Hash(), RunAlone(7));
    EXPECT_NE(first.Hash(), RunAlone(8)) << "the seed places the boxes";
}

TEST(Determinism, TwoEnginesSideBySideMatchARunAlone) {
    const uint64_t alone = RunAlone(7);
    WallRun a(7), b(7);
    for (int i = 0; i < kFrames; ++i) {
        a.Frame();
        b.Frame();
        if (i % 100 == 99) {
            ASSERT_EQ(a.Hash(), b.Hash()) << "frame " << i;
        }
    }
    EXPECT_EQ(a.Hash(), alone);
    EXPECT_EQ(b.Hash(), alone);
}

}  // namespace
}  // namespace robust_test
