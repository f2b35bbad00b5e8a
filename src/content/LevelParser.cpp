/*
 * Builds a NivelesSo from one level's JSON, with a helper for each kind of object in its lists. A
 * helper wraps its element in a JsonObject, reads the fields and then calls Finish, since a field
 * still unread at that point counts as unknown. Array passes the helpers each element with its
 * indexed path, so a fault deep inside names its exact place. Rules that tie fields or lists
 * together are left to ValidateNivelesSo.
 */
#include "content/LevelParser.h"

#include "content/JsonObject.h"

using nlohmann::json;

namespace {
PosicionesBloques ParseBloque(const json& j, const std::string& path) {
    JsonObject o(j, path);
    PosicionesBloques b;
    b.posicionesBloques = o.Vec3("posicionesBloques");
    b.rotacionesObjectosZ = o.Float("rotacionesObjectosZ");
    b.isKinematic = o.Bool("isKinematic");
    b.tipoDeBloque = o.Int("tipoDeBloque");
    b.congelarRotacionZ = o.Bool("congelarRotacionZ");
    // The one optional field: when absent, the default false stays; when present, it must be a
    // boolean, and reading it keeps Finish from rejecting it.
    if (o.Has("colgado")) b.colgado = o.Bool("colgado");
    o.Finish();
    return b;
}

PosicionesEnemigos ParseEnemigo(const json& j, const std::string& path) {
    JsonObject o(j, path);
    PosicionesEnemigos e;
    e.posicionesEnemigos = o.Vec3("posicionesEnemigos");
    e.tipoDeEnemigo = o.Int("tipoDeEnemigo");
    e.isKinematic = o.Bool("isKinematic");
    o.Finish();
    return e;
}

PosicionesTanques ParseTanque(const json& j, const std::string& path) {
    JsonObject o(j, path);
    PosicionesTanques t;
    t.posicionesTanques = o.Vec3("posicionesTanques");
    t.rotacionTanques = o.Float("rotacionTanques");
    t.isKinematic = o.Bool("isKinematic");
    o.Finish();
    return t;
}

TipoDePersonaje ParseTipo(const json& j, const std::string& path) {
    JsonObject o(j, path);
    const int t = o.Int("tipoDePersonaje");
    o.Finish();
    // Checked before the cast, as 5 would give a PersonajeEnum that names no character. Finish has
    // already run, so an unknown field is reported ahead of a bad type.
    if (t < 0 || t > 4)
        Fault(o.PathOf("tipoDePersonaje"),
              "must be a character type 0 to 4 (Aveja, PajaroAzul, Mono, Erizo, Cerdo)");
    return {static_cast<PersonajeEnum>(t)};
}

PosicionesSpriteShape ParseShape(const json& j, const std::string& path) {
    JsonObject o(j, path);
    PosicionesSpriteShape s;
    // The nested object needs its own Finish: Get on the outer one marks "spriteShapeRender" as
    // read, but not the fields within it.
    JsonObject profile(o.Get("spriteShapeRender"), o.PathOf("spriteShapeRender"));
    s.spriteShapeRender.fill = profile.Sprite("fill");
    s.spriteShapeRender.edge = profile.Sprite("edge");
    profile.Finish();
    s.colliderEdges = o.Array("colliderEdges", JsonVec2);
    s.sortingOrder = o.Int("sortingOrder");
    o.Finish();
    return s;
}

// The four arrays are read independently and may come out with different lengths; CheckShapes
// compares them later.
PosicionesSpriteShapePoint ParsePoints(const json& j, const std::string& path) {
    JsonObject o(j, path);
    PosicionesSpriteShapePoint p;
    p.shapeTangentMode = o.Array("shapeTangentMode", [](const json& v, const std::string& at) {
        const int mode = JsonInt(v, at);
        if (mode < 0 || mode > 2) Fault(at, "a tangent mode is 0, 1 or 2");
        return mode;
    });
    p.posiciones = o.Array("posiciones", JsonVec3);
    p.leftTangent = o.Array("leftTangent", JsonVec3);
    p.rightTangent = o.Array("rightTangent", JsonVec3);
    o.Finish();
    return p;
}
}  // namespace

NivelesSo ParseNivelesSo(const json& j, const std::string& path) {
    JsonObject o(j, path);
    NivelesSo n;
    n.posicionesBloques = o.Array("posicionesBloques", ParseBloque);
    n.posicionesEnemigos = o.Array("posicionesEnemigos", ParseEnemigo);
    n.posicionesTanques = o.Array("posicionesTanques", ParseTanque);
    n.sizeCamera = o.Float("sizeCamera");
    n.posicionHonda = o.Vec3("posicionHonda");
    n.tipoDePersonajes = o.Array("tipoDePersonajes", ParseTipo);
    n.posicionesSpriteShapes = o.Array("posicionesSpriteShapes", ParseShape);
    n.posicionesSpriteShapePoints = o.Array("posicionesSpriteShapePoints", ParsePoints);
    n.nivelMapa = o.String("nivelMapa");
    n.spriteTutorial = o.Sprite("spriteTutorial");
    n.posicionTutorial = o.Vec2("posicionTutorial");
    n.ultimoNivel = o.Bool("ultimoNivel");
    o.Finish();
    return n;
}
