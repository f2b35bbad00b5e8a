#pragma once
// One shot of a search: which bar button, where the pouch is pulled, and when the ability is
// fired; what the shot achieved once the world came to rest; and the sets of shots the searches
// try.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ltools {

struct Shot {
    int character = 1;      // bar button number, 1 to 6
    double launchDeg = 45;  // direction of flight; the pouch is pulled the opposite way
    double pull = 3;        // pouch distance from the anchor (launches above about 1.41)
    double tapDelay = -1;   // seconds after the launch to tap for the ability; negative: no tap
};

// The hold of every shot: the pull takes half a second, as a player's does.
constexpr double kHoldSeconds = 0.5;

// The script events of the shot, the first at `at`.
nlohmann::json ShotEvents(const Shot& shot, double at);
std::string Describe(const Shot& shot);

struct Outcome {
    bool valid = false;     // the shot launched and no event failed
    bool launched = false;  // the shot launched (a tap may have found nothing to tap)
    bool won = false;
    int enemiesLeft = 0;
    int score = 0;
    int blocksBroken = 0;
    int charactersLeft = 0;
    double endTime = 0;    // unscaled time when the world came to rest
    std::vector<int> out;  // the level's enemies knocked out so far, by their index
};

// True when `a` is the better result for the search: a win, then fewer enemies, more points,
// more broken blocks.
bool Better(const Outcome& a, const Outcome& b);
// True when `a` knocked out at least the enemies that `b` did.
bool DoesTheJobOf(const Outcome& a, const Outcome& b);

// The plain grid a player's independent search would try from a position: for every character
// type still in the queue (one bar button each), 13 launch directions from -60 to 60 degrees,
// 4 pulls, and no tap or a tap 0.6 or 1.2 s after the launch.
std::vector<Shot> PlainGrid(const std::vector<int>& characters);
// The solver's grid: the plain grid first, in its order, then directions every 5 degrees from
// -60 to 65 and taps at 0.3 and 2.2 s (the bee's early burst, the pig's blast once it has
// landed). `taps` false leaves out every shot that taps.
std::vector<Shot> SearchGrid(const std::vector<int>& characters, bool taps);
// Finer shots around a good one: nearby directions, pulls and tap times.
std::vector<Shot> FinerShots(const Shot& around, bool taps);
// What a finger aiming at `shot` may give instead: every mix of direction -1.5, 0 or +1.5
// degrees, pull -0.1, 0 or +0.1 and, for a shot that taps, tap -0.1, 0 or +0.1 s, but the shot
// itself. The slingshot stops a pull of more than 3 at 3.
std::vector<Shot> Neighbours(const Shot& shot);

}  // namespace ltools
