#pragma once
// The game scene's screen: HUD, score panel, character bar, level-end buttons, result and loss
// panels, coins and the pause panel, laid out on a 1280x720 reference canvas, wired into the
// match controller and its buttons bound to its operations.
//
// Stable object names (for scripts and tests): "BotonPersonaje1".."BotonPersonaje6" (bar),
// "BotonSiguienteNivel", "BotonReiniciar", "BotonContinuar", "BotonMenu" (level end, indices
// 0 to 3), "BotonPausa", "BotonReanudar", "BotonPausaReiniciar", "BotonPausaMenu" (pause).

struct ContenedorDatos;
class CanvasGameManager;

namespace eng {
class World;
}

namespace app {

void BuildGameHud(eng::World& world, const ContenedorDatos& catalogue, CanvasGameManager& gm);

}  // namespace app
