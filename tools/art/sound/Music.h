#pragma once
// The three music loops, stereo and seamless: the menu's, the meadow map's and the winter map's.
// Each is over a minute long, so that a player does not hear it come round within a minute.
#include <string>
#include <vector>

#include "Synth.h"

namespace snd {

struct Stereo {
  Buffer left, right;
};

std::vector<std::string> songNames();
Stereo makeSong(const std::string& name);

}  // namespace snd
