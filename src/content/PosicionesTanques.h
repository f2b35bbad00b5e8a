#pragma once
// One explosive tank placement of a level, in world space.

#include "engine/core/Math.h"

struct PosicionesTanques {
    eng::Vec3 posicionesTanques;
    float rotacionTanques = 0;
    bool isKinematic = false;
};
