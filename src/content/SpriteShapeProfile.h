#pragma once
// The look of a ground shape: the picture that fills its body and the one along its edge. The
// game's start-up resolves the pair to the engine's ground look, which the shapes are drawn with.

#include "content/SpriteRef.h"

namespace eng {
struct SpriteShapeProfile;
}

struct SpriteShapeProfile {
    SpriteRef fill;
    SpriteRef edge;
    const eng::SpriteShapeProfile* profile = nullptr;
};
