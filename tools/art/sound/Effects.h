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

// How many takes a sound has (<name>, <name>_2, ...): at least three of every impact, break and
// knock-out, and more of the stone, wood and goblin sounds, which a collapse plays dozens of
// times in a few seconds. The catalogue's `sonidos` lists the same takes.
int takesOf(const std::string& name);

// The four materials' impacts and breaks, each in its takes.
void addMaterials(std::vector<Effect>& out);
// The interface sounds and the jingles: clicks, coins, and each map's tally, loss and win
// stings, in the key of its music and on its instruments.
void addJingles(const Soundfont& font, std::vector<Effect>& out);

}  // namespace snd
