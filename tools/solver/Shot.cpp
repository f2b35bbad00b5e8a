#include "Shot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace ltools {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPlainPulls[] = {3.0, 2.5, 2.0, 1.6};
constexpr double kPlainTaps[] = {-1, 0.6, 1.2};
// Flights up to 65 degrees: from about 70 up the pull points the pouch downward, where the
// slingshot only gives its weakest launch.
constexpr double kLowestDeg = -60, kHighestDeg = 65;
constexpr double kExtraTaps[] = {0.3, 2.2};
// The bar tap comes 0.1 s before the press, the release one frame after the pull ends.
constexpr double kLaunchAfter = 0.1 + kHoldSeconds + 1.0 / 60.0;
// The earliest tap that can fire an ability: it is armed 0.15 s after the launch.
constexpr double kFirstTap = 0.15;

double Round(double v, double unit) {
    return std::round(v / unit) * unit;
}

bool IsPlain(const Shot& s) {
    const bool angle = std::fmod(s.launchDeg - kLowestDeg, 10) == 0 && s.launchDeg <= 60;
    const bool tap =
        std::find(std::begin(kPlainTaps), std::end(kPlainTaps), s.tapDelay) != std::end(kPlainTaps);
    return angle && tap;
}

}  // namespace

nlohmann::json ShotEvents(const Shot& shot, double at) {
    const double a = (shot.launchDeg + 180) * kPi / 180;
    nlohmann::json events = nlohmann::json::array();
    events.push_back(
        {{"at", at},
         {"type", "shoot"},
         {"character", shot.character},
         {"pull", {Round(shot.pull * std::cos(a), 1e-4), Round(shot.pull * std::sin(a), 1e-4)}},
         {"hold", kHoldSeconds}});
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

bool DoesTheJobOf(const Outcome& a, const Outcome& b) {
    if (!a.launched) return false;
    return std::all_of(b.out.begin(), b.out.end(), [&](int e) {
        return std::find(a.out.begin(), a.out.end(), e) != a.out.end();
    });
}

std::vector<Shot> PlainGrid(const std::vector<int>& characters) {
    std::vector<Shot> shots;
    for (int c : characters) {
        for (double pull : kPlainPulls) {
            for (double deg = -60; deg <= 60; deg += 10) {
                for (double tap : kPlainTaps) shots.push_back({c, deg, pull, tap});
            }
        }
    }
    return shots;
}

std::vector<Shot> SearchGrid(const std::vector<int>& characters, bool taps) {
    std::vector<Shot> shots;
    for (const Shot& s : PlainGrid(characters)) {
        if (taps || s.tapDelay < 0) shots.push_back(s);
    }
    for (int c : characters) {
        for (double pull : kPlainPulls) {
            for (double deg = kLowestDeg; deg <= kHighestDeg; deg += 5) {
                for (double tap : kPlainTaps) {
                    const Shot s{c, deg, pull, tap};
                    if (!IsPlain(s) && (taps || tap < 0)) shots.push_back(s);
                }
                if (!taps) continue;
                for (double tap : kExtraTaps) shots.push_back({c, deg, pull, tap});
            }
        }
    }
    return shots;
}

std::vector<Shot> FinerShots(const Shot& around, bool taps) {
    std::vector<Shot> shots;
    for (double dd : {-2.5, -1.25, 1.25, 2.5}) {
        Shot s = around;
        s.launchDeg = std::min(kHighestDeg, around.launchDeg + dd);
        shots.push_back(s);
    }
    for (double dp : {-0.25, -0.12, 0.12}) {
        Shot s = around;
        s.pull = std::min(3.0, around.pull + dp);
        if (s.pull != around.pull) shots.push_back(s);
    }
    if (!taps) return shots;
    std::vector<double> delays = {0.45, 0.9, 1.6, 3.0};
    if (around.tapDelay >= 0) delays = {around.tapDelay - 0.15, around.tapDelay + 0.15};
    for (double t : delays) {
        Shot s = around;
        s.tapDelay = std::max(kFirstTap, t);
        shots.push_back(s);
    }
    return shots;
}

std::vector<Shot> Neighbours(const Shot& shot) {
    std::vector<Shot> shots;
    const std::vector<double> tapSteps =
        shot.tapDelay >= 0 ? std::vector<double>{-0.1, 0, 0.1} : std::vector<double>{0};
    for (double dd : {-1.5, 0.0, 1.5}) {
        for (double dp : {-0.1, 0.0, 0.1}) {
            for (double dt : tapSteps) {
                if (dd == 0 && dp == 0 && dt == 0) continue;
                Shot s = shot;
                s.launchDeg += dd;
                s.pull += dp;
                if (s.tapDelay >= 0) s.tapDelay = std::max(0.0, s.tapDelay + dt);
                shots.push_back(s);
            }
        }
    }
    return shots;
}

}  // namespace ltools
