#pragma once
// One enemy placement of a level, in world space.

#include "engine/core/Math.h"

struct PosicionesEnemigos {
    eng::Vec3 posicionesEnemigos;
    int tipoDeEnemigo = 0;
    bool isKinematic = false;
};
