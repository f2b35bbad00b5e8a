#pragma once
// A level button of the menu's level list: its face (open or locked), its stars and the
// level's position in its map, empty while locked. A tap starts that level.

#include "engine/core/Behaviour.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

class BotonesNiveles : public eng::Behaviour {
public:
    const char* TypeName() const override { return "BotonesNiveles"; }

    eng::Image* spriteBoton = nullptr;
    eng::Image* spriteEstrellas = nullptr;
    eng::Button* boton = nullptr;
    eng::Text* textoNivel = nullptr;

    void BotonAccion();
};
