// The lost panel offers the demonstration to a player who has lost the level twice in a row;
// a demonstration's own level end counts nothing; a replay that could do what no player does is
// refused, and said so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Partida.h"
#include "app/AssetFolder.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/CanvasGameManager.h"
#include "support/TestEngine.h"

namespace {

using demo_test::Partida;
using nlohmann::json;
namespace fs = std::filesystem;

bool Shown(const Partida& p, const std::string& name) {
    const eng::GameObject* o = p.engine->world.Find(name);
    return o && o->activeInHierarchy();
}

// Level 1's three bees shot backwards, away from the level: lost 12 s after the third.
json ThreeMisses() {
    json shots = json::array();
    for (int i = 0; i < 3; ++i) {
        shots.push_back({{"at", 1.0 + 2.5 * i}, {"type", "shoot"}, {"character", i + 1},
                         {"pull", {3, 0.5}}, {"hold", 0.4}});
    }
    return shots;
}

// The one shot that knocks level 1's enemy off its tower.
json TheWinningShot() {
    return json::array({{{"at", 1.0}, {"type", "shoot"}, {"character", 1},
                         {"pull", {-2.364, -1.847}}, {"hold", 0.5}}});
}

// Shown, and at least partly within the screen (buttons wait off screen until they slide in).
bool OnScreen(const Partida& p, const std::string& name) {
    if (!Shown(p, name)) return false;
    const eng::Rect r = p.engine->world.Find(name)->GetComponent<eng::RectTransform>()->ScreenRect();
    const eng::Vec2 screen = p.engine->renderer->screenSize();
    return r.x < screen.x && r.y < screen.y && r.x + r.width > 0 && r.y + r.height > 0;
}

bool ResultIs(Partida& p, const std::string& result) {
    return p.Until([&] { return p.Game()["result"] == result; }, 30);
}

TEST(Demonstration, TheLostPanelOffersItAfterTwoLossesInARowOfTheLevel) {
    testing_support::TempFolder data;
    Partida p(1, data.path());
    p.Seconds(6);
    p.Play(ThreeMisses());
    ASSERT_TRUE(ResultIs(p, "result"));
    EXPECT_TRUE(Shown(p, "Perdiste"));
    EXPECT_FALSE(Shown(p, "BotonMiraComoPerdiste")) << "after one loss";
    p.Tap("BotonReiniciar");
    p.Seconds(6);
    p.Play(ThreeMisses());
    ASSERT_TRUE(ResultIs(p, "result"));
    EXPECT_EQ(CanvasGameManager::PerdidasSeguidas(), 2);
    ASSERT_TRUE(Shown(p, "BotonMiraComoPerdiste")) << "after two losses in a row";

    p.Tap("BotonMiraComoPerdiste");
    p.Frame();
    ASSERT_TRUE(p.demonstrating());
    ASSERT_TRUE(p.Until([&] { return !p.demonstrating(); }, 30));
    EXPECT_EQ(CanvasGameManager::PerdidasSeguidas(), 2) << "its win is not the player's";
    EXPECT_FALSE(Shown(p, "Perdiste"));

    // The player's own win ends the row, and the player's store takes the tally again.
    p.Seconds(6);
    p.Play(TheWinningShot());
    ASSERT_TRUE(ResultIs(p, "won"));
    EXPECT_EQ(CanvasGameManager::PerdidasSeguidas(), 0);
    p.Seconds(2);
    p.Tap("BotonContinuar");
    ASSERT_TRUE(ResultIs(p, "result"));
    const std::string settings = *eng::ReadFile(data.File("settings.json"));
    EXPECT_NE(settings.find("Niveles1scorestart"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Niveles2"), std::string::npos) << settings;
}

// A copy of the game's content with some replays of its own.
class Content {
public:
    explicit Content(const std::map<std::string, json>& replays) {
        fs::copy(app::FindAssetFolder().found, m_folder.path(), fs::copy_options::recursive);
        for (const auto& [file, replay] : replays) {
            std::ofstream(m_folder.path() + "/levels/" + file) << replay.dump();
        }
    }
    const std::string& path() const { return m_folder.path(); }

private:
    testing_support::TempFolder m_folder;
};

TEST(Demonstration, ItsOwnLossCountsNothingAndGivesTheLevelBackWithNothingToPress) {
    json losing = {{"level", 1}, {"seed", 7}, {"events", ThreeMisses()}};
    for (auto& e : losing["events"]) e["at"] = e["at"].get<double>() + 6;
    const Content content({{"001.replay.json", losing}});
    testing_support::TempFolder data;
    Partida p(1, data.path(), 11, {1280, 720}, content.path());
    p.Seconds(4);
    p.Watch();
    ASSERT_TRUE(p.demonstrating());
    ASSERT_TRUE(p.Until([&] { return Shown(p, "Perdiste"); }, 40));
    p.Seconds(1);
    ASSERT_TRUE(p.demonstrating());
    for (const char* button : {"BotonReiniciar", "BotonMenu", "BotonMiraComoPerdiste"}) {
        EXPECT_FALSE(OnScreen(p, button)) << button;
    }
    ASSERT_TRUE(p.Until([&] { return !p.demonstrating(); }, 3));
    EXPECT_EQ(CanvasGameManager::PerdidasSeguidas(), 0);
    EXPECT_FALSE(Shown(p, "Perdiste"));
    EXPECT_EQ(p.Game()["charactersLeft"], 3);
}

TEST(Demonstration, AReplayThatDoesWhatNoPlayerDoesIsRefusedAndSaidSo) {
    json writes = {{"level", 1},
                   {"seed", 7},
                   {"events", {{{"at", 6.0}, {"type", "dump"}, {"file", "/tmp/x.json"}}}}};
    const Content content({{"001.replay.json", writes}});
    testing_support::TempFolder data;
    Partida p(1, data.path(), 11, {1280, 720}, content.path());
    p.Seconds(4);
    testing::internal::CaptureStderr();
    p.Watch();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(p.demonstrating());
    EXPECT_NE(said.find("001.replay.json: has a \"dump\" event, which no player makes"),
              std::string::npos)
        << said;
    EXPECT_TRUE(Shown(p, "Pausa")) << "the player stays where they were";
    EXPECT_FALSE(CanvasGameManager::gm->botonMiraComoPausa->interactable());
}

}  // namespace

namespace {

std::string Caption(const Partida& p) {
    return p.engine->world.Find("BotonMiraComoTexto")->GetComponent<eng::Text>()->text;
}

// In the browser the replays come when first asked for: the button says so meanwhile, the
// demonstration starts once they are there, a failed download is said and tried again at the
// next press, and a player who goes back to the game is not taken away from it later.
TEST(Demonstration, AReplayStillToComeIsAskedForAndWaitedFor) {
    const Content content({});
    const std::string replay = content.path() + "/levels/001.replay.json";
    const std::string kept = *eng::ReadFile(replay);
    fs::remove(replay);
    testing_support::TempFolder data;
    Partida p(1, data.path(), 11, {1280, 720}, content.path());
    int asked = 0;
    p.demo->traerReplays = [&] { ++asked; };
    p.Seconds(4);

    p.Watch();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(p.demonstrating());
    EXPECT_EQ(Caption(p), "Cargando…");
    p.demo->ReplaysTraidos(false);
    p.Frame();
    EXPECT_EQ(Caption(p), "Sin conexión");
    EXPECT_TRUE(CanvasGameManager::gm->botonMiraComoPausa->interactable());

    p.Tap("BotonMiraComo");
    p.Frame();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Caption(p), "Cargando…");
    p.Tap("BotonReanudar");
    p.Frames(5);
    EXPECT_FALSE(p.demo->pedida()) << "the player went back to the game";
    EXPECT_EQ(Caption(p), "Mira cómo");

    p.Watch();
    EXPECT_EQ(asked, 2) << "one download at a time";
    p.Frames(30);
    EXPECT_FALSE(p.demonstrating());
    std::ofstream(replay) << kept;
    p.demo->ReplaysTraidos(true);
    p.Frame();
    EXPECT_TRUE(p.demonstrating());
    EXPECT_EQ(Caption(p), "Mira cómo");
}

}  // namespace
