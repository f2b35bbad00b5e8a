#pragma once
// Every sound effect of the game, as mono buffers at 44.1 kHz, before levelling.
#include <string>
#include <vector>

#include "Synth.h"

namespace snd {

struct Effect {
  std::string name;  // the file is assets/sounds/<name>.wav
  Buffer sound;
};

std::vector<Effect> makeEffects();

// The four materials' impacts and breaks, three takes each (<name>, <name>_2, <name>_3).
void addMaterials(std::vector<Effect>& out);
// The interface sounds and the jingles: clicks, coins, the tally, the loss, the win stings.
void addJingles(std::vector<Effect>& out);

}  // namespace snd
