/*
 * Builds the menu's map and level buttons once, then refills those same objects whenever the page
 * or the chosen map changes. Stars are derived from the stored best scores, and their total
 * decides which maps open. A map button sets num and asks for its levels, so num must be right
 * before the level buttons are filled. Starting a level leaves its number in a static and loads
 * the next scene, where the menu object itself is no longer needed.
 */
#include "menu/LevelManager.h"

#include <string>

#include "Reglas.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/BotonMapas.h"
#include "menu/BotonesNiveles.h"
#include "progress/ClavesGuardadas.h"

LevelManager* LevelManager::levelManager = nullptr;
int LevelManager::nivel = 1;
int LevelManager::coins = 0;

namespace {
constexpr int kBotonesMapas = 2;
constexpr int kHuecosMapas = 4;
// Paging: forward shown below this page, back shown from the other.
constexpr int kUltimaPaginaAdelante = 5;
constexpr int kPrimeraPaginaAtras = 4;
}  // namespace

int LevelManager::MejorPuntuacion(int n) const {
    return engine().settings.GetInt(ClaveMejorPuntuacion(*contenedorInformacion, n));
}

// Only a stored 1 opens a level; any other value reads as locked.
bool LevelManager::Desbloqueado(int n) const {
    return engine().settings.GetInt(ClaveNivelDesbloqueado(*contenedorInformacion, n)) == 1;
}

// `mapa` counts from 0 but levels count from 1: with 42 levels a map, map 1 adds up global levels
// 43 to 84.
int LevelManager::EstrellasDelMapa(int mapa) const {
    int total = 0;
    for (int j = 1; j <= reglas::niveles::kPorMapa; ++j) {
        total += EstrellasDePuntuacion(MejorPuntuacion(reglas::niveles::kPorMapa * mapa + j));
    }
    return total;
}

void LevelManager::OnCreate() {
    levelManager = this;
    // Four slots, of which CargarOtrosMapas fills the first two. The others stay null, so loops go
    // by kBotonesMapas and not by the vector's size.
    botonesMapas.assign(kHuecosMapas, nullptr);
    botonesNiveles.assign(kBotonesNiveles, nullptr);
    CargarOtrosMapas();
    // The total has to be ready before OnStart, where the map buttons compare it with their
    // requirements and the total is written out.
    ContarEstrellas();
}

void LevelManager::OnDestroy() {
    // Another menu may have put itself in the static since; only the one still registered clears
    // it.
    if (levelManager == this) levelManager = nullptr;
}

void LevelManager::OnStart() {
    AnimacionesMenu();
    InicioAudio();
    ActualizarBotonesMapas();
    if (textoCoins) textoCoins->text = std::to_string(coins);
    if (textoEstrellasTotales) textoEstrellasTotales->text = std::to_string(startTotal);
    CargarDatosTextos();
    ActualizarTextosNivelesPersonajes();
}

// Prefab 0 is the map button and prefab 1 the level button. The catalogue needs at least two maps,
// since their pictures are indexed directly.
void LevelManager::CargarOtrosMapas() {
    const ContenedorDatos& c = *contenedorInformacion;
    for (int i = 0; i < kBotonesMapas; ++i) {
        eng::GameObject& o = world().Instantiate(*c.prefaps[0].tmpl, menuMisionesTransform);
        o.name = "BotonMapa" + std::to_string(i + 1);
        BotonMapas* boton = o.GetComponent<BotonMapas>();
        botonesMapas[static_cast<size_t>(i)] = boton;
        boton->imageBotonMapa->sprite = c.botones[static_cast<size_t>(i)].spriteBoton.sprite;
    }
    for (int i = 0; i < kBotonesNiveles; ++i) {
        eng::GameObject& o = world().Instantiate(*c.prefaps[1].tmpl, menuMisionesBotones);
        o.name = "BotonNivel" + std::to_string(i + 1);
        botonesNiveles[static_cast<size_t>(i)] = o.GetComponent<BotonesNiveles>();
    }
}

void LevelManager::ContarEstrellas() {
    // Starts again from zero, so a repeated count doesn't add to the last one.
    startTotal = 0;
    const int mapas = static_cast<int>(contenedorInformacion->botones.size());
    for (int m = 0; m < mapas; ++m) startTotal += EstrellasDelMapa(m);
}

void LevelManager::ActualizarBotonesMapas() {
    const auto& mapas = contenedorInformacion->botones;
    for (int i = 0; i < kBotonesMapas; ++i) {
        BotonMapas& boton = *botonesMapas[static_cast<size_t>(i)];
        const int m = count + i;
        // Past the last map the button is hidden: with five maps and count at 4, the second button
        // would be map index 5. The next refresh that finds a map for it shows it again.
        if (m >= static_cast<int>(mapas.size())) {
            boton.gameObject().SetActive(false);
            continue;
        }
        const int requisito = mapas[static_cast<size_t>(m)].requisitoStarts;
        boton.gameObject().SetActive(true);
        boton.textNumero->text = std::to_string(m + 1);
        boton.textStartsBlock->text = std::to_string(requisito);
        // startCount is only a running sum for this button, and must be back at 0 before the next
        // one adds its own stars.
        startCount += EstrellasDelMapa(m);
        boton.textStarts->text = std::to_string(startCount) + "/126";
        startCount = 0;
        // The stars of all maps count here, not just this map's, and meeting the requirement
        // exactly is enough.
        const bool abierto = startTotal >= requisito;
        boton.textStarts->gameObject().SetActive(abierto);
        boton.block->SetActive(!abierto);
        boton.boton->SetInteractable(abierto);
    }
}

