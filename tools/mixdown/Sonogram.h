#pragma once
// Pictures of where the music's and ten effects' energy lies over time (frequency up on a log
// scale from 50 Hz to 16 kHz, 80 dB of range), each file of `before` above the same file now.
#include <string>

namespace mixdown {

// Writes FOLDER/<folder>-<name>.png for each file; `before` may be empty (the files now only).
// False with `error` set when a file of `assets` cannot be decoded or a picture cannot be written.
bool WriteSpectrograms(const std::string& assets, const std::string& before, const std::string& folder, std::string* error);

}  // namespace mixdown
