/*
 * Gives makeUiScenes and makeTitle empty bodies that save no pictures.
 */
#include "Sections.h"
namespace art {







void makeUiScenes(Output&) {}
void makeTitle(Output&) {}
}
