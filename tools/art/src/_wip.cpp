#include "Sections.h"
namespace art {




void makeScenery(Output&) {}
void makeUiPieces(Output&) {}
void makeUiIcons(Output&) {}
void makeUiScenes(Output&) {}
void makeTitle(Output&) {}
}
