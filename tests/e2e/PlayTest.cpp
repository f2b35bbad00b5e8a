// Whole plays of shipped levels, as the program runs them headless: a script of shots and taps,
// state dumps along the way, then the data folder (stored settings, save file) is read back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/StateDump.h"
#include "menu/LevelManager.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

// A shot that knocks the one enemy of level 1 off the top of its wooden tower, breaking the
// tower's blocks: 3 units back and 12 degrees down. Fired at 6 s, it wins at about 9.7 s.
const json kTiroNivel1 = {{"type", "shoot"}, {"character", 1}, {"pull", {-2.9344, -0.6237}},
                          {"hold", 0.5}};

json Evento(double at, json e) {
    e["at"] = at;
    return e;
}
json Tap(double at, const std::string& target) {
    return {{"at", at}, {"type", "tap"}, {"target", target}};
}
// A shot backwards, away from the level: it launches the character and hits nothing.
json TiroPerdido(double at, int character) {
    return {{"at", at},        {"type", "shoot"}, {"character", character},
            {"pull", {3, 0.5}}, {"hold", 0.5}};
}

std::string Leer(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int32_t Int32(const std::string& bytes, size_t at) {
    int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}
float Float32(const std::string& bytes, size_t at) {
    float v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// One run of the program: `--headless --level N --script ... --seconds S --data-dir ...`, with a
// dump named "t<seconds>" for every time in `dumps` and the final dump as "end".
class Corrida {
public:
    Corrida(int nivel, json events, std::vector<double> dumps, double seconds) {
        for (double t : dumps) {
            events.push_back({{"at", t}, {"type", "dump"}, {"file", Dump(t)}});
        }
        std::ofstream(folder.File("script.json")) << events.dump(2);
        app::Options o = app::Options::Headless(nivel, folder.File("data"), 11);
        o.scriptFile = folder.File("script.json");
        o.seconds = seconds;
        o.dumpStateFile = folder.File("end.json");
        LevelManager::coins = 0;
        exitCode = app::Run(o);
        // The run's dump sections point at its engine, which is gone now.
        app::ClearStateDumpSections();
    }
    json At(double t) const { return json::parse(Leer(Dump(t))); }
    json End() const { return json::parse(Leer(folder.File("end.json"))); }
    // The stored settings as the settings file holds them.
    json Ajustes() const {
        std::string text = Leer(folder.File("data/settings.json"));
        return text.empty() ? json::object() : json::parse(text);
    }
    std::string Guardado() const { return Leer(folder.File("data/12122222.yin")); }
    static int Clicks(const json& dump, const std::string& clip) {
        const json& counts = dump["audio"]["playCounts"];
        return counts.contains(clip) ? counts[clip].get<int>() : 0;
    }
    static const json* Objeto(const json& dump, const std::string& name) {
        for (const json& o : dump["objects"])
            if (o["name"] == name) return &o;
        return nullptr;
    }
    static int BarraActiva(const json& dump) {
        int n = 0;
        for (int i = 0; i < 6; ++i) {
            const json* o = Objeto(dump, "BotonPersonaje" + std::to_string(i));
            n += o && (*o)["active"].get<bool>() ? 1 : 0;
        }
        return n;
    }

    testing_support::TempFolder folder;
    int exitCode = -1;

private:
    std::string Dump(double t) const {
        // Built in steps: g++ 12 warns wrongly (-Wrestrict) on "t" + std::to_string(t).
        std::string name = std::to_string(t);
        name.insert(0, 1, 't');
        name += ".json";
        return folder.File(name);
    }
};

}  // namespace

// The enemy falls to the first shot, with two characters still to launch: full points, three
// stars, six coins; the continue button pressed twice runs the tally once.
TEST(Jugar, WinWithTwoCharactersLeftGivesThreeStarsAndSixCoinsAndSaves) {
    json events = {Evento(6, kTiroNivel1), Tap(12, "BotonContinuar"), Tap(12.1, "BotonContinuar")};
    Corrida c(1, events, {11, 12.5, 14.5}, 15);
    ASSERT_EQ(c.exitCode, 0);

    json won = c.At(11)["game"];
    EXPECT_EQ(won["result"], "won");
    EXPECT_EQ(won["charactersLeft"], 2);
    EXPECT_EQ(won["enemiesLeft"], 0);
    const int score = won["score"];
    EXPECT_GE(score, 51000);
    EXPECT_LT(score, 52000);
    EXPECT_EQ(won["scoreText"], std::to_string(score));
    EXPECT_EQ(won["coins"], 0) << "the win itself grants nothing";

    json tally = c.At(12.5);
    EXPECT_EQ(tally["game"]["result"], "tally");
    EXPECT_EQ(tally["game"]["stars"], 3);
    EXPECT_EQ(tally["game"]["coinsWon"], 6);
    EXPECT_NEAR(tally["timeScale"].get<double>(), 0.99, 1e-6);

    json result = c.At(14.5);
    EXPECT_EQ(result["game"]["result"], "result");
    EXPECT_EQ(result["game"]["coins"], 6);
    EXPECT_EQ(result["game"]["coinsText"], "6");
    EXPECT_EQ(Corrida::Clicks(result, "ui_stars"), 1) << "one tally for two presses";
    EXPECT_EQ(Corrida::Clicks(result, "ui_buttons"), 1);

    json ajustes = c.Ajustes();
    ASSERT_TRUE(ajustes.contains("Niveles1scorestart")) << ajustes.dump();
    EXPECT_EQ(ajustes["Niveles1scorestart"]["int"], score);
    EXPECT_EQ(ajustes["Niveles2"]["int"], 1);

    // The save record: coins, power level, aiming level, five character levels, power, mass.
    const std::string save = c.Guardado();
    ASSERT_EQ(save.size(), 341u);
    EXPECT_EQ(Int32(save, 300), 6);
    for (size_t at = 304; at < 332; at += 4) EXPECT_EQ(Int32(save, at), 1) << "offset " << at;
    EXPECT_FLOAT_EQ(Float32(save, 332), 22.0f);
    EXPECT_FLOAT_EQ(Float32(save, 336), 1.3f);
}

// The run ends on the won screen, the continue button never pressed: the win is stored as the
// tally would store it before the program ends.
TEST(Jugar, AWinLeftOnTheWonScreenIsStoredWhenTheRunEnds) {
    Corrida c(1, json::array({Evento(6, kTiroNivel1)}), {}, 11);
    ASSERT_EQ(c.exitCode, 0);
    json end = c.End()["game"];
    ASSERT_EQ(end["result"], "won");
    json ajustes = c.Ajustes();
    ASSERT_TRUE(ajustes.contains("Niveles1scorestart")) << ajustes.dump();
    EXPECT_EQ(ajustes["Niveles1scorestart"]["int"], end["score"]);
    EXPECT_EQ(ajustes["Niveles2"]["int"], 1);
    const std::string save = c.Guardado();
    ASSERT_EQ(save.size(), 341u);
    EXPECT_EQ(Int32(save, 300), 6);
}

TEST(Jugar, LossTwelveSecondsAfterTheLastLaunchStoresNothing) {
    json events = {TiroPerdido(6, 1), TiroPerdido(10, 2), TiroPerdido(14, 3)};
    // The last character leaves at about 14.6 s.
    Corrida c(1, events, {16, 26, 28}, 29);
    ASSERT_EQ(c.exitCode, 0);
    EXPECT_EQ(c.At(16)["game"]["charactersLeft"], 0);
    EXPECT_EQ(c.At(16)["game"]["enemiesLeft"], 1);
    EXPECT_EQ(c.At(26)["game"]["result"], "playing");
    json lost = c.At(28);
    EXPECT_EQ(lost["game"]["result"], "result") << "lost, and its buttons can be pressed";
    EXPECT_NEAR(lost["timeScale"].get<double>(), 0.99, 1e-6);
    const json* panel = Corrida::Objeto(lost, "Perdiste");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE((*panel)["active"].get<bool>());
    json end = c.End();
    EXPECT_EQ(Corrida::Clicks(end, "ui_lost"), 1);
    EXPECT_EQ(end["game"]["coins"], 0);
    EXPECT_FALSE(c.Ajustes().contains("Niveles1scorestart"));
    EXPECT_FALSE(c.Ajustes().contains("Niveles2"));
    EXPECT_TRUE(c.Guardado().empty()) << "no save file";
}

TEST(Jugar, NextLevelLaysOutTheNewLevelInTheSameScene) {
    json events = {Evento(6, kTiroNivel1), Tap(12, "BotonContinuar"),
                   Tap(15, "BotonSiguienteNivel")};
    Corrida c(1, events, {14.9, 15.5, 22}, 22.5);
    ASSERT_EQ(c.exitCode, 0);
    json antes = c.At(14.9);
    json despues = c.At(15.5);
    EXPECT_EQ(despues["scene"], "Juego");
    EXPECT_EQ(despues["game"]["level"], 2);
    EXPECT_EQ(despues["game"]["caption"], "Mapa 1 - Nivel 2");
    EXPECT_EQ(despues["game"]["score"], 0);
    EXPECT_EQ(despues["game"]["scoreText"], "0");
    EXPECT_EQ(despues["game"]["charactersLeft"], 3);
    EXPECT_EQ(despues["game"]["result"], "playing");
    EXPECT_EQ(despues["game"]["blockPoints"], false);
    EXPECT_EQ(Corrida::BarraActiva(despues), 3);
    EXPECT_EQ(Corrida::Clicks(despues, "ui_click"), Corrida::Clicks(antes, "ui_click") + 1);
    json luego = c.At(22)["game"];
    EXPECT_EQ(luego["enemiesLeft"], 4) << "level 2 is laid out";
    EXPECT_EQ(luego["coins"], 6);
}

TEST(Jugar, RestartFromThePausePanel) {
    json events = {TiroPerdido(6, 1), Tap(8, "BotonPausa"), Tap(9, "BotonPausaReiniciar")};
    Corrida c(1, events, {8.5, 9.5, 15}, 15.5);
    ASSERT_EQ(c.exitCode, 0);
    json pausa = c.At(8.5);
    EXPECT_EQ(pausa["game"]["result"], "paused");
    EXPECT_EQ(pausa["timeScale"], 0.0);
    EXPECT_EQ(pausa["game"]["charactersLeft"], 2);
    json reinicio = c.At(9.5);
    EXPECT_EQ(reinicio["game"]["result"], "playing");
    EXPECT_EQ(reinicio["timeScale"], 1.0);
    EXPECT_EQ(reinicio["game"]["charactersLeft"], 3);
    EXPECT_EQ(reinicio["game"]["blockPoints"], true);
    EXPECT_EQ(Corrida::Clicks(reinicio, "ui_click"), Corrida::Clicks(pausa, "ui_click") + 2);
    EXPECT_EQ(Corrida::BarraActiva(reinicio), 3);
    EXPECT_EQ(c.At(15)["game"]["enemiesLeft"], 1) << "laid out again";
}

// The same shot knocks the enemy off and breaks the wooden blocks under it: only after a restart
// do the breaks score, 100 each.
TEST(Jugar, BlockPointsCountOnlyAfterARestart) {
    json events = {Evento(6, kTiroNivel1), Tap(12, "BotonReiniciar"), Evento(18, kTiroNivel1)};
    Corrida c(1, events, {11, 12.5, 23}, 23.5);
    ASSERT_EQ(c.exitCode, 0);
    json primera = c.At(11);
    const int rotosPrimera = Corrida::Clicks(primera, "wood_break");
    ASSERT_GT(rotosPrimera, 0) << "blocks broke in the first play";
    ASSERT_EQ(primera["game"]["enemiesLeft"], 0);
    EXPECT_EQ(primera["game"]["score"], primera["game"]["pointsPerEnemy"]) << "the enemy alone";
    json reinicio = c.At(12.5)["game"];
    EXPECT_EQ(reinicio["score"], 0);
    EXPECT_EQ(reinicio["blockPoints"], true);
    json segunda = c.At(23);
    const int rotos = Corrida::Clicks(segunda, "wood_break") - rotosPrimera;
    ASSERT_GT(rotos, 0);
    ASSERT_EQ(segunda["game"]["enemiesLeft"], 0);
    EXPECT_EQ(segunda["game"]["score"].get<int>(),
              segunda["game"]["pointsPerEnemy"].get<int>() + 100 * rotos);
}

TEST(Jugar, RestartWhileTheLossPanelSlidesInPlaysItsSoundAtOnce) {
    // The last launch is at about 14.62 s and the loss 12 s later; the HUD slides out until
    // 27.12 s, then the panel slides in until 27.87 s; the level-end buttons wake at 27.42 s.
    json events = {TiroPerdido(6, 1), TiroPerdido(10, 2), TiroPerdido(14, 3),
                   Tap(27.55, "BotonReiniciar")};
    Corrida c(1, events, {27.25, 27.5, 27.6, 29}, 29.5);
    ASSERT_EQ(c.exitCode, 0);
    EXPECT_EQ(c.At(27.25)["game"]["result"], "lost");
    json antes = c.At(27.5);
    ASSERT_EQ(antes["game"]["result"], "result");
    EXPECT_EQ(Corrida::Clicks(antes, "ui_lost"), 0);
    json despues = c.At(27.6);
    EXPECT_EQ(Corrida::Clicks(despues, "ui_lost"), 1);
    EXPECT_EQ(despues["game"]["result"], "playing");
    EXPECT_EQ(despues["timeScale"], 1.0);
    EXPECT_EQ(despues["game"]["charactersLeft"], 3);
    EXPECT_EQ(Corrida::Clicks(c.At(29), "ui_lost"), 1);
}
