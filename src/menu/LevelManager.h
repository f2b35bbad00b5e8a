#pragma once
// The menu controller: the map list (two map buttons a page, each open once the stars earned
// over all maps reach its requirement), the level list (21 buttons, half a map a page, with
// locks and stars from the stored best scores), the start of a level, the upgrade shop, the
// audio settings, the menu's opening animations and sounds, and quitting. Its statics are
// shared with the game scene: the current level and the coin balance.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

struct ContenedorDatos;
class BotonMapas;
class BotonesNiveles;

namespace eng {
class AudioMixer;
class AudioSource;
class Button;
class GameObject;
class Image;
class RectTransform;
class Settings;
class Slider;
class Text;
class Transform;
}  // namespace eng

class LevelManager : public eng::Behaviour {
public:
    const char* TypeName() const override { return "LevelManager"; }

    static constexpr int kBotonesNiveles = 21;
    // The volume sliders' range, in decibels: the bottom is the muted value.
    static constexpr float kVolumenSilencio = -60;
    static constexpr float kVolumenMaximo = 0;

    static LevelManager* levelManager;
    static int nivel;   // the current level, from 1; selects niveles[nivel - 1]
    static int coins;   // the coin balance; the save file restores it

    // Maps and levels.
    eng::Transform* menuMisionesTransform = nullptr;  // its parent is the map-list panel
    eng::Transform* menuMisionesBotones = nullptr;    // its parent is the level-list panel
    std::vector<BotonMapas*> botonesMapas;
    std::vector<BotonesNiveles*> botonesNiveles;
    eng::GameObject* botonAtras = nullptr;
    eng::GameObject* botonAdelante = nullptr;
    int num = 0;         // level offset of the chosen map: 42 x (map number - 1)
    int count = 0;       // index of the map on the first map button
    int startCount = 0;  // stars of one map while the map buttons are refreshed
    int startTotal = 0;  // stars over all maps
    eng::AudioSource* audioSource = nullptr;
    const ContenedorDatos* contenedorInformacion = nullptr;
    eng::RectTransform* botonPrincipal = nullptr;
    eng::RectTransform* salir = nullptr;
    eng::RectTransform* musicaYsonido = nullptr;
    eng::RectTransform* titulo = nullptr;
    eng::Image* imagePersonajeMejora = nullptr;
    eng::Text* textoCoins = nullptr;
    eng::Text* textoEstrellasTotales = nullptr;

    // Shop.
    eng::Button* botonAtrasMejoraPersonaje = nullptr;
    eng::Button* botonAdelanteMejoraPersonaje = nullptr;
    eng::Button* botonMejoraPersonaje = nullptr;
    eng::Button* botonMejoraHondaPoder = nullptr;
    eng::Button* botonMejoraLaser = nullptr;
    int numeroMejora = 0;  // index into the catalogue's personajes of the character shown
    eng::Text* nivelMejoraPotenciaTexto = nullptr;
    eng::Text* nivelMejoraLaserTexto = nullptr;
    eng::Text* precioMejoraPotenciaTexto = nullptr;
    eng::Text* precioMejoraLaserTexto = nullptr;
    eng::Text* preciosMejoraPersonajeTexto = nullptr;
    eng::Text* nivelPersonajeTexto = nullptr;

    // Audio settings.
    eng::AudioMixer* mixer = nullptr;
    eng::Slider* sliderMusica = nullptr;
    eng::Slider* sliderSonidos = nullptr;
    eng::Image* imageMusica = nullptr;
    eng::Image* imageSonido = nullptr;

    // The stored best score and unlock flag of global level n.
    int MejorPuntuacion(int n) const;
    bool Desbloqueado(int n) const;

    void CargarOtrosMapas();
    void ContarEstrellas();
    void ActualizarBotonesMapas();
    void BotonAnteriorYSiguiente(int a);
    void ActualizarBotonesNiveles(int min);
    void CargarNivel(int numero);
    void AnimacionesMenu();
    void SonidoAtrasYSonidoClick(int numero);  // a SonidoUI number (content/Sonidos.h)
    // The press zoom of a button: 0.8 from exactly 1, otherwise back to 1, in 0.1 s of frame
    // time (a paused game's buttons answer too). Needs no menu: the game scene's buttons use it.
    static eng::Tween ZoomBoton(eng::GameObject& obj);
    void BotoneSalir();

    void ComprarMejoraPotencia();
    void ComprarMejoraLaser();
    void AdelanteMejoraPersonaje();
    void AtrasMejoraPersonaje();
    void CompraMejoraPersonaje();
    void CargarDatosTextos();
    void ActualizarTextosNivelesPersonajes();
    void ActualizarTextosCoins();
    void BotonReward();
    // Shows which of the three upgrades the coins pay for; refreshed with the shop's texts.
    void ActualizarAsequibles();

    // Sets the mixer's two parameters to the stored volumes: the menu's start does it, and so
    // does a game scene that opens first (a level started from the command line).
    static void AplicarVolumenesGuardados(eng::AudioMixer& mixer, const eng::Settings& settings);
    // A stored volume as the slider can show it: a value beyond the slider's range (a hand-made
    // store, another program's) is taken at the nearest end, for the mixer as for the slider.
    static float VolumenGuardado(const eng::Settings& settings, const char* clave);

    void ActivadorMusica();
    void GuardarVolumenMusica();
    void ActivadorSonidoEfectos();
    void GuardarVolumenSonidos();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InicioAudio();
    int EstrellasDelMapa(int mapa) const;
};
