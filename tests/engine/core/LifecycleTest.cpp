/*
 * Pins the order in which components are created, enabled, started, updated, disabled and
 * destroyed. A Recorder appends its handler calls to a log owned by the test, which compares it
 * with the exact sequence expected after building objects, running frames, switching activity or
 * destroying. Creation waits until a scene, scope or template is fully built, Start waits for a
 * frame, and destruction and scene changes requested by name wait for the end of one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

// Writes every handler call into a shared log as "<name>.<Handler>".
class Recorder : public eng::Behaviour {
public:
    // The log is held by reference, so the vector must be declared before the engine and outlive
    // it.
    Recorder(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {
        WantUpdates();
    }
    void OnCreate() override { Log("Create"); }
    void OnEnable() override { Log("Enable"); }
    void OnDisable() override { Log("Disable"); }
    void OnStart() override { Log("Start"); }
    void OnUpdate() override { Log("Update"); }
    void OnDestroy() override { Log("Destroy"); }
    // A field wired after AddComponent, as the scene code does; creation must see it.
    int wired = 0;
    // Stays -1 until OnCreate runs, which tells "not created yet" apart from "created with wired
    // still 0".
    int wiredAtCreate = -1;

private:
    void Log(const char* what) {
        // Taken at creation only, so a later change to wired cannot hide a creation that ran too
        // early.
        if (std::string(what) == "Create") wiredAtCreate = wired;
        m_log.push_back(m_name + "." + what);
    }
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST(Lifecycle, SceneObjectsAreWiredBeforeCreationAndStartAfterEveryCreation) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    HeadlessEngine e;
    Recorder* a = nullptr;
    e->world.RegisterScene("S", [&](eng::World& w) {
        // The field is set after AddComponent has returned, so reading 7 at creation proves that
        // OnCreate did not run inside AddComponent.
        a = &w.CreateObject("A").AddComponent<Recorder>(log, "A");
        a->wired = 7;
        w.CreateObject("B").AddComponent<Recorder>(log, "B");
    });
    e->world.LoadSceneNow(0);
    EXPECT_EQ(a->wiredAtCreate, 7);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Create", "A.Enable", "B.Create", "B.Enable"}));
    log.clear();
    e.Frames(1);
    // Both starts come before the first update, so an OnUpdate may rely on the other scene objects
    // having started.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    HeadlessEngine e;
    eng::GameObject* parent;
    {
        // Creation is held back until the scope closes. By then the parent is inactive, so the
        // child is inactive in the hierarchy and no handler may run for it, not even Create.
        eng::ConstructionScope scope(e->world);
        parent = &e->world.CreateObject("P");
        parent->SetActive(false);
        auto& child = e->world.CreateObject("C", &parent->transform());
        child.AddComponent<Recorder>(log, "C");
    }
    e.Frames(2);
    EXPECT_TRUE(log.empty());
    // The Recorder sits on the child, so this also shows that activation travels down the tree.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C.Create", "C.Enable"}));
    e.Frames(1);
    parent->SetActive(false);
    parent->SetActive(true);
    // Create and Start happen once; switching the parent off and on adds just a Disable and an
    // Enable. No frame runs after that, hence no second Update.
    EXPECT_EQ(log, (std::vector<std::string>{"C.Create", "C.Enable", "C.Start", "C.Update",
                                             "C.Disable", "C.Enable"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartWaitsForEnable) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    HeadlessEngine e;
    auto& r = e->world.CreateObject("A").AddComponent<Recorder>(log, "A");
    // Without a construction scope, Create and Enable are already logged when AddComponent
    // returns; they are dropped here to leave the part under test.
    log.clear();
    r.SetEnabled(false);
    e.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Disable"}));
    // Start was still pending, because the component was disabled before its first frame. It runs
    // in the first frame after enabling, ahead of Update.
    r.SetEnabled(true);
    e.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Disable", "A.Enable", "A.Start", "A.Update"}));
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    HeadlessEngine e;
    auto& obj = e->world.CreateObject("A");
    obj.AddComponent<Recorder>(log, "A");
    e->world.CreateObject("Child", &obj.transform()).AddComponent<Recorder>(log, "Child");
    // Gets Start out of the way, so that the log below holds one ordinary frame and the teardown.
    e.Frames(1);
    log.clear();
    e->world.Destroy(obj);
    EXPECT_NE(e->world.Find("A"), nullptr);  // still there until the frame ends
    e.Frames(1);
    EXPECT_EQ(e->world.Find("A"), nullptr);
    EXPECT_EQ(e->world.Find("Child"), nullptr);
    // Both objects still get their update in the frame that removes them. The child is then torn
    // down before its parent, with Disable ahead of Destroy.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "Child.Update", "Child.Disable",
                                             "Child.Destroy", "A.Disable", "A.Destroy"}));
}

TEST(Lifecycle, SceneLoadReplacesObjectsButKeepsSurvivors) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    HeadlessEngine e;
    e->world.RegisterScene("Menu", [&](eng::World& w) {
        auto& keeper = w.CreateObject("Keeper");
        keeper.keepOnSceneLoad = true;
        w.CreateObject("MenuOnly").AddComponent<Recorder>(log, "MenuOnly");
    });
    e->world.RegisterScene("Game", [&](eng::World& w) { w.CreateObject("GameOnly"); });
    // Scenes are numbered in the order they were registered: 0 is Menu and 1 is Game.
    e->world.LoadSceneNow(0);
    ASSERT_TRUE(e->world.LoadScene("Game"));
    EXPECT_EQ(e->world.activeSceneName(), "Menu");  // loads at the end of the frame
    e.Frames(1);
    EXPECT_EQ(e->world.activeSceneName(), "Game");
    EXPECT_EQ(e->world.activeSceneIndex(), 1);
    EXPECT_NE(e->world.Find("Keeper"), nullptr);
    EXPECT_NE(e->world.Find("GameOnly"), nullptr);
    EXPECT_EQ(e->world.Find("MenuOnly"), nullptr);
    // An unknown name and an index past the two registered scenes are refused through the return
    // value.
    EXPECT_FALSE(e->world.LoadScene("Nowhere"));
    EXPECT_FALSE(e->world.LoadScene(5));
}

TEST(Lifecycle, InstantiateRunsCreationAfterTheTemplateIsBuilt) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    HeadlessEngine e;
    // The builder must return the root it made, which Instantiate hands back. It captures the log
    // by reference, so the template must not be used after the log is gone.
    eng::ObjectTemplate tmpl{"Thing", [&](eng::World& w, eng::Transform* parent) -> eng::GameObject& {
                                 auto& root = w.CreateObject("Thing", parent);
                                 auto& r = root.AddComponent<Recorder>(log, "Thing");
                                 r.wired = 3;
                                 return root;
                             }};
    eng::GameObject& made = e->world.Instantiate(tmpl);
    // As with scenes, wired is set after AddComponent, so a 3 here means creation waited for the
    // builder to finish.
    EXPECT_EQ(made.GetComponent<Recorder>()->wiredAtCreate, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"Thing.Create", "Thing.Enable"}));
}

}  // namespace
