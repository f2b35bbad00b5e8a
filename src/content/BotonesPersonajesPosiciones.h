#pragma once
// The rest position (anchored) of one place of the character bar.

#include "engine/core/Math.h"

struct BotonesPersonajesPosiciones {
    eng::Vec2 posicionesBotones;
};
