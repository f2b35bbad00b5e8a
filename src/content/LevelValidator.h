#pragma once
// Checks one level against what the game relies on and against the catalogue it belongs to:
// at least one enemy, one to six characters, at most five ground shapes with matching arrays,
// existing block and enemy types, the last-level flag on the last level only, a caption, and
// pictures that exist. `path` is the level's place in the list ("niveles[3]").

#include <string>

#include "content/AssetFiles.h"
#include "content/ContenedorDatos.h"

void ValidateNivelesSo(NivelesSo& n, const std::string& path, bool isLast,
                       const ContenedorDatos& c, const AssetFiles& files);
