// The play controls of the game scene: pause, the continue button that shows a won level's
// result, restart, the next level in the same scene, and the way back to the menu.

#include <array>

#include "camera/Camara.h"
#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "match/PanelDemostracion.h"

#include "play/Honda.h"

#include "engine/ui/UiTweens.h"
#include "menu/LevelManager.h"
#include "play/Ball.h"
#include "progress/Ads.h"

namespace {

// The cloud and water scrolls, the character bar's move and the slingshot's animation live
// through every reset of the level.
constexpr std::array<int, 4> kTweensDuraderos{0, 1, 3, 4};

eng::Tween Volumen(eng::TweenEngine& tweens, eng::AudioSource& source, float volume,
                   float duration) {
    return tweens
        .To([&source] { return source.volume; }, [&source](float v) { source.volume = v; },
            volume, duration)
        .SetTarget(&source.gameObject());
}

eng::RectTransform& Rect(eng::Button& b) { return *b.gameObject().GetComponent<eng::RectTransform>(); }
void Activar(eng::Button& b, bool on) { b.gameObject().SetActive(on); }
void Activar(eng::RectTransform& r, bool on) { r.gameObject().SetActive(on); }

// A character slot back to its waiting state: hidden, still, a plain solid ball at the origin.
void ReiniciarPelota(Ball& pelota) {
    pelota.rb->SetKinematic(true);
    pelota.rb->Sleep();
    pelota.col->SetEnabled(false);
    pelota.col->SetIsTrigger(false);
    pelota.col->SetRadius(0.45f);
    pelota.col->SetUsedByEffector(false);
    pelota.colHabilidad->SetEnabled(false);
    eng::Transform& t = pelota.transform();
    t.SetParent(nullptr);
    t.SetRotation(0);
    pelota.trailRenderer->SetEnabled(false);
    t.SetLocalScale({1, 1, 1});
    t.SetPosition({0, 0, 0});
    pelota.spriteRenderer->SetEnabled(true);
    pelota.activableHabilidad = false;
    pelota.Resetear();
    pelota.gameObject().SetActive(false);
    pelota.spriteRenderer->SetColor(eng::Color::White());
    pelota.gameObject().tag = "Explosiones";
}

}  // namespace

void CanvasGameManager::LimpiarTweens() {
    engine().tweens.CompleteAllExcept(std::span<const int>(kTweensDuraderos));
}

void CanvasGameManager::PauseEntrar() {
    pause->SetActive(true);
    Activar(*botonActivables[1], false);
    Activar(*hud, false);
    Activar(*hudScore, false);
    Activar(*hudPersonajes, false);
    Activar(*botonActivables[2], false);
    Activar(*botonActivables[3], false);
    engine().time.timeScale = 0;
    AudiosUI(SonidoUI::Click);
}

void CanvasGameManager::PauseSalir() {
    pause->SetActive(false);
    Activar(*hud, true);
    Activar(*hudScore, true);
    Activar(*hudPersonajes, true);
    for (int i = 1; i <= 3; ++i) Activar(*botonActivables[static_cast<size_t>(i)], true);
    engine().time.timeScale = 1;
    AudiosUI(SonidoUI::Click);
}

void CanvasGameManager::BotonSiguiente() {
    // Only from play: a second press, a pause or a loss finds the time scale away from 1. A
    // demonstration's win has no tally.
    if (engine().time.timeScale != 1.0f || demostracion) return;
    engine().time.timeScale = 0.99f;
    eng::TweenEngine& tweens = engine().tweens;
    for (size_t i = 0; i < 6; ++i) {
        coinsRect[i]->anchoredPosition = contenedorInfo->posicionesCoinsIniciales[i];
        if (auto* image = coinsRect[i]->gameObject().GetComponent<eng::Image>()) {
            image->color = eng::Color::White();
        }
    }
    // Pressable again once the coins have arrived.
    botonActivables[0]->SetInteractable(false);
    botonActivables[1]->SetInteractable(false);
    botonActivables[3]->SetInteractable(false);
    eng::AnchoredMoveX(tweens, Rect(*botonActivables[0]), -180, 0.5f);
    eng::Button* continuar = botonActivables[2];
    eng::AnchoredMoveX(tweens, Rect(*continuar), 180, 0.5f).OnComplete([continuar] {
        Activar(*continuar, false);
    });
    eng::AnchoredMoveX(tweens, Rect(*botonActivables[3]), 130, 0.5f);
    if (NivelActual().ultimoNivel) Activar(*botonActivables[0], false);
    eng::AnchoredMoveX(tweens, *hud, -110, 0.5f);
    AnimacionHudPersonaje(-150, 0);
    estrellas->SetActive(true);
    eng::AnchoredMoveX(tweens, *hudScore, 150, 0.5f);
    Activar(*hudScore2, true);
    eng::LocalScale(tweens, hudScore2->gameObject().transform(), {1, 1, 1}, 1.0f);
    Puntuacion();
    musicFondo->volume = 0.3f;
    AudiosUI(SonidoUI::Click);
}

void CanvasGameManager::MiraComo() {
    if (verDemostracion && !demostracion) verDemostracion();
}

void CanvasGameManager::TextoMiraComo(const std::string& texto) {
    for (eng::Text* t : textosMiraComo) t->text = texto;
}

void CanvasGameManager::EmpezarDemostracion() {
    demostracion = true;
    if (panelDemostracion) panelDemostracion->Mostrar();
}

