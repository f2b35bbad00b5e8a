/*
 * Finds catalogue entries by name, walks the fields that refer to pictures, sounds and music, and
 * fills those references with loaded objects. The validator and the Resolve methods share the same
 * visitors, so a picture or sound field left out of its visitor is neither checked nor loaded.
 * Templates and materials are resolved through the desc pointers set during validation, which must
 * therefore come first.
 */
#include "content/ContenedorDatos.h"

#include <algorithm>

#include "Reglas.h"
#include "content/ContentFault.h"

using SpriteVisitor = std::function<void(SpriteRef&, const std::string&)>;

namespace {
void Each(std::vector<SpriteRef>& list, const std::string& path, const SpriteVisitor& fn) {
    for (size_t i = 0; i < list.size(); ++i) fn(list[i], ElementPath(path, i));
}
}  // namespace

// Returns the first match, or null. The pointer aims into the vector and lasts only while its
// elements stay where they are.
const TemplateDesc* ContenedorDatos::FindTemplate(const std::string& name) const {
    for (const auto& t : templates) {
        if (t.name == name) return &t;
    }
    return nullptr;
}

const MaterialDesc* ContenedorDatos::FindMaterial(const std::string& name) const {
    for (const auto& m : materials) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

// Looks up by key without inserting, so asking for an unknown set leaves the map unchanged.
const FondosSo* ContenedorDatos::FindFondos(const std::string& name) const {
    auto it = framesets.find(name);
    return it == framesets.end() ? nullptr : &it->second;
}

// Builds paths such as "niveles[3].posicionesSpriteShapes[0].spriteShapeRender.fill" from the
// prefix given by the caller, so one level can also be visited on its own.
void ForEachSprite(NivelesSo& nivel, const std::string& path, const SpriteVisitor& fn) {
    for (size_t i = 0; i < nivel.posicionesSpriteShapes.size(); ++i) {
        auto& profile = nivel.posicionesSpriteShapes[i].spriteShapeRender;
        const std::string p =
            ElementPath(path + ".posicionesSpriteShapes", i) + ".spriteShapeRender";
        fn(profile.fill, p + ".fill");
        fn(profile.edge, p + ".edge");
    }
    fn(nivel.spriteTutorial, path + ".spriteTutorial");
}

void ContenedorDatos::ForEachSprite(const SpriteVisitor& fn) {
    Each(spritesBotones, "spritesBotones", fn);
    Each(spritesBotonesAudio, "spritesBotonesAudio", fn);
    for (size_t i = 0; i < botones.size(); ++i)
        fn(botones[i].spriteBoton, ElementPath("botones", i) + ".spriteBoton");
    for (size_t i = 0; i < contenedorTipoBloques.size(); ++i) {
        const std::string p = ElementPath("contenedorTipoBloques", i);
        fn(contenedorTipoBloques[i].spriteBase, p + ".spriteBase");
        fn(contenedorTipoBloques[i].spriteDamage, p + ".spriteDamage");
    }
    for (size_t i = 0; i < contenedorTipoEnemigos.size(); ++i)
        Each(contenedorTipoEnemigos[i].spriteEnemigos,
             ElementPath("contenedorTipoEnemigos", i) + ".spriteEnemigos", fn);
    for (size_t i = 0; i < personajes.size(); ++i) {
        const std::string p = ElementPath("personajes", i);
        Each(personajes[i].sprites, p + ".sprites", fn);
        fn(personajes[i].spriteExplosion, p + ".spriteExplosion");
        fn(personajes[i].spritePersonajesUI, p + ".spritePersonajesUI");
    }
    // The set's name becomes part of the path, and ValidateContenedorDatos recognises default
    // pictures by this exact form.
    for (auto& [name, set] : framesets) {
        const std::string p = "framesets." + name;
        Each(set.fondos, p + ".fondos", fn);
        fn(set.spriteDefault, p + ".spriteDefault");
    }
    // The leading :: is needed because the member function of the same name hides the free one
    // that handles a single level.
    for (size_t i = 0; i < niveles.size(); ++i)
        ::ForEachSprite(niveles[i], ElementPath("niveles", i), fn);
}

void ContenedorDatos::ForEachSound(const std::function<void(SoundRef&, const std::string&)>& fn) {
    for (size_t i = 0; i < audios.size(); ++i) fn(audios[i], ElementPath("audios", i));
    for (size_t i = 0; i < audiosEfectos.size(); ++i)
        fn(audiosEfectos[i], ElementPath("audiosEfectos", i));
    for (size_t i = 0; i < audiosVictoria.size(); ++i)
        fn(audiosVictoria[i], ElementPath("audiosVictoria", i));
    // Visits the replacement recordings too, with the name of the sound they replace as the last
    // part of the path.
    for (size_t i = 0; i < audiosMapas.size(); ++i)
        for (auto& [name, ref] : audiosMapas[i]) fn(ref, ElementPath("audiosMapas", i) + "." + name);
}

void ContenedorDatos::ForEachMusic(
    const std::function<void(const std::string&, const std::string&)>& fn) const {
    fn(musicaMenu, "musicaMenu");
    for (size_t i = 0; i < musicaMapas.size(); ++i) fn(musicaMapas[i], ElementPath("musicaMapas", i));
}

namespace {
// Level 0 (the menu's "no level") and anything past the last map keep to the nearest map.
size_t MapaDelNivel(int nivel, size_t mapas) {
    // Levels 1 to kPorMapa give map 0 and the next one gives map 1; the clamp catches numbers
    // outside the range. There must be at least one map, since with none the upper bound would be
    // -1, below the lower bound.
    const int ultimo = static_cast<int>(mapas) - 1;
    return static_cast<size_t>(std::clamp((nivel - 1) / reglas::niveles::kPorMapa, 0, ultimo));
}
}  // namespace

const std::string& ContenedorDatos::MusicaDelNivel(int nivel) const {
    return musicaMapas[MapaDelNivel(nivel, musicaMapas.size())];
}

const eng::AudioClip* ContenedorDatos::SonidoDelNivel(const SoundRef& sonido, int nivel) const {
    if (audiosMapas.empty()) return sonido.clip;
    // The map's recordings are keyed by the name in the general list, not by their own file name.
    // When an entry exists its clip is returned even if it is null; the list's clip is used only
    // when there is no entry.
    const auto& propios = audiosMapas[MapaDelNivel(nivel, audiosMapas.size())];
    const auto it = propios.find(sonido.name);
    return it == propios.end() ? sonido.clip : it->second.clip;
}

void ContenedorDatos::ResolveSprites(
    const std::function<const eng::Sprite*(const std::string&)>& lookup) {
    ForEachSprite([&](SpriteRef& ref, const std::string&) {
        // An empty name gets null without calling lookup. A name used by several fields is looked
        // up once for each of them.
        ref.sprite = ref.name.empty() ? nullptr : lookup(ref.name);
    });
}

// Also fills the clips of audiosMapas, which SonidoDelNivel reads. Music and the variants in
// sonidos are not covered here.
void ContenedorDatos::ResolveSounds(
    const std::function<const eng::AudioClip*(const std::string&)>& lookup) {
    ForEachSound([&](SoundRef& ref, const std::string&) {
        ref.clip = ref.name.empty() ? nullptr : lookup(ref.name);
    });
}

void ContenedorDatos::ResolveTemplates(
    const std::function<const eng::ObjectTemplate*(const TemplateDesc&)>& lookup) {
    // The lookup receives the description, not the name, so a reference that was never linked ends
    // up with a null template.
    auto resolve = [&](TemplateRef& ref) { ref.tmpl = ref.desc ? lookup(*ref.desc) : nullptr; };
    for (auto& r : prefaps) resolve(r);
    for (auto& r : prefapsObjectos) resolve(r);
    for (auto& e : ObjectDictonary) resolve(e.prefap);
}

void ContenedorDatos::ResolveMaterials(
    const std::function<eng::Material*(const MaterialDesc&)>& lookup) {
    // Goes through pointers so that the result is written to the catalogue's own four references
    // and not to copies.
    for (MaterialRef* r : {&materialAgua, &materialNubes, &materialDissolve, &materialFondo})
        r->material = r->desc ? lookup(*r->desc) : nullptr;
}
