#pragma once
// The five player characters, drawn in a local frame where the body circle has radius 1 and
// the character faces right.
#include "CharacterParts.h"
#include "Output.h"

namespace art {

enum class Species { Aveja, PajaroAzul, Mono, Erizo, Cerdo };

const char* speciesName(Species s);
Rgba speciesColor(Species s);
void drawCharacter(Pen& pen, Species s, Mood mood);
void drawSpikyBall(Pen& pen);
void makeCharacters(Output& out);

}  // namespace art
