#pragma once
// One headless play of a level through the real game: the engine opened on the level as
// `tirachinas --headless --level N --seed S` opens it, frames of 1/60 s driven here, input given as
// script events. Runs are deterministic, so a list of events replays the same play every time.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace app {
class ScriptPlayer;
}

namespace ltools {

// What a play has reached, read from the match controller.
struct LevelState {
    std::string result;  // as the state dump's game.result
    int enemiesLeft = 0;
    int score = 0;
    int charactersLeft = 0;  // not yet launched
    int blocksBroken = 0;
    std::vector<int> enemiesOut;  // the level's enemies knocked out, by their index
    bool won() const { return enemiesLeft == 0 && result != "playing" && result != "lost"; }
};

// The stars a won level's tally shows for its score.
int StarsForScore(int score);

// The frame of 1/60 s that the level's replays run on.
constexpr double kFrameSeconds = 1.0 / 60.0;

class LevelRun {
public:
    // `assetFolder` empty: found as the game finds it. Saves go to a fresh temporary folder.
    LevelRun(int level, uint64_t seed, std::string assetFolder = {});
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Opens the game scene on the level; false with a message when it cannot. `beforeScene`, when
    // given, may change the engine once it is made and before the scene loads (its audio, say).
    bool Open(std::string* error, const std::function<void(eng::Engine&)>& beforeScene = {});
    // Plays these events (absolute times) from now on, in place of any earlier ones.
    bool Play(const nlohmann::json& events, std::string* error);
    // Runs frames until the unscaled time reaches `seconds`.
    void RunUntil(double seconds);
    // Runs frames until the level is won, or at least `minSeconds` have passed and nothing moves,
    // or `maxSeconds` have passed.
    void Settle(double minSeconds, double maxSeconds);

    double now() const;
    // The time to give an event that must run before the next frame: half a frame ahead, so
    // that no rounding of the frame clock can move it to another frame.
    double NextEventTime() const;
    LevelState State() const;
    // Failures of the events played so far (a bar button not on screen, a tap with nothing to tap).
    std::vector<std::string> Errors() const;
    bool Still() const;
    eng::Engine& engine() { return *m_engine; }

private:
    void Frame();

    int m_level;
    uint64_t m_seed;
    std::string m_assetFolder;
    std::string m_dataFolder;
    std::unique_ptr<eng::Engine> m_engine;
    std::unique_ptr<app::ScriptPlayer> m_script;
    std::vector<std::string> m_errors;
};

}  // namespace ltools
