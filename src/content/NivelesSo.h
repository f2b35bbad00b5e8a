#pragma once
// One level: its placements, ground shapes, slingshot place, camera size, character queue,
// caption, optional tutorial picture and the last-level flag.

#include <string>
#include <vector>

#include "content/PosicionesBloques.h"
#include "content/PosicionesEnemigos.h"
#include "content/PosicionesSpriteShape.h"
#include "content/PosicionesSpriteShapePoint.h"
#include "content/PosicionesTanques.h"
#include "content/SpriteRef.h"
#include "content/TipoDePersonaje.h"
#include "engine/core/Math.h"

struct NivelesSo {
    std::vector<PosicionesBloques> posicionesBloques;
    std::vector<PosicionesEnemigos> posicionesEnemigos;
    std::vector<PosicionesTanques> posicionesTanques;
    float sizeCamera = 0;
    eng::Vec3 posicionHonda;
    std::vector<TipoDePersonaje> tipoDePersonajes;
    std::vector<PosicionesSpriteShape> posicionesSpriteShapes;
    std::vector<PosicionesSpriteShapePoint> posicionesSpriteShapePoints;
    std::string nivelMapa;
    SpriteRef spriteTutorial;
    eng::Vec2 posicionTutorial;
    bool ultimoNivel = false;
};
