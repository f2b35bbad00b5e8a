#include "engine/audio/AudioStateJson.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace eng {

namespace {
// Rounded so that dumps compare equal across runs and builds.
double Round(double v) { return std::round(v * 1e6) / 1e6; }
}  // namespace

nlohmann::json AudioStateJson(const AudioSystem& audio) {
    nlohmann::json recent = nlohmann::json::array();
    for (const PlayRecord& r : audio.RecentlyPlayed()) {
        recent.push_back({{"clip", r.clip},
                          {"group", AudioGroupName(r.group)},
                          {"volume", Round(r.volume)},
                          {"oneShot", r.oneShot}});
    }
    // Every loaded clip has a count; the dump lists those played.
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& [clip, n] : audio.playCounts()) {
        if (n > 0) counts[clip] = n;
    }
    return {
        {"device", audio.deviceOpen()},
        {"musicDecibels", Round(audio.mixer().GroupDecibels(AudioGroup::Music))},
        {"effectsDecibels", Round(audio.mixer().GroupDecibels(AudioGroup::Effects))},
        {"playing", audio.playingCount()},
        {"recentlyPlayed", recent},
        {"playCounts", counts},
    };
}

}  // namespace eng
