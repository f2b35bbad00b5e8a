#include "app/GameContent.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/TemplateFactory.h"
#include "content/CatalogueLoader.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

// One engine's view of the content. The catalogue's resolved references point into the
// engine's libraries, so they are only good while `alive` has not expired.
struct Entry {
    eng::Engine* engine = nullptr;
    std::weak_ptr<int> alive;
    std::string folder;
    std::shared_ptr<ContenedorDatos> catalogue;
    std::unique_ptr<TemplateFactory> factory;
    std::map<const SpriteShapeProfile*, eng::SpriteShapeProfile*> profiles;
};

std::vector<std::unique_ptr<Entry>>& Entries() {
    static std::vector<std::unique_ptr<Entry>> entries;
    return entries;
}

// Which property of a material plays which part of its draw pass; the names are the game's.
void SetUpMaterial(eng::Material& m, const MaterialDesc& desc) {
    for (const auto& [name, value] : desc.floats) m.SetFloat(name, value);
    for (const auto& [name, value] : desc.colors) m.SetColor(name, value);
    for (const auto& [name, value] : desc.offsets) m.SetTextureOffset(name, value);
    if (!desc.offsets.empty()) {
        m.pass = eng::MaterialPass::Scroll;
        m.scrollProperty = eng::Material::PropertyToId(desc.offsets.begin()->first);
    }
    auto has = [&](const char* name) { return desc.floats.count(name) > 0; };
    if (has("_Dissolve")) {
        m.pass = eng::MaterialPass::Ground;
        m.dissolveProperty = eng::Material::PropertyToId("_Dissolve");
    }
    if (has("_SnowAmount")) m.snowProperty = eng::Material::PropertyToId("_SnowAmount");
    if (has("_Nublado")) {
        m.pass = eng::MaterialPass::Sky;
        m.blendProperty = eng::Material::PropertyToId("_Nublado");
    }
    if (desc.colors.count("_ColorDiaYNoche"))
        m.tintProperty = eng::Material::PropertyToId("_ColorDiaYNoche");
}

// A content sound is sounds/<name>.wav or, failing that, music/<name>.ogg; the reason given is
// that of the file that is there.
const eng::AudioClip* LoadClip(eng::AudioSystem& audio, const std::string& name,
                               std::string* error) {
    std::string soundError;
    if (const eng::AudioClip* clip = audio.LoadSound(name, &soundError)) return clip;
    const eng::AudioClip* music = audio.LoadMusic(name, error);
    if (!music && soundError.find("no such file") == std::string::npos) *error = soundError;
    return music;
}

// The files of content fields that could not be loaded, each with the fields that name it, said
// once per file when the catalogue is resolved.
class LoadFaults {
public:
    explicit LoadFaults(const ContenedorDatos& c) : m_catalogue(c) {}
    void Add(const std::string& why, const std::string& path) {
        auto& fields = m_faults[why];
        if (fields.empty()) m_order.push_back(why);
        fields.push_back(FileOf(path) + ": " + path);
    }
    void Report() const {
        for (const std::string& why : m_order) {
            const auto& fields = m_faults.at(why);
            std::string more;
            if (fields.size() > 1) more = " and " + std::to_string(fields.size() - 1) + " more";
            std::fprintf(stderr, "tirachinas: %s (named by %s%s)\n", why.c_str(), fields[0].c_str(),
                         more.c_str());
        }
    }

private:
    // "niveles[3]..." lives in the level's own file, everything else in the catalogue.
    std::string FileOf(const std::string& path) const {
        size_t i = 0;
        if (std::sscanf(path.c_str(), "niveles[%zu]", &i) == 1 &&
            i < m_catalogue.nivelesArchivos.size())
            return "levels/" + m_catalogue.nivelesArchivos[i];
        return "catalogue.json";
    }

    const ContenedorDatos& m_catalogue;
    std::map<std::string, std::vector<std::string>> m_faults;
    std::vector<std::string> m_order;
};

void ResolveSprites(Entry& e, LoadFaults& faults) {
    auto& assets = e.engine->renderer->assets;
    e.catalogue->ForEachSprite([&](SpriteRef& ref, const std::string& path) {
        ref.sprite = nullptr;
        if (ref.name.empty()) return;
        std::string error;
        ref.sprite = assets.LoadSprite(ref.name, &error);
        if (!ref.sprite) {
            faults.Add(error, path);
            ref.sprite = assets.fallback();
        }
    });
}

