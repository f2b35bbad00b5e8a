// Score, stars and the end of a level: the match controller's points, its win sequence, the
// loss watcher and the tally that turns a won level's score into stars, coins and progress.

#include <algorithm>
#include <array>
#include <string>

#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/CanvasGameManager.h"

#include "engine/ui/UiTweens.h"
#include "menu/LevelManager.h"
#include "match/PuntosFlotantes.h"
#include "progress/Ads.h"
#include "progress/ClavesGuardadas.h"

namespace {

constexpr int kPuntosBloque = 100;
constexpr std::array<int, 4> kCoinsPorEstrellas{0, 1, 3, 6};

eng::RectTransform& Rect(eng::Button& b) { return *b.gameObject().GetComponent<eng::RectTransform>(); }

// The pulse that greets every change of the score: up to 1.3 and back.
void PulsoPuntuacion(eng::TweenEngine& tweens, eng::Text& text) {
    eng::Transform& t = text.gameObject().transform();
    constexpr float kPulso = CanvasGameManager::kPulsoPuntuacion;
    eng::LocalScaleXY(tweens, t, {kPulso, kPulso}, 0.2f);
    eng::LocalScaleXY(tweens, t, {1, 1}, 0.2f).SetDelay(0.2f);
}

}  // namespace

void CanvasGameManager::Puntos() {
    score += spawn < 2 ? sumarPuntos / 2 : sumarPuntos;
    ActualizacionPuntos();
    PulsoPuntuacion(engine().tweens, *textPuntuacion);
}

void CanvasGameManager::PuntosBloques() {
    if (!activadorBloquesPuntos) return;
    score += kPuntosBloque;
    ActualizacionPuntos();
    PulsoPuntuacion(engine().tweens, *textPuntuacion);
}

void CanvasGameManager::Puntos(eng::Vec2 donde) {
    const int antes = score;
    Puntos();
    if (puntosFlotantes) puntosFlotantes->Mostrar(donde, score - antes);
}

// A block's hundred reads smaller than an enemy's share.
void CanvasGameManager::PuntosBloques(eng::Vec2 donde) {
    const int antes = score;
    PuntosBloques();
    if (puntosFlotantes) puntosFlotantes->Mostrar(donde, score - antes, 0.7f);
}

void CanvasGameManager::ActualizacionPuntos() { textPuntuacion->text = std::to_string(score); }

int CanvasGameManager::s_nivelPerdido = 0;
int CanvasGameManager::s_perdidasSeguidas = 0;

int CanvasGameManager::PerdidasSeguidas() {
    return s_nivelPerdido == LevelManager::nivel ? s_perdidasSeguidas : 0;
}

void CanvasGameManager::ContarPerdida() {
    s_perdidasSeguidas = PerdidasSeguidas() + 1;
    s_nivelPerdido = LevelManager::nivel;
}

void CanvasGameManager::Ganar() {
    // Called after the dead enemy has left the container, so only the last death finds it empty.
    // A level already lost stays lost: an enemy that dies after the loss wins nothing.
    if (enemigos->childCount() != 0 || m_perdido) return;
    if (!demostracion) {
        m_victoriaSinGuardar = true;
        if (s_nivelPerdido == LevelManager::nivel) s_perdidasSeguidas = 0;
    }
    StartRoutine(Ganaste());
    AudioVictoria();
}

// The moment the win is declared has a sound of its own: the sting that the score would give
// in stars now (the tally, later, gives at least one).
void CanvasGameManager::AudioVictoria() {
    const int cuantas = std::max(1, EstrellasDePuntuacion(score));
    audioSource->PlayOneShot(Sonido(contenedorInfo->audiosVictoria[static_cast<size_t>(cuantas - 1)]));
}

void CanvasGameManager::Perdiste() { StartRoutine(Perdiste2()); }

eng::Routine CanvasGameManager::Ganaste() {
    textPuntuacion2->text = std::to_string(score);
    co_await eng::WaitSeconds{1.0f};
    // A pause or a slow motion at that moment keeps the level open without a result.
    if (engine().time.timeScale != 1.0f || demostracion) co_return;
    eng::TweenEngine& tweens = engine().tweens;
    botonActivables[1]->gameObject().SetActive(true);
    eng::AnchoredMoveY(tweens, Rect(*botonActivables[1]), 100, 0.5f);
    botonActivables[2]->gameObject().SetActive(true);
    eng::AnchoredMoveX(tweens, Rect(*botonActivables[2]), -170, 0.5f);
}

eng::Routine CanvasGameManager::Perdiste2() {
    co_await eng::WaitSeconds{12.0f};
    // Tested once: a result, a pause or a slow motion at this moment means no loss, ever.
    if (spawn <= 0 && enemigos->childCount() > 0 && engine().time.timeScale == 1.0f) {
        m_perdido = true;
        AnimacionHudPersonaje(-150, 0);
        eng::AnchoredMoveX(engine().tweens, *hud, -110, 0.5f).OnComplete([this] { Perdiste1(); });
    }
    co_await eng::WaitSeconds{0.8f};
    botonActivables[1]->SetInteractable(true);
    botonActivables[3]->SetInteractable(true);
}

