/*
 * Checks that timed input scripts are refused with a useful message when malformed, and are played
 * into a headless engine at the right moments when sound. Load takes the script's text and a name
 * used in messages, and returns false with an error if it refuses. The playing tests then
 * alternate Update, which feeds the events due at the engine's unscaled time, with Frame, which
 * lets the game see them; that order matters. A last test builds a small scene and compares the
 * state dump with the times and positions worked out by hand.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Script.h"
#include "app/StateDump.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Files.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;

// Both pointers are to string literals, which outlive the tests. The second is just a piece of the
// expected message, so the wording around it may change.
struct BadScript {
    const char* text;
    const char* messagePart;
};

class BadScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, AreRefusedNamingTheEvent) {
    HeadlessEngine e;
    app::ScriptPlayer player(*e);
    std::string error;
    // The name s.json is passed only for the message; the script itself comes from the string, so
    // no such file has to exist.
    EXPECT_FALSE(player.Load(GetParam().text, "s.json", &error));
    EXPECT_NE(error.find("s.json"), std::string::npos);
    EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << error;
}

// Event numbers count from 0, so the bad second event is event 1. Among the numbers, 1e300 and
// 1e39 are finite doubles but exceed the largest float, about 3.4e38, while -1e7 fits a float and
// fails only the limit of 1000000 either way. The finger 18446744073709551615 is 2^64 - 1 and
// 9223372036854775808 is 2^63, one more than a signed 64-bit number can hold.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScripts,
    ::testing::Values(
        BadScript{"[", "not valid JSON"}, BadScript{"42", "list of events"},
        BadScript{"{}", "\"events\""}, BadScript{"[1]", "event 0 is not an object"},
        BadScript{R"([{"type":"quit"}])", "event 0 needs \"at\""},
        BadScript{R"([{"at":-1,"type":"quit"}])", "\"at\""},
        BadScript{R"([{"at":0}])", "needs \"type\""},
        BadScript{R"([{"at":0,"type":"quit"},{"at":1,"type":"fly"}])",
                  "event 1 has an unknown type"},
        BadScript{R"([{"at":0,"type":"pointer_down"}])", "exactly one of"},
        BadScript{R"([{"at":0,"type":"pointer_down","screen":[1]}])", "exactly one of"},
        BadScript{R"([{"at":0,"type":"pointer_down","screen":[1,2],"world":[1,2]}])",
                  "exactly one"},
        BadScript{R"([{"at":0,"type":"touch_down","screen":[1,2]}])", "\"finger\""},
        BadScript{R"([{"at":0,"type":"drag","from":{"screen":[1,2]}}])", "\"to\""},
        BadScript{R"([{"at":0,"type":"drag","from":{"screen":[1,2]},"to":{"screen":[1,2]}}])",
                  "\"duration\""},
        BadScript{R"([{"at":0,"type":"scroll","steps":1000}])", "\"steps\""},
        BadScript{R"([{"at":0,"type":"tap"}])", "\"target\""},
        BadScript{R"([{"at":0,"type":"dump","file":""}])", "\"file\""},
        // Points whose floats would not be finite, a finger beyond 64 bits.
        BadScript{R"([{"at":0,"type":"pointer_down","screen":[1e300,2]}])", "each from -1000000"},
        BadScript{R"([{"at":0,"type":"pointer_up","world":[0,-1e7]}])", "exactly one of"},
        BadScript{
            R"([{"at":0,"type":"drag","from":{"screen":[1,2]},"to":{"world":[1e39,0]},"duration":1}])",
            "\"to\" with exactly one of"},
        BadScript{R"([{"at":0,"type":"touch_down","finger":18446744073709551615,"screen":[1,2]}])",
                  "\"finger\" (a whole number from -9223372036854775808"},
        BadScript{R"([{"at":0,"type":"touch_down","finger":9223372036854775808,"screen":[1,2]}])",
                  "\"finger\""},
        // A release that is not a boolean is not taken as true.
        BadScript{R"([{"at":0,"type":"drag","from":{"screen":[1,2]},"to":{"screen":[1,2]},
                      "duration":0,"release":"no"}])",
                  "\"release\" to be true or false"},
        BadScript{R"([{"at":0,"type":"drag","from":{"screen":[1,2]},"to":{"screen":[1,2]},
                      "duration":0,"release":0}])",
                  "\"release\""},
        BadScript{R"([{"at":0,"type":"drag","from":{"screen":[1,2]},"to":{"screen":[1,2]},
                      "duration":0,"release":null}])",
                  "\"release\""},
        BadScript{R"([{"at":0,"type":"drag","from":{"screen":[1,2]},"to":{"screen":[1,2]},
                      "duration":0,"release":[]}])",
                  "\"release\""}));

// The ends of the finger range that docs/script-format.md gives are taken.
TEST(Script, FingersTakeTheWholeSigned64BitRange) {
    HeadlessEngine e;
    app::ScriptPlayer player(*e);
    std::string error;
    // The two ends are -2^63 and 2^63 - 1. Only loading is tested, so it does not matter that the
    // finger lifted is not the one put down.
    EXPECT_TRUE(player.Load(R"([
        {"at":0,"type":"touch_down","finger":-9223372036854775808,"screen":[1,2]},
        {"at":0,"type":"touch_up","finger":9223372036854775807,"screen":[1,2]}])",
                            "s.json", &error))
        << error;
}

// A script nested far deeper than any script is refused before it is parsed: every event is
// copied, and a copy recurses once per level.
TEST(Script, ADeeplyNestedScriptIsRefused) {
    HeadlessEngine e;
    app::ScriptPlayer player(*e);
    // The list and the event object add two levels to the 300000 brackets. The brackets all match,
    // so the text is valid JSON and only its depth is wrong.
    const std::string deep = R"([{"at":0,"type":"quit","x":)" + std::string(300000, '[') +
                             std::string(300000, ']') + "}]";
    std::string error;
    EXPECT_FALSE(player.Load(deep, "s.json", &error));
    EXPECT_EQ(error, "s.json: nested more than 64 deep");
    // As deep as allowed is read.
    const std::string allowed =
        R"([{"at":0,"type":"quit","x":)" + std::string(62, '[') + std::string(62, ']') + "}]";
    // The list, the event object and 62 brackets make exactly 64 levels. The field x means nothing
    // to a quit event and is let through. The same player loads again after its refusal.
    EXPECT_TRUE(player.Load(allowed, "s.json", &error)) << error;
    // Brackets inside strings do not count.
    const std::string quoted =
        R"([{"at":0,"type":"quit","x":")" + std::string(1000, '[') + R"("}])";
    // The 1000 brackets are characters of a string, so this script is only two levels deep.
    EXPECT_TRUE(player.Load(quoted, "s.json", &error)) << error;
}

// Records what the input looked like on every frame.
class InputProbe : public eng::Behaviour {
public:
    InputProbe() { WantUpdates(); }
    std::vector<std::string> seen;
    // The count from the frame before. It lets two touches be noted once, when the count becomes
    // 2, and not on each frame that both fingers stay down.
    int lastTouches = 0;
    void OnUpdate() override {
        // Within one frame the notes go in a fixed order: down, up, scroll, touches. Two fingers
        // landing together therefore give the pointer's down first and two touches after it.
        const eng::Input& in = engine().input;
        if (in.pointerDown()) seen.push_back("down " + Pos(in.pointerPosition()));
        if (in.pointerUp()) seen.push_back("up " + Pos(in.pointerPosition()));
        if (in.scrollDelta() != 0) seen.push_back("scroll " + std::to_string(int(in.scrollDelta())));
        if (in.touchCount() == 2 && lastTouches != 2) seen.push_back("two touches");
        // Must come after the comparison above, or the change to two touches would be missed.
        lastTouches = in.touchCount();
    }
    // The casts cut fractions off, so the test uses whole coordinates: 10 and 20 give 10,20.
    static std::string Pos(eng::Vec2 p) {
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
};

TEST(ScriptPlayer, FeedsTimedEventsInOrder) {
    HeadlessEngine e;
    // The reference stays good after the loop because the object and its component live on in the
    // world.
    auto& probe = e->world.CreateObject("Probe").AddComponent<InputProbe>();
    app::ScriptPlayer player(*e);
    std::string error;
    // The release at 0.5 is listed before the press at 0.25; the probe must still see the press
    // first, so events play by time and not by place.
    ASSERT_TRUE(player.Load(R"([
        {"at": 0.5, "type": "pointer_up", "screen": [30, 40]},
        {"at": 0.25, "type": "pointer_down", "screen": [10, 20]},
        {"at": 1.0, "type": "scroll", "steps": -2},
        {"at": 1.2, "type": "touch_down", "finger": 1, "screen": [0, 0]},
        {"at": 1.2, "type": "touch_down", "finger": 2, "screen": [5, 5]},
        {"at": 2.0, "type": "quit"}
    ])", "s.json", &error)) << error;
    // The quit event is the only way out of this loop; it merely sets a flag, which the caller has
    // to check.
    while (!player.quitRequested()) {
        // Comes before Frame so that the input fed here is seen by the probe's update in the same
        // turn.
        player.Update(e->time.unscaledTime);
        e->Frame(1 / 60.0f);
    }
    // The first finger is the primary pointer too.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down 10,20", "up 30,40", "scroll -2",
                                                   "down 0,0", "two touches"}));
    // Quit is noticed by the first Update at or after 2.0, and that turn still runs its Frame, so
    // up to two frames of 1/60 are allowed for.
    EXPECT_NEAR(e->time.unscaledTime, 2.0, 1 / 30.0);
}

TEST(ScriptPlayer, DragPressesMovesAndReleases) {
    HeadlessEngine e;
    app::ScriptPlayer player(*e);
    std::string error;
    ASSERT_TRUE(player.Load(
        R"([{"at": 0, "type": "drag", "from": {"screen": [0, 0]}, "to": {"screen": [100, 0]},
             "duration": 1}])",
        "s.json", &error));
    std::vector<float> xs;
    bool sawUp = false;
    // 80 frames last about 1.33 s, enough for the 1 s drag and its release.
    for (int i = 0; i < 80; ++i) {
        player.Update(e->time.unscaledTime);
        e->Frame(1 / 60.0f);
        if (e->input.pointerHeld()) xs.push_back(e->input.pointerPosition().x);
        sawUp |= e->input.pointerUp();
    }
    // One second at 60 frames a second holds the pointer for about 60 frames; 55 leaves some slack
    // at the ends.
    ASSERT_GT(xs.size(), 55u);
    EXPECT_FLOAT_EQ(xs.front(), 0);
    // Frame 30 is half a second in, so halfway from 0 to 100. The pointer moves about 1.7 a frame,
    // and the tolerance of 3 covers one frame either way.
    EXPECT_NEAR(xs[30], 50, 3);
    EXPECT_TRUE(sawUp);
    EXPECT_TRUE(player.finished());
}

TEST(ScriptPlayer, TapOnAMissingObjectIsReported) {
    HeadlessEngine e;
    app::ScriptPlayer player(*e);
    std::string error;
    // Loading accepts a target that does not exist, since objects are looked up only when the tap
    // is played; the failure then goes to runErrors.
    ASSERT_TRUE(player.Load(R"([{"at": 0, "type": "tap", "target": "Nada"}])", "s.json", &error));
    player.Update(0);
    ASSERT_EQ(player.runErrors().size(), 1u);
    EXPECT_NE(player.runErrors()[0].find("Nada"), std::string::npos);
}

TEST(StateDump, ListsSceneTimeAndEveryObject) {
    HeadlessEngine e;
    e->world.RegisterScene("Menu", [](eng::World& w) {
        auto& a = w.CreateObject("Padre");
        a.tag = "Limites";
        a.transform().SetLocalPosition({1, 2, 0});
        auto& b = w.CreateObject("Hijo", &a.transform());
        b.transform().SetLocalPosition({1, 0, 0});
        b.SetActive(false);
    });
    // Scene 0 is the one just registered; its function builds the two objects now, before any
    // frame runs.
    e->world.LoadSceneNow(0);
    e->time.timeScale = 0.5f;
    // Six frames of 1/60 make 0.1 s of unscaled time, and half of that, 0.05 s, at a time scale of
    // 0.5.
    e.Frames(6);
    nlohmann::json d = app::MakeStateDump(*e);
    EXPECT_EQ(d["scene"], "Menu");
    EXPECT_EQ(d["frame"], 6);
    EXPECT_NEAR(d["time"].get<double>(), 0.05, 1e-6);
    EXPECT_NEAR(d["unscaledTime"].get<double>(), 0.1, 1e-6);
    EXPECT_EQ(d["timeScale"], 0.5);
    // The inactive child is listed too, after its parent.
    ASSERT_EQ(d["objects"].size(), 2u);
    EXPECT_EQ(d["objects"][0]["tag"], "Limites");
    EXPECT_EQ(d["objects"][1]["parent"], "Padre");
    EXPECT_EQ(d["objects"][1]["active"], false);
    // The dump gives world positions: the parent's x of 1 plus the child's local 1 makes 2.
    EXPECT_EQ(d["objects"][1]["position"][0], 2.0);
}

}  // namespace
