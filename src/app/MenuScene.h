#pragma once
// The menu scene ("Menu", build index 0): title, maps and levels, shop, audio settings.

namespace eng {
class World;
}

namespace app {

// The menu: progress store, background, music, the menu controller and its screens. Tap
// targets: BotonPrincipal, Salir, MusicaYSonido, BotonTienda, BotonReward, BotonMapa1/2,
// BotonAtras, BotonAdelante, CerrarMapas, BotonNivel1..21, NivelesPagina1/2, VolverAMapas,
// BotonMejoraPotencia, BotonMejoraLaser, BotonMejoraPersonaje, PersonajeAnterior,
// PersonajeSiguiente, CerrarTienda, SliderMusica, SliderSonidos, CerrarAudio, CerrarVideo.
void BuildMenuScene(eng::World& world);
// Gives the template factory the makers of the map and level buttons (done by BuildMenuScene).
void RegisterMenuMakers();

}  // namespace app
