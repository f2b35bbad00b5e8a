#pragma once
// One place of a level's character queue.

#include "content/PersonajeEnum.h"

struct TipoDePersonaje {
    PersonajeEnum tipoDePersonaje = PersonajeEnum::Aveja;
};
