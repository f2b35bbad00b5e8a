#pragma once
// The game's sound effects and interface sounds, each made from a short recipe.
#include <string>
#include <utility>
#include <vector>

#include "Synth.h"

namespace snd {

std::vector<std::pair<std::string, Buffer>> makeEffects();

}  // namespace snd
