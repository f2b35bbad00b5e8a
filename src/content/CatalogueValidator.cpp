/*
 * Checks a parsed catalogue from top to bottom and stops at the first broken rule by throwing a
 * ContentFault that carries the JSON path. Along the way it writes into the catalogue: each
 * template and material reference gets a pointer to the description it names. The later checks
 * rest on the earlier ones, since list lengths are proved before fixed positions are read, and
 * references are linked before their descriptions are followed. Moving one check ahead of another
 * can therefore turn a readable message into a null or out-of-range access. A catalogue that
 * throws may be left partly linked.
 */
#include "content/CatalogueValidator.h"

#include <set>

#include "Reglas.h"
#include "content/ContentFault.h"
#include "content/PersonajesValidator.h"
#include "content/Sonidos.h"
#include "content/TemplateValidator.h"

namespace {
// Takes an unsigned number, so a signed value must be known not to be negative before it is cast
// and passed here.
std::string N(size_t n) { return std::to_string(n); }

// Sets a lower bound only, and extra entries are accepted. Callers use it before reading fixed
// positions of the list.
template <class T>
void AtLeast(const std::vector<T>& v, size_t n, const std::string& path) {
    if (v.size() < n) Fault(path, "needs at least " + N(n) + " entries, has " + N(v.size()));
}
template <class T>
void Exactly(const std::vector<T>& v, size_t n, const std::string& path, const std::string& why) {
    if (v.size() != n) Fault(path, "needs " + N(n) + " entries (" + why + "), has " + N(v.size()));
}

// Works in two passes: all templates are validated and their names proved unique, then the
// references are linked. The stored pointers aim at elements of c.templates, so that vector must
// not grow, shrink or be reordered afterwards.
void LinkTemplates(ContenedorDatos& c, const AssetFiles& files) {
    std::set<std::string> names;
    for (size_t i = 0; i < c.templates.size(); ++i) {
        const std::string path = ElementPath("templates", i);
        ValidateTemplate(c.templates[i], path, c, files, ComponentRegistry::Default());
        // FindTemplate returns the first match, so a second template of the same name could never
        // be reached through a reference.
        if (!names.insert(c.templates[i].name).second)
            Fault(path + ".name", "a second template named \"" + c.templates[i].name + "\"");
    }
    auto link = [&](TemplateRef& ref, const std::string& path) {
        ref.desc = c.FindTemplate(ref.name);
        if (!ref.desc) Fault(path, "no template \"" + ref.name + "\" in templates");
    };
    for (size_t i = 0; i < c.prefaps.size(); ++i) link(c.prefaps[i], ElementPath("prefaps", i));
    for (size_t i = 0; i < c.prefapsObjectos.size(); ++i)
        link(c.prefapsObjectos[i], ElementPath("prefapsObjectos", i));
    for (size_t i = 0; i < c.ObjectDictonary.size(); ++i)
        link(c.ObjectDictonary[i].prefap, ElementPath("ObjectDictonary", i) + ".prefap");
}

// A template's position in its list is its role, so reordering prefaps or prefapsObjectos changes
// what each one must contain. The two length checks come first because positions 0 to 3 and 0 to 2
// are read below, and each desc must already have been set by LinkTemplates.
void CheckRoles(const ContenedorDatos& c) {
    AtLeast(c.prefaps, 4, "prefaps");
    AtLeast(c.prefapsObjectos, 3, "prefapsObjectos");
    RequireComponents(*c.prefaps[0].desc, "prefaps[0]", {"BotonMapas", "Image", "Button"});
    RequireComponents(*c.prefaps[1].desc, "prefaps[1]", {"BotonesNiveles", "Image", "Button"});
    RequireComponents(*c.prefaps[2].desc, "prefaps[2]",
                      {"Ball", "SpriteRenderer", "Rigidbody2D", "CircleCollider2D", "TrailRenderer",
                       "PointEffector2D"});
    // The character's body is its solid circle; the trigger circle is where a tap fires the
    // ability, and the pig's blast pushes through it.
    for (const bool trigger : {false, true}) {
        bool found = false;
        // A circle that leaves out isTrigger counts as solid. A template with a single circle
        // fails one of the two passes: if that circle is a trigger, the first pass (trigger false)
        // finds nothing and reports the solid one as absent.
        for (const ComponentDesc& comp : c.prefaps[2].desc->components)
            found |= comp.type == "CircleCollider2D" && comp.Bool("isTrigger", false) == trigger;
        if (!found)
            Fault("prefaps[2]", "template \"" + c.prefaps[2].desc->name + "\" needs a " +
                                    (trigger ? "trigger" : "solid") + " CircleCollider2D");
    }
    RequireComponents(*c.prefaps[3].desc, "prefaps[3]", {"SpriteShape", "EdgeCollider2D"});
    RequireComponents(*c.prefapsObjectos[0].desc, "prefapsObjectos[0]",
                      {"Bloques", "SpriteRenderer", "Rigidbody2D", "PolygonCollider2D",
                       "CircleCollider2D", "BoxCollider2D"});
    RequireComponents(*c.prefapsObjectos[1].desc, "prefapsObjectos[1]",
                      {"Enemy", "SpriteRenderer", "Rigidbody2D", "CircleCollider2D"});
    RequireComponents(*c.prefapsObjectos[1].desc, "prefapsObjectos[1]", {"SpriteRenderer"}, true);
    RequireComponents(*c.prefapsObjectos[2].desc, "prefapsObjectos[2]",
                      {"TanqueExplosivo", "SpriteRenderer", "Rigidbody2D", "BoxCollider2D",
                       "CircleCollider2D", "PointEffector2D"});
}

// What the game finds in the templates by name, and the frame sets it plays by name: each is
// there, or the catalogue is refused naming it (the game would crash, or silently draw or play
// nothing).
void CheckNamedParts(const ContenedorDatos& c) {
    const TemplateDesc& mapa = *c.prefaps[0].desc;
    RequireChild(mapa, "prefaps[0]", "numero", "Text");
    RequireChild(mapa, "prefaps[0]", "estrellas", "Text");
    // The inner call returns the child it found, so estrellasBloqueo is looked for under bloqueo
    // and not under the template's root.
    RequireChild(RequireChild(mapa, "prefaps[0]", "bloqueo"), "prefaps[0]", "estrellasBloqueo", "Text");
    RequireChild(*c.prefaps[1].desc, "prefaps[1]", "numero", "Text");
    RequireChild(*c.prefaps[1].desc, "prefaps[1]", "estrellas", "Image");
    // A held block on nothing stands on the two pictures under its template's child "Pilares".
    const TemplateDesc& pilares = RequireChild(*c.prefapsObjectos[0].desc, "prefapsObjectos[0]", "Pilares");
    // Only the direct children of Pilares are gone through, and each adds at most one to the
    // count.
    size_t pictures = 0;
    for (const auto& pilar : pilares.children) pictures += pilar.Find("SpriteRenderer") ? 1 : 0;
    if (pictures < 2)
        Fault("prefapsObjectos[0]", "template \"" + c.prefapsObjectos[0].desc->name +
                                        "\" needs two children with a SpriteRenderer (the pillars) "
                                        "under its child \"Pilares\", has " + N(pictures));
    // Pairs each frame set with the templates whose bursts must fit it. The first set is checked
    // against both the character and the enemy template, the second against the character alone.
    // The paths travel with the descriptions so that a fault names the right one.
    const std::pair<const char*, std::vector<std::pair<const TemplateDesc*, std::string>>> sets[] = {
        {ContenedorDatos::kFondosExplosion,
         {{c.prefaps[2].desc, "prefaps[2]"}, {c.prefapsObjectos[1].desc, "prefapsObjectos[1]"}}},
        {ContenedorDatos::kFondosExplosionCerdo, {{c.prefaps[2].desc, "prefaps[2]"}}},
    };
    for (const auto& [name, holders] : sets) {
        const FondosSo* set = c.FindFondos(name);
        if (!set) Fault("framesets", std::string("needs the frame set \"") + name + "\", which the game plays");
        for (const auto& [t, path] : holders) RequireBursts(*t, path, name, *set);
    }
}

// Proves that the tags are exactly 0 to 4, once each, then that two of them stand at fixed
// positions, then that each entry's template has the components of its kind. The last two steps
// index by position and by tag, so they depend on the first.
void CheckPool(const ContenedorDatos& c) {
    const auto& d = c.ObjectDictonary;
    std::set<int> seen;
    for (size_t i = 0; i < d.size(); ++i) {
        const std::string path = ElementPath("ObjectDictonary", i);
        // The range comes first: the tag is later cast to an unsigned number for messages and used
        // as an index into needs.
        if (d[i].tag < 0 || d[i].tag > 4) Fault(path + ".tag", "effect kinds are 0 to 4");
        if (!seen.insert(d[i].tag).second)
            Fault(path + ".tag", "a second entry for effect kind " + N(static_cast<size_t>(d[i].tag)));
        if (d[i].size < 0) Fault(path + ".size", "must not be negative");
        // Debris grows to each level's block count before a block can break; every other kind
        // is shown from the objects its entry makes, so it needs one at least.
        if (d[i].size == 0 && d[i].tag != 3)
            Fault(path + ".size", "effect kind " + N(static_cast<size_t>(d[i].tag)) +
                                      " is shown in play and needs at least 1 object, has 0");
    }
    // With repeats and out-of-range tags already refused, finding all five kinds means that the
    // list has exactly five entries. That is what makes reading positions 2 and 3 below valid.
    for (int kind = 0; kind <= 4; ++kind) {
        if (!seen.count(kind))
            Fault("ObjectDictonary", "no entry for effect kind " + N(static_cast<size_t>(kind)));
    }
    // Tags in the order 0, 1, 3, 2, 4 pass the checks above but fail here, because position 2
    // holds kind 3. The other three kinds may trade places: 4, 1, 2, 3, 0 is accepted.
    for (size_t i : {size_t{2}, size_t{3}}) {
        if (d[i].tag != static_cast<int>(i))
            Fault(ElementPath("ObjectDictonary", i) + ".tag",
                  "the entry of effect kind " + N(i) + " must stand at position " + N(i));
    }
    // Ordered by effect kind, not by position in ObjectDictonary, so the lookup below goes through
    // the entry's tag.
    const std::vector<std::string> needs[5] = {
        {"ParticleSystem"},
        {"ExplosionHabilidad2", "SpriteRenderer", "Rigidbody2D", "CircleCollider2D",
         "PointEffector2D", "TrailRenderer"},
        {"Objectos", "Rigidbody2D", "TrailRenderer"},
        {"ParticleSystem"},
        {"ParticleSystem"}};
    for (size_t i = 0; i < d.size(); ++i)
        RequireComponents(*d[i].prefap.desc, ElementPath("ObjectDictonary", i) + ".prefap",
                          needs[d[i].tag]);
}

// Follows the same plan as LinkTemplates: names are checked and proved unique before the four
// references are linked to elements of c.materials, which must stay in place from then on.
void LinkMaterials(ContenedorDatos& c) {
    std::set<std::string> names;
    for (size_t i = 0; i < c.materials.size(); ++i) {
        const std::string path = ElementPath("materials", i) + ".name";
        // An empty result means that the name is acceptable; otherwise the text is the reason
        // shown in the fault.
        if (auto problem = ContentNameProblem(c.materials[i].name); !problem.empty())
            Fault(path, problem);
        if (!names.insert(c.materials[i].name).second)
            Fault(path, "a second material named \"" + c.materials[i].name + "\"");
    }
    const std::pair<MaterialRef*, const char*> refs[] = {{&c.materialAgua, "materialAgua"},
                                                          {&c.materialNubes, "materialNubes"},
                                                          {&c.materialDissolve, "materialDissolve"},
                                                          {&c.materialFondo, "materialFondo"}};
    // The pair is copied, but ref is a pointer to the catalogue's own field, so the link is stored
    // in the catalogue.
    for (auto [ref, path] : refs) {
        ref->desc = c.FindMaterial(ref->name);
        if (!ref->desc) Fault(path, "no material \"" + ref->name + "\" in materials");
    }
}
}  // namespace

