#pragma once
// Reads what a WAV or Ogg Vorbis file says about itself (rate, channels, length) without
// decoding it, so that headless runs know how long every clip lasts.

#include <cstdint>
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

// The same from the file's first and last bytes and its size, so that a run that plays nothing
// need not read whole files: a WAV's chunks up to its data must lie in `head`, an Ogg stream's
// last audio page in `tail`.
std::optional<SoundFileInfo> ReadSoundFileInfo(std::string_view head, std::string_view tail,
                                               uint64_t size, std::string* error);

}  // namespace eng
