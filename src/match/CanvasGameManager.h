#pragma once
// The match controller of the game scene. Set-up and the character bar, the terrain sequence,
// score and the end of a level, and the play controls (pause, continue, restart, next level,
// exit) are its operations, each group in a source file of its own.

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Ball;
class ObjectPool;
class PanelDemostracion;
class PuntosFlotantes;
struct ContenedorDatos;
struct FondosSo;
struct NivelesSo;
struct SoundRef;
namespace eng {
struct AudioClip;
}

class CanvasGameManager : public eng::Behaviour {
public:
    const char* TypeName() const override { return "CanvasGameManager"; }

    static CanvasGameManager* gm;

    eng::GameObject* pause = nullptr;
    eng::GameObject* estrellas = nullptr;
    eng::GameObject* honda = nullptr;
    eng::RectTransform* hud = nullptr;
    eng::RectTransform* hudScore = nullptr;
    eng::RectTransform* hudScore2 = nullptr;
    eng::RectTransform* hudPersonajes = nullptr;
    eng::RectTransform* perdiste = nullptr;
    eng::RectTransform* coinsRectFija = nullptr;
    eng::RectTransform* coinsRectCoins = nullptr;
    std::vector<eng::Button*> botonesPersonajes;
    std::vector<eng::Button*> botonActivables;
    eng::Text* textPuntuacion = nullptr;
    // How far the score swells when it changes (it holds there while points keep coming).
    static constexpr float kPulsoPuntuacion = 1.3f;
    eng::Text* textPuntuacion2 = nullptr;
    eng::Text* coinsText = nullptr;
    eng::Text* textoMapaNivel = nullptr;
    std::vector<eng::Image*> imagenPersonajes;
    std::vector<eng::RectTransform*> start;
    std::vector<eng::RectTransform*> botonesPersonajesRect;
    std::vector<eng::RectTransform*> coinsRect;
    int spawn = 0;
    int enemigosIniciales = 0;
    int botonTipoPersonaje = 0;
    int score = 0;
    int spawnTotal = 0;
    int sumarPuntos = 0;
    eng::Transform* enemigos = nullptr;
    std::vector<Ball*> pelotas;
    eng::AudioSource* musicFondo = nullptr;
    eng::AudioSource* audioSource = nullptr;
    const ContenedorDatos* contenedorInfo = nullptr;
    ObjectPool* objectPooling = nullptr;
    const FondosSo* explosiones = nullptr;
    const FondosSo* explosioneshabilidad = nullptr;
    bool activadorBloquesPuntos = false;
    std::vector<eng::SpriteShape*> spriteShape;
    std::vector<eng::EdgeCollider2D*> spriteShapeEdgesColliders;
    int dissolve = 0;
    eng::SpriteRenderer* spriteTutorial = nullptr;
    PuntosFlotantes* puntosFlotantes = nullptr;  // where the points won are shown rising

    // "Mira cómo": the level's demonstration, played by the run when it can play one (then
    // `verDemostracion` is set). Its button is on the pause panel, and on the lost panel once
    // the level has been lost twice in a row.
    std::function<void()> verDemostracion;
    // Readies the pictures of the level now being laid out (set where a window draws them).
    std::function<void()> prepararNivel;
    eng::Button* botonMiraComoPausa = nullptr;
    eng::Button* botonMiraComoPerdiste = nullptr;
    std::vector<eng::Text*> textosMiraComo;  // the two buttons' captions
    PanelDemostracion* panelDemostracion = nullptr;
    // This scene plays a demonstration: nothing of it counts (no loss in a row, no score kept,
    // nothing stored), and its level end offers nothing to press, since the demonstration gives
    // the level back by itself.
    bool demostracion = false;

    void OnCreate() override;
    // Room in the ground shapes for the largest of the catalogue's levels, taken when the scene
    // is made, so that rebuilding them for a restart or the next level allocates nothing.
    void ReservarFormas();
    void OnStart() override;
    void OnDestroy() override;

