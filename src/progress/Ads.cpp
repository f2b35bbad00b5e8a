/*
 * Keeps the player's upgrades and coins through the whole run, loads and saves them as one record,
 * sells upgrades, pays for watched videos and scrolls the water and cloud textures. The first
 * object created becomes `instance` and survives scene changes; the static methods work through
 * it. Progress comes from a handover left by Recibir or from the save file, which is decoded,
 * repaired and then applied. Purchases and rewards change the values in memory first and then call
 * Guardar. When a damaged or unreadable file has to stay where it is, storage is told to refuse
 * its name, so that later saves do not replace it.
 */
#include "progress/Ads.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "content/ContenedorDatos.h"
#include "content/Sonidos.h"
#include "engine/Engine.h"
#include "engine/ads/RewardedVideo.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "menu/LevelManager.h"
#include "progress/SaveFileFormat.h"

// Set by the first OnCreate and cleared by that same object's OnDestroy. Aplicar, Datos and the
// file methods behind Cargar dereference it unchecked, so they need it set.
Ads* Ads::instance = nullptr;
// Holds a handover from Recibir until the OnCreate of the object that becomes `instance` uses it
// up.
std::optional<Ads::Traspaso> Ads::s_traspaso;

namespace {
using reglas::mejoras::kNivelMaximo;
constexpr int kCoinsPorVideo = 50;
using Kind = eng::StoredFile::Kind;
}  // namespace

// Empty when there is no instance or no data folder; Cargar and Guardar then do nothing.
std::string Ads::RutaArchivo() {
    if (!instance || instance->engine().dataFolder().empty()) return {};
    return instance->engine().dataFolder() + "/" + kArchivo;
}

// Prints each distinct text once: insert reports whether the text was new to the set.
void Ads::Avisar(const std::string& texto) {
    if (m_avisos.insert(texto).second) std::fprintf(stderr, "progress: %s\n", texto.c_str());
}

// Ends in one of three ways: the values in memory stay as they are, the file is set aside, or its
// values are applied. Storage's refusal is lifted first, and the cases below set it again where it
// is still needed.
void Ads::Cargar() {
    const std::string path = RutaArchivo();
    if (path.empty()) return;
    eng::Storage& storage = instance->engine().storage;
    // Read afresh: a file that could not be read before may be readable now.
    storage.Allow(kArchivo);
    // Temporaries are cleared only by a copy of the game that may change files; otherwise the
    // folder belongs to another copy.
    if (storage.mayChangeFiles()) eng::RemoveStaleTemporaries(path);
    const eng::StoredFile file = eng::ReadStoredFile(path, SaveFileFormat::kSize);
    switch (file.kind) {
        // Nothing is refused here, so the next save can create the file.
        case Kind::Missing:
            return;
        case Kind::Unreadable:
            // Most likely its permissions: the progress in it is still there, so it is left alone.
            storage.Refuse(kArchivo, "the save file " + path + " could not be read at start (" +
                                         file.why + "), so nothing is saved over it");
            instance->Avisar("the save file " + path + " cannot be read (" + file.why +
                             "); progress not loaded, and nothing is saved over the file until "
                             "it can be read");
            return;
        case Kind::NotAFile:
        case Kind::TooLarge:
            Apartar(path, file.why);
            return;
        case Kind::Read:
            break;
    }
    std::string why;
    std::optional<DatosAGuardar> datos = SaveFileFormat::Decode(file.bytes, &why);
    if (!datos) {
        Apartar(path, why);
        return;
    }
    // Repair corrects the record in place and returns a description of each value it found out of
    // range, so it has to run before Aplicar.
    const std::vector<std::string> fuera = SaveFileFormat::Repair(*datos);
    Aplicar(*datos);
    // Must follow Aplicar: Reparar ends in Guardar, which writes the live values and not this
    // record.
    if (!fuera.empty()) Reparar(path, file.bytes, fuera);
}

// The counterpart of Datos. A field added to one must be added to the other, or it is lost between
// a save and the next load.
void Ads::Aplicar(const DatosAGuardar& datos) {
    LevelManager::coins = datos.coins;
    instance->potenciaHondaMaxima = datos.potenciaMejora;
    instance->potenciaMassPersonaje = datos.potenciaMassPersonaje;
    instance->nivelMejoraPotencia = datos.nivelMejoraPotencia;
    instance->nivelMejoraLaser = datos.nivelMejoraLaser;
    instance->nivelPersonaje = {datos.nivelPersonaje1, datos.nivelPersonaje2, datos.nivelPersonaje3,
                                datos.nivelPersonaje4, datos.nivelPersonaje5};
}

