#pragma once
// One map of the menu: its button picture and the stars that open it.

#include "content/SpriteRef.h"

struct Botones {
    SpriteRef spriteBoton;
    int requisitoStarts = 0;
};
