#pragma once
// One character type: pictures, trail and explosion colours, upgrade prices and the per-level
// values of its ability (each array indexed by character level minus 1).

#include <vector>

#include "content/HabilidadMono3.h"
#include "content/SpriteRef.h"
#include "engine/core/Math.h"

struct Personajes {
    std::vector<SpriteRef> sprites;
    eng::Color32 colorTrailRenderStart;
    eng::Color32 colorTrailRenderEnd;
    eng::Color32 colorExplosion;
    SpriteRef spriteExplosion;
    SpriteRef spritePersonajesUI;
    std::vector<int> preciosMejoras{0, 0, 0};
    std::vector<float> velocidadMaxima;
    std::vector<float> sizeExplosion;
    std::vector<HabilidadMono3> habilidad3Bananas;
    std::vector<int> cantidadVueltas;
    std::vector<eng::Vec2> sizePersonaje;
    std::vector<float> sizeExplosionHabilidad5;
};