// A negative `a` pages back. count moves first, because both the arrows and the refilled buttons
// read it.
void LevelManager::BotonAnteriorYSiguiente(int a) {
    count += a;
    botonAdelante->SetActive(count < kUltimaPaginaAdelante);
    botonAtras->SetActive(count >= kPrimeraPaginaAtras);
    ActualizarBotonesMapas();
}

// `min` is the position in the map of the first button: 1 for the first half, 22 for the second.
// With num at 42 and min at 22, the first button stands for global level 64 and shows 22.
void LevelManager::ActualizarBotonesNiveles(int min) {
    const auto& sprites = contenedorInformacion->spritesBotones;
    for (int i = 0; i < kBotonesNiveles; ++i) {
        BotonesNiveles& boton = *botonesNiveles[static_cast<size_t>(i)];
        const int n = num + min + i;
        // A map's first level needs no stored flag; the lock on the map's own button is what holds
        // it back.
        const bool abierto = Desbloqueado(n) || (i == 0 && min == 1);
        if (!abierto) {
            boton.boton->SetInteractable(false);
            boton.textoNivel->text.clear();
            boton.spriteBoton->sprite = sprites[5].sprite;
            boton.spriteEstrellas->gameObject().SetActive(false);
            continue;
        }
        boton.boton->SetInteractable(true);
        boton.spriteBoton->sprite = sprites[0].sprite;
        boton.spriteEstrellas->sprite = sprites[1].sprite;
        boton.textoNivel->text = std::to_string(min + i);
        boton.spriteEstrellas->gameObject().SetActive(true);
        const int estrellas = EstrellasDePuntuacion(MejorPuntuacion(n));
        // Sprite 1, set above, stands for no stars; one star takes sprite 2 and three take sprite
        // 4.
        if (estrellas > 0) boton.spriteEstrellas->sprite = sprites[static_cast<size_t>(estrellas + 1)].sprite;
    }
}

void LevelManager::CargarNivel(int numero) {
    // The background's cloud and water scrolls run on into the game scene.
    engine().tweens.CompleteAllExcept({0, 1});
    StopAllRoutines();
    // Set before the load, since the static is how the game scene learns which level to play.
    nivel = numero;
    world().LoadScene(world().activeSceneIndex() + 1);
}

void LevelManager::AnimacionesMenu() {
    eng::TweenEngine& tweens = engine().tweens;
    // Each move starts from wherever the scene placed the element, read through the getter, and is
    // tied to its object as target.
    auto moverA = [&tweens](eng::RectTransform* r, eng::Vec2 destino, float segundos) {
        return tweens.To([r] { return r->anchoredPosition; },
                         [r](eng::Vec2 p) { r->anchoredPosition = p; }, destino, segundos)
            .SetTarget(&r->gameObject());
    };
    if (titulo) moverA(titulo, {0, -105}, 2);
    if (botonPrincipal) {
        if (auto* image = botonPrincipal->gameObject().GetComponent<eng::Image>()) {
            // Made transparent first, so the two-second fade to alpha 1 has somewhere to start.
            image->color = {1, 1, 1, 0};
            tweens.ToAlpha([image] { return image->color; },
                           [image](eng::Color c) { image->color = c; }, 1, 2)
                .SetTarget(&botonPrincipal->gameObject());
        }
        eng::LocalScaleXY(tweens, botonPrincipal->transform(), {1.2f, 1.2f}, 1)
            .SetLoops(eng::kEndless, eng::LoopType::Yoyo);
    }
    if (musicaYsonido) moverA(musicaYsonido, {-86, 0}, 2);
    if (salir) {
        eng::RectTransform* r = salir;
        tweens.To([r] { return r->anchoredPosition.x; },
                  [r](float x) { r->anchoredPosition.x = x; }, 115.0f, 2)
            .SetTarget(&r->gameObject());
    }
    if (imagePersonajeMejora) {
        eng::LocalScale(tweens, imagePersonajeMejora->transform(), {1.2f, 1.2f, 1.2f}, 1)
            .SetLoops(eng::kEndless, eng::LoopType::Yoyo);
    }
}

// One source plays every menu sound, so a new one takes over the clip of the last. `numero`
// indexes the catalogue's audios directly and must be within them.
void LevelManager::SonidoAtrasYSonidoClick(int numero) {
    if (!audioSource) return;
    audioSource->clip = contenedorInformacion->audios[static_cast<size_t>(numero)].clip;
    audioSource->Play();
}

eng::Tween LevelManager::ZoomBoton(eng::GameObject& obj) {
    // The comparison is exact: a button caught halfway, at 0.9, goes back to 1 instead of
    // shrinking again.
    const bool normal = obj.transform().localScale().x == 1.0f;
    return eng::LocalScaleXY(obj.world().engine().tweens, obj.transform(),
                             normal ? eng::Vec2{0.8f, 0.8f} : eng::Vec2{1, 1}, 0.1f)
        .SetUnscaledTime();
}

void LevelManager::BotoneSalir() { engine().Quit(); }
