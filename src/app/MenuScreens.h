#pragma once
// The menu's shop, audio settings and coin and star counters, wired to the menu controller.

#include <vector>

struct ContenedorDatos;
class LevelManager;

namespace eng {
class GameObject;
}

namespace app {

class MenuWidgets;

// The shop panel: slingshot power, aiming dots and the character levels, with their buttons.
eng::GameObject& BuildTienda(MenuWidgets& w, LevelManager& lm, const ContenedorDatos& c);
// The audio panel: music and effects sliders (-60 to 0 dB) with their icons.
eng::GameObject& BuildAudio(MenuWidgets& w, LevelManager& lm, const ContenedorDatos& c);
// The coin balance and the stars earned, over everything else of the menu and clear of the
// panels that open over it.
void BuildMarcador(MenuWidgets& w, LevelManager& lm, const std::vector<eng::GameObject*>& paneles);

}  // namespace app
