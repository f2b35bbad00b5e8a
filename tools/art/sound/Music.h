#pragma once
// Two seamless music loops (menu and game): melody, chords, bass and drums, stereo.
#include <string>

#include "Synth.h"

namespace snd {

struct Stereo {
  Buffer left, right;
};

Stereo makeSong(const std::string& name);

}  // namespace snd
