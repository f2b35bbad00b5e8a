#pragma once
// One block type: pictures, sounds, which collider shapes it uses, the speed that breaks it and
// its material: the weight of a unit of its area and the grip of its surface.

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
    float densidad = 1;
    float friccion = 0.6f;
};
