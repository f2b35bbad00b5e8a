#pragma once
// One enemy type: body and eye pictures, the tint of its death explosion and its radius.

#include <vector>

#include "content/SpriteRef.h"
#include "engine/core/Math.h"

struct TiposDeEnemigos {
    std::vector<SpriteRef> spriteEnemigos;   // 0 body, 1 eyes open, 2 eyes of the blink and hit
    eng::Color32 colorExplosion;
    float sizeCollider = 0;
};
