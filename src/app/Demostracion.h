#pragma once
// "Mira cómo": a level's proven solution, its replay (assets/levels/NNN.replay.json, see
// docs/levels.md), played in the level for a player who is stuck.
//
// A replay wins only when it is played exactly as it was proven: from the program's start at
// that level, with its seed, first-run progress, a 1280x720 screen and frames of 1/60 s. So the
// demonstration plays in a world made anew for it (Engine::Reset) with exactly those, while the
// player's stored files are held out of reach (nothing of it is stored) and the player's own
// presses reach nothing but its stop control. When it ends (stopped, or a moment after its level
// is won or lost) the world is made anew once more and the player gets the level at its start,
// as a program started at that level would give it, with their own progress.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "progress/Ads.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class CanvasGameManager;

namespace app {

class ScriptPlayer;

class Demostracion {
public:
    // The frame time and the screen the replays were proven with (tools/solver, the tests).
    static constexpr double kFotograma = 1.0 / 60.0;
    static constexpr eng::Vec2 kPantalla{1280, 720};
    // How long a won or lost level stays on screen before the level comes back; how long after
    // its replay's last event a demonstration that reached neither is given.
    static constexpr double kTrasElFinal = 2.0;
    static constexpr double kTrasElUltimoEvento = 14.0;

    // The run's demonstration, while it lives: the game scene's buttons reach it here.
    static Demostracion* actual;

    // How the replays that are not in the asset folder are had: the browser's page downloads
    // them the first time a demonstration asks for one (and keeps them offline), then calls
    // ReplaysTraidos. Asked at most once at a time; empty where they all ship with the game.
    std::function<void()> traerReplays;

    explicit Demostracion(eng::Engine& engine);
    ~Demostracion();
    Demostracion(const Demostracion&) = delete;
    Demostracion& operator=(const Demostracion&) = delete;

    // The "Mira cómo" buttons: the current level's demonstration starts before the next frame.
    void Pedir();
    // Its stop control: the level comes back before the next frame.
    void Parar();
    // Before every frame: starts or ends a demonstration as asked or due, and runs its replay's
    // events that are due.
    void AntesDelFotograma();
    // Gives the level back now if a demonstration plays (the program is closing).
    void Terminar();
    // The page's download of the replays is over: they are in the asset folder, or not.
    void ReplaysTraidos(bool ok);

    bool jugando() const { return m_fase == Fase::Jugando; }
    // Asked for, not started yet (perhaps waiting for its replay to arrive).
    bool pedida() const { return m_fase == Fase::Pedida || m_fase == Fase::Esperando; }
    // The length of the next frame: the demonstration's while one plays, otherwise `libre`.
    double Fotograma(double libre) const { return jugando() ? kFotograma : libre; }

    // Where the player's own presses are fed: the game's input; while a demonstration plays, a
    // channel of their own, from which only a press on the stop control is taken.
    eng::Input& EntradaDelJugador();
    // Where a finger can tap while a demonstration plays: its stop control, and nothing else.
    std::optional<eng::Vec2> PuntoDeToque(const eng::GameObject& target, std::string* why) const;

private:
    enum class Fase { Ninguna, Pedida, Esperando, Jugando };
    enum class Descarga { Ninguna, EnCurso, Lista, Fallida };

    void IntentarEmpezar();
    bool ReplayTraido(CanvasGameManager& gm);
    bool Empezar(std::string* why);
    void Devolver();
    bool Acabada(double t);
    void MirarJugador();
    std::optional<eng::Rect> RectParar() const;
    void NoDisponible(const std::string& why);

    eng::Engine& m_engine;
    Fase m_fase = Fase::Ninguna;
    Descarga m_descarga = Descarga::Ninguna;
    bool m_parar = false;
    int m_nivel = 0;
    std::unique_ptr<ScriptPlayer> m_replay;
    double m_inicio = 0;        // unscaled time of its first frame
    double m_ultimoEvento = 0;  // its replay's last event, from its start
    double m_final = -1;        // when its level was won or lost, from its start; -1: not yet
    std::optional<Ads::Traspaso> m_progreso;  // the player's, while the demonstration has its own
    eng::Input m_jugador;       // the player's presses while it plays
    bool m_pulsaParar = false;  // the player's press began on the stop control
};

}  // namespace app
