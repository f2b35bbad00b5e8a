#pragma once
// The search for a winning sequence of shots on one level: a beam search over whole shots with
// the real game headless. Each sequence kept in the beam is played from the level's start in a
// process of its own; every candidate next shot is then tried in a forked copy of that process,
// so a candidate costs only its own flight. The best sequences (a win, then fewest enemies
// left, most points, most broken blocks) go on to the next shot, until one wins or the queues
// are empty; the first win found has the fewest shots the search can reach.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Shot.h"

namespace ltools {

class LevelRun;

struct SearchOptions {
    uint64_t seed = 7;
    double budgetSeconds = 60;  // machine time for one level
    double firstShotAt = 6;     // the opening glide and the layout are over by then
    double minSettle = 4;       // a shot's flight and the bar's return
    double maxSettle = 12;
    int refineBest = 3;         // coarse shots looked at more closely
    int beamWidth = 3;          // sequences kept from one shot to the next
    bool taps = true;           // false: no shot fires its character's ability
    bool verbose = false;
};

struct SearchResult {
    int level = 0;
    bool solved = false;
    std::vector<Shot> shots;
    Outcome outcome;
    nlohmann::json events = nlohmann::json::array();  // the replay, from the level's start
    int tried = 0;
    double wallSeconds = 0;
    std::string error;
};

class ShotSearch {
public:
    ShotSearch(int level, SearchOptions options);
    SearchResult Run();

private:
    struct Node {
        std::vector<Shot> shots;
        Outcome outcome;
    };
    using Tried = std::vector<std::pair<Shot, Outcome>>;

    // The best next shots after `node`'s, each with what it achieves.
    Tried Expand(const Node& node);
    // Plays `shots` from the level's start; the events of the replay go to `events`.
    Outcome Replay(LevelRun& run, const std::vector<Shot>& shots, nlohmann::json* events);
    Outcome Try(LevelRun& run, const Shot& shot);
    Outcome Apply(LevelRun& run, const Shot& shot, nlohmann::json* events);
    // `shots` tried from where `run` stands, appended to `out`; stops early at a win or out of time.
    void TryAll(LevelRun& run, const std::vector<Shot>& shots, Tried& out);
    std::vector<int> RemainingCharacters() const;
    bool OutOfTime() const;

    int m_level;
    SearchOptions m_options;
    double m_start = 0;
    int m_tried = 0;
    std::vector<bool> m_used;   // bar buttons already launched
    std::vector<int> m_types;   // the character type of each bar button
};

// What a run has reached after a shot; `charactersBefore` is the queue length before it.
Outcome Measure(const LevelRun& run, int charactersBefore);

// True when the level is won by its first shot pulled flat at full power (pull (-3, 0)) with
// one of the first three bar buttons and no ability: the shot a new player tries first.
bool FlatShotWins(int level, const SearchOptions& options);

// True when some shot of the sequence fires its character's ability.
bool UsesAbility(const std::vector<Shot>& shots);

}  // namespace ltools