// Follows the block template's spritesDeParticulas parameter to a frame set and counts its
// pictures. Nothing is tested on the way, so the template must be linked, have a Bloques
// component, and name an existing frame set. Within validation that means calling it after
// LinkTemplates and CheckRoles.
size_t DebrisPictureCount(const ContenedorDatos& c) {
    const ComponentDesc* b = c.prefapsObjectos[0].desc->Find("Bloques");
    const FondosSo* set = c.FindFondos(b->params.at("spritesDeParticulas").get<std::string>());
    return set->fondos.size();
}

namespace {
void CheckBlocks(const ContenedorDatos& c) {
    AtLeast(c.contenedorTipoBloques, 1, "contenedorTipoBloques");
    const size_t debris = DebrisPictureCount(c);
    for (size_t i = 0; i < c.contenedorTipoBloques.size(); ++i) {
        const BloquesSo& b = c.contenedorTipoBloques[i];
        const std::string path = ElementPath("contenedorTipoBloques", i);
        // Each index is paired with its field name so that one test serves both sounds and still
        // reports the exact field.
        for (auto [n, field] : {std::pair{b.audioImpacto, ".audioImpacto"},
                                std::pair{b.audioexplosion, ".audioexplosion"}}) {
            // With 12 effects, 0 to 11 are accepted. The message uses std::to_string directly
            // because the index may be negative here.
            if (n < 0 || static_cast<size_t>(n) >= c.audiosEfectos.size())
                Fault(path + field, "no sound effect " + std::to_string(n) + " in audiosEfectos");
        }
        // The value is an index into the debris frames: with 5 pictures, 0 to 4 pass, and with
        // none no block type can pass.
        if (b.spriteParticula < 0 || static_cast<size_t>(b.spriteParticula) >= debris)
            Fault(path + ".spriteParticula", "the block template's debris frames hold " + N(debris) +
                                                 " pictures");
        if (!b.polyColider && !b.circleColider && !b.boxColider)
            Fault(path, "a block type needs at least one collider shape");
        // The shape flags may be combined, but at least one must be set. Below, damage and density
        // must be strictly positive, while circle size and friction may be zero.
        if (b.circleColiderSize < 0) Fault(path + ".circleColiderSize", "must not be negative");
        if (b.damage <= 0) Fault(path + ".damage", "the break speed must be above 0");
        if (b.densidad <= 0) Fault(path + ".densidad", "the density must be above 0");
        if (b.friccion < 0) Fault(path + ".friccion", "the friction must not be negative");
    }
}

// The map count is compared with botones, which has at least two entries by now. So musicaMapas
// cannot be empty afterwards, and MusicaDelNivel relies on that when it picks an entry.
void CheckMusic(const ContenedorDatos& c, const AssetFiles& files) {
    c.ForEachMusic([&](const std::string& name, const std::string& path) { files.RequireMusic(name, path); });
    if (c.musicaMapas.size() != c.botones.size())
        Fault("musicaMapas", "needs one music for each of the " + N(c.botones.size()) +
                                 " maps in botones, lists " + N(c.musicaMapas.size()));
}

// A map's own recordings stand in for sounds that the lists play, one set for each map.
void CheckMapSounds(const ContenedorDatos& c) {
    // Having no map recordings at all is allowed, and SonidoDelNivel then plays the list's own
    // clip. Once there are some, each map needs an entry, though that entry may itself be empty.
    if (c.audiosMapas.empty()) return;
    if (c.audiosMapas.size() != c.botones.size())
        Fault("audiosMapas", "needs one entry for each of the " + N(c.botones.size()) +
                                 " maps in botones, lists " + N(c.audiosMapas.size()));
    // Filled from the three lists by hand and not through ForEachSound, which also visits
    // audiosMapas. Otherwise a map's recording could vouch for its own name.
    std::set<std::string> listed;
    for (const auto* list : {&c.audios, &c.audiosEfectos, &c.audiosVictoria})
        for (const SoundRef& s : *list) listed.insert(s.name);
    for (size_t i = 0; i < c.audiosMapas.size(); ++i)
        for (const auto& [name, ref] : c.audiosMapas[i])
            if (!listed.count(name))
                Fault(ElementPath("audiosMapas", i) + "." + name, "no sound list plays a sound named \"" + name + "\"");
}

// Every entry of sonidos belongs to a sound that a list plays, so a misspelt name is caught.
void CheckMix(ContenedorDatos& c, const AssetFiles& files) {
    CheckMapSounds(c);
    // Here the map recordings do count, so sonidos may give a priority or variants to a sound that
    // only audiosMapas refers to.
    std::set<std::string> played;
    c.ForEachSound([&](SoundRef& s, const std::string&) { played.insert(s.name); });
    for (const auto& [name, mezcla] : c.sonidos) {
        const std::string path = "sonidos." + name;
        if (!played.count(name)) Fault(path, "no sound list plays a sound named \"" + name + "\"");
        if (mezcla.prioridad < 0 || mezcla.prioridad > 3)
            Fault(path + ".prioridad", "priorities are 0 (gives way first) to 3");
        for (size_t i = 0; i < mezcla.variantes.size(); ++i) {
            const std::string at = ElementPath(path + ".variantes", i);
            files.RequireSound(mezcla.variantes[i], at);
            if (mezcla.variantes[i] == name) Fault(at, "a sound is not a further recording of itself");
        }
    }
}

// Each enemy type needs three pictures or more and a radius above zero. Zero is refused here,
// unlike a block's circle size.
void CheckEnemies(const ContenedorDatos& c) {
    AtLeast(c.contenedorTipoEnemigos, 1, "contenedorTipoEnemigos");
    for (size_t i = 0; i < c.contenedorTipoEnemigos.size(); ++i) {
        const std::string path = ElementPath("contenedorTipoEnemigos", i);
        AtLeast(c.contenedorTipoEnemigos[i].spriteEnemigos, 3, path + ".spriteEnemigos");
        if (c.contenedorTipoEnemigos[i].sizeCollider <= 0)
            Fault(path + ".sizeCollider", "the radius must be above 0");
    }
}
}  // namespace


