#pragma once
// Checks the character types and the upgrade tables: five types in PersonajeEnum order, three
// per-level entries in every array that its type's ability reads, prices for every level from
// which an upgrade can be bought.

#include "content/ContenedorDatos.h"

void ValidatePersonajes(const ContenedorDatos& c);
