// The audio settings of the menu controller: two sliders whose values (in decibels) go to the
// mixer unchanged, are stored so that they survive restarts, and show an on or muted icon.

#include <algorithm>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "menu/LevelManager.h"
#include "progress/ClavesGuardadas.h"

namespace {
const char* const kParametroMusica = "MusicaVol";
const char* const kParametroSonidos = "SonidosEfectos";

void Icono(eng::Image* image, const ContenedorDatos& c, float valor, int normal, int silencio) {
    if (!image) return;
    const int i = valor == LevelManager::kVolumenSilencio ? silencio : normal;
    image->sprite = c.spritesBotonesAudio[static_cast<size_t>(i)].sprite;
}
}  // namespace

float LevelManager::VolumenGuardado(const eng::Settings& s, const char* clave) {
    return std::clamp(s.GetFloat(clave), kVolumenSilencio, kVolumenMaximo);
}

void LevelManager::AplicarVolumenesGuardados(eng::AudioMixer& mixer, const eng::Settings& s) {
    // The parameter names are the game's: the engine's mixer knows only its two groups.
    mixer.ExposeParameter(kParametroMusica, eng::AudioGroup::Music);
    mixer.ExposeParameter(kParametroSonidos, eng::AudioGroup::Effects);
    mixer.SetFloat(kParametroMusica, VolumenGuardado(s, kClaveMusica));
    mixer.SetFloat(kParametroSonidos, VolumenGuardado(s, kClaveSonidos));
}

void LevelManager::InicioAudio() {
    if (!mixer) return;
    const eng::Settings& s = engine().settings;
    AplicarVolumenesGuardados(*mixer, s);
    if (sliderMusica) sliderMusica->SetValue(VolumenGuardado(s, kClaveMusica));
    if (sliderSonidos) sliderSonidos->SetValue(VolumenGuardado(s, kClaveSonidos));
}

void LevelManager::ActivadorMusica() {
    mixer->SetFloat(kParametroMusica, sliderMusica->value());
    GuardarVolumenMusica();
}

void LevelManager::GuardarVolumenMusica() {
    engine().settings.SetFloat(kClaveMusica, sliderMusica->value());
    Icono(imageMusica, *contenedorInformacion, sliderMusica->value(), 0, 1);
}

void LevelManager::ActivadorSonidoEfectos() {
    mixer->SetFloat(kParametroSonidos, sliderSonidos->value());
    GuardarVolumenSonidos();
}

void LevelManager::GuardarVolumenSonidos() {
    engine().settings.SetFloat(kClaveSonidos, sliderSonidos->value());
    Icono(imageSonido, *contenedorInformacion, sliderSonidos->value(), 2, 3);
}
