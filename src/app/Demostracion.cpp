#include "app/Demostracion.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "match/CanvasGameManager.h"
#include "match/PanelDemostracion.h"
#include "menu/LevelManager.h"

namespace app {

using nlohmann::json;

Demostracion* Demostracion::actual = nullptr;

namespace {

constexpr const char* kTextoBoton = "Mira cómo";
constexpr const char* kTextoCargando = "Cargando…";
constexpr const char* kTextoSinConexion = "Sin conexión";

// What a player's hands do. A replay that would write files or end the run is not shown.
const std::set<std::string> kEventosDelJugador{
    "shoot", "tap_character", "tap", "drag", "scroll", "pointer_down", "pointer_move",
    "pointer_up", "touch_down", "touch_move", "touch_up"};

std::string ArchivoReplay(const eng::Engine& engine, int nivel) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "/levels/%03d.replay.json", nivel);
    return engine.assetFolder() + nombre;
}

// The replay's seed, when the text is a replay of level `nivel` that only plays.
std::optional<uint64_t> Semilla(const json& doc, int nivel, std::string* why) {
    if (!doc.is_object() || !doc.contains("events")) {
        *why = "not a replay (an object with \"events\")";
        return std::nullopt;
    }
    if (!doc.contains("seed") || !IsWholeNumberIn(doc["seed"], 0, INT64_MAX)) {
        *why = "needs \"seed\", the seed it was proven with";
        return std::nullopt;
    }
    if (doc.contains("level") && doc["level"] != nivel) {
        *why = "is the replay of level " + doc["level"].dump();
        return std::nullopt;
    }
    if (doc["events"].is_array()) {
        for (const json& e : doc["events"]) {
            const json type = e.is_object() ? e.value("type", json()) : json();
            if (type.is_string() && !kEventosDelJugador.count(type.get<std::string>())) {
                *why = "has a \"" + type.get<std::string>() + "\" event, which no player makes";
                return std::nullopt;
            }
        }
    }
    return doc["seed"].get<uint64_t>();
}

double UltimoEvento(const json& doc) {
    double ultimo = 0;
    for (const json& e : doc["events"]) ultimo = std::max(ultimo, e["at"].get<double>());
    return ultimo;
}

}  // namespace

Demostracion::Demostracion(eng::Engine& engine) : m_engine(engine) { actual = this; }

Demostracion::~Demostracion() {
    if (actual == this) actual = nullptr;
}

void Demostracion::Pedir() {
    if (m_fase == Fase::Ninguna && CanvasGameManager::gm) m_fase = Fase::Pedida;
}

void Demostracion::Parar() {
    if (jugando()) m_parar = true;
}

eng::Input& Demostracion::EntradaDelJugador() { return jugando() ? m_jugador : m_engine.input; }

void Demostracion::AntesDelFotograma() {
    if (pedida()) IntentarEmpezar();
    if (!jugando()) return;
    MirarJugador();
    const double t = m_engine.time.unscaledTime - m_inicio;
    if (m_parar || Acabada(t)) {
        Devolver();
        return;
    }
    m_replay->Update(t);
}

void Demostracion::Terminar() {
    if (jugando()) Devolver();
    m_fase = Fase::Ninguna;
}

void Demostracion::ReplaysTraidos(bool ok) { m_descarga = ok ? Descarga::Lista : Descarga::Fallida; }

// Starts it once its replay is there. A player who has left the panel they asked from while it
// was still to come is not taken away from the game.
void Demostracion::IntentarEmpezar() {
    CanvasGameManager* gm = CanvasGameManager::gm;
    const bool esperaba = m_fase == Fase::Esperando;
    m_fase = Fase::Ninguna;
    if (!gm) return;
    if (esperaba && !gm->pause->activeSelf() && !gm->perdiste->gameObject().activeSelf()) {
        gm->TextoMiraComo(kTextoBoton);
        return;
    }
    if (!eng::FileExists(ArchivoReplay(m_engine, LevelManager::nivel)) && !ReplayTraido(*gm)) {
        return;
    }
    gm->TextoMiraComo(kTextoBoton);
    std::string why;
    if (Empezar(&why)) {
        m_fase = Fase::Jugando;
    } else {
        NoDisponible(why);
    }
}

// A replay that is not in the asset folder: asked for (once at a time) where replays can be had,
// and waited for; false until it has come. A failed download is tried again at the next press.
bool Demostracion::ReplayTraido(CanvasGameManager& gm) {
    if (!traerReplays) return true;  // it should have shipped: Empezar says it is missing
    if (m_descarga == Descarga::Ninguna) {
        m_descarga = Descarga::EnCurso;
        traerReplays();
    }
    switch (m_descarga) {
        case Descarga::EnCurso:
            m_fase = Fase::Esperando;
            gm.TextoMiraComo(kTextoCargando);
            return false;
        case Descarga::Fallida:
            m_descarga = Descarga::Ninguna;
            std::fprintf(stderr, "tirachinas: the replays could not be downloaded for the "
                                 "demonstration of level %d\n", LevelManager::nivel);
            gm.TextoMiraComo(kTextoSinConexion);
            return false;
        default:
            return true;
    }
}

