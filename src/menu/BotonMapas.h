#pragma once
// A map button of the menu's map list: the map's picture, its number, the stars earned in it
// and, while it is locked, the lock with the stars it needs. A tap opens the map's level list.

#include "engine/core/Behaviour.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

class BotonMapas : public eng::Behaviour {
public:
    const char* TypeName() const override { return "BotonMapas"; }

    eng::Image* imageBotonMapa = nullptr;
    eng::GameObject* block = nullptr;      // the lock, shown while the map is locked
    eng::Text* textNumero = nullptr;       // the map number, from 1
    eng::Text* textStarts = nullptr;       // "<stars>/126"
    eng::Text* textStartsBlock = nullptr;  // the stars the map requires
    eng::Button* boton = nullptr;

    void BotonAccion();
};
