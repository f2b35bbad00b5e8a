#pragma once
// A colour gradient: colour keys at times from 0 to 1, blended linearly between them; before
// the first key its colour, after the last the last one's.

#include <vector>

#include "engine/core/Math.h"

struct GradienteColor {
    struct Clave {
        float tiempo;  // 0..1
        eng::Color color;
    };
    std::vector<Clave> claves;  // in order of time

    eng::Color Evaluate(float t) const;
};
