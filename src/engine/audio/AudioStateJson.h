#pragma once
// The audio part of a state dump: device, group volumes, the sounds started in the last frame
// and how often each clip has been started.

#include <nlohmann/json.hpp>

namespace eng {

class AudioSystem;

nlohmann::json AudioStateJson(const AudioSystem& audio);

}  // namespace eng
