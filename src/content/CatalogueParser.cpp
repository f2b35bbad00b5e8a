/*
 * Copies the catalogue's JSON into a ContenedorDatos, section by section. ParseContenedorDatos
 * wraps the root in one JsonObject that its helpers share, and nested objects get a JsonObject of
 * their own with a path, so that a fault can name the field. Readers that open a JsonObject call
 * Finish on it after their last read. Sounds, templates and materials are taken as names with null
 * pointers beside them, so the result cannot be used for drawing or playing until those are
 * resolved.
 */
#include "content/CatalogueParser.h"

#include "content/JsonObject.h"
#include "content/TemplateParser.h"

using nlohmann::json;

namespace {
// Takes a value and its path, the shape JsonObject::Array expects of an element reader, so it can
// serve single values and lists alike. Only the name is filled in.
SoundRef ParseSound(const json& j, const std::string& path) { return {JsonString(j, path), nullptr}; }
TemplateRef ParseTemplateRef(const json& j, const std::string& path) {
    return {JsonString(j, path), nullptr, nullptr};
}

BloquesSo ParseBloquesSo(const json& j, const std::string& path) {
    JsonObject o(j, path);
    BloquesSo b;
    b.spriteBase = o.Sprite("spriteBase");
    b.spriteDamage = o.Sprite("spriteDamage");
    b.audioImpacto = o.Int("audioImpacto");
    b.audioexplosion = o.Int("audioexplosion");
    b.polyColider = o.Bool("polyColider");
    b.circleColider = o.Bool("circleColider");
    b.circleColiderSize = o.Float("circleColiderSize");
    b.boxColider = o.Bool("boxColider");
    b.boxColiderSize = o.Vec2("boxColiderSize");
    b.damage = o.Float("damage");
    b.spriteParticula = o.Int("spriteParticula");
    // These two may be left out, and then keep the struct's 1 and 0.6. damage has a default there
    // as well, but it is read without Has, so the JSON value replaces it.
    if (o.Has("densidad")) b.densidad = o.Float("densidad");
    if (o.Has("friccion")) b.friccion = o.Float("friccion");
    o.Finish();
    return b;
}

TiposDeEnemigos ParseTiposDeEnemigos(const json& j, const std::string& path) {
    JsonObject o(j, path);
    TiposDeEnemigos t;
    t.spriteEnemigos = o.Array("spriteEnemigos", JsonSprite);
    t.colorExplosion = o.Color("colorExplosion");
    t.sizeCollider = o.Float("sizeCollider");
    o.Finish();
    return t;
}

HabilidadMono3 ParseHabilidadMono3(const json& j, const std::string& path) {
    JsonObject o(j, path);
    HabilidadMono3 h;
    h.cantidadBananas = o.Int("cantidadBananas");
    // The list is read apart from cantidadBananas; the two lengths are not compared at this point.
    h.direccionY = o.Array("direccionY", JsonFloat);
    o.Finish();
    return h;
}

Personajes ParsePersonajes(const json& j, const std::string& path) {
    JsonObject o(j, path);
    Personajes p;
    p.sprites = o.Array("sprites", JsonSprite);
    p.colorTrailRenderStart = o.Color("colorTrailRenderStart");
    p.colorTrailRenderEnd = o.Color("colorTrailRenderEnd");
    p.colorExplosion = o.Color("colorExplosion");
    p.spriteExplosion = o.Sprite("spriteExplosion");
    p.spritePersonajesUI = o.Sprite("spritePersonajesUI");
    p.preciosMejoras = o.Array("preciosMejoras", JsonInt);
    p.velocidadMaxima = o.Array("velocidadMaxima", JsonFloat);
    p.sizeExplosion = o.Array("sizeExplosion", JsonFloat);
    // Array calls ParseHabilidadMono3 for the elements, so each nested object gets its own
    // JsonObject and Finish.
    p.habilidad3Bananas = o.Array("habilidad3Bananas", ParseHabilidadMono3);
    p.cantidadVueltas = o.Array("cantidadVueltas", JsonInt);
    p.sizePersonaje = o.Array("sizePersonaje", JsonVec2);
    p.sizeExplosionHabilidad5 = o.Array("sizeExplosionHabilidad5", JsonFloat);
    o.Finish();
    return p;
}

Botones ParseBotones(const json& j, const std::string& path) {
    JsonObject o(j, path);
    Botones b;
    b.spriteBoton = o.Sprite("spriteBoton");
    b.requisitoStarts = o.Int("requisitoStarts");
    o.Finish();
    return b;
}

BotonesPersonajesPosiciones ParseBotonPersonaje(const json& j, const std::string& path) {
    JsonObject o(j, path);
    // The read sits in the initialiser so that it happens before Finish.
    BotonesPersonajesPosiciones b{o.Vec2("posicionesBotones")};
    o.Finish();
    return b;
}

ObecjtPoolingDiccionario ParseEntrada(const json& j, const std::string& path) {
    JsonObject o(j, path);
    ObecjtPoolingDiccionario e;
    e.tag = o.Int("tag");
    // ParseTemplateRef wants a value and a path, so both are fetched from the object; a fault then
    // names prefap and not just the entry.
    e.prefap = ParseTemplateRef(o.Get("prefap"), o.PathOf("prefap"));
    e.size = o.Int("size");
    o.Finish();
    return e;
}

// Takes the parent object because the name is one of its fields. It leaves Finish to the caller,
// which has more fields to read.
MaterialRef ParseMaterialRef(JsonObject& o, const std::string& key) {
    return {o.String(key), nullptr, nullptr};
}

void ParseMejoras(JsonObject& o, ContenedorDatos& c) {
    // The two upgrade groups are objects of their own inside the root. Each is finished here,
    // while o stays open for the fields that ParseContenedorDatos reads next.
    JsonObject potencia(o.Get("mejorasPotenciaHonda"), o.PathOf("mejorasPotenciaHonda"));
    c.mejorasPotenciaHonda.preciosMejorasPotencia =
        potencia.Array("preciosMejorasPotencia", JsonInt);
    potencia.Finish();
    JsonObject laser(o.Get("mejorasLaser"), o.PathOf("mejorasLaser"));
    c.mejorasLaser.preciosMejorasLaser = laser.Array("preciosMejorasLaser", JsonInt);
    c.mejorasLaser.cantidadDots = laser.Array("cantidadDots", JsonInt);
    laser.Finish();
}

std::map<std::string, MezclaSonido> ParseSonidos(JsonObject& o) {
    const json& all = o.Get("sonidos");
    // The keys are sound names and not fixed fields, so the object is walked directly. The check
    // must come first: on an array, key() would throw the JSON library's own exception, and the
    // message would lose the field's path.
    if (!all.is_object()) Fault("sonidos", "expected an object of sound names");
    std::map<std::string, MezclaSonido> out;
    for (auto it = all.begin(); it != all.end(); ++it) {
        JsonObject s(it.value(), "sonidos." + it.key());
        // Inserts a default entry and fills it in place. Without variantes the entry keeps what
        // MezclaSonido starts with. A sound called "golpe" is reported under "sonidos.golpe".
        MezclaSonido& m = out[it.key()];
        m.prioridad = s.Int("prioridad");
        if (s.Has("variantes")) m.variantes = s.Array("variantes", JsonString);
        s.Finish();
    }
    return out;
}

std::map<std::string, SoundRef> ParseSoundsByName(const json& j, const std::string& path) {
    // This also reads the elements of audiosMapas, so the fault uses the path passed in and not a
    // fixed name. An empty object is accepted and gives an empty map.
    if (!j.is_object()) Fault(path, "expected an object of sound names");
    std::map<std::string, SoundRef> out;
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = ParseSound(it.value(), path + "." + it.key());
    return out;
}

void ParseSounds(JsonObject& o, ContenedorDatos& c) {
    c.audios = o.Array("audios", ParseSound);
    c.audiosEfectos = o.Array("audiosEfectos", ParseSound);
    c.audiosVictoria = o.Array("audiosVictoria", ParseSound);
    c.musicaMenu = o.String("musicaMenu");
    c.musicaMapas = o.Array("musicaMapas", JsonString);
    // Optional: when the field is absent, c.audiosMapas stays as the caller handed it over.
    if (o.Has("audiosMapas")) c.audiosMapas = o.Array("audiosMapas", ParseSoundsByName);
    c.sonidos = ParseSonidos(o);
}

void ParseSections(JsonObject& o, ContenedorDatos& c) {
    c.materials = o.Array("materials", ParseMaterialDesc);
    c.templates = o.Array("templates", ParseTemplateDesc);
    const json& sets = o.Get("framesets");
    if (!sets.is_object()) Fault("framesets", "expected an object of named frame sets");
    // The key becomes the frame set's name. Assigning through the map would let a later duplicate
    // replace an earlier one, but ReadJson has already refused repeated fields.
    for (auto it = sets.begin(); it != sets.end(); ++it)
        c.framesets[it.key()] = ParseFondosSo(it.value(), "framesets." + it.key());
}
}  // namespace

