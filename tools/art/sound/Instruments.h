#pragma once
// The music's instruments: each renders one note (or one drum hit) as a mono buffer that the
// loop places and pans.
#include "Synth.h"

namespace snd {

float midiHz(float midi);

Buffer marimba(float hz, float len);          // soft mallet, partials 1, 4 and 10
Buffer celesta(float hz, float len);          // bell-like mallet with a long ring
Buffer pluck(float hz, float len, float brightness, uint32_t seed);  // a plucked string
Buffer whistleLead(float hz, float len);      // breathy whistle with vibrato
Buffer pad(float hz, float len);              // slow detuned strings
Buffer bass(float hz, float len, bool round);  // round: triangle; else a plucked bass
Buffer kick(float weight);
Buffer snare(uint32_t seed, float brush);
Buffer hat(uint32_t seed, float tau);
Buffer sleighBells(uint32_t seed);
Buffer shaker(uint32_t seed);

}  // namespace snd
