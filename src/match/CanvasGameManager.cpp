/*
 * Prepares the game scene for the current level and runs the character bar. `OnCreate` builds a
 * fixed pool of hidden characters and ground shapes; `OnStart` then reads the level's counts,
 * fills the HUD and starts the enemy and terrain routines. Two indices run through the code:
 * `spawn - 1` is the pool slot in use, while a button's number minus one is the entry in the
 * level's character list. A press on the bar joins the two, dressing that slot as that entry and
 * seating it in the slingshot.
 */
#include "match/CanvasGameManager.h"

#include "content/Sonidos.h"
#include "engine/ui/UiTweens.h"

#include <string>

#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/ObjectPool.h"
#include "menu/LevelManager.h"
#include "play/Ball.h"
#include "play/Honda.h"
#include "progress/Ads.h"

CanvasGameManager* CanvasGameManager::gm = nullptr;

namespace {

// Shared by the character pool and the bar's buttons. A level's character list must not be longer,
// since `Personajes` indexes the buttons by it.
constexpr int kSlots = 6;
constexpr int kFormas = 5;
// Tween id of the bar's move. It is among `kTweensDuraderos` in the flow source, so
// `LimpiarTweens` leaves that move running.
constexpr int kTweenBarra = 3;
constexpr float kBarraOculta = -150;

size_t Indice(int i) { return static_cast<size_t>(i); }

}  // namespace

// Levels count from 1. `Salir` sets the number to 0, for which the index would wrap to a huge
// value, so this needs a level chosen.
const NivelesSo& CanvasGameManager::NivelActual() const {
    return contenedorInfo->niveles[Indice(LevelManager::nivel - 1)];
}

void CanvasGameManager::OnCreate() {
    gm = this;
    honda->transform().SetPosition({NivelActual().posicionHonda.x, 25, 0});
    pelotas.assign(kSlots, nullptr);
    spriteShape.assign(kFormas, nullptr);
    spriteShapeEdgesColliders.assign(kFormas, nullptr);
    const eng::ObjectTemplate& personaje = *contenedorInfo->prefaps[2].tmpl;
    for (int i = 0; i < kSlots; ++i) {
        eng::GameObject& o = world().Instantiate(personaje);
        // Characters wait inactive; `CargarEnHonda` activates the slot it loads.
        o.SetActive(false);
        pelotas[Indice(i)] = o.GetComponent<Ball>();
    }
    // Each character sits in the pouch in turn: room for all of them, so loading one in play
    // allocates nothing.
    if (Honda::honda && Honda::honda->posicionRespawn) {
        Honda::honda->posicionRespawn->ReserveChildren(pelotas.size());
    }
    const eng::ObjectTemplate& forma = *contenedorInfo->prefaps[3].tmpl;
    for (int i = 0; i < kFormas; ++i) {
        eng::GameObject& o = world().Instantiate(forma);
        o.transform().SetPosition({0, 0, 0});
        o.transform().SetRotation(0);
        spriteShape[Indice(i)] = o.GetComponent<eng::SpriteShape>();
        spriteShapeEdgesColliders[Indice(i)] = o.GetComponent<eng::EdgeCollider2D>();
        o.transform().SetPosition({0, -25, 0});
        o.SetActive(false);
    }
    ReservarFormas();
    dissolve = eng::Material::PropertyToId("_Dissolve");
    // The material belongs to the catalogue, not to this scene, so its dissolve value is set here
    // explicitly.
    contenedorInfo->materialDissolve.material->SetFloat(dissolve, 0);
    Ads::instance->CambioClima();
    engine().time.vSync = false;
    engine().time.targetFrameRate = 999;
}

// Order matters: the enemy count must be known before `CalcularPuntosPorEnemigo` divides by it,
// and `spawnTotal` before `Personajes` shows the buttons.
void CanvasGameManager::OnStart() {
    HudAnimacion();
    ActualizacionPuntos();
    const NivelesSo& nivel = NivelActual();
    enemigosIniciales = static_cast<int>(nivel.posicionesEnemigos.size());
    objectPooling->StartRoutine(objectPooling->LlamarInicio());
    // `spawnTotal` keeps the level's full count, while `spawn` picks the slot: with 4 characters
    // the first one loaded is `pelotas[3]`.
    spawnTotal = spawn = static_cast<int>(nivel.tipoDePersonajes.size());
    CalcularPuntosPorEnemigo();
    Personajes();
    IniciarTerreno();
    for (Ball* b : pelotas) {
        b->activableHabilidad = false;
        b->colHabilidad->SetEnabled(false);
        b->rb->SetMass(Ads::instance->potenciaMassPersonaje);
    }
    // Starts at zero size so that `BotonSiguiente` can grow it to full scale.
    hudScore2->transform().SetLocalScale({0, 0, 0});
    coinsText->text = std::to_string(LevelManager::coins);
    textoMapaNivel->text = nivel.nivelMapa;
    Tutoriales();
    if (botonMiraComoPausa) botonMiraComoPausa->gameObject().SetActive(static_cast<bool>(verDemostracion));
}

