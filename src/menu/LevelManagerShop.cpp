// The upgrade shop of the menu controller: the three tracks' texts and buttons, stepping
// through the characters, buying a character level, and the reward button.

#include <string>

#include "Reglas.h"
#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"

namespace {
using reglas::mejoras::kNivelMaximo;

// The price of an upgrade the coins reach reads in the panel's brown; one they do not reach
// reads in red over a dimmed button, which still takes the press: a standing look, for a press
// that cannot be paid shows and plays nothing.
constexpr eng::Color kPrecioAsequible{0.36f, 0.2f, 0.08f, 1};
// The two "caro" colours go together: red marks the price text, and the grey becomes the button's
// normal colour in place of white.
constexpr eng::Color kPrecioCaro{0.8f, 0.13f, 0.08f, 1};
constexpr eng::Color kBotonCaro{0.66f, 0.66f, 0.66f, 1};

void SetText(eng::Text* t, const std::string& s) {
    if (t) t->text = s;
}
// A null button is skipped, as SetText skips a null text, so a panel lacking one widget still gets
// the rest of its refresh.
void SetInteractable(eng::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

// One slingshot track: "Lvl : MAX" / "MAX" and a dead button at the top level.
void TextosDePista(int nivelPista, const std::vector<int>& precios, eng::Text* nivelTexto,
                   eng::Text* precioTexto, eng::Button* boton) {
    // The top level is handled before any price is read, since the list has no need of an entry
    // for a level beyond the last.
    if (nivelPista == kNivelMaximo) {
        SetText(nivelTexto, "Lvl : MAX");
        SetText(precioTexto, "MAX");
        SetInteractable(boton, false);
        return;
    }
    SetText(nivelTexto, "Lvl : " + std::to_string(nivelPista));
    SetText(precioTexto, std::to_string(precios[static_cast<size_t>(nivelPista - 1)]));
    SetInteractable(boton, true);
}

// Touches colours only. Whether the button takes a press is decided by the text methods, so the
// two settings never overwrite each other.
void MostrarAsequible(bool asequible, eng::Text* precioTexto, eng::Button* boton) {
    if (precioTexto) precioTexto->color = asequible ? kPrecioAsequible : kPrecioCaro;
    if (boton) boton->normalColor = asequible ? eng::Color::White() : kBotonCaro;
}

// The price of the next level of a track, or none at the top level.
int Precio(int nivel, const std::vector<int>& precios) {
    // Levels count from 1 and prices from 0: at level 2 the next step costs precios[1]. A level of
    // 0 would turn into a huge index, so levels must start at 1.
    return nivel == kNivelMaximo ? 0 : precios[static_cast<size_t>(nivel - 1)];
}

}  // namespace

void LevelManager::ComprarMejoraPotencia() { Ads::instance->CompraMejoraPotencia(); }

void LevelManager::ComprarMejoraLaser() { Ads::instance->CompraMejoraLaser(); }

// Recolours all three tracks from the current coins, levels and shown character. It has to run
// after any of these changes, which is why the three text methods below end with it. Ads::instance
// and contenedorInformacion must be set, and numeroMejora must be a valid index.
void LevelManager::ActualizarAsequibles() {
    const Ads& ads = *Ads::instance;
    const ContenedorDatos& c = *contenedorInformacion;
    // The comparison matches the one in CompraMejoraPersonaje: with a price of 150, 149 coins give
    // red and exactly 150 give brown. At the top level the price is 0, so "MAX" stays brown even
    // with no coins.
    MostrarAsequible(coins >= Precio(ads.nivelMejoraPotencia, c.mejorasPotenciaHonda.preciosMejorasPotencia),
                     precioMejoraPotenciaTexto, botonMejoraHondaPoder);
    MostrarAsequible(coins >= Precio(ads.nivelMejoraLaser, c.mejorasLaser.preciosMejorasLaser),
                     precioMejoraLaserTexto, botonMejoraLaser);
    const auto& personaje = c.personajes[static_cast<size_t>(numeroMejora)];
    MostrarAsequible(coins >= Precio(ads.nivelPersonaje[static_cast<size_t>(numeroMejora)], personaje.preciosMejoras),
                     preciosMejoraPersonajeTexto, botonMejoraPersonaje);
}

// Writes the texts of the two slingshot tracks; the character track has its own method because its
// texts also change with the character shown.
void LevelManager::CargarDatosTextos() {
    const Ads& ads = *Ads::instance;
    const ContenedorDatos& c = *contenedorInformacion;
    TextosDePista(ads.nivelMejoraPotencia, c.mejorasPotenciaHonda.preciosMejorasPotencia,
                  nivelMejoraPotenciaTexto, precioMejoraPotenciaTexto, botonMejoraHondaPoder);
    TextosDePista(ads.nivelMejoraLaser, c.mejorasLaser.preciosMejorasLaser, nivelMejoraLaserTexto,
                  precioMejoraLaserTexto, botonMejoraLaser);
    ActualizarAsequibles();
}

void LevelManager::ActualizarTextosNivelesPersonajes() {
    // The same index picks the saved level and the catalogue entry, so both lists must keep the
    // characters in the same order.
    const int l = Ads::instance->nivelPersonaje[static_cast<size_t>(numeroMejora)];
    if (l == kNivelMaximo) {
        SetInteractable(botonMejoraPersonaje, false);
        SetText(nivelPersonajeTexto, "LVL: MAX");
        SetText(preciosMejoraPersonajeTexto, "MAX");
    } else {
        const auto& precios =
            contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].preciosMejoras;
        SetInteractable(botonMejoraPersonaje, true);
        SetText(nivelPersonajeTexto, "LVL: " + std::to_string(l));
        SetText(preciosMejoraPersonajeTexto, std::to_string(precios[static_cast<size_t>(l - 1)]));
    }
    ActualizarAsequibles();
}

