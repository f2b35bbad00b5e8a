#pragma once
// The look of a ground shape: the picture that fills its body and the one along its edge.

#include "content/SpriteRef.h"

struct SpriteShapeProfile {
    SpriteRef fill;
    SpriteRef edge;
};
