#pragma once
// Every sound effect of the game, as mono buffers at 44.1 kHz, before levelling.
#include <string>
#include <vector>

#include "Soundfont.h"
#include "Synth.h"

namespace snd {

struct Effect {
  std::string name;  // the file is assets/sounds/<name>.wav
  Buffer sound;
};

std::vector<Effect> makeEffects(const Soundfont& font);

// The four materials' impacts and breaks, three takes each (<name>, <name>_2, <name>_3).
void addMaterials(std::vector<Effect>& out);
// The interface sounds and the jingles: clicks, coins, and each map's tally, loss and win
// stings, in the key of its music and on its instruments.
void addJingles(const Soundfont& font, std::vector<Effect>& out);

}  // namespace snd
