#pragma once
// A shared rendering material of the catalogue: a name and the starting values of the named
// float, colour and texture-offset properties that the game animates.

#include <map>
#include <string>

#include "engine/core/Math.h"

struct MaterialDesc {
    std::string name;
    std::map<std::string, float> floats;         // "_Dissolve": 0
    std::map<std::string, eng::Color> colors;    // "_ColorDiaYNoche": white
    std::map<std::string, eng::Vec2> offsets;    // "_TexturaAgua": (0, 0)
};
