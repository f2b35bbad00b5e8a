#pragma once
// 16-bit PCM WAV writer.
#include <string>

#include "Synth.h"

namespace snd {

bool writeWav(const std::string& path, const Buffer& left, const Buffer* right = nullptr);

}  // namespace snd
