#pragma once
// One block placement of a level, in the local space of the level builder's spawn anchor.

#include "engine/core/Math.h"

struct PosicionesBloques {
    eng::Vec3 posicionesBloques;
    float rotacionesObjectosZ = 0;
    bool isKinematic = false;
    int tipoDeBloque = 0;
    bool congelarRotacionZ = false;
    // A held block with nothing under it hangs from two ropes, so that the player sees what
    // holds it; only drawn, and only while it is held.
    bool colgado = false;
};
