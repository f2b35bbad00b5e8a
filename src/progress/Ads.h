#pragma once
// The progress store: the one persistent object that keeps what the player has earned (coin
// balance through LevelManager::coins, slingshot upgrades, character levels), reads the save
// file when it is created and writes it whenever progress changes. It also makes the program's
// global settings at creation: tween capacity, frame pacing, script-driven physics.

#include <array>
#include <string>

#include "engine/core/Behaviour.h"

struct ContenedorDatos;

class Ads : public eng::Behaviour {
public:
    const char* TypeName() const override { return "Ads"; }

    static Ads* instance;

    const ContenedorDatos* contenedorDatos = nullptr;
    float potenciaHondaMaxima = 22;
    float potenciaMassPersonaje = 1.3f;
    int nivelMejoraPotencia = 1;
    int nivelMejoraLaser = 1;
    std::array<int, 5> nivelPersonaje{1, 1, 1, 1, 1};   // by PersonajeEnum value, 1 to 3

    // Loads the save file into the surviving store and LevelManager::coins. A missing file
    // changes nothing; a file that is not a save record changes nothing either, is reported
    // once and kept aside as "<file>.damaged".
    static void Cargar();
    // Writes the progress values to the save file, replacing it whole (a crash mid-save leaves
    // the old file). False when it could not be written; the reason goes to stderr.
    static bool Guardar();
    // "<data folder>/12122222.yin", or empty when the run has no data folder.
    static std::string RutaArchivo();

    void OnCreate() override;
    void OnDestroy() override;
};