// Nothing of it can be loaded. It is never overwritten blindly nor deleted: it is moved aside so
// that the player's progress can still be recovered by hand.
void Ads::Apartar(const std::string& path, const std::string& why) {
    eng::Storage& storage = instance->engine().storage;
    std::string texto =
        "the save file " + path + " cannot be read (" + why + "); progress not loaded";
    if (!storage.mayChangeFiles()) {
        // Refusing the name as well keeps this run, which loaded nothing, from saving its own
        // values over the file.
        storage.Refuse(kArchivo, "the save file " + path + " is left to the copy that owns it");
        instance->Avisar(texto + "; it is left to the copy of the game that owns the folder");
        return;
    }
    std::string error;
    const std::string aside = eng::MoveAside(path, &error);
    // An empty name means the move failed and the file is still in place, so saving is blocked.
    // After a successful move the path is free and saving goes on as usual.
    if (aside.empty()) {
        storage.Refuse(kArchivo, "the save file " + path + " could not be kept aside (" + error +
                                     "), so nothing is saved over it");
        texto += ", and " + error + ", so nothing is saved over it";
    } else {
        texto += "; the file is kept as " + aside;
    }
    instance->Avisar(texto);
}

// The good values are loaded; a copy of the file as it was is kept, and the repaired record
// replaces it at once, so that a crash before the next save loses nothing.
void Ads::Reparar(const std::string& path, const std::string& bytes,
                  const std::vector<std::string>& fuera) {
    eng::Storage& storage = instance->engine().storage;
    std::string texto = "the save file " + path + " has values out of range:";
    for (const std::string& f : fuera) texto += " " + f + ";";
    texto += " the other values are loaded";
    if (!storage.mayChangeFiles()) {
        instance->Avisar(texto + ", and the file is left to the copy of the game that owns it");
        return;
    }
    std::string error;
    // The copy is made from the bytes already read, and the original stays in place until Guardar
    // replaces it. If the copy fails, the loaded values remain in use but are not saved.
    const std::string aside = eng::CopyAside(path, bytes, &error);
    if (aside.empty()) {
        storage.Refuse(kArchivo, "the save file " + path + " could not be kept aside (" + error +
                                     "), so nothing is saved over it");
        instance->Avisar(texto + ", but " + error + ", so nothing is saved over it");
        return;
    }
    instance->Avisar(texto + "; the file as it was is kept as " + aside);
    Guardar();
}

// A snapshot of the live values, taken for both Guardar and Entregar. Coins live in LevelManager,
// the rest in the instance.
DatosAGuardar Ads::Datos() {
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
    return d;
}

// The warnings go along with the values so that the receiver does not print them again.
Ads::Traspaso Ads::Entregar() { return {Datos(), instance->m_avisos}; }

void Ads::Recibir(Traspaso traspaso) { s_traspaso = std::move(traspaso); }

// False when there is nowhere to save; otherwise the result is that of storage.
bool Ads::Guardar() {
    if (RutaArchivo().empty()) return false;
    // Written with the settings' pending changes, so that a win's coins, best score and unlock
    // reach the disk together.
    return instance->engine().storage.Save(kArchivo, SaveFileFormat::Encode(Datos()));
}

void Ads::SumarCoins(int cantidad) {
    constexpr int kTope = std::numeric_limits<int>::max();
    // Compares with the room left, since the sum itself could overflow: at 20 below the maximum,
    // adding 50 gives the maximum. `cantidad` must not be negative, or the subtraction would
    // overflow instead.
    LevelManager::coins =
        LevelManager::coins > kTope - cantidad ? kTope : LevelManager::coins + cantidad;
}

void Ads::OnCreate() {
    if (!instance) {
        instance = this;
        gameObject().keepOnSceneLoad = true;
    } else {
        world().Destroy(gameObject());
    }
    // Levels start at 1 because the tables are read at level - 1. Set before the loading below,
    // which may replace them.
    nivelPersonaje = {1, 1, 1, 1, 1};
    // A handover takes the place of reading the file. Only the surviving object may use it, and
    // the reset keeps it from being applied twice.
    if (s_traspaso && instance == this) {
        Aplicar(s_traspaso->datos);
        m_avisos = std::move(s_traspaso->avisos);
        s_traspaso.reset();
    } else {
        Cargar();
    }
    engine().tweens.SetCapacity(300, 100);
    engine().time.vSync = false;
    engine().time.targetFrameRate = 999;
    engine().physics->SetSimulationMode(eng::SimulationMode::Script);
}

void Ads::OnStart() {
    // A duplicate brought by a later scene is on its way out; the survivor started long ago.
    if (instance != this) return;
    // A borrowed pointer that may be null; the game then runs without reward videos.
    rewardAd = engine().rewardedVideo.get();
    if (rewardAd) {
        // The listeners capture `this`, so their ids are kept for OnDestroy to remove them.
        m_rewardListener = rewardAd->AddRewardListener(
            [this](const eng::Reward& r) { HandleRewardBasedVideoRewarded(r); });
        m_closedListener = rewardAd->AddClosedListener([this] { HandleRewardBasedVideoClosed(); });
        PedirReward();
    }
    materialFondo = eng::Material::PropertyToId("_Nublado");
    materialNubes = eng::Material::PropertyToId("_TexturaNubes");
    materialAgua = eng::Material::PropertyToId("_TexturaAgua");
    AnimacionAgua();
    AnimacionNubes();
}