bool Demostracion::Empezar(std::string* why) {
    const int nivel = LevelManager::nivel;
    const std::string archivo = ArchivoReplay(m_engine, nivel);
    const std::optional<std::string> texto = eng::ReadFile(archivo);
    if (!texto) {
        *why = archivo + ": cannot be read";
        return false;
    }
    const json doc = json::parse(*texto, nullptr, false);
    const std::optional<uint64_t> semilla = Semilla(doc, nivel, why);
    auto replay = std::make_unique<ScriptPlayer>(m_engine);
    RegisterGameScriptEvents(*replay);
    if (!semilla || !replay->Load(*texto, archivo, why)) {
        if (!semilla) *why = archivo + ": " + *why;
        return false;
    }
    // From here on nothing can fail: the player's world gives way to the demonstration's.
    if (Ads::instance) m_progreso = Ads::Entregar();
    m_nivel = nivel;
    m_engine.HoldStorage();
    m_engine.renderer->SetLogicalSize(kPantalla);
    m_engine.Reset(*semilla);
    LoadGameSceneNow(m_engine, nivel);
    if (CanvasGameManager* gm = CanvasGameManager::gm) gm->EmpezarDemostracion();
    m_replay = std::move(replay);
    m_inicio = m_engine.time.unscaledTime;
    m_ultimoEvento = UltimoEvento(doc);
    m_final = -1;
    m_parar = false;
    m_jugador = eng::Input{};
    m_pulsaParar = false;
    return true;
}

// The player's level at its start, as a program started at it would give it.
void Demostracion::Devolver() {
    m_engine.renderer->SetLogicalSize({});
    m_engine.Reset(m_engine.seed());
    m_engine.ReleaseStorage();
    if (m_progreso) Ads::Recibir(std::move(*m_progreso));
    m_progreso.reset();
    LoadGameSceneNow(m_engine, m_nivel);
    m_replay.reset();
    m_fase = Fase::Ninguna;
    m_parar = false;
}

// Over a moment after its level is won or lost, or long after its replay's last event.
bool Demostracion::Acabada(double t) {
    const CanvasGameManager* gm = CanvasGameManager::gm;
    if (!gm) return true;
    if (m_final < 0 && MatchResult(*gm, m_engine) != "playing") m_final = t;
    if (m_final >= 0) return t - m_final >= kTrasElFinal;
    return t > m_ultimoEvento + kTrasElUltimoEvento;
}

// A press on the stop control stops it when it comes up there too, as a button does.
void Demostracion::MirarJugador() {
    m_jugador.BeginFrame();
    const std::optional<eng::Rect> parar = RectParar();
    const bool dentro = parar && parar->Contains(m_jugador.pointerPosition());
    if (m_jugador.pointerDown()) m_pulsaParar = dentro;
    if (m_jugador.pointerUp() && m_pulsaParar && dentro) m_parar = true;
    if (m_jugador.pointerUp()) m_pulsaParar = false;
}

std::optional<eng::Rect> Demostracion::RectParar() const {
    const CanvasGameManager* gm = CanvasGameManager::gm;
    if (!gm || !gm->panelDemostracion || !gm->panelDemostracion->botonParar) return std::nullopt;
    const eng::RectTransform& boton = *gm->panelDemostracion->botonParar;
    if (!boton.gameObject().activeInHierarchy()) return std::nullopt;
    return boton.ScreenRect();
}

std::optional<eng::Vec2> Demostracion::PuntoDeToque(const eng::GameObject& target,
                                                    std::string* why) const {
    const std::optional<eng::Rect> parar = RectParar();
    const CanvasGameManager* gm = CanvasGameManager::gm;
    const eng::GameObject* boton = parar ? &gm->panelDemostracion->botonParar->gameObject() : nullptr;
    if (!boton || (&target != boton && !target.transform().IsChildOf(boton->transform()))) {
        if (why) {
            *why = "\"" + target.name + "\" cannot be reached while a demonstration plays: a finger "
                   "reaches only its stop control, \"BotonPararDemostracion\"";
        }
        return std::nullopt;
    }
    return eng::Vec2{parar->x + parar->width / 2, parar->y + parar->height / 2};
}

// Said once on stderr, naming the file and the fault; the buttons go grey for this level.
void Demostracion::NoDisponible(const std::string& why) {
    std::fprintf(stderr, "tirachinas: the demonstration of level %d cannot be played: %s\n",
                 LevelManager::nivel, why.c_str());
    if (CanvasGameManager* gm = CanvasGameManager::gm) {
        for (eng::Button* b : {gm->botonMiraComoPausa, gm->botonMiraComoPerdiste}) {
            if (b) b->SetInteractable(false);
        }
    }
}

}  // namespace app
