#pragma once
// Scripts of timed input events: how tests, tools and replays drive the game. The format is
// documented in docs/script-format.md. Each event kind says how it is checked when the script
// is read and what it does when its time comes; the game adds its own kinds (shots, taps).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class Input;
}

namespace app {

struct ScriptEvent {
    double at = 0;          // unscaled seconds from the start of the run
    std::string type;
    nlohmann::json data;    // the event's own fields
    int index = 0;          // position in the file, for messages and stable order
};

class ScriptPlayer;

struct ScriptEventKind {
    // Returns an error message, or empty when the event's fields are good.
    std::function<std::string(const nlohmann::json&)> check;
    std::function<void(const ScriptEvent&, ScriptPlayer&)> run;
};

// Scripts nest no deeper than this; a deeper one is refused before it is parsed.
inline constexpr size_t kScriptMaxDepth = 64;
// No script file is longer than this (the shipped replays are about 1 KB, an hour of recorded
// touches a few MB); a longer one is refused before it is read.
inline constexpr size_t kScriptMaxBytes = 16u << 20;
// Script coordinates (pixels or world units) lie within plus or minus this.
inline constexpr double kScriptMaxCoordinate = 1e6;

// A finite number from `min` to `max`.
bool IsNumberIn(const nlohmann::json& j, double min, double max);
// A whole number from `min` to `max` (a number too big for 64 bits is none).
bool IsWholeNumberIn(const nlohmann::json& j, int64_t min, int64_t max);

// A point given in a script: {"screen": [x, y]} or {"world": [x, y]}.
struct ScriptPoint {
    bool world = false;
    eng::Vec2 value{};
};
std::string CheckPoint(const nlohmann::json& object, const char* field);
ScriptPoint ReadPoint(const nlohmann::json& object, const char* field);

class ScriptPlayer {
public:
    explicit ScriptPlayer(eng::Engine& engine);

    void RegisterKind(const std::string& type, ScriptEventKind kind);
    // Reads a script; false with a message naming the event and the fault.
    bool Load(const std::string& text, const std::string& fileName, std::string* error);

    // Runs every event due by `now` (unscaled seconds) and moves running drags; call it before
    // each frame.
    void Update(double now);
    bool finished() const;

    eng::Engine& engine() { return m_engine; }
    // Where the script's presses go, as a player's would: the engine's input unless the run
    // sends the player's presses elsewhere (a demonstration plays).
    eng::Input& input() { return *m_input; }
    void SetInput(eng::Input& input) { m_input = &input; }
    eng::Vec2 ToScreen(const ScriptPoint& p) const;
    // Moves the primary pointer from `from` to `to` over `duration` seconds, then releases it.
    void StartDrag(eng::Vec2 fromScreen, eng::Vec2 toScreen, double start, double duration,
                   bool release = true);

    // Set by the "quit" event.
    bool quitRequested() const { return m_quit; }
    void RequestQuit() { m_quit = true; }
    // Failures of events at run time (a file that cannot be written, a missing target).
    const std::vector<std::string>& runErrors() const { return m_runErrors; }
    void ReportError(const ScriptEvent& e, const std::string& what);

private:
    void RegisterEngineKinds();
    struct Drag {
        eng::Vec2 from, to;
        double start, duration;
        bool release;
        bool pressed = false;
    };
    // Moves the pointer along one drag; true once the drag is over.
    bool MoveDrag(Drag& d, double now);

    eng::Engine& m_engine;
    eng::Input* m_input;
    std::map<std::string, ScriptEventKind> m_kinds;
    std::vector<ScriptEvent> m_events;
    size_t m_next = 0;
    std::vector<Drag> m_drags;
    bool m_quit = false;
    std::vector<std::string> m_runErrors;
};

}  // namespace app
