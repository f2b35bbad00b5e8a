#pragma once
// WAV writers: 16-bit PCM for the game's sounds, 32-bit float for measured mixes.
#include <string>

#include "Synth.h"

namespace snd {

bool writeWav(const std::string& path, const Buffer& left, const Buffer* right = nullptr);
// 32-bit float stereo, which keeps anything above full scale as it is, for measuring mixes.
bool writeFloatWav(const std::string& path, const Buffer& left, const Buffer& right);

}  // namespace snd
