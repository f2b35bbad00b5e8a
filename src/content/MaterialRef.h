#pragma once
// A material named by content; `desc` points into the catalogue's materials after loading, and
// the game's start-up resolves `material` to the live rendering material.

#include <string>

#include "content/MaterialDesc.h"

namespace eng {
class Material;
}

struct MaterialRef {
    std::string name;
    const MaterialDesc* desc = nullptr;
    eng::Material* material = nullptr;
};