void CanvasGameManager::OnDestroy() {
    // Another manager may have taken `gm` in its own `OnCreate` by now; clearing it
    // unconditionally would drop that one.
    if (gm == this) gm = nullptr;
}

void CanvasGameManager::CalcularPuntosPorEnemigo() {
    // The draw is one of 1000 whole numbers, 51000 to 51999: the random source swaps the bounds
    // and leaves the larger one out.
    int r = engine().random.Range(52000, 51000);
    // Whole division, so the count must not be zero. With 4 enemies a draw of 51999 gives 12999
    // each, 51996 in all; `Puntos` halves the share when `spawn` is below 2.
    sumarPuntos = r / enemigosIniciales;
}

void CanvasGameManager::HudAnimacion() {
    eng::AnchoredMoveX(engine().tweens, *hud, 110, 0.5f).SetDelay(2.7f);
    eng::AnchoredMoveX(engine().tweens, *hudScore, -128, 0.5f).SetDelay(2.7f);
}

void CanvasGameManager::Personajes() {
    // Hiding all the buttons first removes those left over from a level with more characters.
    for (int i = 0; i < kSlots; ++i) botonesPersonajes[Indice(i)]->gameObject().SetActive(false);
    const NivelesSo& nivel = NivelActual();
    for (int i = 0; i < spawnTotal; ++i) {
        botonesPersonajes[Indice(i)]->gameObject().SetActive(true);
        auto tipo = static_cast<size_t>(nivel.tipoDePersonajes[Indice(i)].tipoDePersonaje);
        imagenPersonajes[Indice(i)]->sprite = contenedorInfo->personajes[tipo].spritePersonajesUI.sprite;
    }
}

void CanvasGameManager::Tutoriales() {
    const NivelesSo& nivel = NivelActual();
    if (nivel.spriteTutorial.empty()) {
        spriteTutorial->SetEnabled(false);
        return;
    }
    spriteTutorial->SetEnabled(true);
    spriteTutorial->SetSprite(nivel.spriteTutorial.sprite);
    spriteTutorial->transform().SetLocalPosition(
        {nivel.posicionTutorial.x, nivel.posicionTutorial.y, 0});
}

// `personaje` is a place in the level's list, not a character type; the type is looked up from it.
void CanvasGameManager::CambioSprite(eng::SpriteRenderer& spriteRenderer, int personaje,
                                     int tipoDeSprite) {
    auto tipo = static_cast<size_t>(NivelActual().tipoDePersonajes[Indice(personaje)].tipoDePersonaje);
    spriteRenderer.SetSprite(contenedorInfo->personajes[tipo].sprites[Indice(tipoDeSprite)].sprite);
}

// `tipo` is the button's number, from 1, and `spawn` must be at least 1. With `spawn` at 4, button
// 2 loads list entry 1 into slot 3.
void CanvasGameManager::BotonesPersonajes(int tipo) {
    // A pause sets the scale to 0, and the tally and a loss set it to 0.99, so presses are ignored
    // in all three.
    if (engine().time.timeScale != 1.0f) return;
    botonTipoPersonaje = tipo;
    Ball& s = *pelotas[Indice(spawn - 1)];
    const int q = tipo - 1;
    CargarEnHonda(s, q);
    Camara::camara->pelota = &s.transform();
    LevantarBoton(q);
    s.tipoDePersonaje = static_cast<int>(NivelActual().tipoDePersonajes[Indice(q)].tipoDePersonaje);
    // The loading sounds lie in a row in character type order, starting at `PersonajeCargado`.
    AudioEfectos(SonidoEfecto::PersonajeCargado + s.tipoDePersonaje);
    // Slots are used from the top down, so the one above is the previous character, whose ability
    // ends here. With `spawn` at 6 there is no slot above.
    if (spawn < kSlots) {
        Ball& anterior = *pelotas[Indice(spawn)];
        anterior.activableHabilidad = false;
        anterior.colHabilidad->SetEnabled(false);
    }
    // The leading `::` is needed because the member function `Personajes` hides the struct of the
    // same name.
    const ::Personajes& datos = contenedorInfo->personajes[Indice(s.tipoDePersonaje)];
    s.trailRenderer->startColor = datos.colorTrailRenderStart.ToColor();
    s.trailRenderer->endColor = datos.colorTrailRenderEnd.ToColor();
    s.personaje = q;
    // With the last character loaded the bar slides away, and its button is removed once it is out
    // of sight.
    if (spawn <= 1) {
        eng::AnchoredMoveY(engine().tweens, *hudPersonajes, kBarraOculta, 0.5f).OnComplete([this] {
            SacarHudPersonajes();
        });
    }
    Camara::camara->activador = true;
    Camara::camara->activador2 = true;
    Honda::honda->isPickable = true;
    objectPooling->SpawnParticulasPersonajes(s.transform().position().xy(), s.tipoDePersonaje);
}

