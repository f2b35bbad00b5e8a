#pragma once
// One function per group of pictures; each writes its files through `out`.
#include "Output.h"

namespace art {

void makeEnemies(Output& out);
void makeBlocks(Output& out);
void makeProps(Output& out);
void makeExplosions(Output& out);
void makePlayEffects(Output& out);
void makeScenery(Output& out);
void makeUiPieces(Output& out);
void makeUiIcons(Output& out);
void makeUiScenes(Output& out);
void makeTutorials(Output& out);
void makeTitle(Output& out);
void makeWebPage(Output& out);
void makeContactSheet(Output& out, const std::string& path);

}  // namespace art
