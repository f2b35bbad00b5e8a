#pragma once
// A run of the game as the program plays it (app::PlayFrame, and a window's pictures through
// app::FramesForPicture), with its demonstration, driven frame by frame by a test: the player's
// taps go where a finger's would, and the stored files can be read back.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/Demostracion.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "support/TestEngine.h"

namespace demo_test {

// A player's progress in the save file and the settings: both slingshot upgrades, every
// character at level 3, coins, volumes and a best score. A demonstration plays without them.
void WritePlayersFiles(const std::string& folder);
// Every stored file of the folder with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& folder);

struct Partida {
    // The game started at `level` (the menu for 0), as `--headless --level N --seed S` with the
    // data in `dataFolder` and a screen of `size` pixels.
    Partida(int level, const std::string& dataFolder, uint64_t seed = 11,
            eng::Vec2 size = {1280, 720}, const std::string& assetFolder = {});
    ~Partida();

    void Frame();
    void Frames(int n);
    void Seconds(double seconds);
    // Frames until `done` holds, for at most `seconds`; false when it never did.
    bool Until(const std::function<bool()>& done, double seconds);
    // The frames of one picture of a window, `wallSeconds` after the last.
    int Picture(double wallSeconds);

    // Plays script events from now on, their times counted from now (as a player's, through
    // the script player of the run).
    void Play(nlohmann::json events);

    // A finger's press and release on the named object, where the player's presses go; fails
    // the test when no finger could reach it.
    void Tap(const std::string& name);
    // Pause, then "Mira cómo"; returns once the demonstration's first frame has run.
    void Watch();

    nlohmann::json Game() const;
    // The state dump without the run's clocks (frames, time), which only say how long it ran.
    nlohmann::json Dump() const;
    bool demonstrating() const { return demo->jugando(); }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<app::Demostracion> demo;
    std::unique_ptr<app::ScriptPlayer> script;
    app::FrameClock frameClock;
};

}  // namespace demo_test