void CanvasGameManager::CargarEnHonda(Ball& s, int q) {
    eng::Transform* asiento = Honda::honda->posicionRespawn;
    // This parent link is what `PersonajeEnHonda` later tests to tell a seated character from a
    // launched one.
    s.transform().SetParent(asiento);
    s.gameObject().SetActive(true);
    s.col->SetEnabled(false);
    CambioSprite(*s.spriteRenderer, q, 0);
    s.transform().SetPosition(asiento->position());
    s.transform().SetLocalScale({1, 1, 1});
}

// Worked out from the slot's state rather than a flag. The range test comes first because `spawn`
// can be 0, which has no slot.
bool CanvasGameManager::PersonajeEnHonda() const {
    if (spawn < 1 || static_cast<size_t>(spawn) > pelotas.size() || !Honda::honda) return false;
    const Ball* s = pelotas[Indice(spawn - 1)];
    return s && s->gameObject().activeSelf() && s->transform().parent() == Honda::honda->posicionRespawn;
}

void CanvasGameManager::LevantarBoton(int q) {
    // Every other button drops back to its rest height; the chosen one rises and cannot be
    // chosen again until another one is.
    for (int i = 0; i < spawnTotal; ++i) {
        botonesPersonajes[Indice(i)]->SetInteractable(true);
        float base = contenedorInfo->botonesPersonajes[Indice(i)].posicionesBotones.y;
        eng::RectTransform* rect = botonesPersonajesRect[Indice(i)];
        if (rect->anchoredPosition.y != base) eng::AnchoredMoveY(engine().tweens, *rect, base, 0.1f);
        if (i == spawn - 1) {
            botonesPersonajes[Indice(q)]->SetInteractable(false);
            eng::RectTransform* elegido = botonesPersonajesRect[Indice(q)];
            eng::AnchoredMoveY(engine().tweens, *elegido, elegido->anchoredPosition.y + 20, 0.3f);
        }
    }
}

void CanvasGameManager::AnimacionHudPersonaje(float y, float delay) {
    eng::AnchoredMoveY(engine().tweens, *hudPersonajes, y, 0.35f).SetDelay(delay).SetId(kTweenBarra);
}

// Hides the last chosen button and closes the gap: `k` counts just the visible ones. With buttons
// 1 to 4 showing and 2 chosen, buttons 1, 3 and 4 take positions 0, 1 and 2.
void CanvasGameManager::SacarHudPersonajes() {
    botonesPersonajes[Indice(botonTipoPersonaje - 1)]->gameObject().SetActive(false);
    size_t k = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (!botonesPersonajes[Indice(i)]->gameObject().activeSelf()) continue;
        botonesPersonajesRect[Indice(i)]->anchoredPosition =
            contenedorInfo->botonesPersonajes[k].posicionesBotones;
        ++k;
    }
}

// `numero` is used as an index without a check, so it must lie within the effects list.
void CanvasGameManager::AudioEfectos(int numero, float volumen) {
    audioSource->PlayOneShot(Sonido(contenedorInfo->audiosEfectos[Indice(numero)]), volumen);
}

void CanvasGameManager::AudiosUI(int numero) {
    audioSource->PlayOneShot(Sonido(contenedorInfo->audios[Indice(numero)]));
}

const eng::AudioClip* CanvasGameManager::Sonido(const SoundRef& sonido) const {
    return contenedorInfo->SonidoDelNivel(sonido, LevelManager::nivel);
}