void ResolveSounds(Entry& e, LoadFaults& faults) {
    e.catalogue->ForEachSound([&](SoundRef& ref, const std::string& path) {
        ref.clip = nullptr;
        if (ref.name.empty()) return;
        std::string error;
        ref.clip = LoadClip(*e.engine->audio, ref.name, &error);
        if (!ref.clip) faults.Add(error, path);
    });
}

// The mixer's view of the catalogue's sounds: priorities, and the further recordings of a sound
// as takes of its clip. A take that cannot be loaded is named and left out; the sound still plays.
void ResolveMix(eng::AudioSystem& audio, const ContenedorDatos& c) {
    for (const auto& [name, mezcla] : c.sonidos) {
        std::string missing;  // a sound that is not there was named when the lists were resolved
        const eng::AudioClip* clip = LoadClip(audio, name, &missing);
        if (!clip) continue;
        audio.SetPriority(*clip, mezcla.prioridad);
        for (const std::string& variante : mezcla.variantes) {
            std::string error;
            if (!audio.AddTake(*clip, "sounds/" + variante + ".wav", &error))
                std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
        }
    }
}

// The edge height that the ground template gives its shapes.
float GroundEdgeHeight(const ContenedorDatos& c) {
    float height = eng::SpriteShapeProfile{}.edgeHeight;
    if (c.prefaps.size() > 3 && c.prefaps[3].desc) {
        if (const ComponentDesc* s = c.prefaps[3].desc->Find("SpriteShape"))
            height = s->Number("edgeWidth", height);
    }
    return height;
}

void ResolveProfiles(Entry& e) {
    auto& assets = e.engine->renderer->assets;
    const float edgeHeight = GroundEdgeHeight(*e.catalogue);
    e.profiles.clear();
    for (NivelesSo& nivel : e.catalogue->niveles) {
        for (PosicionesSpriteShape& shape : nivel.posicionesSpriteShapes) {
            SpriteShapeProfile& look = shape.spriteShapeRender;
            eng::SpriteShapeProfile& profile =
                assets.GetProfile("ground:" + look.fill.name + "|" + look.edge.name);
            profile.fill = look.fill.sprite;
            profile.edge = look.edge.sprite;
            profile.edgeHeight = edgeHeight;
            e.profiles[&look] = &profile;
            look.profile = &profile;
        }
    }
}

// Gives every named reference of the catalogue its counterpart in this entry's engine.
void Resolve(Entry& e) {
    eng::Engine& engine = *e.engine;
    ContenedorDatos& c = *e.catalogue;
    auto& assets = engine.renderer->assets;
    LoadFaults faults(c);
    ResolveSprites(e, faults);
    ResolveSounds(e, faults);
    faults.Report();
    ResolveMix(*engine.audio, c);
    for (const MaterialDesc& m : c.materials) SetUpMaterial(assets.GetMaterial(m.name), m);
    c.ResolveMaterials([&](const MaterialDesc& m) { return &assets.GetMaterial(m.name); });
    ResolveProfiles(e);
    e.factory = std::make_unique<TemplateFactory>(engine, c);
    c.ResolveTemplates([&](const TemplateDesc& t) { return &e.factory->Get(t); });
}

// Ties an entry to an engine: the token dies with the engine's world.
void Bind(Entry& e, eng::Engine& engine) {
    auto token = std::make_shared<int>(0);
    engine.world.AddDestroyListener([token](eng::GameObject&) {});
    e.engine = &engine;
    e.alive = token;
}

Entry& EntryFor(eng::Engine& engine) {
    auto& entries = Entries();
    for (auto& e : entries) {
        if (e->engine == &engine && !e->alive.expired()) return *e;
    }
    // A catalogue whose engine has gone is parsed already: only its references change.
    for (auto& e : entries) {
        if (e->alive.expired() && e->folder == engine.assetFolder()) {
            Bind(*e, engine);
            Resolve(*e);
            return *e;
        }
    }
    auto e = std::make_unique<Entry>();
    e->folder = engine.assetFolder();
    e->catalogue = LoadCatalogueOrExit(engine.assetFolder());
    Bind(*e, engine);
    Resolve(*e);
    entries.push_back(std::move(e));
    return *entries.back();
}

}  // namespace

const ContenedorDatos* GameContent::Catalogue(eng::Engine& engine) {
    return EntryFor(engine).catalogue.get();
}

const ContenedorDatos& GameContent::Load(eng::Engine& engine) { return *Catalogue(engine); }

