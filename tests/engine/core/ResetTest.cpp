// Engine::Reset makes what follows play as in an engine just made, whatever came before; the
// held storage keeps every stored file out of reach and gives the store back as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/PoseHash.h"
#include "support/TestEngine.h"

namespace {

using eng::Vec2;

// Drops crates into a pile from timed sequences, each at a random place: what falls where, and
// in which order the sequences wake, decides how the pile lands.
class Dropper : public eng::Behaviour {
public:
    void OnStart() override {
        // Delays run 0, 0.1, 0.2, 0, 0.1, 0.2, so the routines wake in pairs at equal times and
        // the order within a pair matters. Six routines of three crates make 18.
        for (int i = 0; i < 6; ++i) StartRoutine(Drop(0.1f * static_cast<float>(i % 3)));
    }

private:
    eng::Routine Drop(float after) {
        co_await eng::WaitSeconds{after};
        for (int n = 0; n < 3; ++n) {
            eng::GameObject& o = world().CreateObject("crate");
            // The random x is drawn when the routine wakes, not when it starts, so a changed wake
            // order hands the numbers to different crates and changes the final poses. Heights are
            // 4, 5.1 and 6.2.
            o.transform().SetPosition(
                {engine().random.Range(-1.5f, 1.5f), 4 + 1.1f * static_cast<float>(n), 0});
            o.AddComponent<eng::BoxCollider2D>();
            o.AddComponent<eng::Rigidbody2D>();
            co_await eng::WaitSeconds{0.25f};
        }
    }
};

void Pile(eng::World& w) {
    eng::GameObject& ground = w.CreateObject("ground");
    ground.AddComponent<eng::EdgeCollider2D>().SetPoints({{-10, 0}, {10, 0}});
    w.CreateObject("dropper").AddComponent<Dropper>();
}

// Anything else: balls that come and go, a kept object, sequences, tweens, random numbers.
void Other(eng::World& w) {
    for (int i = 0; i < 12; ++i) {
        eng::GameObject& o = w.CreateObject("ball");
        o.transform().SetPosition({static_cast<float>(i % 4) - 2, 1.0f + static_cast<float>(i), 0});
        o.AddComponent<eng::CircleCollider2D>();
        o.AddComponent<eng::Rigidbody2D>();
        // Balls 0, 3, 6 and 9 are destroyed in the same call that makes them; eight stay.
        if (i % 3 == 0) w.Destroy(o);
    }
    w.CreateObject("dropper").AddComponent<Dropper>();
    eng::GameObject& kept = w.CreateObject("kept");
    kept.keepOnSceneLoad = true;
    float f = 0;
    // `f` is captured by value, so the getter stays valid after this function returns.
    w.engine().tweens.To([f] { return f; }, [](float) {}, 1.0f, 30.0f);
}

void AddScenes(eng::Engine& e) {
    // Registration order sets the numbers used below: LoadSceneNow(0) builds the pile,
    // LoadSceneNow(1) the other scene.
    e.world.RegisterScene("pile", Pile);
    e.world.RegisterScene("other", Other);
}

TEST(EngineReset, WhatFollowsPlaysAsInANewEngine) {
    constexpr uint64_t kSeed = 42;
    testing_support::HeadlessEngine fresh;
    AddScenes(*fresh);
    fresh->random.Seed(kSeed);
    fresh->world.LoadSceneNow(0);
    fresh.Frames(240);

    testing_support::HeadlessEngine e;
    AddScenes(*e);
    e->world.LoadSceneNow(1);
    e.Frames(100);
    e->world.LoadSceneNow(0);
    e.Frames(70);
    // Time scale and a held mouse button are set with no frame before the Reset, so Reset itself
    // has to clear them.
    e->time.timeScale = 0.5f;
    e->input.MouseDown({10, 10});
    e->Reset(kSeed);
    EXPECT_TRUE(e->world.objects().empty()) << "kept objects go too";
    EXPECT_EQ(e->tweens.activeCount(), 0);
    EXPECT_EQ(e->routines.runningCount(), 0);
    EXPECT_EQ(e->time.time, 0);
    EXPECT_EQ(e->time.timeScale, 1);
    // 100 frames of the other scene plus 70 of the pile; Reset leaves this counter alone while
    // `time` returns to 0.
    EXPECT_EQ(e->time.frameCount, 170) << "the run's own count goes on";
    // The scenes are not registered again: registrations outlive Reset.
    e->world.LoadSceneNow(0);
    e.Frames(240);
    EXPECT_FALSE(e->input.pointerHeld());
    EXPECT_EQ(e->world.objects().size(), fresh->world.objects().size());
    EXPECT_EQ(testing_support::PoseHash(e->world), testing_support::PoseHash(fresh->world));
    // Equal draws show that both generators were seeded alike and have been used equally often
    // since.
    EXPECT_EQ(e->random.Range(0, 1 << 30), fresh->random.Range(0, 1 << 30));
}

TEST(EngineStorage, HeldItWritesNothingAndGivesTheStoreBackAsItWas) {
    testing_support::HeadlessEngine e(true);
    const std::string file = e.folder.File("settings.json");
    e->settings.SetFloat("Musica", 0.25f);
    // Flushed at once, so that `stored` is a real file to compare with later.
    ASSERT_TRUE(e->settings.Flush());
    const std::string stored = *eng::ReadFile(file);

    e->HoldStorage();
    EXPECT_TRUE(e->storageHeld());
    EXPECT_TRUE(e->dataFolder().empty());
    EXPECT_FLOAT_EQ(e->settings.GetFloat("Musica"), 0.25f) << "a copy of the player's values";
    e->settings.SetFloat("Musica", 1);
    e->settings.SetInt("Niveles9", 1);
    // Both ways to the disk are tried while held: the write at the end of a frame and an explicit
    // Flush. Flush's result is not asserted, because the bytes on disk decide.
    e.Frames(2);
    e->settings.Flush();
    EXPECT_EQ(*eng::ReadFile(file), stored);

    e->ReleaseStorage();
    EXPECT_EQ(e->dataFolder(), e.folder.path());
    // Back to 0.25, not the 1 set while held: changes made during the hold are dropped, new keys
    // included.
    EXPECT_FLOAT_EQ(e->settings.GetFloat("Musica"), 0.25f);
    EXPECT_FALSE(e->settings.HasKey("Niveles9"));
    e->settings.SetInt("Niveles2", 1);
    e.Frames(1);
    EXPECT_NE(eng::ReadFile(file)->find("Niveles2"), std::string::npos) << "stored again";
}

}  // namespace