void Ads::OnDestroy() {
    // A duplicate registered no listeners and must not clear the survivor's pointer.
    if (instance != this) return;
    if (rewardAd) {
        rewardAd->RemoveListener(m_rewardListener);
        rewardAd->RemoveListener(m_closedListener);
    }
    instance = nullptr;
}

// The last step of both purchases. The menu is refreshed only if there is one, but the purchase is
// saved either way.
void Ads::TrasCompra() {
    if (LevelManager* menu = LevelManager::levelManager) {
        menu->CargarDatosTextos();
        menu->ActualizarTextosCoins();
        menu->SonidoAtrasYSonidoClick(SonidoUI::Coins);
    }
    Guardar();
}

// The price is read before the level rises: at level 1, entry 0 is the price of level 2. Strength
// and mass are stored as running totals beside the level, not worked out from it on loading, so
// all three must change together.
void Ads::CompraMejoraPotencia() {
    if (nivelMejoraPotencia == kNivelMaximo) return;
    const int precio = contenedorDatos->mejorasPotenciaHonda
                           .preciosMejorasPotencia[static_cast<size_t>(nivelMejoraPotencia - 1)];
    if (LevelManager::coins < precio) return;
    LevelManager::coins -= precio;
    potenciaHondaMaxima += reglas::mejoras::kPotenciaPorNivel;
    potenciaMassPersonaje += reglas::mejoras::kMasaPorNivel;
    ++nivelMejoraPotencia;
    TrasCompra();
}

// Only the level changes here. Honda::OnStart looks up the number of dots for it, so a slingshot
// already started keeps its old count.
void Ads::CompraMejoraLaser() {
    if (nivelMejoraLaser == kNivelMaximo) return;
    const int precio =
        contenedorDatos->mejorasLaser.preciosMejorasLaser[static_cast<size_t>(nivelMejoraLaser - 1)];
    if (LevelManager::coins < precio) return;
    LevelManager::coins -= precio;
    ++nivelMejoraLaser;
    TrasCompra();
}

void Ads::PedirReward() {
    if (rewardAd && contenedorDatos) rewardAd->Load(contenedorDatos->rewardID);
}

void Ads::MostrarReward() {
    if (!rewardAd) return;
    if (rewardAd->IsLoaded()) {
        rewardAd->Show();
    } else {
        // Without this a failed load would leave the button dead for the rest of the run: no
        // video can be closed, so nothing else would ever ask again.
        PedirReward();
    }
}

void Ads::HandleRewardBasedVideoRewarded(const eng::Reward& /*reward*/) {
    // The reward is the game's own, whatever amount the video reports.
    SumarCoins(kCoinsPorVideo);
    if (LevelManager* menu = LevelManager::levelManager) menu->ActualizarTextosCoins();
    // Saved at once, so that keeping the coins does not depend on the closed event.
    Guardar();
    if (LevelManager* menu = LevelManager::levelManager)
        menu->SonidoAtrasYSonidoClick(SonidoUI::Coins);
}

// Asks for the next video as soon as one closes, so that MostrarReward can find it loaded.
void Ads::HandleRewardBasedVideoClosed() { PedirReward(); }

// Slides the offset evenly from 0 to -10 and starts over. Ten is a whole number of texture widths,
// so on a repeating texture the jump back does not show. The water's 50 s gives 0.2 widths a
// second. The tween holds the bare material pointer, so the material must outlive it.
void Ads::ScrollSinFin(int propiedad, eng::Material* material, float segundos, int id) {
    if (!material) return;
    material->SetTextureOffset(propiedad, {0, 0});
    engine()
        .tweens
        .To([material, propiedad] { return material->GetTextureOffset(propiedad); },
            [material, propiedad](eng::Vec2 v) { material->SetTextureOffset(propiedad, v); },
            eng::Vec2{-10, 0}, segundos)
        .SetEase(eng::Ease::Linear)
        .SetLoops(eng::kEndless, eng::LoopType::Restart)
        .SetId(id)
        .SetTarget(&gameObject());
}

void Ads::AnimacionAgua() {
    if (contenedorDatos) ScrollSinFin(materialAgua, contenedorDatos->materialAgua.material, 50, kTweenAgua);
}

void Ads::AnimacionNubes() {
    if (contenedorDatos) {
        ScrollSinFin(materialNubes, contenedorDatos->materialNubes.material, 700, kTweenNubes);
    }
}

// Levels up to and including kPorMapa set the property to 0, later ones to 1.
void Ads::CambioClima() {
    eng::Material* fondo = contenedorDatos ? contenedorDatos->materialFondo.material : nullptr;
    if (!fondo) return;
    // Looks the id up here if it is still negative, so the call does not have to wait for OnStart.
    if (materialFondo < 0) materialFondo = eng::Material::PropertyToId("_Nublado");
    fondo->SetFloat(materialFondo, LevelManager::nivel > reglas::niveles::kPorMapa ? 1.0f : 0.0f);
}
