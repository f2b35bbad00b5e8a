#pragma once
// The search for a winning sequence of shots on one level. It plays the real game headless:
// the level is opened once, and every candidate shot is tried in a forked copy of the process
// that stands where the shots so far have left the level, so a candidate costs only its own
// flight. The best candidate (a win, then fewest enemies left, most points, most broken blocks)
// is then played for real and the search goes on from there, until a win or the queue is empty.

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
    Outcome Try(LevelRun& run, const Shot& shot);
    Outcome Apply(LevelRun& run, const Shot& shot, nlohmann::json* events);
    // The best of `shots` tried from where `run` stands; stops early at a win or out of time.
    void TryAll(LevelRun& run, const std::vector<Shot>& shots, std::vector<std::pair<Shot, Outcome>>& out);
    std::vector<int> RemainingCharacters() const;
    bool OutOfTime() const;

    int m_level;
    SearchOptions m_options;
    double m_start = 0;
    int m_tried = 0;
    std::vector<bool> m_used;   // bar buttons already launched
    std::vector<int> m_types;   // the character type of each bar button
};

// What a run has reached after a shot: `before` is the queue length before it.
Outcome Measure(const LevelRun& run, int charactersBefore);

}  // namespace ltools
