#pragma once
// Checks everything the game relies on in the catalogue (its own file, before the levels) and
// links the template and material names to their descriptions. Faults carry the JSON path.

#include "content/AssetFiles.h"
#include "content/ContenedorDatos.h"

void ValidateContenedorDatos(ContenedorDatos& c, const AssetFiles& files);

// The number of debris pictures of the block template (prefapsObjectos[0]).
size_t DebrisPictureCount(const ContenedorDatos& c);
