#pragma once
// Checks one level against what the game relies on and against the catalogue it belongs to:
// at least one enemy, one to six characters, at most five ground shapes with matching arrays,
// existing block and enemy types, the last-level flag on the last level only, a caption, and
// pictures that exist; and limits that keep a level playable: at most so many pieces, every
// piece and the slingshot inside the play area (so every enemy can die and the level can be won),
// rotations, camera size and ground points within sane ranges. `path` is the level's place in
// the list ("niveles[3]").

#include <string>

#include "content/AssetFiles.h"
#include "content/ContenedorDatos.h"

// What a level may hold.
struct LevelLimits {
    static constexpr size_t kBloques = 200;
    static constexpr size_t kEnemigos = 50;
    static constexpr size_t kTanques = 50;
    static constexpr size_t kPuntosSuelo = 64;   // spline points of one ground shape
    static constexpr size_t kBordesSuelo = 256;  // collider points of one ground shape
    // The play area inside its edges ("Limites" at x -70 and 70, y 60) and above the sea's
    // bottom: whatever leaves it leaves play.
    static constexpr float kAreaX = 65;
    static constexpr float kAreaAbajo = -25;
    static constexpr float kAreaArriba = 55;
    static constexpr float kProfundidad = 100;  // |z| of a placement
    static constexpr float kGiro = 360;         // |rotation| in degrees
    static constexpr float kCamaraMinima = 5;
    static constexpr float kCamaraMaxima = 30;
    static constexpr float kSuelo = 200;  // |x|, |y| of ground points, tangents, edges
};

void ValidateNivelesSo(NivelesSo& n, const std::string& path, bool isLast,
                       const ContenedorDatos& c, const AssetFiles& files);