// A new coin total can move any of the three prices across the affordable line, so the colours are
// redone along with the number.
void LevelManager::ActualizarTextosCoins() {
    SetText(textoCoins, std::to_string(coins));
    ActualizarAsequibles();
}

void LevelManager::AdelanteMejoraPersonaje() {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and the check below
    // returns instead of stepping.
    const int ultimo = static_cast<int>(contenedorInformacion->personajes.size()) - 1;
    if (numeroMejora >= ultimo) return;
    ++numeroMejora;
    if (imagePersonajeMejora) {
        imagePersonajeMejora->sprite =
            contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].spritePersonajesUI.sprite;
    }
    // Runs after the index has moved, because it reads the level and prices of numeroMejora.
    ActualizarTextosNivelesPersonajes();
    // With five characters ultimo is 4, so the step from 3 to 4 turns the forward button off.
    if (numeroMejora == ultimo) SetInteractable(botonAdelanteMejoraPersonaje, false);
    if (numeroMejora > 0) SetInteractable(botonAtrasMejoraPersonaje, true);
    SonidoAtrasYSonidoClick(SonidoUI::Click);
}

// Mirror of the forward step; at the first character it returns before changing the picture or
// playing a sound.
void LevelManager::AtrasMejoraPersonaje() {
    if (numeroMejora <= 0) return;
    --numeroMejora;
    if (imagePersonajeMejora) {
        imagePersonajeMejora->sprite =
            contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].spritePersonajesUI.sprite;
    }
    ActualizarTextosNivelesPersonajes();
    if (numeroMejora == 0) SetInteractable(botonAtrasMejoraPersonaje, false);
    // One step back from a valid index leaves at least one character ahead, so this needs no test.
    SetInteractable(botonAdelanteMejoraPersonaje, true);
    SonidoAtrasYSonidoClick(SonidoUI::Atras);
}

void LevelManager::CompraMejoraPersonaje() {
    Ads& ads = *Ads::instance;
    // A reference into Ads, so the increment below raises the stored level and not a copy.
    int& nivelPersonaje = ads.nivelPersonaje[static_cast<size_t>(numeroMejora)];
    if (nivelPersonaje == kNivelMaximo) return;
    const auto& precios = contenedorInformacion->personajes[static_cast<size_t>(numeroMejora)].preciosMejoras;
    // Read before the level goes up: going from 1 to 2 costs precios[0], while the raised level
    // would pick the following price.
    const int precio = precios[static_cast<size_t>(nivelPersonaje - 1)];
    if (coins < precio) return;
    coins -= precio;
    ++nivelPersonaje;
    ActualizarTextosCoins();
    ActualizarTextosNivelesPersonajes();
    // Saving follows both changes; any earlier and Ads would still hold the old level.
    Ads::Guardar();
    SonidoAtrasYSonidoClick(SonidoUI::Coins);
}

void LevelManager::BotonReward() { Ads::instance->MostrarReward(); }
