// "Mira cómo": the level's replay played in the level, as the player meets it: its buttons, what
// it shows, its stop control, that nothing of it counts, and the level it gives back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Partida.h"
#include "app/TapTarget.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/CanvasGameManager.h"
#include "support/TestEngine.h"

namespace {

using demo_test::Partida;
using nlohmann::json;

bool Shown(const Partida& p, const std::string& name) {
    const eng::GameObject* o = p.engine->world.Find(name);
    return o && o->activeInHierarchy();
}

// The dots the slingshot lays while the pouch is pulled.
int DotsShown(const Partida& p) {
    int n = 0;
    for (const auto& o : p.engine->world.objects()) n += o->name == "Punto" && o->activeInHierarchy();
    return n;
}

TEST(Demonstration, ThePausePanelOpensItMarkedWithTheFingerAndItsStopGivesTheLevelBack) {
    testing_support::TempFolder data;
    demo_test::WritePlayersFiles(data.path());
    // A phone's screen: the demonstration still lays itself out as its replay's 1280x720.
    Partida p(4, data.path(), 11, {1688, 780});
    p.Seconds(7);
    EXPECT_TRUE(Shown(p, "BotonPausa"));
    p.Watch();
    ASSERT_TRUE(p.demonstrating());
    EXPECT_TRUE(p.Game()["demonstration"].get<bool>());
    EXPECT_TRUE(Shown(p, "TextoDemostracion"));
    EXPECT_TRUE(Shown(p, "BotonPararDemostracion"));
    EXPECT_FALSE(Shown(p, "BotonPausa")) << "the demonstration cannot be paused";
    EXPECT_EQ(p.engine->renderer->screenSize(), (eng::Vec2{1280, 720}));
    EXPECT_EQ(p.Game()["charactersLeft"], 4) << "it plays from the level's start";

    // Its finger points at the bar button it presses, then holds the pouch while the dots show.
    bool pointed = false, heldWithDots = false;
    const eng::Sprite* point = p.engine->renderer->assets.GetSprite("ui/finger_point");
    const eng::Sprite* hold = p.engine->renderer->assets.GetSprite("ui/finger_hold");
    ASSERT_TRUE(p.Until(
        [&] {
            if (Shown(p, "DedoDemostracion")) {
                const auto* finger = p.engine->world.Find("DedoDemostracion")->GetComponent<eng::Image>();
                pointed |= finger->sprite == point;
                heldWithDots |= finger->sprite == hold && DotsShown(p) > 3;
            }
            return p.Game()["charactersLeft"] == 3;
        },
        10));
    EXPECT_TRUE(pointed);
    EXPECT_TRUE(heldWithDots);

    // A finger reaches nothing of the game while it plays, and its stop control at any time.
    std::string why;
    EXPECT_FALSE(app::TapPoint(*p.engine, *p.engine->world.Find("BotonPersonaje2"), &why));
    EXPECT_NE(why.find("only its stop control"), std::string::npos) << why;
    p.Tap("BotonPararDemostracion");
    EXPECT_FALSE(p.demonstrating());
    EXPECT_FALSE(p.Game()["demonstration"].get<bool>());
    EXPECT_FALSE(Shown(p, "Demostracion"));
    EXPECT_EQ(p.engine->renderer->screenSize(), (eng::Vec2{1688, 780}));
    const json game = p.Game();
    EXPECT_EQ(game["result"], "playing");
    EXPECT_EQ(game["charactersLeft"], 4);
    EXPECT_EQ(game["score"], 0);
    p.Seconds(4);
    EXPECT_TRUE(Shown(p, "BotonPausa"));
}

// Stopped halfway or played to its end, the demonstration leaves the level exactly as a start of
// the program at that level leaves it, and the stored files as they were, to the byte.
TEST(Demonstration, NothingOfItCountsAndTheLevelComesBackAsAFreshStart) {
    for (const bool toTheEnd : {false, true}) {
        SCOPED_TRACE(toTheEnd ? "played to its end" : "stopped halfway");
        testing_support::TempFolder fresh;
        demo_test::WritePlayersFiles(fresh.path());
        json freshStart;
        {
            Partida p(4, fresh.path());
            p.Frames(180);
            freshStart = p.Dump();
        }
        testing_support::TempFolder data;
        demo_test::WritePlayersFiles(data.path());
        const auto stored = demo_test::FilesOf(data.path());
        Partida p(4, data.path());
        p.Seconds(7);
        p.Watch();
        if (toTheEnd) {
            bool won = false;
            ASSERT_TRUE(p.Until(
                [&] {
                    won |= p.demonstrating() && p.Game()["result"] == "won";
                    return !p.demonstrating();
                },
                60));
            EXPECT_TRUE(won);
            p.Frames(179);
        } else {
            p.Seconds(6.5);
            ASSERT_TRUE(p.demonstrating());
            p.Tap("BotonPararDemostracion");
            ASSERT_FALSE(p.demonstrating());
            p.Frames(179);
        }
        EXPECT_EQ(p.Dump(), freshStart) << json::diff(freshStart, p.Dump()).dump(1);
        EXPECT_EQ(demo_test::FilesOf(data.path()), stored);
        EXPECT_EQ(p.Game()["coins"], 321);
        EXPECT_EQ(CanvasGameManager::PerdidasSeguidas(), 0);
    }
}

}  // namespace

namespace {

// Where the first bar button stands on the screen 5 s into the demonstration, for a phone whose
// notch the screen's edges keep clear of (safe-area insets) or for one without.
eng::Rect BarButtonInTheDemonstration(eng::Renderer::SafeInsets insets) {
    testing_support::TempFolder data;
    Partida p(4, data.path(), 11, {1688, 780});
    p.engine->renderer->SetSafeInsets(insets);
    p.Seconds(5);
    p.Watch();
    p.Seconds(5);
    EXPECT_TRUE(p.demonstrating());
    return CanvasGameManager::gm->botonesPersonajesRect[0]->ScreenRect();
}

// The demonstration is laid out as the screen its replay was proven on, notch or none.
TEST(Demonstration, ANotchedPhoneSeesItLaidOutAsProven) {
    const eng::Rect plain = BarButtonInTheDemonstration({});
    const eng::Rect notched = BarButtonInTheDemonstration({88, 0, 88, 0});
    EXPECT_EQ(notched, plain);
}

}  // namespace