void CanvasGameManager::Perdiste1() {
    eng::TweenEngine& tweens = engine().tweens;
    musicFondo->volume = 0.1f;
    engine().time.timeScale = 0.99f;
    if (!demostracion) {
        ContarPerdida();
        botonActivables[1]->gameObject().SetActive(true);
        eng::AnchoredMoveY(tweens, Rect(*botonActivables[1]), 100, 0.5f);
        botonActivables[3]->gameObject().SetActive(true);
        eng::AnchoredMoveX(tweens, Rect(*botonActivables[3]), 130, 0.5f);
    }
    // A player stuck on the level is offered its demonstration.
    if (botonMiraComoPerdiste) {
        botonMiraComoPerdiste->gameObject().SetActive(verDemostracion && !demostracion &&
                                                      PerdidasSeguidas() >= 2);
    }
    perdiste->gameObject().SetActive(true);
    eng::AnchoredMoveY(tweens, *perdiste, -150, 0.75f).OnComplete([this] {
        AudiosUI(SonidoUI::Derrota);
    });
}

// A won level earns one star at least, whatever its score; the coins follow the stars.
int CanvasGameManager::EstrellasDelTally(int puntuacion) {
    return std::max(1, EstrellasDePuntuacion(puntuacion));
}

int CanvasGameManager::CoinsDelTally(int cantidadEstrellas) {
    return kCoinsPorEstrellas[static_cast<size_t>(cantidadEstrellas)];
}

void CanvasGameManager::Puntuacion() {
    // Blocks still breaking after the last death have added points since the win: the panel
    // shows the score that the stars, the coins and the stored best are taken from.
    textPuntuacion2->text = std::to_string(score);
    coinsRectCoins->gameObject().SetActive(true);
    eng::AnchoredMoveY(engine().tweens, *coinsRectCoins, -100, 0.5f);
    const int cantidadEstrellas = EstrellasDelTally(score);
    AnimacionesCoins(CoinsDelTally(cantidadEstrellas), cantidadEstrellas);
    if (!m_victoriaGuardada) GuardadoStart();
    m_victoriaSinGuardar = false;
    // The coins, the best score and the unlock reach the disk in one commit as soon as the
    // tally has them; the save at the tally's end then only repeats it.
    if (m_coinsSinGuardar && Ads::Guardar()) m_coinsSinGuardar = false;
    AudiosUI(SonidoUI::Estrellas);
}

void CanvasGameManager::GuardarAntesDeSalir() {
    if (demostracion) return;
    if (m_victoriaSinGuardar) {
        Ads::SumarCoins(CoinsDelTally(EstrellasDelTally(score)));
        GuardadoStart();
        m_victoriaSinGuardar = false;
        m_victoriaGuardada = true;
        m_coinsSinGuardar = true;
    }
    if (m_coinsSinGuardar && Ads::Guardar()) m_coinsSinGuardar = false;
}

void CanvasGameManager::AnimacionesCoins(int cantidadCoins, int cantidadEstrellas) {
    eng::TweenEngine& tweens = engine().tweens;
    for (int i = 0; i < cantidadEstrellas; ++i) {
        eng::LocalScaleXY(tweens, start[static_cast<size_t>(i)]->gameObject().transform(), {1, 1},
                          1.0f);
    }
    for (int i = 0; i < cantidadCoins; ++i) {
        eng::RectTransform& coin = *coinsRect[static_cast<size_t>(i)];
        // The coin images sit centred on their parent, so their local y is the anchored y.
        eng::AnchoredMoveY(tweens, coin, 550, 1.0f);
        if (auto* image = coin.gameObject().GetComponent<eng::Image>()) {
            tweens.ToAlpha([image] { return image->color; }, [image](eng::Color c) { image->color = c; },
                           0.0f, 1.0f)
                .SetDelay(0.5f)
                .SetTarget(&coin.gameObject());
        }
    }
    if (!m_victoriaGuardada) {
        Ads::SumarCoins(cantidadCoins);
        m_coinsSinGuardar = true;
    }
    eng::LocalScaleXY(tweens, coinsRectFija->gameObject().transform(), {1.5f, 1.5f}, 0.25f)
        .SetLoops(2, eng::LoopType::Yoyo)
        .SetDelay(0.7f)
        .OnComplete([this] { ActivarBotones(); });
}

void CanvasGameManager::ActivarBotones() {
    coinsText->text = std::to_string(LevelManager::coins);
    if (Ads::Guardar()) m_coinsSinGuardar = false;
    botonActivables[0]->SetInteractable(true);
    botonActivables[1]->SetInteractable(true);
    botonActivables[3]->SetInteractable(true);
    AudiosUI(SonidoUI::BotonesFinales);
}

void CanvasGameManager::GuardadoStart() {
    eng::Settings& settings = engine().settings;
    const int n = LevelManager::nivel;
    const std::string claveScore = ClaveMejorPuntuacion(*contenedorInfo, n);
    if (settings.GetInt(claveScore) < score) settings.SetInt(claveScore, score);
    settings.SetInt(ClaveNivelDesbloqueado(*contenedorInfo, n + 1), 1);
}

void CanvasGameManager::ResetearHud() {
    for (int i = 0; i < 3; ++i) start[static_cast<size_t>(i)]->gameObject().transform().SetLocalScale({0, 0, 0});
}