namespace {

// The effects some levels never make: a tank's blast, the pig's and the blue bird's bombs. Any
// other effect may come in any level.
bool EffectShown(const std::string& frameset, const NivelesSo& nivel) {
    auto queues = [&](PersonajeEnum tipo) {
        return std::any_of(nivel.tipoDePersonajes.begin(), nivel.tipoDePersonajes.end(),
                           [tipo](const TipoDePersonaje& t) { return t.tipoDePersonaje == tipo; });
    };
    if (frameset == "explosion_tank") return !nivel.posicionesTanques.empty();
    if (frameset == ContenedorDatos::kFondosExplosionCerdo) return queues(PersonajeEnum::Cerdo);
    if (frameset == "explosion_bomb") return queues(PersonajeEnum::PajaroAzul);
    return true;
}

// Collects pictures once each, in the order first met.
class SpriteSet {
public:
    void Add(const SpriteRef& ref) {
        if (ref.sprite && m_seen.insert(ref.sprite).second) m_list.push_back(ref.sprite);
    }
    void Add(const std::vector<SpriteRef>& refs) {
        for (const SpriteRef& ref : refs) Add(ref);
    }
    std::vector<const eng::Sprite*> Take() { return std::move(m_list); }

private:
    std::set<const eng::Sprite*> m_seen;
    std::vector<const eng::Sprite*> m_list;
};

// An index the catalogue's own checks have not vouched for is skipped, never read.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

std::vector<const eng::Sprite*> GameContent::LevelSprites(eng::Engine& engine, int numero) {
    const ContenedorDatos& c = *Catalogue(engine);
    const NivelesSo* nivel = At(c.niveles, numero - 1);
    if (!nivel) return {};
    SpriteSet set;
    set.Add(c.spritesBotones);
    set.Add(c.spritesBotonesAudio);
    for (const PosicionesBloques& b : nivel->posicionesBloques) {
        if (const BloquesSo* tipo = At(c.contenedorTipoBloques, b.tipoDeBloque)) {
            set.Add(tipo->spriteBase);
            set.Add(tipo->spriteDamage);
        }
    }
    for (const PosicionesEnemigos& e : nivel->posicionesEnemigos) {
        if (const auto* tipo = At(c.contenedorTipoEnemigos, e.tipoDeEnemigo))
            set.Add(tipo->spriteEnemigos);
    }
    for (const TipoDePersonaje& t : nivel->tipoDePersonajes) {
        if (const Personajes* p = At(c.personajes, static_cast<int>(t.tipoDePersonaje))) {
            set.Add(p->sprites);
            set.Add(p->spriteExplosion);
            set.Add(p->spritePersonajesUI);
        }
    }
    for (const auto& [name, fondos] : c.framesets) {
        if (!EffectShown(name, *nivel)) continue;
        set.Add(fondos.fondos);
        set.Add(fondos.spriteDefault);
    }
    for (const PosicionesSpriteShape& shape : nivel->posicionesSpriteShapes) {
        set.Add(shape.spriteShapeRender.fill);
        set.Add(shape.spriteShapeRender.edge);
    }
    set.Add(nivel->spriteTutorial);
    return set.Take();
}

void GameContent::PrepareLevel(eng::Engine& engine, int nivel) {
    if (!engine.renderer->device()) return;
    for (const eng::Sprite* s : LevelSprites(engine, nivel)) engine.renderer->Prepare(s);
}

const eng::SpriteShapeProfile* GameContent::Profile(eng::Engine& engine,
                                                    const SpriteShapeProfile& profile) {
    Entry& e = EntryFor(engine);
    auto it = e.profiles.find(&profile);
    if (it != e.profiles.end()) return it->second;
    // A look that is not the catalogue's own (made by a test): found or made by its names.
    eng::SpriteShapeProfile& made = engine.renderer->assets.GetProfile(
        "ground:" + profile.fill.name + "|" + profile.edge.name);
    made.fill = profile.fill.sprite;
    made.edge = profile.edge.sprite;
    return &made;
}

void GameContent::Forget(const std::string& folder) {
    std::erase_if(Entries(),
                  [&](const auto& e) { return e->folder == folder && e->alive.expired(); });
}

const eng::AudioClip* GameContent::Music(eng::Engine& engine, const std::string& name) {
    std::string error;
    const eng::AudioClip* clip = engine.audio->LoadMusic(name, &error);
    // The audio system keeps what it loaded but not what it could not: say it once per run.
    static std::set<std::string> told;
    if (!clip && told.insert(error).second) std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
    return clip;
}
