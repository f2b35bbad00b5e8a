#pragma once
// The search for a winning sequence of shots on one level: a beam search over whole shots with
// the real game headless. Each sequence kept in the beam is played from the level's start in a
// process of its own; every candidate next shot is then tried in a forked copy of that process,
// so a candidate costs only its own flight.
//
// From each position the search tries its grid (every character type still in the queue, every
// 5 degrees, four pulls, with and without taps), then looks closer around the best shots. The
// best sequences (a win, then fewest enemies left, most points, most broken blocks) go on to the
// next shot, until one wins or the queues are empty: the first win found has the fewest shots
// the search can reach. The beam also carries the line a greedy player of the plain grid would
// follow, so the search never needs more shots than that player.
//
// Beside them the beam keeps the best sequences made only of fair shots: shots that still do
// their job (the same enemies out) in at least half of their neighbours, a finger's error. The
// first win among those is the plan a player can follow, and the replay; the search goes on
// after the fewest shots until it finds one, or the queues are empty.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Shot.h"

namespace ltools {

class LevelRun;

struct SearchOptions {
    uint64_t seed = 7;
    double budgetSeconds = 3600;  // machine time for one level
    double firstShotAt = 6;       // the opening glide and the layout are over by then
    double minSettle = 4;         // a shot's flight and the bar's return
    double maxSettle = 12;
    int refineBest = 6;    // shots looked at more closely from each position
    int beamWidth = 3;     // sequences kept from one shot to the next
    bool taps = true;      // false: no shot fires its character's ability
    bool plain = false;    // the greedy player of the plain grid: no refinement, no beam
    bool fairPlan = true;  // look for a plan of fair shots beside the fewest shots
    bool verbose = false;
};

// How many of a shot's neighbours (Neighbours) do its job, tried from where it was fired.
struct Precision {
    int neighbours = 0;
    int doingTheJob = 0;
    double share() const {
        return neighbours ? static_cast<double>(doingTheJob) / neighbours : 1.0;
    }
    bool fair() const { return 2 * doingTheJob >= neighbours; }
};

struct SearchResult {
    int level = 0;
    bool solved = false;
    bool outOfTime = false;   // the budget ran out before the search ended
    int fewestShots = 0;      // of the first win found, fair or not
    int fewestStars = 0;      // the most stars a win with that many shots gave
    std::vector<Shot> fewest;  // that win's shots
    bool fair = false;        // the plan is made of fair shots
    std::vector<Shot> shots;  // the plan: the first fair win, else the first win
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

    // Plays `shots` from the level's start and measures, for each, how many of its neighbours
    // do its job from the position it was fired in.
    std::vector<Precision> PlanPrecision(const std::vector<Shot>& shots);

private:
    struct Candidate {
        Shot shot;
        Outcome outcome;
        Precision precision;
        bool plain = false;  // a shot of the plain grid
    };
    struct Node {
        std::vector<Shot> shots;
        Outcome outcome;
        Precision precision;  // of its last shot
        bool greedy = false;  // on the greedy player's line
        bool fair = false;    // every shot fair
    };

    // The next shots worth keeping after `node`'s: the best, the greedy player's choice, and
    // the best fair ones after a fair node.
    std::vector<Node> Expand(const Node& node);
    std::vector<Candidate> TryFrom(LevelRun& run, int enemiesBefore, bool measureFair);
    Precision MeasurePrecision(LevelRun& run, const Candidate& c);
    // Plays `shots` from the level's start; the events of the replay go to `events`.
    Outcome Replay(LevelRun& run, const std::vector<Shot>& shots, nlohmann::json* events);
    Outcome Try(LevelRun& run, const Shot& shot);
    Outcome Apply(LevelRun& run, const Shot& shot, nlohmann::json* events);
    std::vector<int> RemainingCharacters() const;
    bool OutOfTime() const;
    bool GoodEnough(const Candidate& win, bool measureFair) const;

    int m_level;
    SearchOptions m_options;
    double m_start = 0;
    int m_tried = 0;
    std::vector<bool> m_used;  // bar buttons already launched
    std::vector<int> m_types;  // the character type of each bar button
};

// What a run has reached after a shot; `charactersBefore` is the queue length before it.
Outcome Measure(const LevelRun& run, int charactersBefore);

// True when the level is won by a first shot pulled flat at full power (pull (-3, 0)) with any
// character type of its queue, no tap, fired at any of 6 to 8 s: the shot a new player tries
// first, whenever ready.
bool FlatShotWins(int level, const SearchOptions& options);

// True when some shot of the sequence fires its character's ability.
bool UsesAbility(const std::vector<Shot>& shots);

}  // namespace ltools
