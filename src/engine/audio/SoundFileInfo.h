#pragma once
// Reads what a WAV or Ogg Vorbis file says about itself (rate, channels, length) without
// decoding it, so that headless runs know how long every clip lasts.

#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct SoundFileInfo {
    double seconds = 0;
    int frequency = 0;
    int channels = 0;
};

// The file's format facts, or nothing (with `error` saying what is wrong) when the bytes are
// neither a PCM WAV nor an Ogg Vorbis stream.
std::optional<SoundFileInfo> ReadSoundFileInfo(std::string_view bytes, std::string* error);

}  // namespace eng