void CanvasGameManager::Reiniciar() {
    AudiosUI(SonidoUI::Click);
    engine().time.timeScale = 1;
    LimpiarTweens();
    // A restart in the level's opening would cut the ground's rise short and leave the level
    // with no ground at all (everything would fall into the sea, the enemies with it): the
    // sequence then runs again, as a next level runs it.
    bool terrenoSinAcabar = engine().routines.IsRunning(m_terreno);
    StopAllRoutines();
    score = 0;
    ActualizacionPuntos();
    ReiniciarPelotas();
    objectPooling->SiguienteNivelTodos();
    if (terrenoSinAcabar) IniciarTerreno();
}

void CanvasGameManager::SiguienteNivel() {
    StopAllRoutines();
    LimpiarTweens();
    // Its first step lowers the finished level's shapes, so it starts before the level changes.
    IniciarTerreno();
    LevelManager::nivel += 1;
    if (prepararNivel) prepararNivel();
    Ads::instance->CambioClima();
    MusicaDelMapa();
    objectPooling->SiguienteNivelTodos();
    score = 0;
    ActualizacionPuntos();
    ReiniciarPelotas();
    Volumen(engine().tweens, *musicFondo, 0.7f, 0.5f);
    activadorBloquesPuntos = false;
    eng::AnchoredMoveX(engine().tweens, Rect(*botonActivables[0]), 180, 0.5f);
    textoMapaNivel->text = NivelActual().nivelMapa;
    AudiosUI(SonidoUI::Click);
}

// Crossing into another map brings in that map's music, from its start; within a map the music
// goes on as it was.
void CanvasGameManager::MusicaDelMapa() {
    const eng::AudioClip* musica = engine().audio->LoadMusic(contenedorInfo->MusicaDelNivel(LevelManager::nivel));
    if (musicFondo->clip == musica) return;
    musicFondo->clip = musica;
    musicFondo->Play();
}

void CanvasGameManager::Salir() {
    engine().physics->SetSimulationMode(eng::SimulationMode::Script);
    if (Camara::camara) {
        Camara::camara->activador = false;
        Camara::camara->activador2 = false;
    }
    LimpiarTweens();
    StopAllRoutines();
    m_victoriaSinGuardar = m_victoriaGuardada = m_perdido = false;
    musicFondo->volume = 1;
    engine().time.timeScale = 1;
    LevelManager::nivel = 0;
    Ads::instance->CambioClima();
    world().LoadScene("Menu");
}

void CanvasGameManager::ReiniciarPelotas() {
    eng::TweenEngine& tweens = engine().tweens;
    // A win left without its tally is given up, as the player chose; a loss is played again.
    m_victoriaSinGuardar = m_victoriaGuardada = m_perdido = false;
    if (pause->activeSelf()) PauseSalir();
    if (perdiste->gameObject().activeSelf()) {
        eng::RectTransform* panel = perdiste;
        eng::AnchoredMoveY(tweens, *panel, 800, 0.5f).OnComplete([panel] { Activar(*panel, false); });
    }
    if (hudScore2->gameObject().activeSelf()) {
        Activar(*hudScore2, false);
        hudScore2->gameObject().transform().SetLocalScale({0, 0, 0});
    }
    if (botonActivables[2]->gameObject().activeSelf()) {
        Activar(*botonActivables[2], false);
        Rect(*botonActivables[2]).anchoredPosition = {180, 125};
    }
    botonActivables[1]->SetInteractable(true);
    botonActivables[3]->SetInteractable(false);
    activadorBloquesPuntos = true;
    engine().time.timeScale = 1;
    spawnTotal = spawn = static_cast<int>(NivelActual().tipoDePersonajes.size());
    for (Ball* pelota : pelotas) ReiniciarPelota(*pelota);
    // The pouch holds nothing after the reset: a character loaded before it (perhaps from a
    // longer queue) must not be launched by a drag before the bar loads a new one.
    if (Honda::honda) Honda::honda->isPickable = false;
    for (size_t i = 0; i < 6; ++i) {
        eng::Button& boton = *botonesPersonajes[i];
        boton.gameObject().SetActive(true);
        boton.SetInteractable(true);
        boton.transform().SetParent(&hudPersonajes->gameObject().transform());
        boton.transform().SetLocalScale({1, 1, 1});
        botonesPersonajesRect[i]->anchoredPosition =
            contenedorInfo->botonesPersonajes[i].posicionesBotones;
    }
    Volumen(tweens, *musicFondo, 0.7f, 0.5f);
    if (Camara::camara) Camara::camara->Resetear();
    enemigosIniciales = static_cast<int>(NivelActual().posicionesEnemigos.size());
    CalcularPuntosPorEnemigo();
    Activar(*hud, true);
    Activar(*hudScore, true);
    hudPersonajes->anchoredPosition = {0, -150.5f};
    eng::AnchoredMoveX(tweens, Rect(*botonActivables[0]), 180, 0.5f);
    eng::AnchoredMoveY(tweens, Rect(*botonActivables[1]), -110, 0.5f);
    eng::AnchoredMoveX(tweens, Rect(*botonActivables[3]), -150, 0.5f);
    estrellas->SetActive(false);
    ResetearHud();
    hud->anchoredPosition = {-110, -145};
    eng::AnchoredMoveX(tweens, *hud, 110, 0.5f).SetDelay(2.0f);
    eng::RectTransform* monedas = coinsRectCoins;
    eng::AnchoredMoveY(tweens, *monedas, 100, 0.5f).OnComplete([monedas] { Activar(*monedas, false); });
    Personajes();
    HudAnimacion();
}