    // Set-up and the character bar.
    void HudAnimacion();
    void Personajes();
    void Tutoriales();
    void CambioSprite(eng::SpriteRenderer& spriteRenderer, int personaje, int tipoDeSprite);
    void BotonesPersonajes(int tipo);
    void AnimacionHudPersonaje(float y, float delay);
    void SacarHudPersonajes();
    // Numbers of the two sound lists: content/Sonidos.h. `volumen` (0..1) scales the sound, for
    // hits that are heard by how hard they were.
    void AudioEfectos(int numero, float volumen = 1);
    void AudiosUI(int numero);

    // Ground shapes.
    eng::Routine CorutinaSpriteShape();
    void AnimacionesSpriteShapeArriba();

    // Score and level end.
    void Puntos();
    void PuntosBloques();
    // The same, with the points added shown rising from where they were won.
    void Puntos(eng::Vec2 donde);
    void PuntosBloques(eng::Vec2 donde);
    void ActualizacionPuntos();
    void Ganar();
    void Perdiste();
    void Puntuacion();
    void GuardadoStart();
    void ResetearHud();
    eng::Routine Ganaste();
    eng::Routine Perdiste2();
    // A character sits in the slingshot's pouch, loaded from the bar and not yet launched.
    bool PersonajeEnHonda() const;
    // The level was declared lost and has not been played again since.
    bool perdido() const { return m_perdido; }
    // The tally's stars for a won level's score (at least one), and the coins they give.
    static int EstrellasDelTally(int puntuacion);
    static int CoinsDelTally(int cantidadEstrellas);
    // The program is closing or its page is being hidden: a won level whose tally has not run
    // is stored as the tally would store it (coins, best score, unlock, save), and a tally whose
    // coins are not saved yet is saved. What the player sees goes on as before.
    void GuardarAntesDeSalir();

    // The demonstration: asked for by its buttons; marked and shown by the run that plays it.
    void MiraComo();
    void EmpezarDemostracion();
    // What the two buttons say: "Mira cómo", or why the demonstration does not come yet.
    void TextoMiraComo(const std::string& texto);
    // Losses in a row of the level being played (a win, or a loss of another level, starts
    // the count again). Kept in memory for the run, through restarts, the menu and
    // demonstrations; never stored.
    static int PerdidasSeguidas();

    // Play controls.
    void PauseEntrar();
    void PauseSalir();
    void BotonSiguiente();
    void Reiniciar();
    void SiguienteNivel();
    void Salir();

    // The level being played: niveles[LevelManager::nivel - 1] of the catalogue.
    const NivelesSo& NivelActual() const;

private:
    // The sound as the current level's map has it.
    const eng::AudioClip* Sonido(const SoundRef& sonido) const;
    void CalcularPuntosPorEnemigo();
    void CargarEnHonda(Ball& s, int q);
    void LevantarBoton(int q);
    void Perdiste1();
    void AudioVictoria();
    void MusicaDelMapa();
    void AnimacionesCoins(int cantidadCoins, int cantidadEstrellas);
    void ActivarBotones();
    void ReiniciarPelotas();
    void LimpiarTweens();
    // Starts the terrain sequence and remembers it, so a restart can tell whether it was done.
    void IniciarTerreno();

    void ContarPerdida();

    static int s_nivelPerdido;
    static int s_perdidasSeguidas;
    eng::RoutineId m_terreno{};
    // The last enemy died and no tally has run for it.
    bool m_victoriaSinGuardar = false;
    // That win was stored before the program closed or its page was hidden: its tally, if the
    // player still runs it, shows the coins without adding them again.
    bool m_victoriaGuardada = false;
    // The tally added its coins and the progress is not saved yet.
    bool m_coinsSinGuardar = false;
    // The loss watcher declared the level lost; nothing wins it until it is played again.
    bool m_perdido = false;
};
