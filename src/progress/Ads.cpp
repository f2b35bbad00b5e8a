#include "progress/Ads.h"

#include <cstdio>
#include <filesystem>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/ads/RewardedVideo.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "menu/LevelManager.h"
#include "progress/SaveFileFormat.h"

Ads* Ads::instance = nullptr;

namespace {
constexpr int kNivelMaximo = 3;
constexpr int kCoinsPorVideo = 50;
constexpr int kSonidoCoins = 2;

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

void Ads::OnStart() {
    // A duplicate brought by a later scene is on its way out; the survivor started long ago.
    if (instance != this) return;
    rewardAd = engine().rewardedVideo.get();
    if (rewardAd) {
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
    if (instance != this) return;
    if (rewardAd) {
        rewardAd->RemoveListener(m_rewardListener);
        rewardAd->RemoveListener(m_closedListener);
    }
    instance = nullptr;
}

void Ads::TrasCompra() {
    if (LevelManager* menu = LevelManager::levelManager) {
        menu->CargarDatosTextos();
        menu->ActualizarTextosCoins();
        menu->SonidoAtrasYSonidoClick(kSonidoCoins);
    }
    Guardar();
}

void Ads::CompraMejoraPotencia() {
    if (nivelMejoraPotencia == kNivelMaximo) return;
    const int precio = contenedorDatos->mejorasPotenciaHonda
                           .preciosMejorasPotencia[static_cast<size_t>(nivelMejoraPotencia - 1)];
    if (LevelManager::coins < precio) return;
    LevelManager::coins -= precio;
    potenciaHondaMaxima += 2;
    potenciaMassPersonaje += 0.2f;
    ++nivelMejoraPotencia;
    TrasCompra();
}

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
    LevelManager::coins += kCoinsPorVideo;
    if (LevelManager* menu = LevelManager::levelManager) menu->ActualizarTextosCoins();
    Guardar();
    if (LevelManager* menu = LevelManager::levelManager) menu->SonidoAtrasYSonidoClick(kSonidoCoins);
}

void Ads::HandleRewardBasedVideoClosed() { PedirReward(); }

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

void Ads::CambioClima() {
    eng::Material* fondo = contenedorDatos ? contenedorDatos->materialFondo.material : nullptr;
    if (!fondo) return;
    if (materialFondo < 0) materialFondo = eng::Material::PropertyToId("_Nublado");
    fondo->SetFloat(materialFondo, LevelManager::nivel > 42 ? 1.0f : 0.0f);
}
