#include "Sections.h"
namespace art {





void makeUiPieces(Output&) {}
void makeUiIcons(Output&) {}
void makeUiScenes(Output&) {}
void makeTitle(Output&) {}
}
