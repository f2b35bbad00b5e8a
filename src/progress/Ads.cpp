#include "progress/Ads.h"

#include <cstdio>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "menu/LevelManager.h"
#include "progress/SaveFileFormat.h"

Ads* Ads::instance = nullptr;

namespace {
// A file that is not our record is never overwritten blindly nor deleted: it is moved aside so
// that the player's progress can still be recovered by hand.
void KeepAside(const std::string& path, const std::string& why) {
    const std::string aside = path + ".damaged";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    std::fprintf(stderr, "progress: the save file %s cannot be read (%s); progress not loaded%s\n",
                 path.c_str(), why.c_str(), ec ? "" : ("; the file is kept as " + aside).c_str());
}
}  // namespace

std::string Ads::RutaArchivo() {
    if (!instance || instance->engine().dataFolder().empty()) return {};
    return instance->engine().dataFolder() + "/12122222.yin";
}

void Ads::Cargar() {
    const std::string path = RutaArchivo();
    if (path.empty() || !eng::FileExists(path)) return;
    std::string why = "the file cannot be read";
    auto bytes = eng::ReadFile(path);
    auto datos = bytes ? SaveFileFormat::Decode(*bytes, &why) : std::nullopt;
    if (!datos) {
        KeepAside(path, why);
        return;
    }
    LevelManager::coins = datos->coins;
    instance->potenciaHondaMaxima = datos->potenciaMejora;
    instance->potenciaMassPersonaje = datos->potenciaMassPersonaje;
    instance->nivelMejoraPotencia = datos->nivelMejoraPotencia;
    instance->nivelMejoraLaser = datos->nivelMejoraLaser;
    instance->nivelPersonaje = {datos->nivelPersonaje1, datos->nivelPersonaje2,
                                datos->nivelPersonaje3, datos->nivelPersonaje4,
                                datos->nivelPersonaje5};
}

bool Ads::Guardar() {
    const std::string path = RutaArchivo();
    if (path.empty()) return false;
    DatosAGuardar d;
    d.coins = LevelManager::coins;
    d.nivelMejoraPotencia = instance->nivelMejoraPotencia;
    d.nivelMejoraLaser = instance->nivelMejoraLaser;
    d.nivelPersonaje1 = instance->nivelPersonaje[0];
    d.nivelPersonaje2 = instance->nivelPersonaje[1];
    d.nivelPersonaje3 = instance->nivelPersonaje[2];
    d.nivelPersonaje4 = instance->nivelPersonaje[3];
    d.nivelPersonaje5 = instance->nivelPersonaje[4];
    d.potenciaMejora = instance->potenciaHondaMaxima;
    d.potenciaMassPersonaje = instance->potenciaMassPersonaje;
    std::string error;
    eng::MakeFolders(instance->engine().dataFolder());
    if (eng::WriteFileAtomic(path, SaveFileFormat::Encode(d), &error)) return true;
    std::fprintf(stderr, "progress: the progress could not be saved: %s\n", error.c_str());
    return false;
}

void Ads::OnCreate() {
    if (!instance) {
        instance = this;
        gameObject().keepOnSceneLoad = true;
    } else {
        world().Destroy(gameObject());
    }
    nivelPersonaje = {1, 1, 1, 1, 1};
    Cargar();
    engine().tweens.SetCapacity(300, 100);
    engine().time.vSync = false;
    engine().time.targetFrameRate = 999;
    engine().physics->SetSimulationMode(eng::SimulationMode::Script);
}

void Ads::OnDestroy() {
    if (instance == this) instance = nullptr;
}