// The catalogue is taken by mutable reference because linking writes to it. Sound names and list
// lengths are checked first, then pictures, then links, then the rules that read through those
// links.
void ValidateContenedorDatos(ContenedorDatos& c, const AssetFiles& files) {
    c.ForEachSound([&](SoundRef& s, const std::string& path) { files.RequireSound(s.name, path); });
    AtLeast(c.audios, SonidoUI::Cantidad, "audios");
    AtLeast(c.audiosEfectos, SonidoEfecto::Cantidad, "audiosEfectos");
    Exactly(c.audiosVictoria, 3, "audiosVictoria", "one, two and three stars");
    Exactly(c.spritesBotones, 6, "spritesBotones", "open, no star, one to three stars, closed");
    Exactly(c.spritesBotonesAudio, 4, "spritesBotonesAudio", "music and sound on and muted");
    if (c.botones.size() < 2)
        Fault("botones", "needs at least 2 maps, one for each of the menu's two map buttons, has " +
                             N(c.botones.size()));
    AtLeast(c.botonesPersonajes, 6, "botonesPersonajes");
    AtLeast(c.posicionesCoinsIniciales, 6, "posicionesCoinsIniciales");
    c.ForEachSprite([&](SpriteRef& s, const std::string& path) {
        // True only for the default picture of a frame set: "framesets.debris.spriteDefault"
        // matches, "framesets.debris.fondos[0]" does not. It depends on the path text built by
        // ContenedorDatos::ForEachSprite, so the two must change together.
        const bool restPicture = path.rfind("framesets.", 0) == 0 &&
                                 path.size() > 14 && path.ends_with(".spriteDefault");
        files.RequireSprite(s.name, path, restPicture);
    });
    LinkMaterials(c);
    // Must run before the four checks that follow, which dereference the linked templates or call
    // something that does. CheckRoles must also precede CheckBlocks, because DebrisPictureCount
    // expects the Bloques component to be there.
    LinkTemplates(c, files);
    CheckRoles(c);
    CheckNamedParts(c);
    CheckPool(c);
    CheckBlocks(c);
    CheckEnemies(c);
    CheckMusic(c, files);
    CheckMix(c, files);
    ValidatePersonajes(c);
    CheckText(c.nivelString, "nivelString");
    CheckText(c.scoreString, "scoreString");
    CheckText(c.rewardID, "rewardID");
    constexpr size_t kPorMapa = reglas::niveles::kPorMapa;
    // MapaDelNivel divides the level number by this same constant, so the file list must fill
    // every map completely. If a map held 20 levels, 2 maps would need exactly 40 files.
    if (c.nivelesArchivos.size() != kPorMapa * c.botones.size())
        Fault("niveles", "needs " + N(kPorMapa) + " levels for each of the " +
                             N(c.botones.size()) + " maps in botones, lists " +
                             N(c.nivelesArchivos.size()));
}
