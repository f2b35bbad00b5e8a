/*
 * Builds the candidate shots of a search, ranks their outcomes and turns a chosen shot into timed
 * script events. Two functions lay a fixed grid over the given buttons, and a third varies one
 * parameter at a time around a shot that did well. Nothing here keeps state, so equal input gives
 * equal candidates in equal order.
 */
#include "Shot.h"

#include <cmath>
#include <cstdio>
#include <tuple>

namespace ltools {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Flights from a little below level to 66 degrees: steeper pulls point the pouch downward,
// where the slingshot only gives a weak launch.
constexpr double kLowestDeg = -12;
constexpr double kHighestDeg = 66;
constexpr double kCoarseStepDeg = 3;
constexpr double kPulls[] = {3.0, 2.4, 1.8};
// The later taps are for the pig, which can still explode once it has landed.
constexpr double kTapDelays[] = {0.3, 0.6, 0.9, 1.3, 1.8, 2.4};
// The bar tap comes 0.1 s before the press, the release one frame after the pull ends.
constexpr double kLaunchAfter = 0.1 + kHoldSeconds + 1.0 / 60.0;

double Round(double v, double unit) { return std::round(v / unit) * unit; }

}  // namespace

nlohmann::json ShotEvents(const Shot& shot, double at) {
    // The half turn puts the pouch opposite the flight: 0 degrees with pull 3 gives (-3, 0), 45
    // degrees gives (-2.1213, -2.1213).
    const double a = (shot.launchDeg + 180) * kPi / 180;
    nlohmann::json events = nlohmann::json::array();
    events.push_back({{"at", at},
                      {"type", "shoot"},
                      {"character", shot.character},
                      {"pull", {Round(shot.pull * std::cos(a), 1e-4), Round(shot.pull * std::sin(a), 1e-4)}},
                      {"hold", kHoldSeconds}});
    // The delay counts from the launch, not from the press: with `at` 6 and a delay of 0.3 the tap
    // falls at about 6.917 s.
    if (shot.tapDelay >= 0)
        events.push_back({{"at", at + kLaunchAfter + shot.tapDelay}, {"type", "tap_character"}});
    return events;
}

std::string Describe(const Shot& shot) {
    char text[96];
    std::snprintf(text, sizeof text, "button %d, %.2f deg, pull %.2f%s", shot.character,
                  shot.launchDeg, shot.pull, shot.tapDelay >= 0 ? ", tap" : "");
    std::string s = text;
    if (shot.tapDelay >= 0) {
        std::snprintf(text, sizeof text, " at %.2f s", shot.tapDelay);
        s += text;
    }
    return s;
}

bool Better(const Outcome& a, const Outcome& b) {
    // An invalid outcome loses to a valid one whatever its counts. Equal results give false both
    // ways, as std::stable_sort requires.
    if (a.valid != b.valid) return a.valid;
    return std::make_tuple(a.won, -a.enemiesLeft, a.score, a.blocksBroken) >
           std::make_tuple(b.won, -b.enemiesLeft, b.score, b.blocksBroken);
}

std::vector<Shot> CoarseShots(const std::vector<int>& characters) {
    std::vector<Shot> shots;
    for (int c : characters) {
        for (double pull : kPulls) {
            // 27 directions from -12 to 66 and three pulls make 81 shots per button; the 1e-9
            // keeps the upper bound inclusive.
            for (double deg = kLowestDeg; deg <= kHighestDeg + 1e-9; deg += kCoarseStepDeg)
                shots.push_back({c, deg, pull, -1});
        }
    }
    return shots;
}

std::vector<Shot> TapSweep(const std::vector<int>& characters) {
    std::vector<Shot> shots;
    for (int c : characters) {
        for (double pull : {3.0, 2.4}) {
            for (double deg = kLowestDeg; deg <= kHighestDeg + 1e-9; deg += kCoarseStepDeg) {
                // Two pulls and four delays make 216 shots per button, well above the plain grid.
                for (double tap : {0.3, 0.9, 1.6, 2.4}) shots.push_back({c, deg, pull, tap});
            }
        }
    }
    return shots;
}

std::vector<Shot> FinerShots(const Shot& around, bool withTaps) {
    std::vector<Shot> shots;
    for (double dd : {-1.5, -0.75, 0.75, 1.5}) {
        Shot s = around;
        s.launchDeg = std::fmin(kHighestDeg, around.launchDeg + dd);
        shots.push_back(s);
    }
    for (double dp : {-0.3, -0.15, 0.15}) {
        Shot s = around;
        s.pull = std::fmin(3.0, around.pull + dp);
        // From a pull of 3.0 the +0.15 step is cut back to 3.0 and would only repeat the same
        // shot.
        if (s.pull != around.pull) shots.push_back(s);
    }
    if (withTaps) {
        for (double t : kTapDelays) {
            Shot s = around;
            s.tapDelay = t;
            shots.push_back(s);
        }
    }
    return shots;
}

}  // namespace ltools
