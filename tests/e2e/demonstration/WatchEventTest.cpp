// The script event `watch` and the dump's "demonstration", as the program plays a script:
// `watch` asks for the demonstration as a player does, and while it plays a script's taps
// reach only its stop control.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/core/Files.h"
#include "menu/LevelManager.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::json;

// The result of one whole program run: its exit code, -1 until it has returned, and what it wrote
// to stderr.
struct Corrida {
    int code = -1;
    std::string said;
};

// Runs the program through app::Run, as the command line would, with script, data and final dump
// all inside the test's folder.
Corrida Play(int level, const json& events, const testing_support::TempFolder& folder) {
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // program reads it.
    std::ofstream(folder.File("script.json")) << events.dump();
    app::Options o;
    o.headless = true;
    o.level = level;
    o.scriptFile = folder.File("script.json");
    o.dataDir = folder.File("data");
    o.dumpStateFile = folder.File("end.json");
    o.seconds = 60;
    // A static that would otherwise keep the coins of an earlier test in this process.
    LevelManager::coins = 0;
    testing::internal::CaptureStderr();
    Corrida run;
    run.code = app::Run(o);
    run.said = testing::internal::GetCapturedStderr();
    return run;
}

// The dump must have been written already, since the result of the read is dereferenced directly.
json Game(const testing_support::TempFolder& folder, const std::string& dump) {
    return json::parse(*eng::ReadFile(folder.File(dump)))["game"];
}

json At(double at, json event) {
    event["at"] = at;
    return event;
}

TEST(WatchEvent, AsksForItAsAPlayerDoesAndTheDumpSaysItPlays) {
    testing_support::TempFolder f;
    // Errors name events by their place counted from 0: the tap on the character at 9 s is event
    // 2, and the second watch, at 17 s, is event 6.
    const json events = {
        At(7, {{"type", "watch"}}),
        At(8, {{"type", "dump"}, {"file", f.File("playing.json")}}),
        At(9, {{"type", "tap"}, {"target", "BotonPersonaje1"}}),
        At(10, {{"type", "tap"}, {"target", "BotonPararDemostracion"}}),
        At(10.5, {{"type", "dump"}, {"file", f.File("back.json")}}),
        At(16, {{"type", "watch"}}),
        At(17, {{"type", "watch"}}),
        At(18, {{"type", "quit"}}),
    };
    const Corrida run = Play(4, events, f);
    // Failed events turn the exit code to 1 but do not stop the run: the later events still play
    // and the dumps are written.
    EXPECT_EQ(run.code, 1) << run.said;
    EXPECT_NE(run.said.find("script event 2 (tap): cannot tap: \"BotonPersonaje1\" cannot be "
                            "reached while a demonstration plays"),
              std::string::npos)
        << run.said;
    EXPECT_NE(run.said.find("script event 6 (watch): no demonstration can be asked for here"),
              std::string::npos)
        << run.said;
    EXPECT_TRUE(Game(f, "playing.json")["demonstration"].get<bool>());
    const json back = Game(f, "back.json");
    // The stop control was tapped at 10 s, half a second before this dump, and the player's own
    // game is back with its four characters.
    EXPECT_FALSE(back["demonstration"].get<bool>());
    EXPECT_EQ(back["charactersLeft"], 4);
    // The run ends on a demonstration: its last picture is the one dumped.
    EXPECT_TRUE(Game(f, "end.json")["demonstration"].get<bool>());
}

TEST(WatchEvent, TheMenuHasNoneToAskFor) {
    testing_support::TempFolder f;
    // Level 0 is the menu. The refused event is the first of the script, hence number 0 in the
    // message.
    const Corrida run = Play(0, {At(1, {{"type", "watch"}}), At(1.5, {{"type", "quit"}})}, f);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.said.find("script event 0 (watch): no demonstration can be asked for here"),
              std::string::npos)
        << run.said;
}

}  // namespace
