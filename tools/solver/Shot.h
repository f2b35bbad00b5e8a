#pragma once
// One shot of a search: which bar button, where the pouch is pulled, and when the ability is
// fired; and what the shot achieved once the world came to rest.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ltools {

struct Shot {
    int character = 1;       // bar button number, 1 to 6
    double launchDeg = 45;   // direction of flight; the pouch is pulled the opposite way
    double pull = 3;         // pouch distance from the anchor (launches above about 1.41)
    double tapDelay = -1;    // seconds after the launch to tap for the ability; negative: no tap
};

// The hold of every shot: the pull takes half a second, as a player's does.
constexpr double kHoldSeconds = 0.5;

// The script events of the shot, the first at `at`.
nlohmann::json ShotEvents(const Shot& shot, double at);
std::string Describe(const Shot& shot);

struct Outcome {
    bool valid = false;  // the shot launched and no event failed
    bool won = false;
    int enemiesLeft = 0;
    int score = 0;
    int blocksBroken = 0;
    int charactersLeft = 0;
    double endTime = 0;  // unscaled time when the world came to rest
};

// True when `a` is the better result for the search: a win, then fewer enemies, more points,
// more broken blocks.
bool Better(const Outcome& a, const Outcome& b);

// The shots to try from a position: every remaining character type, the launch directions and
// pulls of a coarse grid.
std::vector<Shot> CoarseShots(const std::vector<int>& characters);
// Finer shots around a good one: nearby directions and pulls, and ability taps at a few delays.
std::vector<Shot> FinerShots(const Shot& around, bool withTaps);
// The coarse grid again, each shot with an ability tap early, mid-flight or late: for positions
// where no plain shot gets anywhere and the refinement has no good shot to start from.
std::vector<Shot> TapSweep(const std::vector<int>& characters);

}  // namespace ltools