void ParseContenedorDatos(const json& j, ContenedorDatos& c) {
    // The root's path is empty, so top-level fields are reported by their bare names. A fault on
    // the way leaves c partly filled, and LoadCatalogue then discards it.
    JsonObject o(j, "");
    ParseSounds(o, c);
    c.spritesBotones = o.Array("spritesBotones", JsonSprite);
    c.spritesBotonesAudio = o.Array("spritesBotonesAudio", JsonSprite);
    c.prefaps = o.Array("prefaps", ParseTemplateRef);
    c.botones = o.Array("botones", ParseBotones);
    c.botonesPersonajes = o.Array("botonesPersonajes", ParseBotonPersonaje);
    c.posicionesCoinsIniciales = o.Array("posicionesCoinsIniciales", JsonVec2);
    c.contenedorTipoBloques = o.Array("contenedorTipoBloques", ParseBloquesSo);
    c.contenedorTipoEnemigos = o.Array("contenedorTipoEnemigos", ParseTiposDeEnemigos);
    c.personajes = o.Array("personajes", ParsePersonajes);
    ParseMejoras(o, c);
    c.prefapsObjectos = o.Array("prefapsObjectos", ParseTemplateRef);
    c.ObjectDictonary = o.Array("ObjectDictonary", ParseEntrada);
    c.materialAgua = ParseMaterialRef(o, "materialAgua");
    c.materialNubes = ParseMaterialRef(o, "materialNubes");
    c.materialDissolve = ParseMaterialRef(o, "materialDissolve");
    c.materialFondo = ParseMaterialRef(o, "materialFondo");
    // The JSON field niveles holds file names only. They go to nivelesArchivos, and LoadLevels
    // later fills c.niveles from those files in the same order.
    c.nivelesArchivos = o.Array("niveles", JsonString);
    c.nivelString = o.String("nivelString");
    c.scoreString = o.String("scoreString");
    c.rewardID = o.String("rewardID");
    ParseSections(o, c);
    // Must follow ParseSounds, ParseMejoras and ParseSections, since they read from this same
    // object.
    o.Finish();
}
