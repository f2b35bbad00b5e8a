// Draws every picture of the game into assets/sprites and the contact sheet into docs/.
// Usage: art_generator <project root> [group...]; groups: characters enemies blocks props fx
// scenery ui web (all, and the contact sheet, when none is given; otherwise a preview sheet
// goes to build-art/preview.png).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>
#include <string>

#include "Characters.h"
#include "Output.h"
#include "Sections.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <project root> [group...]\n", argv[0]);
    return 2;
  }
  std::set<std::string> groups(argv + 2, argv + argc);
  auto want = [&](const char* g) { return groups.empty() || groups.count(g) > 0; };
  art::Output out(argv[1]);
  if (want("characters")) art::makeCharacters(out);
  if (want("enemies")) art::makeEnemies(out);
  if (want("blocks")) art::makeBlocks(out);
  if (want("props")) art::makeProps(out);
  if (want("fx")) {
    art::makeExplosions(out);
    art::makePlayEffects(out);
  }
  if (want("scenery")) art::makeScenery(out);
  if (want("web")) art::makeWebPage(out);
  if (want("ui")) { art::makeUiPieces(out); art::makeUiIcons(out); art::makeUiScenes(out); art::makeTitle(out); }
  if (want("ui") || want("tutorials")) art::makeTutorials(out);
  art::makeContactSheet(out, groups.empty() ? "docs/art-contact-sheet.png" : "build-art/preview.png");
  size_t files = 0;
  for (const auto& item : out.saved()) files += item.first.rfind("preview/", 0) == 0 ? 0 : 1;
  std::printf("%zu pictures written\n", files);
  return 0;
}
