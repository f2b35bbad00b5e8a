#pragma once
// Parses catalogue.json into a catalogue: the game's records, the materials, templates and frame
// sets, and the list of level file names (the levels themselves are read by the loader). Names
// are only read here; the validators check what they refer to.

#include <nlohmann/json.hpp>

#include "content/ContenedorDatos.h"

void ParseContenedorDatos(const nlohmann::json& j, ContenedorDatos& out);
