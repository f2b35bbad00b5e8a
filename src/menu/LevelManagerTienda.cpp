// The upgrade shop of the menu controller: the three tracks' texts and buttons, stepping
// through the characters, buying a character level, and the reward button.

#include <string>

#include "content/ContenedorDatos.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"

namespace {
// Levels run from 1 to 3, so each price list needs two entries: 1 to 2, and 2 to 3.
constexpr int kNivelMaximo = 3;
constexpr int kSonidoAtras = 0;
constexpr int kSonidoClick = 1;
constexpr int kSonidoCoins = 2;

void SetText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void SetInteractable(eng::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

// One slingshot track: "Lvl : MAX" / "MAX" and a dead button at the top level.
void TextosDePista(int nivelPista, const std::vector<int>& precios, eng::Text* nivelTexto,
                   eng::Text* precioTexto, eng::Button* boton) {
    // Returning here keeps level 3 from reading precios[2], which a list of two prices does not
    // have.
    if (nivelPista == kNivelMaximo) {
        SetText(nivelTexto, "Lvl : MAX");
        SetText(precioTexto, "MAX");
        SetInteractable(boton, false);
        return;
    }
    SetText(nivelTexto, "Lvl : " + std::to_string(nivelPista));
    SetText(precioTexto, std::to_string(precios[static_cast<size_t>(nivelPista - 1)]));
    // Set on every refresh below the top level, so a button that was turned off earlier comes
    // back.
    SetInteractable(boton, true);
}
}  // namespace

void LevelManager::ComprarMejoraPotencia() { Ads::instance->CompraMejoraPotencia(); }

void LevelManager::ComprarMejoraLaser() { Ads::instance->CompraMejoraLaser(); }

// Reads both slingshot levels afresh from Ads, so it can be called again after either has changed.
void LevelManager::CargarDatosTextos() {
    const Ads& ads = *Ads::instance;
    const ContenedorDatos& c = *contenedorInformacion;
    TextosDePista(ads.nivelMejoraPotencia, c.mejorasPotenciaHonda.preciosMejorasPotencia,
                  nivelMejoraPotenciaTexto, precioMejoraPotenciaTexto, botonMejoraHondaPoder);
    TextosDePista(ads.nivelMejoraLaser, c.mejorasLaser.preciosMejorasLaser, nivelMejoraLaserTexto,
                  precioMejoraLaserTexto, botonMejoraLaser);
}

// Refreshes the character named by numeroMejora, and so must follow every change to that index or
// to the character's level. The index has to be valid in both the saved levels and the catalogue.
void LevelManager::ActualizarTextosNivelesPersonajes() {
    const int l = Ads::instance->nivelPersonaje[static_cast<size_t>(numeroMejora)];
    if (l == kNivelMaximo) {
        SetInteractable(botonMejoraPersonaje, false);
        SetText(nivelPersonajeTexto, "LVL: MAX");
        SetText(preciosMejoraPersonajeTexto, "MAX");
        return;
    }
    const auto& precios = contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].preciosMejoras;
    SetInteractable(botonMejoraPersonaje, true);
    SetText(nivelPersonajeTexto, "LVL: " + std::to_string(l));
    // At level 2 this shows precios[1], the cost of reaching level 3, the same entry that
    // CompraMejoraPersonaje charges.
    SetText(preciosMejoraPersonajeTexto, std::to_string(precios[static_cast<size_t>(l - 1)]));
}

// Changes the number alone. The buttons do not follow the coins here; the purchase itself tests
// whether they suffice.
void LevelManager::ActualizarTextosCoins() { SetText(textoCoins, std::to_string(coins)); }

void LevelManager::AdelanteMejoraPersonaje() {
    const int ultimo = static_cast<int>(contenedorInformacion->personajes.size()) - 1;
    // At the last character the press ends here, with no redraw and no sound. An empty list gives
    // ultimo -1 and ends here too.
    if (numeroMejora >= ultimo) return;
    ++numeroMejora;
    if (imagePersonajeMejora) {
        imagePersonajeMejora->sprite =
            contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].spritePersonajesUI.sprite;
    }
    ActualizarTextosNivelesPersonajes();
    if (numeroMejora == ultimo) SetInteractable(botonAdelanteMejoraPersonaje, false);
    // Leaving the first character makes a step back possible again, so its button is turned on.
    if (numeroMejora > 0) SetInteractable(botonAtrasMejoraPersonaje, true);
    SonidoAtrasYSonidoClick(kSonidoClick);
}

void LevelManager::AtrasMejoraPersonaje() {
    // Guards the index against going below 0, which as a size_t would become a huge position.
    if (numeroMejora <= 0) return;
    --numeroMejora;
    if (imagePersonajeMejora) {
        imagePersonajeMejora->sprite =
            contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].spritePersonajesUI.sprite;
    }
    ActualizarTextosNivelesPersonajes();
    // Stepping from 1 to 0 reaches the first character, so the back button goes off while the
    // forward one is turned on.
    if (numeroMejora == 0) SetInteractable(botonAtrasMejoraPersonaje, false);
    SetInteractable(botonAdelanteMejoraPersonaje, true);
    SonidoAtrasYSonidoClick(kSonidoAtras);
}

// Checks first, then changes: a top level or too few coins returns with nothing altered. After
// that the coins drop, the level rises, both displays are redrawn and the progress is saved.
void LevelManager::CompraMejoraPersonaje() {
    Ads& ads = *Ads::instance;
    int& nivelPersonaje = ads.nivelPersonaje[static_cast<size_t>(numeroMejora)];
    if (nivelPersonaje == kNivelMaximo) return;
    const auto& precios = contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].preciosMejoras;
    // Taken before the increment, since the raised level would point at the next price. With 100
    // coins and a price of 100 the purchase goes through and leaves 0.
    const int precio = precios[static_cast<size_t>(nivelPersonaje - 1)];
    if (coins < precio) return;
    coins -= precio;
    ++nivelPersonaje;
    ActualizarTextosCoins();
    ActualizarTextosNivelesPersonajes();
    Ads::Guardar();
    SonidoAtrasYSonidoClick(kSonidoCoins);
}

void LevelManager::BotonReward() { Ads::instance->MostrarReward(); }
