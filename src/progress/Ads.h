#pragma once
// The progress store: the one persistent object that keeps what the player has earned (coin
// balance through LevelManager::coins, slingshot upgrades, character levels), reads the save
// file when it is created and writes it whenever progress changes. It also makes the program's
// global settings at creation: tween capacity, frame pacing, script-driven physics. When its
// first scene starts it takes the rewarded-video service and starts the endless water and cloud
// scrolls of the shared background materials; it also sells the slingshot upgrades.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Reglas.h"
#include "engine/core/Behaviour.h"
#include "progress/DatosAGuardar.h"

struct ContenedorDatos;

namespace eng {
class Material;
class RewardedVideo;
struct Reward;
}  // namespace eng

class Ads : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Ads"; }

    static Ads* instance;

    const ContenedorDatos* contenedorDatos = nullptr;
    float potenciaHondaMaxima = reglas::mejoras::kPotenciaInicial;
    float potenciaMassPersonaje = reglas::mejoras::kMasaInicial;
    int nivelMejoraPotencia = 1;
    int nivelMejoraLaser = 1;
    std::array<int, 5> nivelPersonaje{1, 1, 1, 1, 1};   // by PersonajeEnum value, 1 to 3
    eng::RewardedVideo* rewardAd = nullptr;
    // Shader-property identifiers (not materials) of the scroll and sky properties.
    int materialAgua = -1;
    int materialNubes = -1;
    int materialFondo = -1;

    // Tween identifiers that every tween clean-up spares, so the scrolls run through scene loads.
    static constexpr int kTweenNubes = 0;
    static constexpr int kTweenAgua = 1;

    // The save file's name in the data folder.
    static constexpr const char* kArchivo = "12122222.yin";

    // Loads the save file into the surviving store and LevelManager::coins. A missing file
    // changes nothing. Every fault is reported once per run, and nothing in the file is lost:
    // - a file that is not a save record (or a folder, or a huge file) changes nothing and is
    //   moved aside as "<file>.damaged" (or ".damaged-2" and so on: an earlier copy is kept);
    // - a record with values out of range loads its good values, puts the others back to their
    //   first-run values, keeps a copy of the file aside and saves the repaired record;
    // - a file that cannot be read (its permissions) is left as it is, and nothing is saved over
    //   it until it can be read; so is a file that could not be kept aside.
    // When another copy of the game owns the data folder, the file is only read.
    static void Cargar();
    // Writes the progress values to the save file, replacing it whole (a crash mid-save leaves
    // the old file), in one commit with the settings store's pending changes. False when it
    // could not be written: the engine's storage says why, on stderr and on screen.
    static bool Guardar();
    // Adds coins to LevelManager::coins; the balance stops at the largest int instead of
    // wrapping round to a negative one.
    static void SumarCoins(int cantidad);
    // "<data folder>/12122222.yin", or empty when the run has no data folder.
    static std::string RutaArchivo();

    // What the store holds for the player, carried past a world made anew (a demonstration
    // plays in a world of its own): the player's progress as it is in memory, saved or not, and
    // what has been said about the save file already. (Whether the save file may be written is
    // the engine's storage's, which the new world keeps.)
    struct Traspaso {
        DatosAGuardar datos;
        std::set<std::string> avisos;
    };
    // Taken from the live store (there must be one).
    static Traspaso Entregar();
    // The next store made takes it instead of reading the save file.
    static void Recibir(Traspaso traspaso);

    // The shop's slingshot tracks: a level bought when coins allow, saved at once.
    void CompraMejoraPotencia();
    void CompraMejoraLaser();

    // Rewarded coins: asks for the next video; shows the loaded one, or (when none is loaded,
    // e.g. after a failed load) asks for a new one so that a later press can show it.
    void PedirReward();
    void MostrarReward();
    void HandleRewardBasedVideoRewarded(const eng::Reward& reward);
    void HandleRewardBasedVideoClosed();

    // The sky is cloudy from the second map on (level 43), clear on the first and in the menu.
    void CambioClima();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AnimacionAgua();
    void AnimacionNubes();
    void ScrollSinFin(int propiedad, eng::Material* material, float segundos, int id);
    // Saving, texts and the coin sound after the coin balance or an upgrade level changed.
    void TrasCompra();

    static void Aplicar(const DatosAGuardar& datos);
    static DatosAGuardar Datos();
    static void Apartar(const std::string& path, const std::string& why);
    static void Reparar(const std::string& path, const std::string& bytes,
                        const std::vector<std::string>& fuera);
    // Says it on stderr unless this run has said it already.
    void Avisar(const std::string& texto);

    int m_rewardListener = 0;
    int m_closedListener = 0;
    std::set<std::string> m_avisos;
    static std::optional<Traspaso> s_traspaso;
};
