#pragma once
// One block type: pictures, sounds, which collider shapes it uses and the speed that breaks it.

#include "content/SpriteRef.h"
#include "engine/core/Math.h"

struct BloquesSo {
    SpriteRef spriteBase;
    SpriteRef spriteDamage;
    int audioImpacto = 0;
    int audioexplosion = 0;
    bool polyColider = false;
    bool circleColider = false;
    float circleColiderSize = 0;
    bool boxColider = false;
    eng::Vec2 boxColiderSize;
    float damage = 5;
    int spriteParticula = 0;
};
